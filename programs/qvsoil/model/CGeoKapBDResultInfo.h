// The layouts of the capacity results: the sections' (the run's result
// list of kind 0, 1025; column i shows field i, 0 to 10) and the footing
// column's (list 1028; column i shows field i, 0 to 8). Each takes the
// root record as its main source.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGeoKapBDResultInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};

class CGeoKapSResultInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* source) override;
};
