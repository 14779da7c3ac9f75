// The geometry form of the arbitrary beam: h0 and the web width for the
// shear check, and the grid of the section's corners, which fills the
// form's height. The corner chosen in the grid is the one chosen in the
// graphic editor of the same section, and the other way round.
#pragma once

#include "programs/qvsect/ui/CBGeomAlfaB1View.h"

class CSpreadControl;

class CBVBjeTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBVBjeTGB1View)
public:
    CBVBjeTGB1View();
    void UpdateForm() override;

    CSpreadControl* GetCornerGrid();

protected:
    void OnSize(UINT nType, int cx, int cy);
    // A corner chosen elsewhere: the grid's active row moves to it (1); 1
    // for no record, 0 for a record that is no corner.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CBVBjeTGB1Info m_geometry;
    CBTGPunkterB1Info m_corners;

    DECLARE_MESSAGE_MAP()
};
