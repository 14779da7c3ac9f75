// The layout of the calculation choices: row 0 the choices record of the
// root's list 1011, column i its field i (0 to 7).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGeotekBerInfo : public CQvSpreadInfo {
public:
    void SetMainSource(CQvDataSource* root) override;
};
