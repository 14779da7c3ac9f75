// The chosen punching reinforcement of a plate section (list 318): its
// groups and their sums. A list of chosen reinforcement takes no required
// area (20006).
#pragma once

#include "concrete/members/CBTArmeringRec.h"

class CBTArmSkjaerRec;

class CBTArmSkjaer : public CBTArmeringRec {
    DECLARE_SERIAL(CBTArmSkjaer)
public:
    CBTArmSkjaer() = default;

    CBTArmSkjaerRec* GetFirstGroup() const;
    double TotalArea() override;
    double TotalShearArea();
    // Every group goes, then a copy of each group of the other list comes.
    int CopyFromList(CBTArmeringRec* other) override;
    int CopyFrom(CBTArmeringRec* other) { return CopyFromList(other); }
    // 0 when the groups give the area (1 mm2 short counts as given); else
    // 20006, since chosen reinforcement is not added to.
    virtual int SetRequiredArea(double area, bool byCount);
    virtual int AddArea(double area);
};
