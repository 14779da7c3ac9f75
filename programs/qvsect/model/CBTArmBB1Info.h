// The layout of the stirrups of the model's section: the first record of
// its list 258 as row 0, columns 0 the diameter, 1 the cover and 2 the
// spacing.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBTArmBB1Info : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTArmBB1Info)
public:
    CBTArmBB1Info() = default;

    // The root record is the run record of the document.
    void SetMainSource(CQvDataSource* root) override;
};
