// The layout of the stirrups: column 0 the span (its number in the span
// list), 1 the diameter, 2 the legs, 3 the spacing, 4 the cover, 5 and 6
// the range in the span.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKLArmBKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKLArmBKBInfo)
public:
    CKLArmBKBInfo() = default;

    // Given the root record: shows its stirrup list; the columns are bound
    // the first time.
    void SetMainSource(CQvDataSource* source) override;
};
