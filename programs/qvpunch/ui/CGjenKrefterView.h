// The form of the forces (template 108, "Krefter"): the loads of the load
// area in a table (N, Mx, Mz, p).
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CGjenKrefterView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGjenKrefterView)
public:
    CGjenKrefterView();

    CTGjenSnittInfo& GetLoadsLayout() { return m_loads; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_loads; }

    void OnInitialUpdate() override;

protected:
    CTGjenSnittInfo m_loads;
};
