// The bars of one face that the design adds to (required reinforcement):
// an area is placed on the groups there are, then on new layers 25 mm
// clear inside the last, until half the section height is reached.
#pragma once

#include "concrete/members/CBTArmStrekk.h"

class CBTArmNodvStrekk : public CBTArmStrekk {
    DECLARE_SERIAL(CBTArmNodvStrekk)
public:
    CBTArmNodvStrekk() = default;

    // 0, or 20006 when a new layer would lie beyond half the height; the
    // groups placed so far stay. Half the height is that of a section no
    // larger than the largest, so that the layers of one call and of the
    // calls that follow end there (none in a height that is no finite
    // number).
    int PlaceArea(double area, CBetTGQvRec* geometry, CBMatQvRec* material, bool barsMode) override;

private:
    // Places the area on the group; answers what did not find room.
    static double PlaceOnGroup(CBTArmSQvRec& group, double area, CBetTGQvRec* geometry, CBMatQvRec* material,
                               bool barsMode);
};
