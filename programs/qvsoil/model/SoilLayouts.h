// The table layouts of the soils: the backfill of the wall and the soil
// under a foundation, each bound to the first record of its soil list in
// the problem of the root record given as main source. The soil views, the
// printout and the clipboard see the soils through them.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// Columns 0 kind, 1 material factor, 2 unit weight, 3 friction, 4 shear
// strength, 5 roughness, 6 passive earth pressure.
class CGJordBakInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};

// Columns 0 kind, 1 material factor, 2 the same field as safety factor
// against overturning (rock), 3 unit weight, 4 friction, 5 attraction, 6
// shear strength, 7 roughness.
class CGJordUnderInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};

// The layout columns of the fields.
enum JordBakColumn : int {
    JBC_KIND = 0,
    JBC_MATERIAL_FACTOR = 1,
    JBC_UNIT_WEIGHT = 2,
    JBC_FRICTION = 3,
    JBC_SHEAR_STRENGTH = 4,
    JBC_ROUGHNESS = 5,
    JBC_PASSIVE = 6
};

enum JordUnderColumn : int {
    JUC_KIND = 0,
    JUC_MATERIAL_FACTOR = 1,
    JUC_SAFETY_FACTOR = 2,
    JUC_UNIT_WEIGHT = 3,
    JUC_FRICTION = 4,
    JUC_ATTRACTION = 5,
    JUC_SHEAR_STRENGTH = 6,
    JUC_ROUGHNESS = 7
};
