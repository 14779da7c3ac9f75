// The material form of the section program: the shared concrete material
// form over the section's material layout, and (CBUtvMatB1View) the view
// of the material node with the derived values, which the user may
// overwrite. The crack data ("wd", "kt", "Minc") are typed only with the
// 6th edition in the exposure class "XSA"; otherwise they are derived.
#pragma once

#include "concrete/ui/CConcreteMaterialView.h"
#include "programs/qvsect/model/CBMatB1Info.h"

class CBMatDataB1View : public CConcreteMaterialView {
    DECLARE_DYNAMIC(CBMatDataB1View)
public:
    CBMatDataB1View(UINT templateId, UINT helpId);

    CBMatB1Info& GetMaterialLayout() { return m_layout; }
    // The 6th edition with the exposure class "XSA".
    bool CrackDataTyped() override;

protected:
    CQvSpreadInfo& MaterialLayout() override { return m_layout; }

    CBMatB1Info m_layout;
};

class CBUtvMatB1View : public CBMatDataB1View {
    DECLARE_DYNCREATE(CBUtvMatB1View)
public:
    CBUtvMatB1View();
};
