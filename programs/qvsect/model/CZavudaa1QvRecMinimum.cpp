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
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmDeBjeRec.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <iterator>
#include <utility>
#include <vector>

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
    void Add(UINT id, double value) { m_rows.push_back({id, value}); }
    std::vector<SectShortfall> Take() { return std::move(m_rows); }

private:
    std::vector<SectShortfall> m_rows;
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

const FaceRules kLowerBeam{IDS_QS_UNMET_BOTTOM_COVER, IDS_QS_UNMET_BOTTOM_CONFLICT, IDS_QS_UNMET_BOTTOM_SPACING,
                           IDS_QS_UNMET_BOTTOM_AREA, IDS_QS_UNMET_BOTTOM_BARS};
const FaceRules kUpperBeam{IDS_QS_UNMET_TOP_COVER, IDS_QS_UNMET_TOP_CONFLICT, IDS_QS_UNMET_TOP_SPACING,
                           IDS_QS_UNMET_TOP_AREA, IDS_QS_UNMET_TOP_BARS};
const FaceRules kLeftColumn{IDS_QS_UNMET_LEFT_COVER, IDS_QS_UNMET_LEFT_CONFLICT, IDS_QS_UNMET_LEFT_SPACING,
                            IDS_QS_UNMET_LEFT_AREA, IDS_QS_UNMET_LEFT_BARS};
const FaceRules kRightColumn{IDS_QS_UNMET_RIGHT_COVER, IDS_QS_UNMET_RIGHT_CONFLICT, IDS_QS_UNMET_RIGHT_SPACING,
                             IDS_QS_UNMET_RIGHT_AREA, IDS_QS_UNMET_RIGHT_BARS};
const FaceRules kMain{IDS_QS_UNMET_MAIN_COVER, IDS_QS_UNMET_MAIN_CONFLICT, IDS_QS_UNMET_MAIN_SPACING,
                      IDS_QS_UNMET_MAIN_AREA, IDS_QS_UNMET_MAIN_BARS};

} // namespace

bool CZavudaa1QvRec::CheckUnmetMinimum()
{
    CMinMangelB1Liste* list = GetUnmetMinimumList();
    if (!list)
        return true;
    list->RemoveAll();
    for (const SectShortfall& row : FindUnmetMinimum())
        list->AddShortfall(row.id, kNoSpan, kNoDistance, static_cast<float>(row.value));
    return list->GetCount() == 0;
}

std::vector<SectShortfall> CZavudaa1QvRec::FindCoversBelowMinimum()
{
    static constexpr UINT kCoverRules[] = {IDS_QS_UNMET_STIRRUP_COVER, IDS_QS_UNMET_LEFT_COVER,
                                           IDS_QS_UNMET_BOTTOM_COVER,  IDS_QS_UNMET_RIGHT_COVER,
                                           IDS_QS_UNMET_TOP_COVER,     IDS_QS_UNMET_MAIN_COVER,
                                           IDS_QS_UNMET_FLANGE_COVER};
    std::vector<SectShortfall> covers = FindUnmetMinimum();
    std::erase_if(covers, [](const SectShortfall& row) {
        return std::find(std::begin(kCoverRules), std::end(kCoverRules), row.id) == std::end(kCoverRules);
    });
    return covers;
}

