/*
 * Handles a round column whose bars form one ring per set, so that the effective depth, the
 * tension bars and the crack bars do not depend on the side asked for. SelectBars sets
 * m_activeBars, which the section values and the design work on, and must therefore run before
 * them; copying, clearing and drawing go by type id. The design starts from one emptied group in
 * ResetBarGroups, which PlaceMinimumBars and AddReinforcementStep then fill through PlaceBars. The
 * crack areas are found from the half angles at which the edge of the tension zone cuts the
 * circles.
 */
#include "concrete/plates/CBSSoylTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBTMinArmSoyleRec.h"
#include "concrete/plates/CBTMinArmS_SoyRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

IMPLEMENT_SERIAL(CBSSoylTverr, CBSoyleTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The area of one step of the design, mm2.
constexpr double kDesignStep = 50.0;

// The angle whose cosine is the value, the value taken within -1 .. 1: a
// zone that does not reach a circle gives 0, one beyond it pi.
double AngleOf(double cosine)
{
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// The area of the segment of a circle of radius r with half angle t.
double Segment(double r, double t)
{
    // The half angle runs from 0 for nothing over pi / 2 for the half circle to pi for the whole
    // one. Past pi / 2 the cosine is negative, so the triangle is added instead of taken off.
    return r * r * (t - std::sin(t) * std::cos(t));
}

// Where the stirrup's label leaves it (radians from the right, clockwise
// below) and how far past the face its leader reaches, as a share of d.
constexpr double kStirrupLabelAngle = -std::numbers::pi / 4.0;
constexpr double kStirrupLabelReach = 0.2;
// The straight pieces of a drawn circle.
constexpr int kCircleSteps = 72;

// A circle as a closed line about (cx, cy).
void DrawCircleOutline(CQvDrawing& drawing, double cx, double cy, double radius)
{
    std::vector<CQvPoint> points;
    points.reserve(kCircleSteps + 1);
    // The end value is included: the last point repeats the first and closes the line, which takes
    // 73 points for 72 pieces of 5 degrees.
    for (int i = 0; i <= kCircleSteps; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kCircleSteps;
        points.emplace_back(static_cast<float>(cx + radius * std::cos(angle)),
                            static_cast<float>(cy + radius * std::sin(angle)));
    }
    drawing.Polyline(points.data(), static_cast<int>(points.size()));
}

} // namespace

CBTMinArmQvRec* CBSSoylTverr::CreateMinimumRecord()
{
    return new CBTMinArmS_SoyRec;
}

std::vector<std::pair<int, int>> CBSSoylTverr::GetColumnLists() const
{
    std::vector<std::pair<int, int>> lists = CBSoyleTverr::GetColumnLists();
    lists.emplace_back(CP_LIST_REQUIRED_BARS, CP_LIST_REQUIRED_BARS);
    lists.emplace_back(CP_LIST_GIVEN_BARS, CP_LIST_GIVEN_BARS);
    return lists;
}

CQvRecordList** CBSSoylTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CP_LIST_REQUIRED_BARS:
        return &m_requiredBars;
    case CP_LIST_GIVEN_BARS:
        return &m_givenBars;
    default:
        return CBSoyleTverr::GetChildList(typeId);
    }
}

CBTArmStrekk* CBSSoylTverr::GetBarListById(int typeId) const
{
    // Null when the list is absent or of another type. The id has to be one that GetChildList
    // answers, as the address is dereferenced without a test.
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBSSoylTverr*>(this)->GetChildList(typeId));
}

CQvRecord* CBSSoylTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Only a list for which the base creates nothing gets a ring group here, and only if it is one
    // of the two bar lists.
    if (CQvRecord* record = CBSoyleTverr::CreateChild(list, kind, fieldId))
        return record;
    const int typeId = GetChildListType(list);
    return typeId == CP_LIST_REQUIRED_BARS || typeId == CP_LIST_GIVEN_BARS ? new CBTArmSSQvRec : nullptr;
}

void CBSSoylTverr::ResetState(bool loading)
{
    for (const int typeId : {CP_LIST_REQUIRED_BARS, CP_LIST_GIVEN_BARS}) {
        // The ring has the flag that the rectangular section gives its bottom bars, set before the
        // base's reset runs.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(1);
    }
    CBSoyleTverr::ResetState(loading);
}

void CBSSoylTverr::SelectBars(bool required)
{
    // The pointer is borrowed from the list member and may be null; it does not follow a later
    // replacement of the list.
    m_activeBars = GetBarListById(required ? CP_LIST_REQUIRED_BARS : CP_LIST_GIVEN_BARS);
}

// The two sets.

