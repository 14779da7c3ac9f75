// The load cases of a geotechnical model in a read-only list grid (form
// 236) with the navigation bar: the user's cases (list 117), whose rows
// open each case's form, and the cases the program calculated (list 1029:
// self weight, earth pressure), which can only be looked at. A double
// click on a row, or "Editere", shows the case.
#pragma once

#include "framework/ui/CObjectListView.h"
#include "programs/qvsoil/model/LoadLayouts.h"

class CNodeListControlStatic;

class CLastListView : public CObjectListView {
    DECLARE_DYNCREATE(CLastListView)
public:
    CLastListView();

    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    // The layout bound to the document's run record, the grid to the
    // layout.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override;
    CSpreadControl* GetListGrid() const;

protected:
    CLastListView(bool calculated, UINT helpId);
    // A row opens its case's form, also where the view stands for the
    // loads as a whole.
    int GetRowPlace() override { return 0; }

    CLasterGeoInfo m_layout;
    bool m_bBound = false;
};

class CBerLastListView : public CLastListView {
    DECLARE_DYNCREATE(CBerLastListView)
public:
    CBerLastListView();
};
