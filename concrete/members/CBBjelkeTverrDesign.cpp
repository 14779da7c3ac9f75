// The design of a beam section: its stirrups, the minimum and starting
// reinforcement, the ultimate design in two passes and the crack spacing
// of a beam.
#include "concrete/members/CBBjelkeTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "statics/model/CStatikkTverr.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT kReportFlags = 16;
constexpr double kMinDiameter = 1.0; // a minimum diameter above this is used, mm
constexpr float kResetSpacing = 1000.0f;

// Cuts the list to one group with no bars, one bar per bundle, the
// diameter (when above 1 mm) and the cover.
void ResetToOneGroup(CBTArmStrekk* list, double diameter, double cover)
{
    if (!list)
        return;
    // Groups are cut from the tail, so the first group is the one that remains.
    while (list->GetCount() > 1)
        list->RemoveAtIndex(list->GetCount() - 1);
    if (list->GetCount() == 0)
        list->AddTail(nullptr);
    CQvRecord* group = list->GetAt(0);
    if (!group)
        return;
    // A diameter of 1 mm or less, such as the 0 answered without a minimum record, leaves the
    // group's own diameter in place.
    if (diameter > kMinDiameter)
        group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
    group->PutInt(0, BA_BARS);
    group->PutInt(1, BA_BUNDLE);
    group->PutFloat(static_cast<float>(cover), BA_COVER);
}

} // namespace

// The lists.

bool CBBjelkeTverr::SelectBarLists(int kind)
{
    // Kind 1 takes the required stirrups and any other kind the given ones, the same rule the base
    // class uses for the bars, so stirrups and bars come from the same pair. A list of another
    // class gives null, and the stirrup values then answer 0.
    m_activeStirrups = dynamic_cast<CBTArmBoyleRec*>(kind == 1 ? m_requiredStirrups : m_givenStirrups);
    return CBDekBjeTverr::SelectBarLists(kind);
}

int CBBjelkeTverr::CopySecondPairToFirst()
{
    // The stirrups are copied apart from the bars, and the status returned speaks for the bars
    // only.
    if (auto* target = dynamic_cast<CBTArmBoyleRec*>(m_requiredStirrups))
        target->CopyStirrupsFrom(dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups));
    return CBDekBjeTverr::CopySecondPairToFirst();
}

int CBBjelkeTverr::CopyFirstPairToSecond()
{
    if (auto* target = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups))
        target->CopyStirrupsFrom(dynamic_cast<CBTArmBoyleRec*>(m_requiredStirrups));
    return CBDekBjeTverr::CopyFirstPairToSecond();
}

// Stirrups.

double CBBjelkeTverr::StirrupAreaPerLength() const
{
    return m_activeStirrups ? m_activeStirrups->StirrupAreaPerLength() : 0.0;
}

double CBBjelkeTverr::StirrupDiameter() const
{
    // The first stirrup stands for the whole list here, and without one the diameter is 0.
    const CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
    return first ? first->GetFloat(BQ_DIAMETER) : 0.0;
}

int CBBjelkeTverr::DesignStirrups(double required, double maxSpacing)
{
    CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
    if (!first)
        return IDS_CM_BARS_DO_NOT_FIT;
    int status = 0;
    // The spacing is worked out anew only when the area in place falls short, so stirrups that
    // already suffice are not changed by this step.
    if (StirrupAreaPerLength() < required)
        first->SpacingForArea(required, status);
    // The limit can only tighten the spacing: with a limit of 200, a spacing of 1000 becomes 200
    // and one of 150 stays. A limit of 0 or less means no limit. It is applied even when the step
    // above reported a status.
    if (maxSpacing > 0.0 && maxSpacing < first->GetFloat(BQ_SPACING))
        first->PutFloat(static_cast<float>(maxSpacing), BQ_SPACING);
    return status;
}

double CBBjelkeTverr::StirrupCover(bool bottom)
{
    CQvRecordList* companions = *GetChildList(ST_LIST_COMPANION);
    // The statics companion has the first word, but only with a cover above 0; otherwise the
    // active stirrups answer.
    if (auto* companion = companions ? dynamic_cast<CStatikkTverr*>(companions->GetAt(0)) : nullptr) {
        const double cover = companion->StirrupCover(bottom);
        if (cover > 0.0)
            return cover;
    }
    return m_activeStirrups ? m_activeStirrups->StirrupCover() : 0.0;
}

