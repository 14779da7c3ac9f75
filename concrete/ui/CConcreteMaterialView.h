// The form of the concrete material that the concrete programs share: the
// input (partial factors, strengths, classes, the edition of NS 3473), the
// derived values and the crack data, bound to the controls of the
// program's template with their choices and common values. It shows the
// controls of the edition chosen: "C:" and "Miljø:" for the 5th, "B:" (or
// "LB:" below a density of 2200 kg/m3), "Eksponer:" and "Levetid" for the
// 6th; the crack data are editable only where the program's rule types
// them. Each program names its controls and layout columns (its
// ConcreteMaterialForm) and holds the layout.
#pragma once

#include "concrete/ui/ConcreteMaterialFields.h"
#include "framework/ui/CVrkAlfaFormView.h"

#include <span>
#include <utility>

struct ConcreteMaterialForm {
    ConcreteMaterialFields controls;
    ConcreteMaterialFields columns;
    ConcreteMaterialLabels labels;
    // The first string id of each choice list (0: the form has none).
    UINT environmentTexts = 0;
    UINT exposureTexts = 0;
    UINT corrosionTexts = 0;
    UINT steelTexts = 0;
    // The spin buttons of the yield strengths step their edits by this.
    double spinStep = 100.0;
    // The common values of the combo boxes written with the display format
    // of their field rather than as whole numbers.
    bool commonValuesInFieldFormat = false;
    // Controls of the program's own, with their layout columns.
    std::span<const std::pair<int, int>> otherFields;
};

class CConcreteMaterialView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CConcreteMaterialView)
public:
    CConcreteMaterialView(UINT templateId, const ConcreteMaterialForm& form);

    const ConcreteMaterialForm& GetForm() const { return m_form; }
    // The layout only while it shows a material.
    CQvSpreadInfo* GetSpreadInfo() override;

    // The material of the document's root record and, once, the bindings.
    void UpdateForm() override;
    // The crack data editable where the program's rule types them; the
    // controls of the edition chosen.
    void ApplyEditionRule();
    // After a store of a control that decides the controls shown, an undo
    // or a paste: the rule again.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    bool UsesSixthEdition();
    bool IsLightweight();
    // Whether the user types the crack data: in the environment class "SA"
    // unless the program rules otherwise.
    virtual bool CrackDataTyped();

protected:
    // The program's layout of the material.
    virtual CQvSpreadInfo& MaterialLayout() = 0;
    // The bindings of the controls, with their choices and common values.
    virtual void BindControls();
    // The id of this form's control whose store the hint reports (the edit
    // of a combo box counts as the combo box), 0 for another hint.
    int StoredControl(LPARAM lHint, CObject* pHint);
    // Whether the hint may change the controls the form shows.
    bool ChangesSettings(LPARAM lHint, CObject* pHint);

private:
    void BindFields();
    void SetUpSpinButtons();
    void FillChoices();
    void FillCommonValues();

    ConcreteMaterialForm m_form;
    bool m_bBound = false;
};
