// The section of a slab strip (kind 3); its minimum is the slab's.
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBDekkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBDekkeTverr)
public:
    CBDekkeTverr() { m_nKindCode = 3; }

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
};
