// The flange bars of a T-beam section (lists 259 and 260): at the top
// face, in the width of the flange beside the web.
#pragma once

#include "concrete/members/CBTArmSQvRec.h"

class CBTArmSFQvRec : public CBTArmSQvRec {
    DECLARE_SERIAL(CBTArmSFQvRec)
public:
    CBTArmSFQvRec() { m_face = 0; }

    // The width at the level less the web width (with the flag also the
    // side covers and one diameter).
    int BarsThatFit(CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material) const override;
};
