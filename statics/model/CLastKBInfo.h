// The layout of one load case: column 0 its name (field 2), column 1 its
// field 3.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;

class CLastKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CLastKBInfo)
public:
    CLastKBInfo() = default;

    // Shows the load case; the columns are bound the first time.
    void BindRecord(CQvRecord* loadCase);
};
