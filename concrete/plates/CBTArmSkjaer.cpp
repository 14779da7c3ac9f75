/*
 * Sums the areas of the punching groups in a list, replaces the groups by copies of another
 * list's, and answers a demand for area without changing the groups. The sums skip records that
 * are not punching groups. SetRequiredArea rests on TotalArea, so a change in how a group computes
 * its area also moves the point at which a demand is refused.
 */
#include "concrete/plates/CBTArmSkjaer.h"

#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTArmSkjaerRec.h"

#include <vector>

IMPLEMENT_SERIAL(CBTArmSkjaer, CBTArmeringRec, 510 | VERSIONABLE_SCHEMA)

CBTArmSkjaerRec* CBTArmSkjaer::GetFirstGroup() const
{
    return dynamic_cast<CBTArmSkjaerRec*>(GetAt(0));
}

double CBTArmSkjaer::TotalArea()
{
    double sum = 0.0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (const auto* group = dynamic_cast<const CBTArmSkjaerRec*>(GetNextRecord(pos)))
            sum += group->Area();
    }
    return sum;
}

double CBTArmSkjaer::TotalShearArea()
{
    double sum = 0.0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (const auto* group = dynamic_cast<const CBTArmSkjaerRec*>(GetNextRecord(pos)))
            sum += group->ShearArea();
    }
    return sum;
}

int CBTArmSkjaer::CopyFromList(CBTArmeringRec* other)
{
    // Copying a list onto itself must stop here, since RemoveAll would empty the source before it
    // is read.
    if (!other || other == this)
        return 1;
    RemoveAll();
    // The source records are gathered first, so the walk through the other list is over before any
    // record is added here.
    std::vector<CQvRecord*> sources;
    for (POSITION pos = other->GetHeadPosition(); pos;)
        sources.push_back(other->GetNextRecord(pos));
    for (CQvRecord* source : sources) {
        const POSITION at = AddTail(nullptr);
        if (CQvRecord* copy = at ? GetRecordAt(at) : nullptr)
            copy->CopyFieldsFrom(source, -1, false);
    }
    return 1;
}

int CBTArmSkjaer::SetRequiredArea(double area, bool)
{
    // For a demand of 500 mm2, groups giving 499.2 pass and groups giving 498.8 do not.
    return TotalArea() >= area - 1.0 ? 0 : static_cast<int>(IDS_CM_BARS_DO_NOT_FIT);
}

int CBTArmSkjaer::AddArea(double)
{
    return IDS_CM_BARS_DO_NOT_FIT;
}
