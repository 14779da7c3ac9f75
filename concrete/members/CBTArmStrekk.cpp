/*
 * Sums and compares the bar groups of one list. The totals of area, bond and anchored area ask
 * each group for its whole value, and the groups in turn call BarCentreSpacing here for their
 * anchorage. TopUpArea turns a required total into the missing part and leaves its placing to the
 * virtual PlaceArea, which in this class has no way to add steel.
 */
#include "concrete/members/CBTArmStrekk.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "statics/model/CTGeomQvRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

IMPLEMENT_SERIAL(CBTArmStrekk, CBTArmeringRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// Keeps the count above 0 as a divisor. A single bar of a beam leaves 0.05 gaps, so its spacing
// becomes 20 times the width, as good as no neighbour.
constexpr double kStartCount = 0.05;
// An area this close to the total counts as reached, mm2.
constexpr double kAreaTolerance = 1.0;
constexpr double kNoSpacing = 1e19;
// The geometry kinds whose bars are given per metre, and the circular one.
bool IsPerMetreKind(int kind)
{
    return kind == 3 || kind == 11 || kind == 13 || kind == 14;
}
constexpr int kCircularKind = 10;
constexpr int kDiameterField = 10;

} // namespace

double CBTArmStrekk::TotalArea()
{
    double sum = 0.0;
    ForEachGroup([&](CBTArmSQvRec& group) { sum += group.Area(-1); });
    return sum;
}

double CBTArmStrekk::BondPerimeterSum()
{
    double sum = 0.0;
    ForEachGroup([&](CBTArmSQvRec& group) { sum += group.BondPerimeter(-1); });
    return sum;
}

double CBTArmStrekk::AnchoredAreaSum()
{
    double sum = 0.0;
    ForEachGroup([&](CBTArmSQvRec& group) { sum += group.AnchoredArea(-1); });
    return sum;
}

int CBTArmStrekk::CopyFromList(CBTArmeringRec* other)
{
    // Copying a list onto itself has to stop here, as the next step empties this list.
    if (!other || other == this)
        return 1;
    RemoveAll();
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

int CBTArmStrekk::SortGroups()
{
    if (GetCount() > 1)
        SortByField(BA_COVER, true);
    return 1;
}

double CBTArmStrekk::SmallestCover() const
{
    if (GetCount() == 0)
        return 0.0;
    double smallest = 0.0;
    // Marks the first group, so that the starting 0 does not win as the smallest cover.
    bool first = true;
    ForEachGroup([&](CBTArmSQvRec& group) {
        const double cover = group.GetFloat(BA_COVER);
        smallest = first ? cover : std::min(smallest, cover);
        first = false;
    });
    return smallest;
}

bool CBTArmStrekk::MeanBarLevel(CBetTGQvRec* geometry, double& level) const
{
    double area = 0.0;
    double moment = 0.0;
    ForEachGroup([&](CBTArmSQvRec& group) {
        const double a = group.Area(-1);
        area += a;
        // Weighted by area: 1000 mm2 at 40 mm and 500 mm2 at 100 mm give 60 mm. Without any area
        // the level is left untouched.
        moment += a * group.LevelAboveBottom(geometry, -1);
    });
    if (!(area > 0.0))
        return false;
    level = moment / area;
    return true;
}

double CBTArmStrekk::CountBarsNearLevel(CBetTGQvRec* geometry, double level, double tolerance, bool perMetre) const
{
    double count = kStartCount;
    ForEachGroup([&](CBTArmSQvRec& group) {
        // Groups less than the tolerance apart in height count as one layer and share its width.
        if (std::fabs(group.LevelAboveBottom(geometry, -1) - level) >= tolerance)
            return;
        if (perMetre) {
            const double s = group.GetFloat(BA_SPACING);
            count += s > 1.0 ? static_cast<int>(1000.0 / s + 0.5) : 0;
        } else {
            count += group.GetInt(BA_BARS);
        }
    });
    return count;
}

double CBTArmStrekk::BarCentreSpacing(CBTArmSQvRec* group, CBetTGQvRec* geometry, double sideCover) const
{
    if (!group || !geometry)
        return kNoSpacing;
    const int kind = geometry->GetKindCode();
    const double level = group->LevelAboveBottom(geometry, -1);
    const double diameter = group->EquivalentBundleDiameter();
    double width = 0.0;
    double n = 0.0;
    if (kind == kCircularKind) {
        // All bars share the ring whatever their level, and the count starts at 0, so an empty
        // ring ends at the no-spacing answer below.
        width = (geometry->GetFloat(kDiameterField) - 2.0 * sideCover) * std::numbers::pi;
        n = 0.0;
        ForEachGroup([&](CBTArmSQvRec& g) { n += g.GetInt(BA_BARS); });
    } else if (IsPerMetreKind(kind)) {
        width = geometry->WidthAt(level);
        n = CountBarsNearLevel(geometry, level, diameter, true);
    } else {
        // Measured between the outer bar centres: a 300 mm width, 25 mm side covers and five 16 mm
        // bars give 234 / 4.05, about 58 mm.
        width = geometry->WidthAt(level) - diameter - 2.0 * sideCover;
        n = CountBarsNearLevel(geometry, level, diameter, false);
        if (n > 1.0)
            n -= 1.0; // gaps between the bars
    }
    if (n <= 0.0)
        return kNoSpacing;
    // The group's own spacing is the upper limit; other groups at the same level can only bring
    // the bars closer.
    if (IsPerMetreKind(kind))
        return std::min(width / n, static_cast<double>(group->GetFloat(BA_SPACING)));
    return std::min(width / n, kNoSpacing);
}

int CBTArmStrekk::PlaceArea(double area, CBetTGQvRec*, CBMatQvRec*, bool)
{
    return area > 0.0 ? IDS_CM_BARS_DO_NOT_FIT : 0;
}

int CBTArmStrekk::TopUpArea(double total, CBetTGQvRec* geometry, CBMatQvRec* material, bool barsMode)
{
    // The tolerance avoids a new bar for a rounding remainder: 1199.5 of 1200 mm2 is enough, while
    // 800 asks PlaceArea for 400.
    if (TotalArea() >= total - kAreaTolerance)
        return 0;
    return PlaceArea(total - TotalArea(), geometry, material, barsMode);
}
