// The layout of the unmet minimum requirements (list 331 of the root
// record): columns 0 to 3 the span, the position, the requirement and the
// value checked against.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

enum MinMangelKBColumn : int {
    MM_SPAN = 0,
    MM_POSITION = 1,
    MM_REQUIREMENT = 2,
    MM_VALUE = 3
};

class CMinMangelKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CMinMangelKBInfo)
public:
    CMinMangelKBInfo() = default;

    // Given the root record: shows its unmet requirements; the columns are
    // bound the first time.
    void SetMainSource(CQvDataSource* source) override;
    // Shows the list.
    void BindList(CQvDataSource* list);
};
