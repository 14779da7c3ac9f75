// The layout of the loads of one load case (list 118): column 0 the load
// type, 1 the span (by its position in the span list), 2 x1, 3 the length,
// 4 q1 (or P or M), 5 q2.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecordList;

class CEnkLastKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CEnkLastKBInfo)
public:
    CEnkLastKBInfo() = default;

    // Shows the load list; the spans are those of the list's model.
    void BindLoads(CQvRecordList* loads);
};
