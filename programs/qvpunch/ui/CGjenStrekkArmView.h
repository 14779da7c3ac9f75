// The form of the reinforcement (template 107, "Strekkarmering"): the
// tension bar groups of the X and the Z direction in two tables (Ø, cc, c,
// ccmin), and the punching reinforcement data (the diameter Øs, the angle
// alfa and the type). The help of the diameter Øs names the punching bar.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CSpreadControl;

class CGjenStrekkArmView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGjenStrekkArmView)
public:
    CGjenStrekkArmView();

    CBTArmSGjenInfo& GetBarsLayout(int kind) { return kind == 0 ? m_barsX : m_barsZ; }
    CGjenSkjArmInfo& GetShearDataLayout() { return m_shear; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_shear; }

    void OnInitialUpdate() override;

protected:
    // The focus on the diameter Øs: its help and status text are those of
    // the punching bar's diameter.
    LRESULT OnFocusOnControl(WPARAM wParam, LPARAM lParam);
    CSpreadControl* SetUpBars(int gridId, CBTArmSGjenInfo& layout);

    CBTArmSGjenInfo m_barsX;
    CBTArmSGjenInfo m_barsZ;
    CGjenSkjArmInfo m_shear;

    DECLARE_MESSAGE_MAP()
};
