// The base of the geotechnics program's list views (form 236): the records
// of one list, by name, in a read-only list grid (23235) under the
// navigation bar. A row opens its record's item in the project tree at
// the view's row place.
#pragma once

#include "framework/ui/CObjectListView.h"

class CGeoListView : public CObjectListView {
    DECLARE_DYNAMIC(CGeoListView)
public:
    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    // The layout bound to the document's run record, the grid to the
    // layout, once.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override;
    CSpreadControl* GetListGrid() const;

protected:
    // The help text of the view, the head of the names' column, and the
    // place of its record a row opens (0 its form).
    CGeoListView(UINT helpId, UINT head, int rowPlace);
    virtual CQvSpreadInfo& Layout() = 0;
    int GetRowPlace() override { return m_nRowPlace; }

    UINT m_nHead;
    int m_nRowPlace;
    bool m_bBound = false;
};
