// The layout of the crack results of the sections (list 1032 of the
// problem of the root record given as main source): column i shows field
// i, 0 to 10.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGeoRisBDResultInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};
