// The calculation options of the beam design program (the one record of
// the root record's list 1211 in a concrete model): the statics options
// and, to come, the concrete design steps and the driver.
#pragma once

#include "statics/model/CStaBjeBerRec.h"

class CBetBjeBerRec : public CStaBjeBerRec {
    DECLARE_SERIAL(CBetBjeBerRec)
public:
    CBetBjeBerRec() = default;
};
