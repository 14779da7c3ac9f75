// The layouts of the punching program's results: the punching
// reinforcement per section and the governing capacities per side, each of
// one kind (0 X, 3 Z, 4 the oblique failure line), and the minimum
// reinforcement. The layouts of a kind bind their columns once; a later
// call only shows another kind.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// Lists 325, 1013, 1014: columns 0 Avst, 1 the section's name, 2 n, 3 Asv,
// 4 Vf, 5 Uss, 6 Leff, 7 Asv1.
class CBTArmSkGjInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTArmSkGjInfo)
public:
    void SetSource(int kind, CQvDataSource* root);
    using CQvSpreadInfo::SetSource;
};

// Lists 1015, 1016, 1017: columns 0 the name, 1 Ø, 2 alfa, 3 Fvcd1, 4
// Fvcd0, 5 Fvccd, 6 Vf, 7 Ust, 8 AslMax, 9 FvcdMax.
class CBTArmSkGjFellInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTArmSkGjFellInfo)
public:
    void SetSource(int kind, CQvDataSource* root);
    using CQvSpreadInfo::SetSource;
};

// List 1018: columns 0-6 its fields 0-6.
class CBTMinArmSkGjInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTMinArmSkGjInfo)
public:
    void SetMainSource(CQvDataSource* root) override;
};
