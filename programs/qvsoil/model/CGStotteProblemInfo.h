// The layouts of the one-way models' geometry as row 0: the retaining
// wall's columns 0 to 8 are its fields 1 to 9 (H, D, hw, B, b, c, ct, t,
// tan beta), the strip footing's columns 0 to 6 its fields 1 to 7 (B, bx,
// kind, b, D, Dw, t). The input forms, the clipboard and the printed
// geometry table use them.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGStotteProblemInfo : public CQvSpreadInfo {
public:
    // Binds the problem of the root's run record when it is a wall.
    void SetMainSource(CQvDataSource* root) override;
};

class CGStripeProblemInfo : public CQvSpreadInfo {
public:
    // Binds the problem of the root's run record when it is a strip.
    void SetMainSource(CQvDataSource* root) override;
};
