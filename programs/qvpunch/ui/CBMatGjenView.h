// The input views of the punching program's material. The base binds the
// input (material factors, concrete quality, density, steel strengths
// with their spin buttons, tolerance, environment and corrosion, and the
// 6th edition of NS 3473 with its strength class, exposure class and
// design life) to its template's controls with their choices; the view of
// the material item adds the derived values and shows the controls of the
// edition chosen: "C:" and "Miljø:" for the 5th, "B:" (or "LB:" for a
// density below 2200 kg/m3), "Eksponer:" and "Levetid" for the 6th.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CBMatGjenView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBMatGjenView)
public:
    explicit CBMatGjenView(UINT nIDTemplate);
    ~CBMatGjenView() override;

    CBMatGjenInfo& GetMaterialLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }

    void OnInitialUpdate() override;

protected:
    // The bindings of the controls of this view's template, with their
    // choices; the bound values are shown afterwards.
    virtual void BindControls();

    CBMatGjenInfo m_layout;
};
