// The column sections with bars at a bottom and a top face (the engine's
// two lists): the rectangular column and the double-reinforced wall.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CTKapSSnittRec.h"

#include <cmath>

namespace {

// Bar areas of the two faces that differ by more than this, mm2, are
// unequal; moments above this, N mm, put a face in tension.
constexpr double kUnequalFaceArea = 10.0;
constexpr double kFaceMoment = 1000.0;
// The area of one step of the design, mm2.
constexpr double kFaceDesignStep = 50.0;

} // namespace

// Empties the lists of the given types; an id whose list is missing or is not a CBTArmStrekk is
// passed over, and the answer is 1 either way.
int CBSoyleTverr::ClearBarLists(std::initializer_list<int> typeIds)
{
    for (const int typeId : typeIds) {
        if (auto* list = dynamic_cast<CBTArmStrekk*>(GetColumnList(typeId)))
            list->RemoveAll();
    }
    return 1;
}

// Trims from the tail, so the first group and its values survive. An empty list gets a new group
// through AddTail(nullptr). The answer is null when the record at index 0 is not a CBTArmSQvRec.
CBTArmSQvRec* CBSoyleTverr::OneGroup(CBTArmStrekk& list)
{
    while (list.GetCount() > 1)
        list.RemoveAtIndex(list.GetCount() - 1);
    if (list.GetCount() == 0)
        list.AddTail(nullptr);
    return dynamic_cast<CBTArmSQvRec*>(list.GetAt(0));
}

// Adds the bars to the section values that the base calculation returns. Bars weigh Es/Eck - 1,
// not Es/Eck, because the concrete area already counts the space they fill: 200000/25000 gives 7.
// Without geometry or material the base values stand.
void CBSoyleTverr::TwoFaceTransformedProperties(double& inertia, double& centroid, double& area)
{
    CBSoyleTverr::TransformedProperties(inertia, centroid, area);
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material)
        return;
    const double added = material->GetFloat(BM_ES) / material->GetFloat(BM_ECK) - 1.0;
    const double zc = centroid;
    const double concrete = area;
    double bars = 0.0;
    double first = 0.0;
    // Both faces are walked twice, since the inertia pass needs the centroid that the first pass
    // gives.
    const auto visit = [&](auto add) {
        for (CBTArmStrekk* list : {GetEngineTopList(), GetEngineBottomList()}) {
            for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
                if (auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos)))
                    add(added * group->Area(-1), group->LevelAboveBottom(geometry, -1));
            }
        }
    };
    visit([&](double a, double z) {
        bars += a;
        first += a * (z - zc);
    });
    // With 100000 mm2 of concrete and 10000 mm2 of weighted bars lying 110 mm above its centroid,
    // the centroid rises by 1100000/110000 = 10 mm.
    centroid = zc + first / (concrete + bars);
    inertia += concrete * (centroid - zc) * (centroid - zc);
    // Each bar about the transformed centroid.
    visit([&](double a, double z) { inertia += a * (z - centroid) * (z - centroid); });
    area = concrete + bars;
}

// A sum of exactly 0 goes to the top face, the same rule as in SetupStrainState; the two must
// agree on the tension side. A permanent moment of -10 with a variable one of 20 gives +2, so the
// bottom bars are chosen.
CBTArmStrekk* CBSoyleTverr::TwoFaceTensionBars(const CQvRecord& combination, int& side) const
{
    const double m = static_cast<double>(combination.GetFloat(SC_PERMANENT_M)) +
                     0.6 * combination.GetFloat(SC_VARIABLE_M);
    side = m > 0.0 ? 0 : 1;
    return side == 0 ? GetEngineBottomList() : GetEngineTopList();
}

// Both faces are given the same step. A non-zero status from the top face returns before the
// bottom face is tried.
int CBSoyleTverr::TwoFaceReinforcementStep()
{
    if (int status = PlaceBars(kFaceDesignStep, GetEngineTopList()))
        return status;
    return PlaceBars(kFaceDesignStep, GetEngineBottomList());
}

bool CBSoyleTverr::HasUnequalTwoFaces() const
{
    CBTArmStrekk* bottomList = GetEngineBottomList();
    CBTArmStrekk* topList = GetEngineTopList();
    const double bottom = bottomList ? bottomList->TotalArea() : 0.0;
    const double top = topList ? topList->TotalArea() : 0.0;
    return std::fabs(bottom - top) > kUnequalFaceArea;
}

// Warns when the face with fewer bars is the one in tension, a positive moment pulling the bottom.
// With 1000 mm2 at the bottom and 600 at the top, -5 kNm warns and +5 kNm does not.
void CBSoyleTverr::CheckUnequalTwoFaces(double m)
{
    CBTArmStrekk* bottomList = GetEngineBottomList();
    CBTArmStrekk* topList = GetEngineTopList();
    const double bottom = bottomList ? bottomList->TotalArea() : 0.0;
    const double top = topList ? topList->TotalArea() : 0.0;
    if ((bottom - top > kUnequalFaceArea && m < -kFaceMoment) || (top - bottom > kUnequalFaceArea && m > kFaceMoment))
        WarnOnce(CW_UNEQUAL_FACES);
}
