// The input views of the concrete material: the base binds the input
// (strengths, classes, the edition of the standard) to its template's
// controls; the view of the material nodes adds the derived values and the
// crack data, which it lets the user change only in a severe environment,
// and shows the controls of the edition chosen.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/model/CBMatGeotInfo.h"

class CBMatGeotView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBMatGeotView)
public:
    explicit CBMatGeotView(UINT nIDTemplate);

    CBMatGeotInfo& GetMaterialLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }

    void OnInitialUpdate() override;

protected:
    // The bindings of the controls of this view's template, with their
    // choices; the bound values are shown afterwards.
    virtual void BindControls();

    CBMatGeotInfo m_layout;
};

class CBMat2GeotView : public CBMatGeotView {
    DECLARE_DYNCREATE(CBMat2GeotView)
public:
    CBMat2GeotView();

    // The crack data editable in a severe environment only; the controls
    // of the edition chosen, with "LB:" for light-weight concrete.
    void SetControls();

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    void BindControls() override;
};
