// The layout of the material of the beam statics: column 0 the modulus of
// elasticity, column 1 the specific weight.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;

class CGenMatKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGenMatKBInfo)
public:
    CGenMatKBInfo() = default;

    // Shows the material; the columns are bound the first time.
    void BindRecord(CQvRecord* material);
};
