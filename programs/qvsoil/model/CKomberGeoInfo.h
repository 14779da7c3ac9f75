// The layout of the whole combination list of the problem: one row per
// combination, its one column the name. The list views of the
// combinations show it.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKomberGeoInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* root) override;
};
