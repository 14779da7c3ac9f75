// The concrete section base: a station of a concrete bar. Its kind code is 1;
// the concrete section kinds derive from it.
#pragma once

#include "statics/model/CQvTverrElem.h"

class CZavudaTverr : public CQvTverrElem {
    DECLARE_SERIAL(CZavudaTverr)
public:
    CZavudaTverr() { m_nKindCode = 1; }
};
