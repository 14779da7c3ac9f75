// The required punching reinforcement of a plate section (list 317): an
// area that its groups lack is added to the first group, as more bars or
// as a smaller spacing.
#pragma once

#include "concrete/plates/CBTArmSkjaer.h"

class CBTArmNodvSkjaer : public CBTArmSkjaer {
    DECLARE_SERIAL(CBTArmNodvSkjaer)
public:
    CBTArmNodvSkjaer() = default;

    // 0 when the groups give the area (1 mm2 short counts as given). Else
    // the missing area goes to the first group (made when the list is
    // empty, with the diameter of the last first group seen): byCount adds
    // whole units (at least one), otherwise the spacing becomes the one of
    // the whole area, rounded down to 10 mm up to 205 mm and to 25 mm
    // above, never below the diameter + 40 mm. 20007 for a group without a
    // diameter.
    int SetRequiredArea(double area, bool byCount) override;

private:
    float m_seenDiameter = 0.0f; // not stored
};
