// The form of the minimum reinforcement (template 200,
// "Minimumsarmering"): the rows of both directions and faces, read only.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchResultLayouts.h"

class CGjenMinArmView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGjenMinArmView)
public:
    CGjenMinArmView();

    CBTMinArmSkGjInfo& GetMinimumLayout() { return m_minimum; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_minimum; }

    void OnInitialUpdate() override;

protected:
    CBTMinArmSkGjInfo m_minimum;
};
