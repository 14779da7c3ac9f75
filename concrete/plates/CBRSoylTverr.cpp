/*
 * Handles column bars that lie in separate lists at the bottom and the top side, each side having
 * one list per set. SelectBars points m_activeTop and m_activeBottom at one of the sets; the
 * design steps, the effective depth and the choice of crack bars work through these pointers, so
 * the selection has to come first. Copying, clearing and drawing find their lists by type id and
 * do not depend on it. What is common to two-faced sections is passed on to inherited functions.
 */
#include "concrete/plates/CBRSoylTverr.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBTMinArmSoyleRec.h"
#include "concrete/plates/CBTMinArmR_SoyRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBRSoylTverr, CBSoyleTverr, 510 | VERSIONABLE_SCHEMA)

CBTMinArmQvRec* CBRSoylTverr::CreateMinimumRecord()
{
    return new CBTMinArmR_SoyRec;
}

std::vector<std::pair<int, int>> CBRSoylTverr::GetColumnLists() const
{
    std::vector<std::pair<int, int>> lists = CBSoyleTverr::GetColumnLists();
    // The base's pairs stay in front; each bar list is paired with its own type id.
    for (const int typeId : {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_BOTTOM})
        lists.emplace_back(typeId, typeId);
    return lists;
}

CQvRecordList** CBRSoylTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
        return &m_requiredTop;
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredBottom;
    case CM_LIST_GIVEN_TOP:
        return &m_givenTop;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenBottom;
    default:
        return CBSoyleTverr::GetChildList(typeId);
    }
}

CBTArmStrekk* CBRSoylTverr::GetBarListById(int typeId) const
{
    // The const_cast is needed because GetChildList is not const; here the list pointer is only
    // read. The address is dereferenced without a test, so the id has to be one that GetChildList
    // answers. A list that is absent or of another type gives null, which callers have to test.
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBRSoylTverr*>(this)->GetChildList(typeId));
}

CQvRecord* CBRSoylTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base has the first say; the list's type is looked at only when it creates nothing.
    if (CQvRecord* record = CBSoyleTverr::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CM_LIST_GIVEN_BOTTOM:
        return new CBTArmSQvRec;
    default:
        return nullptr;
    }
}

void CBRSoylTverr::ResetState(bool loading)
{
    for (const int typeId : {CM_LIST_REQUIRED_TOP, CM_LIST_GIVEN_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM}) {
        // Bottom lists get flag 1 and top lists 0, before the base's reset runs, so that it finds
        // the flags in place.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(typeId == CM_LIST_REQUIRED_BOTTOM || typeId == CM_LIST_GIVEN_BOTTOM ? 1 : 0);
    }
    CBSoyleTverr::ResetState(loading);
}

void CBRSoylTverr::SelectBars(bool required)
{
    // These are plain copies of the list pointers: they own nothing, may be null, and do not
    // follow when a list member is later replaced. Select again after such a change.
    m_activeTop = GetBarListById(required ? CM_LIST_REQUIRED_TOP : CM_LIST_GIVEN_TOP);
    m_activeBottom = GetBarListById(required ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
}

// The two sets.

int CBRSoylTverr::CopySetTwoToOne()
{
    // The base copies its own part first; the value returned comes from the bar lists.
    CBSoyleTverr::CopySetTwoToOne();
    int answer = 0;
    for (const auto& [to, from] : {std::pair{CM_LIST_REQUIRED_TOP, CM_LIST_GIVEN_TOP},
                                   std::pair{CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM}}) {
        CBTArmStrekk* target = GetBarListById(to);
        answer = target ? target->CopyFromList(GetBarListById(from)) : 0;
    }
    return answer;
}

int CBRSoylTverr::CopySetOneToTwo()
{
    CBSoyleTverr::CopySetOneToTwo();
    int answer = 0;
    for (const auto& [to, from] : {std::pair{CM_LIST_GIVEN_TOP, CM_LIST_REQUIRED_TOP},
                                   std::pair{CM_LIST_GIVEN_BOTTOM, CM_LIST_REQUIRED_BOTTOM}}) {
        CBTArmStrekk* target = GetBarListById(to);
        answer = target ? target->CopyFromList(GetBarListById(from)) : 0;
    }
    return answer;
}

int CBRSoylTverr::ClearSetOne()
{
    return ClearBarLists({CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM});
}

// Section values.

void CBRSoylTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    TwoFaceTransformedProperties(inertia, centroid, area);
}

double CBRSoylTverr::GetMinBarDiameter(int side) const
{
    const CBTMinArmSoyleRec* minimum = GetColumnMinimum();
    return minimum ? minimum->GetBarDiameter(side) : 0.0;
}

double CBRSoylTverr::GetEffectiveDepth(int flag)
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    double height = 0.0;
    CBTArmStrekk* list = flag ? m_activeBottom : m_activeTop;
    // Without a list or a mean level the full height stands in for the depth.
    if (!list || !list->MeanBarLevel(geometry, height))
        return h;
    // The mean level is measured from the bottom, the depth from the face opposite the bars. With
    // h = 400, bottom bars at level 50 give 400 - 50 = 350, and top bars at level 350 give 350 as
    // they are.
    return flag ? h - height : height;
}

