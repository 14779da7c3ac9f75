// The layout of a list of longitudinal bar groups: column 0 the diameter,
// column 1 the number of bars (beams) or column 3 the spacing (slabs),
// column 2 the depth, columns 4 to 9 fields 4 to 9.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKLArmSKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKLArmSKBInfo)
public:
    CKLArmSKBInfo() = default;

    // Shows the root record's list of the face (1324 bottom, else 1327 for
    // the flange, else 1325); the columns are bound the first time.
    virtual void Bind(CQvDataSource* source, bool bottom, bool flange, int modelKind);
};
