// The rectangular column member (kind 9).
#pragma once

#include "concrete/plates/CBSoyStavQvElem.h"

class CBRSoyStav : public CBSoyStavQvElem {
    DECLARE_SERIAL(CBRSoyStav)
public:
    CBRSoyStav() { m_nKindCode = 9; }

protected:
    CQvTverrElem* CreateSection() override;
};
