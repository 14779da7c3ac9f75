// All records of a list in one grid (the child with id 23235): the
// navigation moves the grid's active row, adds a record after the last,
// opens the record of the active row in the tree and removes it.
#pragma once

#include "framework/ui/CListOrItemView.h"

class CQvRecord;
class CQvRecordList;

// The grid of a list view.
constexpr int IDC_QV_LIST_GRID = 23235;

class CObjectListView : public CListOrItemView {
    DECLARE_DYNAMIC(CObjectListView)
public:
    explicit CObjectListView(UINT nIDTemplate);

    virtual CWnd* GetGrid() { return GetSafeHwnd() ? GetDlgItem(IDC_QV_LIST_GRID) : nullptr; }
    // The grid's active row (0-based); without a grid the row set last.
    virtual int GetCurrentRow();
    void SetCurrentRow(int row) { m_nCurrentRow = row; }

    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    void OnPrevious() override;
    void OnNext() override;
    void OnNew() override;
    void OnEdit() override;
    void OnDelete() override;

protected:
    // The place of its record that a row opens in the tree: the view's own
    // index unless the view says otherwise.
    virtual int GetRowPlace() { return GetChangeViewIndex(); }
    // Selects the record's tree item at the rows' place.
    BOOL SelectRowRecord(CQvRecord* record);
    // The layout's bound list; null without one or without columns.
    CQvRecordList* GetBoundList();
    void SendKeyToGrid(UINT key);

    int m_nCurrentRow = 0;
};
