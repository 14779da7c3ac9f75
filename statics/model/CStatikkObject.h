// The base of the statics companions: the records that a bar or a station
// owns in its companion list (146) and that answer what the statics of the
// program wants to know of that element. Adds no field.
#pragma once

#include "framework/model/CQvRecord.h"

class CStatikkObject : public CQvRecord {
    DECLARE_SERIAL(CStatikkObject)
public:
    CStatikkObject() = default;
};