CBTArmStrekk* CBRSoylTverr::GetTensionBars(const CQvRecord& combination, int& side) const
{
    return TwoFaceTensionBars(combination, side);
}

bool CBRSoylTverr::HasUnequalFaces() const
{
    return HasUnequalTwoFaces();
}

void CBRSoylTverr::CheckUnequalFaces(double m)
{
    CheckUnequalTwoFaces(m);
}

// The design.

void CBRSoylTverr::ResetBarGroups(const CBTMinArmSoyleRec& minimum)
{
    const CKGenArmQvRec* data = GetReinforcementData();
    for (const bool bottom : {true, false}) {
        CBTArmStrekk* list = bottom ? m_activeBottom : m_activeTop;
        CBTArmSQvRec* group = list ? OneGroup(*list) : nullptr;
        if (!group)
            continue;
        // Diameters are asked for with 1 for the bottom and 2 for the top, while RequiredArea in
        // PlaceMinimumBars takes 0 and 1. A diameter of 1 mm or less leaves the group's own value
        // in place.
        const double diameter = minimum.GetBarDiameter(bottom ? 1 : 2);
        if (diameter > 1.0)
            group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
        if (data)
            group->PutFloat(data->GetFloat(bottom ? GA_BOTTOM_COVER : GA_TOP_COVER), BA_COVER);
        // The group starts with no bars, so that PlaceMinimumBars and the later steps build up the
        // number from zero.
        group->PutInt(0, BA_BARS);
        group->PutInt(1, BA_BUNDLE);
        group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH); // the bars of a column run through
    }
}

int CBRSoylTverr::PlaceMinimumBars(const CBTMinArmSoyleRec& minimum)
{
    for (const bool bottom : {true, false}) {
        CBTArmStrekk* list = bottom ? m_activeBottom : m_activeTop;
        const double present = list ? list->TotalArea() : 0.0;
        // Only the shortfall is placed: 400 mm2 required with 150 present asks PlaceBars for 250.
        // A side that already has enough is left alone.
        const double missing = minimum.RequiredArea(m_nKindCode, bottom ? 0 : 1) - present;
        if (missing > 0.0) {
            // A status other than 0 ends the work at once; after a failure at the bottom the top
            // side is not tried.
            if (int status = PlaceBars(missing, list))
                return status;
        }
    }
    return 0;
}

int CBRSoylTverr::AddReinforcementStep()
{
    return TwoFaceReinforcementStep();
}

// Cracks.

CBTArmStrekk* CBRSoylTverr::CrackBars(int side) const
{
    // Side 1 is the top and any other value the bottom, the numbering that GetTensionBars reports.
    return side == 1 ? m_activeTop : m_activeBottom;
}

double CBRSoylTverr::EffectiveZoneDepth(int side, const CrackZone& zone)
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    // The term h less the depth is the distance of the bars from their own face. For h = 400, a
    // depth of 350 and zone.x = 100, 2.5 * 50 = 125 is cut to 100.
    return std::min(2.5 * (h - DepthForTension(side)), zone.x);
}

void CBRSoylTverr::EffectiveTensionArea(const CrackZone& zone, double& area, double& bond)
{
    // Both results are set before the geometry is tested, so an early return leaves an area of 0
    // and still a valid bond sum.
    area = 0.0;
    bond = zone.bars ? zone.bars->BondPerimeterSum() : 0.0;
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return;
    const double h = geometry->GetHeight();
    const bool topFace = zone.face > 0.0;
    // The band of the bars: their clear cover and diameter at either edge,
    // the bars at most 15 diameters apart.
    const double clearCover = (m_activeStirrups ? m_activeStirrups->StirrupCover() : 0.0) + GetStirrupDiameter();
    // zone.a counts from the tension face, whereas levels count from the bottom, so it is turned
    // round for the top face.
    const double level = topFace ? h - zone.a : zone.a;
    const int bars = static_cast<int>(zone.bars->CountBarsNearLevel(geometry, level, zone.diameter, false));
    // The first term is the room between the outermost bar centres, the second the most they may
    // count for; the edges are added back afterwards. At a width of 600 with 35 mm clear cover and
    // two 10 mm bars, the room of 520 is cut to 150, which gives 150 + 70 + 10 = 230. A single bar
    // has no spacing to count and keeps only its edges.
    const double width = std::min(geometry->WidthAt(level) - 2.0 * clearCover - zone.diameter,
                                  15.0 * (bars - 1) * zone.diameter) +
                         2.0 * clearCover + zone.diameter;
    // The section's own area within the zone depth at that face is the upper bound of the result.
    const double band = topFace ? geometry->AreaBetween(h - zone.depth, h) : geometry->AreaBetween(0.0, zone.depth);
    area = std::min(zone.depth * width, band);
}

// Drawing.

bool CBRSoylTverr::DrawReinforcement(CQvDrawing& drawing)
{
    CBetTGQvRec* geometry = GetGeometry();
    // The figure shows set 2 whichever set is active, so drawing neither needs nor changes the
    // selection.
    for (const int typeId : {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP}) {
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->DrawInSection(drawing, 0.0, geometry, this);
    }
    if (auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups))
        stirrups->DrawStirrupsInSection(drawing, 0.0, geometry);
    return true;
}
