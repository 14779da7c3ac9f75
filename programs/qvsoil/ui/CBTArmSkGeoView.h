// The punching check of the rectangular footing ("Gjennomlokkingskontroll")
// for one direction: its common data in the upper grid and its control
// sections in the lower, both read-only with two-line heads. The project
// tree chooses the direction: list 1054 the length direction Z, any other
// the width direction X; the label above the grids names it.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/model/CBTArmSkGeoInfo.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"

#include <vector>

class CBTArmSkGeoView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CBTArmSkGeoView)
public:
    CBTArmSkGeoView();

    CBTArmSkGeoInfo& GetSectionLayout() { return m_sections; }
    CBTArmSkGeoFellInfo& GetCommonLayout() { return m_common; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_sections; }
    // The columns of the section grid as bound last.
    const std::vector<GeoGridColumn>& GetSectionColumns() const { return m_sectionColumns; }

    // Both grids to the direction (0 X, 3 Z, anything else X with no label).
    void BindDirection(int kind);
    // The direction of the tree item's list.
    int SetChangeView(CQvDataSource* source) override;
    void OnInitialUpdate() override;

protected:
    // The width direction's general data choose stirrups.
    bool StirrupsChosen();

    CBTArmSkGeoInfo m_sections;
    CBTArmSkGeoFellInfo m_common;
    CGeoGenArmFunInfo m_general;
    std::vector<GeoGridColumn> m_sectionColumns;
};
