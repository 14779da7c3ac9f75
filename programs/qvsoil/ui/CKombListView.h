// The load combinations of a geotechnical model in a list view: as input,
// where a row opens the combination's form and combinations are added and
// removed, and as calculated combinations, where a row opens the
// combination's calculated terms and the list is only walked through.
#pragma once

#include "programs/qvsoil/ui/CGeoListView.h"
#include "programs/qvsoil/model/CKomberGeoInfo.h"

class CKombListView : public CGeoListView {
    DECLARE_DYNCREATE(CKombListView)
public:
    CKombListView();

protected:
    CKombListView(int rowPlace, UINT helpId);
    CQvSpreadInfo& Layout() override { return m_layout; }

    CKomberGeoInfo m_layout;
};

class CBerKombListView : public CKombListView {
    DECLARE_DYNCREATE(CBerKombListView)
public:
    CBerKombListView();

    // "Forrige", "Editere" and "Neste" only: no combination is added or
    // removed here.
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
};
