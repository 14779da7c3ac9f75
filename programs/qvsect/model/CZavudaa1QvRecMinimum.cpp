// The check of the given reinforcement of a section against the minimum
// requirements of its kind: the stirrups, the covers, the bar spacings,
// the areas, the numbers and the diameters of the bars. Each requirement
// that is not met gives a row of list 331 with the value it asks for; the
// section program has no span and no distance, which the rows show as
// "****".
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace {

// The span and the distance of every row of the section program.
constexpr int kNoSpan = INT_MAX;
constexpr float kNoDistance = FLT_MAX;
// The spacing of a list without groups.
constexpr double kNoSpacing = 1e19;
// A top-face spacing at or above this is not checked against its largest.
constexpr double kUncheckedSpacing = 1000.0;
// The smallest main bar of a column, mm; the search starts from the largest.
constexpr double kSmallestColumnBar = 10.0;
constexpr double kLargestBar = 40.0;

// The requirements of one face: the ids of its rows.
struct FaceRules {
    UINT cover;    // cover below the minimum (with the stirrups)
    UINT conflict; // cover that the stirrups take
    UINT spacing;  // bar spacing too small or too large
    UINT area;     // area below the minimum
    UINT bars;     // too few bars
};

// The rows of one check, in the order found.
class Shortfalls {
public:
    explicit Shortfalls(CMinMangelB1Liste& list) : m_list(list) {}
    void Add(UINT id, double value)
    {
        RegisterSectStrings();
        m_list.AddShortfall(id, kNoSpan, kNoDistance, static_cast<float>(value));
    }

private:
    CMinMangelB1Liste& m_list;
};

// Every group of the list.
template <class Visit>
void ForEachGroup(CBTArmStrekk* list, Visit visit)
{
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        if (auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos)))
            visit(*group);
    }
}

// The minimum cover of a group: below c1 the cover, else below c2 the
// conflict with the stirrups.
void CheckCovers(Shortfalls& rows, CBTArmStrekk* list, const FaceRules& rules, double c1, double c2)
{
    ForEachGroup(list, [&](CBTArmSQvRec& group) {
        const double c = group.GetFloat(BA_COVER);
        if (c < c1)
            rows.Add(rules.cover, c1);
        else if (c < c2)
            rows.Add(rules.conflict, c2);
    });
}

// The group rule: a group whose bars lie closer than they may, once per
// list, with the smallest distance allowed as the value.
void CheckGroupSpacing(Shortfalls& rows, CBTArmStrekk* list, UINT id, CBetTGQvRec* geometry,
                       const CBMatQvRec* material)
{
    bool reported = false;
    ForEachGroup(list, [&](CBTArmSQvRec& group) {
        const double allowed = group.MinBarCentreDistance(material);
        if (!reported && list->BarCentreSpacing(&group, geometry, 0.0) < allowed) {
            rows.Add(id, allowed);
            reported = true;
        }
    });
}

// The smallest bar spacing of the list; 1e19 without groups.
double SmallestSpacing(CBTArmStrekk* list, CBetTGQvRec* geometry)
{
    double smallest = kNoSpacing;
    ForEachGroup(list, [&](CBTArmSQvRec& group) {
        smallest = std::min(smallest, list->BarCentreSpacing(&group, geometry, 0.0));
    });
    return smallest;
}

int BarCount(CBTArmStrekk* list)
{
    int bars = 0;
    ForEachGroup(list, [&](CBTArmSQvRec& group) { bars += group.GetInt(BA_BARS); });
    return bars;
}

double SmallestDiameter(CBTArmStrekk* list)
{
    double smallest = kLargestBar;
    ForEachGroup(list, [&](CBTArmSQvRec& group) {
        smallest = std::min(smallest, static_cast<double>(group.GetFloat(BA_DIAMETER)));
    });
    return smallest;
}

double AreaOf(CBTArmStrekk* list)
{
    return list ? list->TotalArea() : 0.0;
}

const FaceRules kLowerBeam{1856, 1861, 1867, 1872, 1877};
const FaceRules kUpperBeam{1858, 1863, 1868, 1873, 1878};
const FaceRules kLeftColumn{1855, 1860, 1869, 1874, 1879};
const FaceRules kRightColumn{1857, 1862, 1870, 1875, 1880};
const FaceRules kMain{1859, 1864, 1871, 1876, 1881};

} // namespace