int CBSSoylTverr::CopySetTwoToOne()
{
    // The base copies its own part first; the value returned is that of the bar list alone.
    CBSoyleTverr::CopySetTwoToOne();
    CBTArmStrekk* target = GetBarListById(CP_LIST_REQUIRED_BARS);
    return target ? target->CopyFromList(GetBarListById(CP_LIST_GIVEN_BARS)) : 0;
}

int CBSSoylTverr::CopySetOneToTwo()
{
    CBSoyleTverr::CopySetOneToTwo();
    CBTArmStrekk* target = GetBarListById(CP_LIST_GIVEN_BARS);
    return target ? target->CopyFromList(GetBarListById(CP_LIST_REQUIRED_BARS)) : 0;
}

int CBSSoylTverr::ClearSetOne()
{
    return ClearBarLists({CP_LIST_REQUIRED_BARS});
}

// Section values.

void CBSSoylTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    // The base has to fill the three values first, because the bars are added to them and their
    // distances are taken from its centroid, which stays unchanged.
    CBSoyleTverr::TransformedProperties(inertia, centroid, area);
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material || !m_activeBars)
        return;
    // One is taken off the ratio because the concrete in the place of a bar is already counted. A
    // steel modulus of 200000 and a concrete modulus of 25000 give 8 - 1 = 7, so 300 mm2 of bars
    // adds 2100.
    const double added = material->GetFloat(BM_ES) / material->GetFloat(BM_ECK) - 1.0;
    for (POSITION pos = m_activeBars->GetHeadPosition(); pos;) {
        auto* group = dynamic_cast<CBTArmSQvRec*>(m_activeBars->GetNextRecord(pos));
        // The positions are taken one by one because each has its own level, and so its own share
        // of the inertia. A record that is not a bar group fails the cast and ends this loop at
        // once.
        for (int i = 0; group && i < CBTArmSSQvRec::kPositions; ++i) {
            const double a = added * group->Area(i);
            const double z = group->LevelAboveBottom(geometry, i) - centroid;
            inertia += a * z * z;
            area += a;
        }
    }
}

double CBSSoylTverr::GetMinBarDiameter(int side) const
{
    const CBTMinArmSoyleRec* minimum = GetColumnMinimum();
    return minimum ? minimum->GetBarDiameter(side) : 0.0;
}

double CBSSoylTverr::GetEffectiveDepth(int)
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    double level = 0.0;
    // The mean level counts from the bottom, so the depth is measured from the top. Without bars
    // or a level it is the full height.
    return m_activeBars && m_activeBars->MeanBarLevel(geometry, level) ? h - level : h;
}

double CBSSoylTverr::DepthForTension(int)
{
    return GetEffectiveDepth(1);
}

CBTArmStrekk* CBSSoylTverr::GetTensionBars(const CQvRecord&, int& side) const
{
    side = 1;
    return m_activeBars;
}

// The design.

void CBSSoylTverr::ResetBarGroups(const CBTMinArmSoyleRec& minimum)
{
    if (!m_activeBars)
        return;
    // Surplus groups are removed from the tail, so the first one keeps its place and its values.
    // An empty list is given an entry before GetAt(0) reads it.
    while (m_activeBars->GetCount() > 1)
        m_activeBars->RemoveAtIndex(m_activeBars->GetCount() - 1);
    if (m_activeBars->GetCount() == 0)
        m_activeBars->AddTail(nullptr);
    auto* group = dynamic_cast<CBTArmSQvRec*>(m_activeBars->GetAt(0));
    if (!group)
        return;
    // A minimum diameter of 1 mm or less does not replace the one the group has.
    const double diameter = minimum.GetBarDiameter(1);
    if (diameter > 1.0)
        group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
    // Zero bars make the group's area start afresh, so PlaceMinimumBars does not count bars of an
    // earlier design.
    group->PutInt(0, BA_BARS);
    group->PutInt(1, BA_BUNDLE);
    if (const CKGenArmQvRec* data = GetReinforcementData())
        group->PutFloat(data->GetFloat(GA_BOTTOM_COVER), BA_COVER);
}

int CBSSoylTverr::PlaceMinimumBars(const CBTMinArmSoyleRec& minimum)
{
    // Only the shortfall is placed, and a missing list counts as no area: 900 mm2 required with
    // 600 present leaves 300.
    const double missing = minimum.RequiredArea(m_nKindCode, 0) - (m_activeBars ? m_activeBars->TotalArea() : 0.0);
    return missing > 0.0 ? PlaceBars(missing, m_activeBars) : 0;
}

int CBSSoylTverr::AddReinforcementStep()
{
    return PlaceBars(kDesignStep, m_activeBars);
}

