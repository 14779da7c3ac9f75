// The input views of the soils: the retaining wall's backfill and the soil
// under its base side by side, and the soil under a footing. Each shows
// only the controls of the kind chosen, after its initial update and after
// a change of kind, whether typed or taken back.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/model/SoilLayouts.h"

class CGJordStotteView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGJordStotteView)
public:
    CGJordStotteView();

    CGJordBakInfo& GetBackfillLayout() { return m_backfill; }
    CGJordUnderInfo& GetFoundationLayout() { return m_foundation; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_backfill; }

    // Shows the controls of the two soils' kinds and hides the others.
    void ShowKindControls();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CGJordBakInfo m_backfill;
    CGJordUnderInfo m_foundation;
};

class CGJordFundView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGJordFundView)
public:
    CGJordFundView();

    CGJordUnderInfo& GetFoundationLayout() { return m_foundation; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_foundation; }

    void ShowKindControls();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CGJordUnderInfo m_foundation;
};