bool CZavudaa1QvRec::CheckUnmetMinimum()
{
    CMinMangelB1Liste* list = GetUnmetMinimumList();
    if (!list)
        return true;
    list->RemoveAll();
    Shortfalls rows(*list);
    const int k = m_kind;
    const bool columnOrWall = IsColumnKind(k) || IsWallKind(k);
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    const CBTMinArmQvRec* minimum = GetMinimumReinforcement();
    const double cmin = material ? material->MinimumCover() : 0.0;
    const auto min = [&](int field) { return minimum ? static_cast<double>(minimum->GetFloat(field)) : 0.0; };
    const auto minInt = [&](int field) { return minimum ? minimum->GetInt(field) : 0; };

    // 1. The stirrups of beams and columns (the first record).
    double ds = 0.0;
    double cs = 0.0;
    const CBTArmBoyleRec* stirrups = HasStirrups(k) ? GetStirrupList() : nullptr;
    if (const CBTArmBQvRec* stirrup = stirrups ? stirrups->GetFirstStirrup() : nullptr) {
        ds = stirrup->GetFloat(BQ_DIAMETER);
        cs = stirrup->GetFloat(BQ_COVER);
        const double s = stirrup->GetFloat(BQ_SPACING);
        const double largest = IsBeamKind(k) ? min(7) : min(1);
        const double least = IsBeamKind(k) ? min(6) : min(0);
        if (s - 1.0 > largest)
            rows.Add(1852, largest);
        if (1000.0 * stirrups->StirrupAreaPerLength() + 1.0 < least)
            rows.Add(1853, least);
        if (cmin > cs)
            rows.Add(1854, cmin);
        ds = std::max(ds, 0.0);
        cs = std::max(cs, 0.0);
    }

    // 2. and 3. The lists and their covers.
    const double c1 = cmin + ds;
    const double c2 = ds + cs;
    const bool oneList = k == SK_ROUND_COLUMN || k == SK_SINGLE_WALL;
    CBTArmStrekk* lower = GetMainReinforcementList(0);
    CBTArmStrekk* upper = oneList ? nullptr : GetMainReinforcementList(1);
    const FaceRules& lowerRules = oneList ? kMain : columnOrWall ? kLeftColumn : kLowerBeam;
    const FaceRules& upperRules = columnOrWall ? kRightColumn : kUpperBeam;
    CheckCovers(rows, lower, lowerRules, c1, c2);
    if (upper)
        CheckCovers(rows, upper, upperRules, c1, c2);
    CBTArmStrekk* flange = k == SK_T_BEAM ? GetFlangeReinforcementList() : nullptr;
    ForEachGroup(flange, [&](CBTArmSQvRec& group) {
        if (group.GetFloat(BA_COVER) < cmin)
            rows.Add(1865, cmin);
    });

    // 4. The rules of the kind.
    CheckGroupSpacing(rows, lower, lowerRules.spacing, geometry, material);
    if (upper)
        CheckGroupSpacing(rows, upper, upperRules.spacing, geometry, material);
    switch (k) {
    case SK_SLAB:
        if (AreaOf(lower) < min(0))
            rows.Add(1872, min(0));
        if (AreaOf(upper) < min(2))
            rows.Add(1873, min(2));
        if (SmallestSpacing(lower, geometry) > min(4))
            rows.Add(1867, min(4));
        if (const double spacing = SmallestSpacing(upper, geometry); spacing < kUncheckedSpacing && spacing > min(5))
            rows.Add(1868, min(5));
        break;
    case SK_RECT_BEAM:
    case SK_T_BEAM:
    case SK_ARBITRARY_BEAM:
        if (AreaOf(lower) < min(0))
            rows.Add(1872, min(0));
        if (AreaOf(upper) < min(2))
            rows.Add(1873, min(2));
        if (BarCount(lower) < minInt(4))
            rows.Add(1877, minInt(4));
        if (BarCount(upper) < minInt(5))
            rows.Add(1878, minInt(5));
        if (k == SK_T_BEAM && AreaOf(flange) < min(10))
            rows.Add(1866, min(10));
        break;
    case SK_RECT_COLUMN:
        if (AreaOf(lower) < min(3))
            rows.Add(1874, min(3));
        if (AreaOf(upper) < min(6))
            rows.Add(1875, min(6));
        if (BarCount(lower) < minInt(5))
            rows.Add(1879, minInt(5));
        if (BarCount(upper) < minInt(8))
            rows.Add(1880, minInt(8));
        for (CBTArmStrekk* face : {lower, upper}) {
            if (SmallestDiameter(face) < kSmallestColumnBar)
                rows.Add(1882, kSmallestColumnBar);
        }
        break;
    case SK_ROUND_COLUMN:
        if (AreaOf(lower) < min(3))
            rows.Add(1876, min(3));
        if (BarCount(lower) < minInt(5))
            rows.Add(1881, minInt(5));
        if (SmallestDiameter(lower) < kSmallestColumnBar)
            rows.Add(1882, kSmallestColumnBar);
        break;
    case SK_DOUBLE_WALL:
        if (AreaOf(lower) < min(0))
            rows.Add(1874, min(0));
        if (AreaOf(upper) < min(3))
            rows.Add(1875, min(3));
        if (SmallestSpacing(lower, geometry) > min(1))
            rows.Add(1869, min(1));
        if (SmallestSpacing(upper, geometry) > min(4))
            rows.Add(1870, min(4));
        break;
    case SK_SINGLE_WALL:
        if (AreaOf(lower) < min(0))
            rows.Add(1876, min(0));
        if (SmallestSpacing(lower, geometry) > min(1))
            rows.Add(1871, min(1));
        break;
    default:
        break;
    }
    return list->GetCount() == 0;
}
