// The common base of the slab and beam section geometries (kind 2).
#pragma once

#include "concrete/members/CBetTGQvRec.h"

class CBDeBjTGQvRec : public CBetTGQvRec {
    DECLARE_SERIAL(CBDeBjTGQvRec)
public:
    CBDeBjTGQvRec() { m_nKindCode = 2; }
};
