// The layout of the corner points of a beam section of arbitrary shape:
// column 0 z, column 1 y.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBTGPunkterKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTGPunkterKBInfo)
public:
    CBTGPunkterKBInfo() = default;

    // Shows the points of the geometry; the columns are bound the first
    // time.
    void BindSection(CQvRecord* geometry);
    // Shows the points of the n-th (0-based) arbitrary geometry of the root
    // record's geometry list.
    void BindIndex(CQvDataSource* source, int index);
};
