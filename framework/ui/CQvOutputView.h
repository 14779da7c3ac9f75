// The plain (non-scrolling) view of the program windows that show a figure
// or text bound to one record through a layout of their own: any change of
// the bound fields or rows repaints it.
#pragma once

#include "platform/window/CView.h"

class CQvDataSource;
class CQvRecord;
class CQvSpreadInfo;

class CQvOutputView : public CView {
    DECLARE_DYNCREATE(CQvOutputView)
public:
    CQvOutputView() = default;
    // Deletes the layout.
    ~CQvOutputView() override;

    virtual BOOL SetChangeView() { return TRUE; }
    // A new layout on the main source, bound to the record (one made
    // before is deleted).
    void CreateLayout(CQvDataSource* mainSource, CQvRecord* record);
    void AttachRecord(CQvRecord* record);
    // A column of the layout shows the field of the bound record.
    void BindColumn(int fieldId, int column);
    CQvSpreadInfo* GetLayout() const { return m_pLayout; }

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    LRESULT OnLayoutChange(WPARAM wParam, LPARAM lParam);

    CQvSpreadInfo* m_pLayout = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};
