// The stations of one span (list 113), by position. A station row of a
// table may be edited where the station is shown (its field 1).
#pragma once

#include "framework/model/CQvRecordList.h"

class CTverrKBList : public CQvRecordList {
    DECLARE_SERIAL(CTverrKBList)
public:
    CTverrKBList() = default;

    bool CanEditRow(int row, CQvDataCell* cell) const override;
};
