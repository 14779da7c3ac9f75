// The layout of the rectangular footing's geometry as row 0: columns 0 to
// 11 the footing's fields 1 to 12 (B, L, bx, bz, column kind, b, l, d, Lk,
// D, Dw, t). The input form and the clipboard use it.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGFundProblemInfo : public CQvSpreadInfo {
public:
    // Binds the problem of the root's run record when it is a footing.
    void SetMainSource(CQvDataSource* root) override;
};
