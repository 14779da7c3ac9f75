// The section of a slab strip (kind 3).
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBDekkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBDekkeTverr)
public:
    CBDekkeTverr() { m_nKindCode = 3; }
};
