// The section of a T-beam (kind 6).
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBTBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBTBjeTverr)
public:
    CBTBjeTverr() { m_nKindCode = 6; }
};
