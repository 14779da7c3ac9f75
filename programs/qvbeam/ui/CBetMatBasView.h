// The form of the concrete and steel data of a beam or slab: the base binds
// the input (partial factors, strengths, classes, the edition of the
// standard, the reduction of support moments) to its template's controls,
// with their choices and common values.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CBMatKBInfo.h"

class CBetMatBasView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBetMatBasView)
public:
    explicit CBetMatBasView(UINT nIDTemplate);

    CBMatKBInfo& GetMaterialLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

    // Binds the material of the document's root record and the controls.
    void UpdateForm() override;

protected:
    // The bindings of the controls of the input, with their choices; once.
    virtual void BindControls();

    CBMatKBInfo m_layout;
    bool m_bBound = false;
};
