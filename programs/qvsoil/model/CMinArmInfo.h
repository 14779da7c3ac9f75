// The layout of the minimum reinforcement of the slab and wall sections of
// a geotechnical model: one row per section geometry of the problem (list
// 112): the part's name and the section's distance from the top of the
// base slab, then the diameter, spacing and area of the bottom (back) face
// and of the top (front) face from the geometry's minimum record.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

enum MinArmColumn : int {
    MAC_PART = 0,
    MAC_LEVEL = 1,
    MAC_BOTTOM_DIAMETER = 2,
    MAC_BOTTOM_SPACING = 3,
    MAC_BOTTOM_AREA = 4,
    MAC_TOP_DIAMETER = 5,
    MAC_TOP_SPACING = 6,
    MAC_TOP_AREA = 7
};

class CMinArmInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* root) override;
    // The first record of the geometry's minimum list.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};
