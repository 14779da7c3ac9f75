// The section of slabs and beams (kind 2).
#pragma once

#include "concrete/members/CZavudaTverr.h"

class CBDekBjeTverr : public CZavudaTverr {
    DECLARE_SERIAL(CBDekBjeTverr)
public:
    CBDekBjeTverr() { m_nKindCode = 2; }
};
