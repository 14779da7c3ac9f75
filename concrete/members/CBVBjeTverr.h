// The section of a beam of arbitrary shape (kind 7).
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBVBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBVBjeTverr)
public:
    CBVBjeTverr() { m_nKindCode = 7; }
};
