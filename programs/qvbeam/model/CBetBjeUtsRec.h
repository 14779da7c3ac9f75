// The print contents of the beam design program (the one record of the
// root record's list 1212 in a concrete model): the statics choices and,
// to come, those of the concrete design.
#pragma once

#include "statics/model/CStaBjeUtsRec.h"

class CBetBjeUtsRec : public CStaBjeUtsRec {
    DECLARE_SERIAL(CBetBjeUtsRec)
public:
    CBetBjeUtsRec() = default;
};