std::vector<SectShortfall> CZavudaa1QvRec::FindUnmetMinimum()
{
    Shortfalls rows;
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
        const double largest = IsBeamKind(k) ? min(SM_STIRRUP_SPACING) : min(CM_MIN_STIRRUP_SPACING);
        const double least = IsBeamKind(k) ? min(SM_STIRRUP_AREA) : min(CM_MIN_STIRRUP_AREA);
        if (s - 1.0 > largest)
            rows.Add(IDS_QS_UNMET_STIRRUP_SPACING, largest);
        if (1000.0 * stirrups->StirrupAreaPerLength() + 1.0 < least)
            rows.Add(IDS_QS_UNMET_STIRRUP_AREA, least);
        if (cmin > cs)
            rows.Add(IDS_QS_UNMET_STIRRUP_COVER, cmin);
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
            rows.Add(IDS_QS_UNMET_FLANGE_COVER, cmin);
    });

    // 4. The rules of the kind.
    CheckGroupSpacing(rows, lower, lowerRules.spacing, geometry, material);
    if (upper)
        CheckGroupSpacing(rows, upper, upperRules.spacing, geometry, material);
    switch (k) {
    case SK_SLAB:
        if (AreaOf(lower) < min(SM_BOTTOM_AREA))
            rows.Add(IDS_QS_UNMET_BOTTOM_AREA, min(SM_BOTTOM_AREA));
        if (AreaOf(upper) < min(SM_TOP_AREA))
            rows.Add(IDS_QS_UNMET_TOP_AREA, min(SM_TOP_AREA));
        if (SmallestSpacing(lower, geometry) > min(SM_BOTTOM_SPACING))
            rows.Add(IDS_QS_UNMET_BOTTOM_SPACING, min(SM_BOTTOM_SPACING));
        if (const double spacing = SmallestSpacing(upper, geometry);
            spacing < kUncheckedSpacing && spacing > min(SM_TOP_SPACING))
            rows.Add(IDS_QS_UNMET_TOP_SPACING, min(SM_TOP_SPACING));
        break;
    case SK_RECT_BEAM:
    case SK_T_BEAM:
    case SK_ARBITRARY_BEAM:
        if (AreaOf(lower) < min(SM_BOTTOM_AREA))
            rows.Add(IDS_QS_UNMET_BOTTOM_AREA, min(SM_BOTTOM_AREA));
        if (AreaOf(upper) < min(SM_TOP_AREA))
            rows.Add(IDS_QS_UNMET_TOP_AREA, min(SM_TOP_AREA));
        if (BarCount(lower) < minInt(SM_BOTTOM_BARS))
            rows.Add(IDS_QS_UNMET_BOTTOM_BARS, minInt(SM_BOTTOM_BARS));
        if (BarCount(upper) < minInt(SM_TOP_BARS))
            rows.Add(IDS_QS_UNMET_TOP_BARS, minInt(SM_TOP_BARS));
        if (k == SK_T_BEAM && AreaOf(flange) < min(SM_FLANGE_AREA))
            rows.Add(IDS_QS_UNMET_FLANGE_AREA, min(SM_FLANGE_AREA));
        break;
    case SK_RECT_COLUMN:
        if (AreaOf(lower) < min(CM_MIN_AREA))
            rows.Add(IDS_QS_UNMET_LEFT_AREA, min(CM_MIN_AREA));
        if (AreaOf(upper) < min(CM_MIN_AREA_1))
            rows.Add(IDS_QS_UNMET_RIGHT_AREA, min(CM_MIN_AREA_1));
        if (BarCount(lower) < minInt(CM_MIN_BARS))
            rows.Add(IDS_QS_UNMET_LEFT_BARS, minInt(CM_MIN_BARS));
        if (BarCount(upper) < minInt(CM_MIN_BARS_1))
            rows.Add(IDS_QS_UNMET_RIGHT_BARS, minInt(CM_MIN_BARS_1));
        for (CBTArmStrekk* face : {lower, upper}) {
            if (SmallestDiameter(face) < kSmallestColumnBar)
                rows.Add(IDS_QS_UNMET_MAIN_DIAMETER, kSmallestColumnBar);
        }
        break;
    case SK_ROUND_COLUMN:
        if (AreaOf(lower) < min(CM_MIN_AREA))
            rows.Add(IDS_QS_UNMET_MAIN_AREA, min(CM_MIN_AREA));
        if (BarCount(lower) < minInt(CM_MIN_BARS))
            rows.Add(IDS_QS_UNMET_MAIN_BARS, minInt(CM_MIN_BARS));
        if (SmallestDiameter(lower) < kSmallestColumnBar)
            rows.Add(IDS_QS_UNMET_MAIN_DIAMETER, kSmallestColumnBar);
        break;
    case SK_DOUBLE_WALL:
        if (AreaOf(lower) < min(WD_LEFT_AREA))
            rows.Add(IDS_QS_UNMET_LEFT_AREA, min(WD_LEFT_AREA));
        if (AreaOf(upper) < min(WD_RIGHT_AREA))
            rows.Add(IDS_QS_UNMET_RIGHT_AREA, min(WD_RIGHT_AREA));
        if (SmallestSpacing(lower, geometry) > min(WD_LEFT_SPACING))
            rows.Add(IDS_QS_UNMET_LEFT_SPACING, min(WD_LEFT_SPACING));
        if (SmallestSpacing(upper, geometry) > min(WD_RIGHT_SPACING))
            rows.Add(IDS_QS_UNMET_RIGHT_SPACING, min(WD_RIGHT_SPACING));
        break;
    case SK_SINGLE_WALL:
        if (AreaOf(lower) < min(WE_AREA))
            rows.Add(IDS_QS_UNMET_MAIN_AREA, min(WE_AREA));
        if (SmallestSpacing(lower, geometry) > min(WE_SPACING))
            rows.Add(IDS_QS_UNMET_MAIN_SPACING, min(WE_SPACING));
        break;
    default:
        break;
    }
    return rows.Take();
}
