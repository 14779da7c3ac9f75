// The destination that connects the record model's change notices to a
// window: each of the five notices becomes one framework message, sent at
// once to the window's handle as it is at that moment, so that the window's
// handler runs inside the change, with the record already changed and its
// undo step recorded. The owner of the destination (a bound control, a grid
// host, a view) registers it and must unregister it before the window goes.
#pragma once

#include "framework/model/CQvDataDestination.h"

class CWnd;

class CQvWndDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvWndDestination)
public:
    // number: the owner's key (a control's layout column, a grid's column).
    CQvWndDestination(CWnd* window, int number) : CQvDataDestination(number), m_pWnd(window) {}

    CWnd* GetWnd() const { return m_pWnd; }
    CObject* GetTarget() override;
    // WM_QV_FIELDCHANGED with a CQvUpdateData of the cell and this destination.
    void OnChange(CQvDataCell& cell) override;
    // WM_QV_RECORDINSERTED with the row.
    void OnRecordInserted(CQvRecordRow& row) override;
    // WM_QV_RECORDSREMOVED with the range.
    void OnRecordsRemoved(CQvRecordRange& range) override;
    // WM_QV_SELECTIONCHANGED with the selection.
    void OnSelectionChanged(CQvSelectRange& selection) override;
    // WM_QV_SOURCENOTIFY with the value.
    void OnSourceNotify(LPARAM argument) override;

private:
    LRESULT Send(UINT message, LPARAM lParam);

    CWnd* m_pWnd; // not owned
};
