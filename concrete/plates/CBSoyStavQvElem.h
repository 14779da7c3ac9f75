// The column member (kind 8): a concrete bar whose sections are column
// sections. Its length (field 2) times its effective-length factor (field
// 3) is the effective length of its sections' slenderness. The rectangular
// and the circular column derive from it, each with its section kind.
#pragma once

#include "concrete/members/CBetStavQvElem.h"

class CBSoyStavQvElem : public CBetStavQvElem {
    DECLARE_SERIAL(CBSoyStavQvElem)
public:
    CBSoyStavQvElem() { m_nKindCode = 8; }

    // Field 2 x field 3, mm.
    double GetEffectiveLength() const;

protected:
    CQvTverrElem* CreateSection() override;
};
