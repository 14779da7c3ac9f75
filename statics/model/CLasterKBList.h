// The load cases of the beam model (list 117).
#pragma once

#include "framework/model/CQvRecordList.h"

class CLasterKBList : public CQvRecordList {
    DECLARE_SERIAL(CLasterKBList)
public:
    CLasterKBList() = default;
};
