// The circular column member (kind 10).
#pragma once

#include "concrete/plates/CBSoyStavQvElem.h"

class CBSSoyStav : public CBSoyStavQvElem {
    DECLARE_SERIAL(CBSSoyStav)
public:
    CBSSoyStav() { m_nKindCode = 10; }

protected:
    CQvTverrElem* CreateSection() override;
};
