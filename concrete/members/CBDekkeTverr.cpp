/*
 * Places and checks the bars of a slab strip section. PrepareReinforcement computes the minimum,
 * resets the faces if asked, then adds what each face lacks through PlaceRequiredBars; TopUpBars
 * works on the same two lists. The bar list does the placing with the section's geometry and
 * material, and its status comes back to the caller. CrackSpacing reads the bars that are already
 * there.
 */
#include "concrete/members/CBDekkeTverr.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteStrings.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBDekkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr double kMinDiameter = 1.0; // a minimum diameter above this is used, mm
constexpr float kResetSpacing = 1000.0f;
// The widest effective zone of a slab strip, mm.
constexpr double kStripWidth = 1000.0;
constexpr double kBarsPerZone = 15.0;

// Cuts the list to one group that keeps its bars, with the spacing 1000
// mm, one bar per bundle and the face's cover.
void ResetToOneGroup(CBTArmStrekk* list, double diameter, const CKGenArmQvRec* data, bool bottom)
{
    if (!list)
        return;
    while (list->GetCount() > 1)
        list->RemoveAtIndex(list->GetCount() - 1);
    if (list->GetCount() == 0)
        list->AddTail(nullptr);
    CQvRecord* group = list->GetAt(0);
    if (!group)
        return;
    // A diameter of 1 mm or less counts as not given, and the group keeps the one it has.
    if (diameter > kMinDiameter)
        group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
    group->PutFloat(kResetSpacing, BA_SPACING);
    group->PutInt(1, BA_BUNDLE);
    if (data)
        group->PutFloat(data->GetFloat(bottom ? GA_BOTTOM_COVER : GA_TOP_COVER), BA_COVER);
}

} // namespace

CBTMinArmQvRec* CBDekkeTverr::CreateMinimumRecord()
{
    return new CBTMinArmDekkeRec;
}

int CBDekkeTverr::DesignStirrups(double, double)
{
    return IDS_CM_SLAB_STIRRUPS;
}

double CBDekkeTverr::StirrupCover(bool bottom)
{
    CBTArmStrekk* list = GetBarList(bottom);
    return list ? list->SmallestCover() : 0.0;
}

int CBDekkeTverr::PlaceRequiredBars(double area, CBTArmStrekk* list)
{
    // Just this section's own bottom or top list is accepted, since the section's geometry and
    // material go into the placing.
    if (!list || (list != GetBarList(true) && list != GetBarList(false)))
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->PlaceArea(area, GetGeometry(), GetMaterial(), false);
}

int CBDekkeTverr::TopUpBars(double total, CBTArmStrekk* list)
{
    if (!list || (list != GetBarList(true) && list != GetBarList(false)))
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->TopUpArea(total, GetGeometry(), GetMaterial(), false);
}

int CBDekkeTverr::PrepareReinforcement(int faceCase, bool reset, bool)
{
    // Must come first, because the loop below reads its governing areas.
    ComputeMinReinforcement(faceCase);
    CBTMinArmQvRec* minimum = GetMinReinforcement();
    const CKGenArmQvRec* data = GetReinforcementData();
    CBTArmStrekk* bottom = GetBarList(true);
    CBTArmStrekk* top = GetBarList(false);
    if (reset) {
        if (faceCase == 1 && top)
            top->RemoveAll();
        else
            ResetToOneGroup(top, GetFaceBarDiameter(2), data, false);
        ResetToOneGroup(bottom, GetFaceBarDiameter(1), data, true);
    }
    for (const bool face : {true, false}) {
        CBTArmStrekk* list = face ? bottom : top;
        if (!minimum || !list)
            continue;
        // Asks for the shortfall: a minimum of 500 with 300 present gives 200. With enough bars
        // the figure is zero or negative and goes on as it is. A failing bottom face ends the
        // method before the top is tried.
        if (int status = PlaceRequiredBars(minimum->GoverningArea(face) - list->TotalArea(), list))
            return status;
    }
    return 0;
}

double CBDekkeTverr::CrackSpacing(bool tensionAtBottom, double bondFactor)
{
    const CrackZone zone = GetCrackZone(tensionAtBottom);
    if (!zone.bars)
        return 0.0;
    CBetTGQvRec* geometry = GetGeometry();
    double level = 0.0;
    if (auto* first = dynamic_cast<CBTArmSQvRec*>(zone.bars->GetAt(0)))
        level = first->LevelAboveBottom(geometry, -1);
    const double n = zone.bars->CountBarsNearLevel(geometry, level, zone.diameter, true);
    // Each bar counts for 15 diameters of width, up to the whole strip: 4.6 bars of 12 mm round to
    // 5 and give 900 mm, while 10 bars would give 1800 and are held at 1000.
    const double width =
        std::min(kStripWidth, static_cast<int>(n + 0.5) * zone.diameter * kBarsPerZone);
    return CrackSpacingOf(zone, width * zone.effectiveHeight, zone.bars->BondPerimeterSum(), bondFactor);
}
