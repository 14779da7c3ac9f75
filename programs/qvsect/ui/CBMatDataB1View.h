// The material form of the section program: the input of the concrete and
// the steel, and (CBUtvMatB1View) the values derived from it, which the
// user may overwrite. The input shows the controls of the edition of NS
// 3473 chosen: grade and environment class for the 5th, strength class,
// exposure class and working life for the 6th. The crack data ("wd", "kt",
// "Minc") are typed only with the 6th edition in the exposure class "XSA";
// otherwise they are derived.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsect/model/CBMatB1Info.h"

class CBMatDataB1View : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBMatDataB1View)
public:
    CBMatDataB1View(UINT templateId, UINT helpId);

    // The layout on the document first, then the framework's update.
    void OnInitialUpdate() override;
    // The input's bindings, the spin buttons of the yield strengths and the
    // choice lists.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CBMatB1Info& GetMaterialLayout() { return m_layout; }

protected:
    CBMatB1Info m_layout;
};

class CBUtvMatB1View : public CBMatDataB1View {
    DECLARE_DYNCREATE(CBUtvMatB1View)
public:
    CBUtvMatB1View();
    // With the derived values, then the edition rule.
    void UpdateForm() override;
    // The controls of the edition chosen, and the crack data editable only
    // in the 6th edition's class "XSA".
    void ApplyEditionRule();
    // After a store of the density, the environment, the edition or the
    // exposure class, an undo or a paste: the rule again.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
};
