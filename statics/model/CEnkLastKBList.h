// The loads of a load case (lists 118 and 151).
#pragma once

#include "framework/model/CQvRecordList.h"

class CEnkLastKBList : public CQvRecordList {
    DECLARE_SERIAL(CEnkLastKBList)
public:
    CEnkLastKBList() = default;
};
