// The calculated minimum reinforcement of the sections (help text
// "Beregnet minimumsarmering") in one read-only grid whose rows can be
// neither added nor removed: the wall's by part and level, the footings'
// by direction.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/model/CMinArmInfo.h"

#include <span>

class CGMinArmView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CGMinArmView)
public:
    CGMinArmView(UINT templateId, int gridId, std::span<const GeoGridColumn> columns);

    CMinArmInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    void OnInitialUpdate() override;

protected:
    CMinArmInfo m_layout;
    int m_gridId;
    std::span<const GeoGridColumn> m_columns;
};

class CGMinArmStotteView : public CGMinArmView {
    DECLARE_DYNCREATE(CGMinArmStotteView)
public:
    CGMinArmStotteView();
};

// The footing's and the strip's; the sketch of the model of the document.
class CGMinArmFundamView : public CGMinArmView {
    DECLARE_DYNCREATE(CGMinArmFundamView)
public:
    CGMinArmFundamView();
    void OnInitialUpdate() override;
};
