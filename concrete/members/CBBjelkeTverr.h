// The section of a beam (kind 4).
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBBjelkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBBjelkeTverr)
public:
    CBBjelkeTverr() { m_nKindCode = 4; }
};