// Bars.

int CBBjelkeTverr::PlaceRequiredBars(double area, CBTArmStrekk* list)
{
    // Only the two active lists are accepted, compared by pointer, so bars cannot be placed in the
    // pair that is not selected.
    if (!list || (list != GetBarList(true) && list != GetBarList(false)))
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->PlaceArea(area, GetGeometry(), GetMaterial(), true);
}

int CBBjelkeTverr::TopUpBars(double total, CBTArmStrekk* list)
{
    if (!list || (list != GetBarList(true) && list != GetBarList(false)))
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->TopUpArea(total, GetGeometry(), GetMaterial(), true);
}

int CBBjelkeTverr::PrepareReinforcement(int faceCase, bool reset, bool longOnly)
{
    // The minimum comes first because the bar diameters of the reset and the areas below are read
    // from its record.
    ComputeMinReinforcement(faceCase);
    CBTMinArmQvRec* minimum = GetMinReinforcement();
    const CKGenArmQvRec* data = GetReinforcementData();
    CBTArmStrekk* bottom = GetBarList(true);
    CBTArmStrekk* top = GetBarList(false);
    if (reset) {
        ResetToOneGroup(bottom, GetFaceBarDiameter(1), data ? data->GetFloat(GA_BOTTOM_COVER) : 0.0);
        ResetToOneGroup(top, GetFaceBarDiameter(2), data ? data->GetFloat(GA_TOP_COVER) : 0.0);
    }
    for (const bool face : {true, false}) {
        CBTArmStrekk* list = face ? bottom : top;
        if (!minimum || !list)
            continue;
        // Only the shortfall is asked for: with 600 governing and 400 in place, 200 is passed on.
        // After a reset the list holds no bars, so the whole governing area is placed anew.
        const double missing = minimum->GoverningArea(face) - list->TotalArea();
        if (int status = PlaceRequiredBars(missing, list))
            return status;
    }
    // Leaving here keeps the stirrups as they are, which the second pass of DesignUltimate depends
    // on.
    if (longOnly)
        return 0;
    CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
    if (reset && first && data) {
        // The wide starting spacing lets any smaller limit take effect in DesignStirrups: a limit
        // of 300 replaces the 1000. Spacing, cover and diameter must be set before that call,
        // which works on this stirrup.
        first->PutFloat(kResetSpacing, BQ_SPACING);
        first->PutFloat(data->BottomStirrupCover(), BQ_COVER);
        first->PutFloat(data->GetFloat(GA_STIRRUP_DIAMETER), BQ_DIAMETER);
    }
    if (!minimum)
        return 0;
    // The stored area is divided by 1000 to compare with the area per length, so a stored 450
    // becomes 0.45.
    return DesignStirrups(minimum->GetFloat(SM_STIRRUP_AREA) / 1000.0, minimum->GetFloat(SM_STIRRUP_SPACING));
}

