// The nodes of the beam with their supports, left to right (list 115): node i is
// the start of span i and the end of span i - 1.
#pragma once

#include "framework/model/CQvRecordList.h"

class CKnuteOpplKBList : public CQvRecordList {
    DECLARE_SERIAL(CKnuteOpplKBList)
public:
    CKnuteOpplKBList() = default;
};
