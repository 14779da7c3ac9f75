/*
 * Adds flange bars to a beam section's lists, minimum, reinforcement and crack check. A required
 * and a given flange list exist side by side, and m_activeFlange points at the one in use:
 * SelectBarLists sets it, ResetState falls back to the given list, and the reinforcement and
 * section calculations read it. The list operations handle the flange and then call CBBjelkeTverr,
 * so the flange bars follow the beam's bars. FlangeCounts decides whether the section is
 * calculated whole or as the web rectangle; area, centroid and inertia must follow the same
 * answer.
 */
#include "concrete/members/CBTBjeTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSFQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsFileVersions.h"

#include <cmath>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CBTBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The first data version whose files hold the flange bar lists, and the
// mark of the older format.
constexpr int kVersionWithFlangeBars = 613;
constexpr int kOldFormatFlag = 0x10;
constexpr double kMinDiameter = 1.0; // a minimum diameter above this is used, mm
constexpr double kSmall = 0.001;     // a minimum flange area below this is none, mm2

} // namespace

std::vector<int> CBTBjeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CBBjelkeTverr::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_REQUIRED_FLANGE, CM_LIST_GIVEN_FLANGE});
    return types;
}

CQvRecordList** CBTBjeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_FLANGE:
        return &m_requiredFlange;
    case CM_LIST_GIVEN_FLANGE:
        return &m_givenFlange;
    default:
        return CBBjelkeTverr::GetChildList(typeId);
    }
}

CQvRecord* CBTBjeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    if (typeId == CM_LIST_REQUIRED_FLANGE || typeId == CM_LIST_GIVEN_FLANGE) {
        // The generic factory is asked first and the beam's own CreateChild is bypassed; a null
        // answer falls back to a flange bar record.
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTArmSFQvRec;
    }
    return CBBjelkeTverr::CreateChild(list, kind, fieldId);
}

CBTMinArmQvRec* CBTBjeTverr::CreateMinimumRecord()
{
    return new CBTMinArmT_BjeRec;
}

void CBTBjeTverr::ResetState(bool loading)
{
    // The cast yields null for a list not yet created or of another class, so such a list is
    // skipped.
    for (CQvRecordList* list : {m_requiredFlange, m_givenFlange}) {
        if (auto* bars = dynamic_cast<CBTArmStrekk*>(list)) {
            bars->SetFaceFlag(0);
            bars->SetFlangeFlag(1);
        }
    }
    CBBjelkeTverr::ResetState(loading);
    // Only fills an empty choice: a list picked earlier through SelectBarLists stays active.
    if (!m_activeFlange)
        m_activeFlange = dynamic_cast<CBTArmStrekk*>(m_givenFlange);
}

int CBTBjeTverr::GetFileFormatFlags(int& flags)
{
    // The limit is the last version without flange bars, 613 - 1 = 612.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithFlangeBars - 1, kOldFormatFlag, flags,
                                [this](int& f) { return CBBjelkeTverr::GetFileFormatFlags(f); });
}

bool CBTBjeTverr::IsMemberInFile(CObject* member) const
{
    // The null test matters: without it a null member would equal a flange list that is still null
    // and be reported as absent from the file.
    if (member && (member == m_requiredFlange || member == m_givenFlange) &&
        GetFileDataVersion() < kVersionWithFlangeBars)
        return false;
    return CBBjelkeTverr::IsMemberInFile(member);
}

// The lists.

bool CBTBjeTverr::SelectBarLists(int kind)
{
    // Kind 1 selects the required bars, and another kind selects the given ones.
    m_activeFlange = dynamic_cast<CBTArmStrekk*>(kind == 1 ? m_requiredFlange : m_givenFlange);
    return CBBjelkeTverr::SelectBarLists(kind);
}

int CBTBjeTverr::CopySecondPairToFirst()
{
    if (auto* target = dynamic_cast<CBTArmStrekk*>(m_requiredFlange))
        target->CopyBarsFrom(dynamic_cast<CBTArmStrekk*>(m_givenFlange));
    return CBBjelkeTverr::CopySecondPairToFirst();
}

