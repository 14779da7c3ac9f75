// The layout of one column geometry: column i shows field i (0 to 9).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;

class CSoylOpplQvInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CSoylOpplQvInfo)
public:
    CSoylOpplQvInfo() = default;

    // Shows the column geometry; the columns are bound the first time.
    void BindRecord(CQvRecord* column);
};
