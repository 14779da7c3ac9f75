// The stirrups whose spacing the design may set (list 257).
#pragma once

#include "concrete/members/CBTArmBoyleRec.h"

class CBTArmNodvBoyle : public CBTArmBoyleRec {
    DECLARE_SERIAL(CBTArmNodvBoyle)
public:
    CBTArmNodvBoyle() = default;

    // Nothing when the stirrups give the area already; else the first
    // record takes the spacing for it. 20006 without a record, 20007
    // without diameter or legs.
    int PlaceStirrups(double required) override;
};
