// The material of the beam statics: the modulus of elasticity E (MPa) and
// the specific weight Rho (kg/m3) of the model's material.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "statics/model/CGenMatKBInfo.h"

// The base of the material tables of the statics programs.
class CMatKBAlfaView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CMatKBAlfaView)
public:
    explicit CMatKBAlfaView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate) {}
};

class CGenMatKBAlfaView : public CMatKBAlfaView {
    DECLARE_DYNCREATE(CGenMatKBAlfaView)
public:
    CGenMatKBAlfaView();

    // The model's first material in the two edits.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

protected:
    CGenMatKBInfo m_layout;
};