int CBTBjeTverr::CopyFirstPairToSecond()
{
    if (auto* target = dynamic_cast<CBTArmStrekk*>(m_givenFlange))
        target->CopyBarsFrom(dynamic_cast<CBTArmStrekk*>(m_requiredFlange));
    return CBBjelkeTverr::CopyFirstPairToSecond();
}

bool CBTBjeTverr::ClearFirstPair()
{
    // Empties the list but keeps the list object, so m_activeFlange stays valid if it points here.
    if (m_requiredFlange)
        m_requiredFlange->RemoveAll();
    return CBBjelkeTverr::ClearFirstPair();
}

int CBTBjeTverr::PrepareReinforcement(int faceCase, bool reset, bool longOnly)
{
    const int status = CBBjelkeTverr::PrepareReinforcement(faceCase, reset, longOnly);
    auto* minimum = dynamic_cast<CBTMinArmT_BjeRec*>(GetMinReinforcement());
    CBTArmStrekk* flange = m_activeFlange;
    if (!flange)
        return status;
    if (reset) {
        // Groups are cut from the tail so that the first one survives with its other settings.
        while (flange->GetCount() > 1)
            flange->RemoveAtIndex(flange->GetCount() - 1);
        if (flange->GetCount() == 0)
            flange->AddTail(nullptr);
        if (CQvRecord* group = flange->GetAt(0)) {
            // Without a usable minimum diameter the group keeps the diameter it has.
            if (minimum && minimum->GetFloat(SM_FLANGE_DIAMETER) > kMinDiameter)
                group->PutFloat(minimum->GetFloat(SM_FLANGE_DIAMETER), BA_DIAMETER);
            // The reset group starts with no bars; PlaceArea below decides how many are needed.
            group->PutInt(0, BA_BARS);
            group->PutInt(1, BA_BUNDLE);
            if (const CKGenArmQvRec* data = GetReinforcementData())
                group->PutFloat(data->GetFloat(GA_FLANGE_COVER), BA_COVER);
        }
    }
    if (minimum && minimum->GetFlangeMinimumArea() >= kSmall) {
        // With a governing area of 399.7 mm2 and 226.2 mm2 in place, 173.5 mm2 is missing. The
        // value is zero or negative when the bars already suffice.
        const double missing = minimum->GoverningFlangeArea() - flange->TotalArea();
        // A nonzero result from the flange replaces the status of the beam's own bars.
        if (const int placed = flange->PlaceArea(missing, GetGeometry(), GetMaterial(), true))
            return placed;
    } else {
        // Without a T-beam minimum the active flange list ends up empty, even if the reset above
        // has just given it a group.
        flange->RemoveAll();
    }
    return status;
}

// The transformed section.

bool CBTBjeTverr::FlangeCounts() const
{
    const auto* data = dynamic_cast<const CKGenArmBjeQvRec*>(GetReinforcementData());
    // The flange takes part unless beam reinforcement data are present and exclude it.
    return !data || data->FlangeInCrackCheck();
}

double CBTBjeTverr::SecondMomentOfArea() const
{
    if (FlangeCounts())
        return CBBjelkeTverr::SecondMomentOfArea();
    const CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return 0.0;
    const double b = geometry->GetFloat(TT_WEB_WIDTH);
    const double h = geometry->GetFloat(TT_HEIGHT);
    // For a web 300 mm wide and 600 mm high this gives 300 x 600^3 / 12 = 5.4e9 mm4.
    return b * h * h * h / 12.0;
}

double CBTBjeTverr::CentroidHeight() const
{
    if (FlangeCounts())
        return CBBjelkeTverr::CentroidHeight();
    const CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->GetFloat(TT_HEIGHT) / 2.0 : 0.0;
}

void CBTBjeTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    CBetTGQvRec* geometry = GetGeometry();
    CBMatQvRec* material = GetMaterial();
    // Zeroed before the checks, so a caller gets three zeros when geometry or material is absent.
    inertia = centroid = area = 0.0;
    if (!geometry || !material)
        return;
    const bool withFlange = FlangeCounts();
    // One is subtracted because a bar displaces its own area of concrete. With moduli of 200000
    // and 25000 the factor is 8 - 1 = 7, so 1000 mm2 of steel adds 7000 mm2.
    const double ns = material->GetFloat(BM_ES) / material->GetFloat(BM_ECK) - 1.0;
    const double a0 = withFlange ? geometry->GetArea()
                                 : static_cast<double>(geometry->GetFloat(TT_WEB_WIDTH)) * geometry->GetFloat(TT_HEIGHT);
    const double y0 = CentroidHeight();
    double added = 0.0;
    double first = 0.0;
    std::vector<std::pair<double, double>> bars; // transformed area, level
    // The third entry is null when the flange is left out, and the inner loop then has no start
    // position.
    for (CBTArmStrekk* list : {GetBarList(false), GetBarList(true), withFlange ? m_activeFlange : nullptr}) {
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
            if (auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos))) {
                const double da = ns * group->Area(-1);
                const double level = group->LevelAboveBottom(geometry, -1);
                added += da;
                first += da * (level - y0);
                bars.emplace_back(da, level);
            }
        }
    }
    area = a0 + added;
    // The shift of the centroid from y0, negative when the bars pull it down. For a 300 x 600 web,
    // 7000 mm2 at level 50 gives 7000 x (50 - 300) / 187000 = -9.4 mm.
    const double e = first / area;
    // Moves the concrete's inertia to the new centroid by the parallel axis theorem; a0, y0 and
    // this inertia must describe the same section.
    inertia = SecondMomentOfArea() + a0 * e * e;
    // A second pass is needed because the centroid is known only once each bar group has been
    // summed. The lever arm in the example is -9.4 + 300 - 50 = 240.6 mm; the bars' own inertia is
    // left out.
    for (const auto& [da, level] : bars)
        inertia += da * (e + y0 - level) * (e + y0 - level);
    centroid = y0 + e;
}

// The inputs of the crack spacing: the flange bars join the top bars.

double CBTBjeTverr::BondPerimeterSum(bool tensionAtBottom)
{
    double sum = CBBjelkeTverr::BondPerimeterSum(tensionAtBottom);
    if (!tensionAtBottom && FlangeCounts() && m_activeFlange)
        sum += m_activeFlange->BondPerimeterSum();
    return sum;
}

int CBTBjeTverr::CountBarsAtLevel(CBTArmStrekk* list, double level, double tolerance, bool tensionAtBottom)
{
    int count = CBBjelkeTverr::CountBarsAtLevel(list, level, tolerance, tensionAtBottom);
    // The flange bars are added whichever list is passed in, under the same conditions as in
    // BondPerimeterSum, so count and perimeter cover the same bars.
    if (!tensionAtBottom && FlangeCounts() && m_activeFlange)
        count += static_cast<int>(m_activeFlange->CountBarsNearLevel(GetGeometry(), level, tolerance, false));
    return count;
}

double CBTBjeTverr::WidthAtLevel(double level, bool tensionAtBottom)
{
    // With the flange left out, tension at the top acts on the web width at each level; tension at
    // the bottom always goes to the base class.
    if (!tensionAtBottom && !FlangeCounts()) {
        const CBetTGQvRec* geometry = GetGeometry();
        return geometry ? geometry->GetFloat(TT_WEB_WIDTH) : 0.0;
    }
    return CBBjelkeTverr::WidthAtLevel(level, tensionAtBottom);
}

double CBTBjeTverr::BarDrawingOffset() const
{
    const CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->GetFloat(TT_LEFT_FLANGE) : 0.0;
}

bool CBTBjeTverr::DrawReinforcement(CQvDrawing& drawing)
{
    DrawBarsAndStirrups(drawing);
    // Draws the given flange bars even while the required list is the active one.
    if (auto* flange = dynamic_cast<CBTArmStrekk*>(m_givenFlange))
        flange->DrawFlangeBars(drawing, GetGeometry());
    return true;
}
