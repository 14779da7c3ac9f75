// The layout of the concrete material of a geotechnical model as row 0:
// columns 0 to 5 the material's fields 3 to 8, column 6 its field 27,
// columns 7 to 12 its fields 9 to 14, 13 to 20 the derived values 15 to 22,
// 21 to 24 the fields 23 to 26, 28 to 30 the fields 28 to 30, and 31 to 33
// the fields 0 to 2 of its crack data. Columns 25 to 27 are not used.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

enum BMatGeotColumn : int {
    GMC_GAMMA_C = 0,
    GMC_GAMMA_S = 1,
    GMC_C_CLASS = 2,
    GMC_DENSITY = 3,
    GMC_FSK = 4,
    GMC_FSKB = 5,
    GMC_TOLERANCE = 6,
    GMC_HUMIDITY = 7,
    GMC_AGE = 8,
    GMC_ENVIRONMENT = 9,
    GMC_CORROSION = 10,
    GMC_STEEL_TYPE = 11,
    GMC_LONG_TERM_SHARE = 12,
    GMC_ECK = 13,
    GMC_FCN = 20,
    GMC_B_CLASS = 21,
    GMC_ES = 22,
    GMC_EPS_SU = 23,
    GMC_CRACK_LOAD = 24,
    GMC_SIXTH_EDITION = 28,
    GMC_EXPOSURE = 29,
    GMC_DESIGN_LIFE = 30,
    GMC_CRACK_WIDTH = 31,
    GMC_CRACK_FACTOR = 32,
    GMC_MINIMUM_COVER = 33
};

// The environment class that counts as severe ("SA").
constexpr int GMC_SEVERE_ENVIRONMENT = 3;
// Below this density (kg/m3) the concrete is light-weight.
constexpr float GMC_LIGHTWEIGHT_DENSITY = 2200.0f;

class CBMatGeotInfo : public CQvSpreadInfo {
public:
    // The material of the root record's problem.
    void SetMainSource(CQvDataSource* root) override;

    // 1 when column 3 (density) is below 2200 kg/m3.
    int IsLightweightConcrete();
    // 1 when column 9 (environment class) is 3.
    int IsSevereEnvironment();
    bool UsesSixthEdition();
};
