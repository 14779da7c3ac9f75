// The section geometry of a slab spanning two ways (kind 11); it behaves as
// the slab.
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"

class CBToveisTGQvRec : public CBDekkTGQvRec {
    DECLARE_SERIAL(CBToveisTGQvRec)
public:
    CBToveisTGQvRec() { m_nKindCode = 11; }
};
