// The tension bars of a wall part, a strip or a footing direction in two
// grids (help text "Innlagt strekkarmering"), each bound to the bar-group
// layout of one list: diameter (offered from the bar diameters, typed text
// taken), spacing, cover, start, end and length, anchorage factors; the
// footing's grids also the lateral extent of the groups.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"

#include <memory>
#include <vector>

class CLArmSGeoView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CLArmSGeoView)
public:
    // A grid: its id, its list and its layout.
    struct Grid {
        int id;
        int listType;
    };

    CLArmSGeoView(UINT templateId, Grid upper, Grid lower, UINT firstStartHead);

    CLArmSGeoInfo& GetLayout(bool upper) { return upper ? *m_upper : *m_lower; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_upper.get(); }
    // The columns of the grids.
    const std::vector<GeoGridColumn>& GetColumns() const { return m_columns; }
    void OnInitialUpdate() override;

protected:
    CLArmSGeoView(UINT templateId, Grid upper, Grid lower, std::vector<GeoGridColumn> columns, bool lateral);

    Grid m_upperGrid;
    Grid m_lowerGrid;
    std::unique_ptr<CLArmSGeoInfo> m_upper;
    std::unique_ptr<CLArmSGeoInfo> m_lower;
    std::vector<GeoGridColumn> m_columns;
};

// The wall's stem (lists 1049, 1050; heads Y).
class CLArmSGeoStotMurView : public CLArmSGeoView {
    DECLARE_DYNCREATE(CLArmSGeoStotMurView)
public:
    CLArmSGeoStotMurView();
};

// The wall's base slab (lists 1047, 1048; heads X).
class CLArmSGeoStotSalView : public CLArmSGeoView {
    DECLARE_DYNCREATE(CLArmSGeoStotSalView)
public:
    CLArmSGeoStotSalView();
};

// The strip footing (lists 1041, 1042; heads X).
class CLArmSGeoStriView : public CLArmSGeoView {
    DECLARE_DYNCREATE(CLArmSGeoStriView)
public:
    CLArmSGeoStriView();
};

// The rectangular footing, one direction, with the lateral extent of the
// groups (help text that several lines in one group may mean more bars in
// the middle part).
class CLArmSGeoFundView : public CLArmSGeoView {
    DECLARE_DYNAMIC(CLArmSGeoFundView)
protected:
    CLArmSGeoFundView(UINT templateId, Grid upper, Grid lower, UINT alongHead, UINT acrossHead);
};

// The width direction (lists 1041, 1042; heads X then Z).
class CLArmSGeoFundBreView : public CLArmSGeoFundView {
    DECLARE_DYNCREATE(CLArmSGeoFundBreView)
public:
    CLArmSGeoFundBreView();
};

// The length direction (lists 1043, 1044; heads Z then X).
class CLArmSGeoFundLenView : public CLArmSGeoFundView {
    DECLARE_DYNCREATE(CLArmSGeoFundLenView)
public:
    CLArmSGeoFundLenView();
};
