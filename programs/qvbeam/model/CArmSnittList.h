// The reinforcement sections of the reinforcement drawing (list 1316 of
// the root record), in the user's order.
#pragma once

#include "framework/model/CQvRecordList.h"

class CArmSnittList : public CQvRecordList {
    DECLARE_SERIAL(CArmSnittList)
public:
    CArmSnittList() = default;
};
