// The layout of the model's material as row 0, from three records:
// columns 0 to 5 the material's fields 3 to 8, column 6 its field 27,
// columns 7 to 24 its fields 9 to 26, columns 25 to 27 the fields 0 to 2 of
// the geometry's long-term record of the material (list 242), columns 28
// to 30 the material's fields 28 to 30, and columns 31 to 33 the fields 0
// to 2 of the material's crack data (list 338).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// Layout columns that the printed table and the forms name.
enum BMatB1Column : int {
    MC_GAMMA_C = 0,
    MC_GAMMA_S = 1,
    MC_C_CLASS = 2,
    MC_DENSITY = 3,
    MC_FSK = 4,
    MC_FSKB = 5,
    MC_TOLERANCE = 6,
    MC_HUMIDITY = 7,
    MC_AGE = 8,
    MC_ENVIRONMENT = 9,
    MC_CORROSION = 10,
    MC_STEEL_TYPE = 11,
    MC_LONG_TERM_SHARE = 12,
    MC_ECK = 13,
    MC_ECN = 14,
    MC_EPS_CN = 15,
    MC_EPS_CO = 16,
    MC_EPS_CU = 17,
    MC_FTK = 18,
    MC_FTN = 19,
    MC_FCN = 20,
    MC_B_CLASS = 21,
    MC_CRACK_LOAD = 24,
    MC_CREEP = 25,
    MC_LONG_TERM_E = 26,
    MC_SHRINKAGE = 27,
    MC_SIXTH_EDITION = 28,
    MC_EXPOSURE = 29,
    MC_DESIGN_LIFE = 30,
    MC_CRACK_WIDTH = 31,
    MC_CRACK_FACTOR = 32,
    MC_MINIMUM_COVER = 33
};

class CBMatB1Info : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBMatB1Info)
public:
    void SetMainSource(CQvDataSource* root) override;
};
