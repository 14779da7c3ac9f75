// The longitudinal bar groups of one face of a concrete section: the sums
// of their areas, bond perimeters and anchored areas, their smallest
// cover, the bars near a level and the centre spacing of a group's layer.
#pragma once

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmeringRec.h"
#include "framework/model/CQvPoint.h"

#include <vector>

class CBMatQvRec;
class CBetTGQvRec;
class CQvDrawing;
class CZavudaTverr;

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
    // The area-weighted mean level of the bars above the bottom face; false
    // without bar area.
    bool MeanBarLevel(CBetTGQvRec* geometry, double& level) const;
    // 0.05 plus the bars of the groups whose level lies closer to the level
    // than the tolerance (per metre: 1000 / spacing, rounded).
    double CountBarsNearLevel(CBetTGQvRec* geometry, double level, double tolerance, bool perMetre) const;
    // The centre distance of the bars in the group's layer.
    double BarCentreSpacing(CBTArmSQvRec* group, CBetTGQvRec* geometry, double sideCover) const;

    // Adds the area to the bars: whole bars (barsMode) or a spacing per
    // metre; 0 or a message id. A list of given bars takes nothing (20006).
    virtual int PlaceArea(double area, CBetTGQvRec* geometry, CBMatQvRec* material, bool barsMode);
    // Adds what is missing to reach the total (1 mm2 short counts as
    // reached); 0 or a message id.
    virtual int TopUpArea(double total, CBetTGQvRec* geometry, CBMatQvRec* material, bool barsMode);

    // The bars in a section drawing whose left edge lies at x, and their
    // labels right of the section.
    void DrawInSection(CQvDrawing& drawing, double x, CBetTGQvRec* geometry, CZavudaTverr* section);
    // Flange bars spread evenly over the flange's width at their level (the
    // figure's left edge at the flange's left tip), each group's label left
    // of the section, clear of the labels of the bars and stirrups, which
    // stand right of it.
    void DrawFlangeBars(CQvDrawing& drawing, CBetTGQvRec* geometry);
    // The bars of a circular section on their circle.
    void DrawOnCircle(CQvDrawing& drawing, double x, CBetTGQvRec* geometry);

protected:
    // Every bar group of the list, in order.
    template <class Visit>
    void ForEachGroup(Visit visit) const
    {
        for (POSITION pos = GetHeadPosition(); pos;) {
            if (auto* group = dynamic_cast<CBTArmSQvRec*>(GetNextRecord(pos)))
                visit(*group);
        }
    }

private:

    int m_face = 1;   // not stored
    int m_flange = 0; // not stored
};
