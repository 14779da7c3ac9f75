// The layout of the crack results of the sections (list 1032 of the
// problem of the root record given as main source): columns 0 to 8 show
// fields 0 to 8, column 9 the cover ratio c1/c2 (field 10) and column 10
// the shrinkage Eps.cs (field 9).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGeoRisBDResultInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};
