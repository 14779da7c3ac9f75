// The bar of a beam of arbitrary shape (kind 7).
#pragma once

#include "concrete/members/CBBjeStav.h"

class CBVBjeStav : public CBBjeStav {
    DECLARE_SERIAL(CBVBjeStav)
public:
    CBVBjeStav() { m_nKindCode = 7; }

protected:
    CQvTverrElem* CreateSection() override;
};