// Works in two passes because the design moment is shifted for shear and so depends on the
// stirrups, which are not known at first. The first pass finds the stirrups, the second places the
// bars again with those stirrups kept. Each step runs only while the status is 0. The answer is
// turned round at the end: 1 for success, 0 for failure.
int CBBjelkeTverr::DesignUltimate(CQvRecord* key, int mode)
{
    const int signCase = MomentSignCase();
    // The record pointers are gathered once and used in both passes, so nothing in between may
    // remove or replace capacity sections.
    const std::vector<CTKapBDSnittRec*> range = CapacityRange(key, mode);
    const auto designAll = [&](bool bending) {
        for (CTKapBDSnittRec* record : range) {
            if (bending) {
                if (int status = BendingDesign(*record))
                    return status;
            }
            double vcd = 0.0;
            // A record without a result has nowhere to put the shear check and is passed over,
            // though its bending is still designed.
            CBTKapBDResult* result = record->GetResult();
            if (result) {
                if (int status = ShearCheck(*record, *result, SC_DESIGN, vcd))
                    return status;
            }
        }
        return 0;
    };
    int status = static_cast<int>(CheckSizes());
    if (!status)
        status = PrepareReinforcement(signCase, true, false);
    if (!status) {
        // Bending is finished for the whole range before any shear check, so each check sees the
        // bars that the complete range needs, not just those of the records so far.
        for (CTKapBDSnittRec* record : range) {
            if ((status = BendingDesign(*record)) != 0)
                break;
        }
    }
    if (!status) {
        for (CTKapBDSnittRec* record : range) {
            double vcd = 0.0;
            if (CBTKapBDResult* result = record->GetResult(); result &&
                (status = ShearCheck(*record, *result, SC_DESIGN, vcd)) != 0)
                break;
        }
    }
    // The bars are cut back and the minimum is placed again, while the last flag leaves the
    // stirrups of the first pass untouched.
    if (!status)
        status = PrepareReinforcement(signCase, true, true);
    if (!status)
        status = designAll(true);
    // The numbers are tested last, when both passes have written their results, so a design that
    // did not converge is reported as a failure.
    if (!status)
        status = CheckFiniteResults(range);
    if (status) {
        // The strain solution frees its buffers on success only, so a failed run has to free them
        // here before it reports.
        GetStrainState().FreeBuffers();
        ReportReinforcement(static_cast<UINT>(status), kReportFlags);
        return 0;
    }
    return 1;
}

// The crack spacing of a beam.

double CBBjelkeTverr::BondPerimeterSum(bool tensionAtBottom)
{
    CBTArmStrekk* list = GetBarList(tensionAtBottom);
    return list ? list->BondPerimeterSum() : 0.0;
}

int CBBjelkeTverr::CountBarsAtLevel(CBTArmStrekk* list, double level, double tolerance, bool)
{
    // The cast drops any fraction, so a count of 2.7 would give 2 bars.
    return list ? static_cast<int>(list->CountBarsNearLevel(GetGeometry(), level, tolerance, false)) : 0;
}

double CBBjelkeTverr::WidthAtLevel(double level, bool)
{
    CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->WidthAt(level) : 0.0;
}

double CBBjelkeTverr::CrackSpacing(bool tensionAtBottom, double bondFactor)
{
    const CrackZone zone = GetCrackZone(tensionAtBottom);
    CBetTGQvRec* geometry = GetGeometry();
    if (!zone.bars || !geometry)
        return 0.0;
    const double h = geometry->GetHeight();
    // Levels are measured from the bottom while the bar distance is measured from the tension
    // face. With a height of 500 and a distance of 50, the level is 50 for tension at the bottom
    // and 450 at the top.
    const double level = tensionAtBottom ? zone.barDistance : h - zone.barDistance;
    const int n = CountBarsAtLevel(zone.bars, level, zone.diameter, tensionAtBottom);
    const double width = WidthAtLevel(level, tensionAtBottom);
    // The strip reached by the bars is bounded by the section width. With cover 30, stirrups 10,
    // bars 20 and n = 3 it is 80 + 20 + 600 = 700, so a width of 300 governs; a single bar gives
    // 100.
    const double barZone = std::min(width, 2.0 * (StirrupCover(tensionAtBottom) + StirrupDiameter()) +
                                               zone.diameter + 15.0 * zone.diameter * (n - 1));
    const double hef = zone.effectiveHeight;
    // The concrete is taken from the tension side: with h = 500 and hef = 150, from 0 to 150 at
    // the bottom or from 350 to 500 at the top. The smaller of this area and the bar strip counts
    // as effective.
    const double concrete = tensionAtBottom ? geometry->AreaBetween(0.0, hef) : geometry->AreaBetween(h - hef, h);
    return CrackSpacingOf(zone, std::min(concrete, barZone * hef), BondPerimeterSum(tensionAtBottom), bondFactor);
}

// The given bars and stirrups of the beam kinds that draw them.

bool CBBjelkeTverr::DrawBarsAndStirrups(CQvDrawing& drawing)
{
    // The base version is named outright because this class's own override draws nothing. The
    // given stirrups are drawn whichever pair is active.
    CBDekBjeTverr::DrawReinforcement(drawing);
    if (auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups))
        stirrups->DrawStirrupsInSection(drawing, StirrupDrawingOffset(), GetGeometry());
    return true;
}
