// The bar of a rectangular beam (kind 5).
#pragma once

#include "concrete/members/CBBjeStav.h"

class CBRBjeStav : public CBBjeStav {
    DECLARE_SERIAL(CBRBjeStav)
public:
    CBRBjeStav() { m_nKindCode = 5; }

protected:
    CQvTverrElem* CreateSection() override;
};
