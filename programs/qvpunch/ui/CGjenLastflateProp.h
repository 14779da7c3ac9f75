// "Lastflate egenskaper" (dialog 113): the load area's shape with h and b
// (enabled for a rectangle) or d (enabled for a circle), as the shape
// chosen in the dialog says.
#pragma once

#include "programs/qvpunch/ui/CGjenPropDialog.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CGjenLastflateProp : public CGjenPropDialog {
    DECLARE_DYNAMIC(CGjenLastflateProp)
public:
    explicit CGjenLastflateProp(CWnd* pParentWnd);

    CStatGjenPlateInfo& GetLayout() { return m_layout; }
    // h and b, or d, enabled for the shape chosen.
    void EnableSizes();

    BOOL OnInitDialog() override;

protected:
    void OnShapeChosen();

    CStatGjenPlateInfo m_layout;

    DECLARE_MESSAGE_MAP()
};
