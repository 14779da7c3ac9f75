// The members of the walls: a column member whose section is a wall
// section. Field 2 is the buckling length lk (mm), which the section takes
// times field 3 as its effective buckling length. The base (kind 12) makes
// the plain wall section; the double-reinforced (13) and the single-
// reinforced wall (14) make theirs.
#pragma once

#include "concrete/plates/CBSoyStavQvElem.h"

class CBVeggStav : public CBSoyStavQvElem {
    DECLARE_SERIAL(CBVeggStav)
public:
    CBVeggStav() { m_nKindCode = 12; }

protected:
    CQvTverrElem* CreateSection() override;
};

class CBVeggDobbelStav : public CBVeggStav {
    DECLARE_SERIAL(CBVeggDobbelStav)
public:
    CBVeggDobbelStav() { m_nKindCode = 13; }

protected:
    CQvTverrElem* CreateSection() override;
};

class CBVeggEnkelStav : public CBVeggStav {
    DECLARE_SERIAL(CBVeggEnkelStav)
public:
    CBVeggEnkelStav() { m_nKindCode = 14; }

protected:
    CQvTverrElem* CreateSection() override;
};