// Cracks.

double CBSSoylTverr::TensionFaceHeight(int) const
{
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return 0.0;
    const double h = geometry->GetHeight();
    const CBTToynQvRec& state = const_cast<CBSSoylTverr*>(this)->GetStrainState();
    // The face with the larger strain is the tension face. Equal strains give the bottom, level 0,
    // as does a missing geometry.
    return state.StrainAt(h, true) > state.StrainAt(0.0, true) ? h : 0.0;
}

CBTArmStrekk* CBSSoylTverr::CrackBars(int) const
{
    return m_activeBars;
}

double CBSSoylTverr::EffectiveZoneDepth(int, const CrackZone& zone)
{
    // zone.a is the distance of the bars from the tension face: 30 mm gives a depth of 75, unless
    // the tension zone is shallower.
    return std::min(2.5 * zone.a, zone.x);
}

void CBSSoylTverr::EffectiveTensionArea(const CrackZone& zone, double& area, double& bond)
{
    area = 0.0;
    bond = 0.0;
    // The cast is needed for the two diameters, which the general geometry does not offer; a
    // geometry of another kind leaves both results at 0.
    auto* geometry = dynamic_cast<CBSSoyTGQvRec*>(GetGeometry());
    if (!geometry || !zone.bars)
        return;
    const double diameter = geometry->GetFloat(SS_DIAMETER);
    const double r = diameter / 2.0;
    const double inner = geometry->GetFloat(SS_INNER_DIAMETER);
    // The share of the bar ring inside the tension zone.
    const double ring = AngleOf((r - zone.x) / (r - zone.a));
    // The half angle over pi is the share of the ring in tension. With r = 150, zone.a = 50 and
    // zone.x = 100 the cosine is 50 / 100, the angle pi / 3, and a third of the bond sum counts.
    bond = zone.bars->BondPerimeterSum() * ring / std::numbers::pi;
    const double segment = Segment(r, AngleOf((r - zone.x) / r));
    // In a hollow column the band cannot be deeper than the wall.
    const double band = std::min((diameter - inner) / 2.0, zone.depth);
    const double rest = r - band;
    // A band that fills the tension zone or reaches the centre leaves no inner part to take off,
    // so the whole segment counts. This also keeps the division by rest below away from zero.
    if (band >= zone.x || !(rest > 0.0)) {
        area = segment;
        return;
    }
    // Takes off the part of the inner circle that lies in the same zone. With r = 150, zone.x =
    // 100 and a band of 75, about 20626 less 1936 leaves 18690 mm2.
    area = segment - Segment(rest, AngleOf((r - zone.x) / rest));
}

// Drawing.

bool CBSSoylTverr::DrawReinforcement(CQvDrawing& drawing)
{
    CBetTGQvRec* geometry = GetGeometry();
    if (CBTArmStrekk* bars = GetBarListById(CP_LIST_GIVEN_BARS))
        bars->DrawOnCircle(drawing, 0.0, geometry);
    auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups);
    const CBTArmBQvRec* first = stirrups ? stirrups->GetFirstStirrup() : nullptr;
    // Having no stirrup to draw is not a failure; the bars are already drawn by then.
    if (!first || !geometry)
        return true;
    // Two circles about the centre, the stirrup's outer and inner edge, as
    // lines (the bar bent round, no area filled over the bars inside).
    const double d = geometry->GetHeight();
    const double c = first->GetFloat(BQ_COVER);
    const double diameter = first->GetFloat(BQ_DIAMETER);
    const double centre = d / 2.0;
    // For d = 300, a cover of 30 and a 10 mm stirrup the circles are 240 and 220 across, and half
    // of that is passed on as the radius.
    for (const double across : {d - 2.0 * c, d - 2.0 * (c + diameter)})
        DrawCircleOutline(drawing, centre, centre, across / 2.0);
    // The label at the end of a leader from the stirrup's lower right out
    // past the face, below the labels of the bars.
    CString label;
    label.Format("BØ%.0f", diameter);
    // The leader starts on the centre line of the stirrup bar: 150 - 30 - 5 = 115 from the centre
    // in the same example, at about x = 231, y = 69.
    const double along = d / 2.0 - c - diameter / 2.0;
    const double x = centre + along * std::cos(kStirrupLabelAngle);
    const double y = centre + along * std::sin(kStirrupLabelAngle);
    // Both ends share the same y, so the leader runs level; its far end is asked for at 1.2 d.
    DrawLabel(drawing, SectionAxes{}, x, y, LabelEnd(drawing, d, d + kStirrupLabelReach * d, label), y, label,
              CM_LABEL_LAST);
    return true;
}
