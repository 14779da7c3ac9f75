// The load combinations of a geotechnical model in a read-only list grid
// (form 236) with the navigation bar: as input, where a row opens the
// combination's form and combinations are added and removed, and as
// calculated combinations, where a row opens the combination's calculated
// terms and the list is only walked through.
#pragma once

#include "framework/ui/CObjectListView.h"
#include "programs/qvsoil/model/CKomberGeoInfo.h"

class CKombListView : public CObjectListView {
    DECLARE_DYNCREATE(CKombListView)
public:
    CKombListView();

    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override;
    CSpreadControl* GetListGrid() const;

protected:
    CKombListView(int rowPlace, UINT helpId);
    int GetRowPlace() override { return m_nRowPlace; }

    // The place of a combination that a row opens: 0 its form, 1 its
    // calculated terms.
    int m_nRowPlace;
    CKomberGeoInfo m_layout;
    bool m_bBound = false;
};

class CBerKombListView : public CKombListView {
    DECLARE_DYNCREATE(CBerKombListView)
public:
    CBerKombListView();

    // "Forrige", "Editere" and "Neste" only: no combination is added or
    // removed here.
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
};
