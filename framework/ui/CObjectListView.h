// All records of a list in one grid (the child with id 23235): the
// navigation moves the grid's active row, adds a record after the last,
// opens the record of the active row in the tree and removes it.
#pragma once

#include "framework/ui/CListOrItemView.h"

class CQvRecordList;

// The grid of a list view.
constexpr int IDC_QV_LIST_GRID = 23235;

class CObjectListView : public CListOrItemView {
    DECLARE_DYNAMIC(CObjectListView)
public:
    explicit CObjectListView(UINT nIDTemplate);

    virtual CWnd* GetGrid() { return GetDlgItem(IDC_QV_LIST_GRID); }
    // The grid's active row (0-based); the grid reports it when a row is
    // entered.
    virtual int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int row) { m_nCurrentRow = row; }

    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    void OnPrevious() override;
    void OnNext() override;
    void OnNew() override;
    void OnEdit() override;
    void OnDelete() override;

protected:
    // The layout's bound list; null without one or without columns.
    CQvRecordList* GetBoundList();
    void SendKeyToGrid(UINT key);

    int m_nCurrentRow = 0;
};
