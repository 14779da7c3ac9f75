// The longitudinal bar groups of one face of a concrete section: the sums
// of their areas, bond perimeters and anchored areas, their smallest
// cover, the bars near a level and the centre spacing of a group's layer.
#pragma once

#include "concrete/members/CBTArmeringRec.h"

class CBTArmSQvRec;
class CBetTGQvRec;

class CBTArmStrekk : public CBTArmeringRec {
    DECLARE_SERIAL(CBTArmStrekk)
public:
    CBTArmStrekk() = default;

    int GetFaceFlag() const { return m_face; }
    int GetFlangeFlag() const { return m_flange; }
    void SetFaceFlag(int face) { m_face = face; }
    void SetFlangeFlag(int flange) { m_flange = flange; }

    double TotalArea() override;
    double BondPerimeterSum() override;
    double AnchoredAreaSum() override;
    // Every group goes, then a copy of each group of the other list comes.
    int CopyFromList(CBTArmeringRec* other) override;
    int CopyBarsFrom(CBTArmeringRec* other) { return CopyFromList(other); }
    // The groups by cover, the smallest first; 1.
    int SortGroups();
    // The smallest cover of the groups; 0 for an empty list.
    double SmallestCover() const;
    // 0.05 plus the bars of the groups whose level lies closer to the level
    // than the tolerance (per metre: 1000 / spacing, rounded).
    double CountBarsNearLevel(CBetTGQvRec* geometry, double level, double tolerance, bool perMetre) const;
    // The centre distance of the bars in the group's layer.
    double BarCentreSpacing(CBTArmSQvRec* group, CBetTGQvRec* geometry, double sideCover) const;

private:
    template <class Visit>
    void ForEachGroup(Visit visit) const;

    int m_face = 1;   // not stored
    int m_flange = 0; // not stored
};
