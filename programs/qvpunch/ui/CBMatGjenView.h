// The material form of the punching program: the shared concrete material
// form over the punching program's material layout (no humidity, age,
// steel type or long-term share; the units of "C:" and "B:" shown with
// their edition; the spin buttons step by 10 MPa).
#pragma once

#include "concrete/ui/CConcreteMaterialView.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CBMatGjenView : public CConcreteMaterialView {
    DECLARE_DYNAMIC(CBMatGjenView)
public:
    explicit CBMatGjenView(UINT nIDTemplate);
    ~CBMatGjenView() override;

    CBMatGjenInfo& GetMaterialLayout() { return m_layout; }

protected:
    CQvSpreadInfo& MaterialLayout() override { return m_layout; }

    CBMatGjenInfo m_layout;
};
