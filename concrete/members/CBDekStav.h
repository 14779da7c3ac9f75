// The bar of a slab strip (kind 3): its sections are slab sections.
#pragma once

#include "concrete/members/CBDeBjStavQvElem.h"

class CBDekStav : public CBDeBjStavQvElem {
    DECLARE_SERIAL(CBDekStav)
public:
    CBDekStav() { m_nKindCode = 3; }

protected:
    CQvTverrElem* CreateSection() override;
};
