// The load combinations of the beam model (list 119), in the user's order.
#pragma once

#include "framework/model/CQvRecordList.h"

class CKombinasjonerKBList : public CQvRecordList {
    DECLARE_SERIAL(CKombinasjonerKBList)
public:
    CKombinasjonerKBList() = default;
};
