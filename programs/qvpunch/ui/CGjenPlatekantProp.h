// "Platekant egenskaper" (dialog 112): the distance of one plate edge from
// the centre of the load area. The edges are numbered as the figure's edge
// objects are: 0 X1, 1 X2, 2 Z2, 3 Z1.
#pragma once

#include "programs/qvpunch/ui/CGjenPropDialog.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CGjenPlatekantProp : public CGjenPropDialog {
    DECLARE_DYNAMIC(CGjenPlatekantProp)
public:
    CGjenPlatekantProp(int edge, CWnd* pParentWnd);

    // The layout column of the edge's distance.
    static int DistanceColumn(int edge);
    int GetEdge() const { return m_nEdge; }
    CStatGjenPlateInfo& GetLayout() { return m_layout; }

    BOOL OnInitDialog() override;

protected:
    int m_nEdge;
    CStatGjenPlateInfo m_layout;
};
