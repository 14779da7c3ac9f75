/*
 * Adapts the column engine to walls: the base class drops the stirrups and holds the shared design
 * and crack steps, while the two derived classes supply the bar lists, the minimum record and the
 * tension rules. Preparing a design computes the minimum reinforcement, fills the required lists
 * up to it, and leaves FindRequiredReinforcement to add bars until a load combination is solved.
 * The required lists must be the active ones while bars are placed, because PlaceBars refuses
 * others. The bottom lists stand for the left face or the single layer, the top lists for the
 * right face.
 */
#include "programs/qvsect/model/CBVeggTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "programs/qvsect/model/CBTMinArmVeggRec.h"
#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/WallMinimumFields.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBVeggTverr, CBSoyleTverr, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggDobbelTverr, CBVeggTverr, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggEnkelTverr, CBVeggTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The face flags of the bar lists.
constexpr int kLeftFace = 1;
constexpr int kRightFace = 0;
// The area of one step of the design, mm2 per metre.
constexpr double kDesignStep = 50.0;
// A diameter of the minimum record above this is taken, mm.
constexpr double kSmallestDiameter = 1.0;
// The centre distance a group of the design starts with, mm.
constexpr float kStartSpacing = 1000.0f;
// A margin around zero for the edge values: an edge without any stress counts as being in tension,
// not as compressed.
constexpr double kTiny = 1e-19;
// The tension-side codes of the minimum: bit 1 the left face, bit 2 the
// right face; 0 neither.
constexpr int kNoTension = 0;

// The list copied into the other; the answer of the copy (0 without them).
int CopyList(CBTArmStrekk* to, CBTArmStrekk* from)
{
    return to ? to->CopyFromList(from) : 0;
}

} // namespace

// The wall base.

CBTArmStrekk* CBVeggTverr::GetBarListById(int typeId) const
{
    // GetChildList hands out the address of the list pointer and is not const, hence the
    // const_cast; nothing is changed here. An empty slot or a list of another class gives null.
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBVeggTverr*>(this)->GetChildList(typeId));
}

CBTMinArmVeggRec* CBVeggTverr::GetWallMinimum() const
{
    return dynamic_cast<CBTMinArmVeggRec*>(GetMinReinforcement());
}

std::vector<std::pair<int, int>> CBVeggTverr::GetColumnLists() const
{
    std::vector<std::pair<int, int>> lists = CBSoyleTverr::GetColumnLists();
    // The types come from the virtual GetBarListTypes, so this serves both walls; each list is
    // paired with its own type id.
    for (const int typeId : GetBarListTypes())
        lists.emplace_back(typeId, typeId);
    return lists;
}

CQvRecord* CBVeggTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    // Tested before the base class is reached, which might otherwise create a stirrup record.
    if (typeId == CM_LIST_REQUIRED_STIRRUPS || typeId == CM_LIST_GIVEN_STIRRUPS)
        return nullptr; // walls have no stirrups
    const std::vector<int> bars = GetBarListTypes();
    // Only the lists of this wall kind count: for the single wall the top lists fall through to
    // the column section.
    if (std::find(bars.begin(), bars.end(), typeId) != bars.end())
        return new CBTArmSQvRec;
    return CBSoyleTverr::CreateChild(list, kind, fieldId);
}

std::vector<CBTArmStrekk*> CBVeggTverr::ActiveBarLists() const
{
    std::vector<CBTArmStrekk*> lists;
    for (CBTArmStrekk* list : {GetEngineBottomList(), GetEngineTopList()}) {
        if (list)
            lists.push_back(list);
    }
    return lists;
}

// Returns 1 for tension on the left face, 2 on the right and 3 on both. A face once found in
// tension by a combination stays so for the rest of the loop.
int CBVeggTverr::FindTensionFaces()
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    if (!(h > 0.0))
        return 0;
    bool left = false;
    bool right = false;
    for (CTKapSSnittRec* combination : CapacityRange(nullptr, 0)) {
        const double n = (static_cast<double>(combination->GetFloat(SC_PERMANENT_N)) +
                          combination->GetFloat(SC_VARIABLE_N)) *
                         1e3;
        // This is the edge stress N/A + 6M/(b h^2) multiplied by the area b h, so the width
        // cancels out. With h = 200 mm, N = -300 kN and M = 12 kNm, edge is 360 000 N: the left
        // side gives +60 000 (tension), the right -660 000, and the answer is 1.
        const double edge = 6.0 *
                            (static_cast<double>(combination->GetFloat(SC_PERMANENT_M)) +
                             combination->GetFloat(SC_VARIABLE_M)) *
                            1e6 / h;
        left = left || n + edge > -kTiny;
        right = right || n - edge > -kTiny;
    }
    return (left ? 1 : 0) + (right ? 2 : 0);
}

bool CBVeggTverr::SelectReinforcementSet(int kind)
{
    const bool holdsBars = CBSoyleTverr::SelectReinforcementSet(kind);
    // Cleared after the base call, so that no stirrup list chosen there stays active.
    m_activeStirrups = nullptr; // a wall has none
    return holdsBars;
}

bool CBVeggTverr::SelectBarLists(int kind)
{
    SelectReinforcementSet(kind);
    // The selection has to come first, since it decides which lists are sorted. A single group
    // needs no sorting.
    for (CBTArmStrekk* list : ActiveBarLists()) {
        if (list->GetCount() > 1)
            list->SortGroups();
    }
    return true;
}

int CBVeggTverr::DesignStirrups(CQvRecord*, int)
{
    // Design and check of stirrups both answer 1, the value DesignReinforcement gives for success,
    // so a run goes on without them.
    return 1;
}

int CBVeggTverr::CheckStirrups(CQvRecord*, int)
{
    return 1;
}

int CBVeggTverr::SetStirrups(double, double)
{
    // Unlike design and check, an attempt to give a wall stirrups is answered with a message.
    return IDS_QS_WALL_STIRRUPS;
}

int CBVeggTverr::UpdateSlenderness(double n, bool report)
{
    double area = 0.0;
    for (CBTArmStrekk* list : ActiveBarLists())
        area += list->TotalArea();
    int message = 0;
    // The slenderness state is stored even when no report is wanted; report only decides whether a
    // message goes back. A message from the check itself comes before the general one for a
    // slender wall.
    m_slender = CheckSlenderness(n, area, report, message);
    if (!report)
        return 0;
    if (message)
        return message;
    return m_slender ? static_cast<int>(IDS_QS_WALL_SLENDER) : 0;
}

int CBVeggTverr::FindRequiredReinforcement(CTKapSSnittRec& combination)
{
    const ColumnLoads loads = ColumnLoads::Of(combination);
    // The strains between which a failed solution is one of modest forces,
    // which more bars do not mend: beyond the limit strain of the material
    // section and below the yield strain of the steel.
    const double limit = ShrinkageStrain();
    const CBMatQvRec* material = GetMaterial();
    // The yield strain is the characteristic strength over the modulus: 500 / 200 000 = 0.0025,
    // for example.
    const double yield = material ? material->GetFloat(BM_FSK) / material->GetFloat(BM_ES) : 0.0;
    CBTToynQvRec& state = GetStrainState();
    // Every turn that fails adds bars; the layers end at half the
    // thickness, so the turns end with a solution or with bars that find no
    // room.
    for (;;) {
        // Status 0 means that the strain state was found with the bars now in place, which ends
        // the search for this combination.
        const int status = SolveColumnStrainState(true, false, loads.mLong, loads.nLong, loads.mShort, loads.nShort,
                                                  m_creep, true);
        if (!status)
            return 0;
        // Both strains are read before FreeBuffers is called on the state, and they are what tells
        // a modest failure from a lack of bars.
        const double face = state.TensionFaceStrain(false);
        const double steel = state.TensionSteelStrain(false);
        state.FreeBuffers();
        if (IsModestFailure(status, face, steel, limit, yield))
            return IDS_CM_SMALL_FORCE_NO_CONVERGENCE;
        // A step answers 0 when its bars found room, and the section is solved again; any other
        // value is the message that ends the design.
        if (int added = AddReinforcementStep())
            return added;
    }
}

bool CBVeggTverr::IsModestFailure(int status, double faceStrain, double steelStrain, double limit, double yield)
{
    const bool failed = status == static_cast<int>(IDS_CM_YIELDING_SECTION) ||
                        status == static_cast<int>(IDS_CM_NO_CONVERGENCE);
    const auto modest = [&](double strain) { return strain > limit && strain < yield; };
    // Both strains must lie strictly between the bounds. With bounds 0 and 0.0025, strains of
    // 0.001 and 0.0008 are modest, while a steel strain of 0.003 is not, and the design then tries
    // more bars.
    return failed && modest(faceStrain) && modest(steelStrain);
}

int CBVeggTverr::PlaceBars(double area, CBTArmStrekk* list)
{
    const std::vector<CBTArmStrekk*> active = ActiveBarLists();
    // PrepareReinforcement passes the required lists, so SelectBars(true) must have made them
    // active; with the given lists active, the answer is the message that the bars do not fit.
    if (!list || std::find(active.begin(), active.end(), list) == active.end())
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->PlaceArea(area, GetGeometry(), GetMaterial(), false);
}

int CBVeggTverr::SetUpFace(CBTArmStrekk* list, double diameter, double cover, double minimum, bool reset)
{
    if (!list)
        return IDS_CM_BARS_DO_NOT_FIT;
    // A reset brings the list down to one group at the start spacing, from which the area is built
    // up again. Without it the bars already in the list count towards the minimum.
    if (reset) {
        if (CBTArmSQvRec* group = OneGroup(*list)) {
            // With no usable diameter in the minimum record, the group keeps the one it has.
            if (diameter > kSmallestDiameter)
                group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
            group->PutInt(0, BA_BARS);
            group->PutFloat(kStartSpacing, BA_SPACING);
            group->PutInt(1, BA_BUNDLE);
            group->PutFloat(static_cast<float>(cover), BA_COVER);
        }
    }
    // Only the missing area is asked for: with 113 mm2 in the list and a minimum of 400 mm2,
    // PlaceBars gets 287 mm2. The difference can be zero or negative and is passed on as it is.
    return PlaceBars(minimum - list->TotalArea(), list);
}

// Cracks.

double CBVeggTverr::BarLevel(int)
{
    CBetTGQvRec* geometry = GetGeometry();
    return geometry ? geometry->GetHeight() / 2.0 : 0.0;
}

double CBVeggTverr::EffectiveZoneDepth(int side, const CrackZone& zone)
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    // BarLevel is measured from the face opposite the bars, so h less it is the distance from the
    // bars to their own face. With h = 200 and a level of 160 the first limit is 2.5 * 40 = 100
    // mm; a zone.x of 80 mm would then govern.
    return std::min(2.5 * (h - BarLevel(side)), zone.x);
}

void CBVeggTverr::EffectiveTensionArea(const CrackZone& zone, double& area, double& bond)
{
    area = 0.0;
    bond = zone.bars ? zone.bars->BondPerimeterSum() : 0.0;
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry || !zone.bars)
        return;
    const double h = geometry->GetHeight();
    const bool topFace = zone.face > 0.0;
    // zone.a is measured from the tension face, so it is turned into a height above the bottom for
    // the top face.
    const double level = topFace ? h - zone.a : zone.a;
    // Rounded to the nearest whole number, since the count near a level may come out as a
    // fraction.
    const double bars = std::floor(zone.bars->CountBarsNearLevel(geometry, level, zone.diameter, true) + 0.5);
    // A bar works on a width of 15 diameters, up to the width of the strip. Five bars of 12 mm
    // give 900 mm; at a depth of 80 mm the area is 72 000 mm2, less than the whole band of 80 000
    // mm2. Seven such bars would give 1260 mm, cut to 1000.
    const double width = std::min(QS_WALL_STRIP, 15.0 * bars * zone.diameter);
    const double band = topFace ? geometry->AreaBetween(h - zone.depth, h) : geometry->AreaBetween(0.0, zone.depth);
    area = std::min(band, zone.depth * width);
}

bool CBVeggTverr::DrawReinforcement(CQvDrawing& drawing)
{
    CBetTGQvRec* geometry = GetGeometry();
    for (const int typeId : {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP}) {
        const std::vector<int> bars = GetBarListTypes();
        // The single wall has no top list, which is passed over here before it is looked up.
        if (std::find(bars.begin(), bars.end(), typeId) == bars.end())
            continue;
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->DrawInSection(drawing, 0.0, geometry, this);
    }
    return true;
}

// The double-reinforced wall.

std::vector<int> CBVeggDobbelTverr::GetBarListTypes() const
{
    return {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_BOTTOM};
}

CQvRecordList** CBVeggDobbelTverr::GetChildList(int typeId)
{
    // Top means the right face and bottom the left. The address of the member is returned, so a
    // caller works on the section's own pointer.
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
        return &m_requiredRight;
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredLeft;
    case CM_LIST_GIVEN_TOP:
        return &m_givenRight;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenLeft;
    default:
        return CBVeggTverr::GetChildList(typeId);
    }
}

void CBVeggDobbelTverr::ResetState(bool loading)
{
    for (const int typeId : GetBarListTypes()) {
        // Required and given lists of a face get the same flag, so it does not matter to the flag
        // which set is active.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(typeId == CM_LIST_REQUIRED_BOTTOM || typeId == CM_LIST_GIVEN_BOTTOM ? kLeftFace
                                                                                                  : kRightFace);
    }
    CBVeggTverr::ResetState(loading);
}

void CBVeggDobbelTverr::SelectBars(bool required)
{
    // The active pointers refer to the section's own lists, not copies, and are null when a list
    // is missing.
    m_activeRight = GetBarListById(required ? CM_LIST_REQUIRED_TOP : CM_LIST_GIVEN_TOP);
    m_activeLeft = GetBarListById(required ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
}

CBTMinArmQvRec* CBVeggDobbelTverr::CreateMinimumRecord()
{
    return new CBTMinArmVeggDobbelRec;
}

double CBVeggDobbelTverr::GetMinBarDiameter(int side) const
{
    const CBTMinArmQvRec* minimum = GetMinReinforcement();
    if (!minimum)
        return 0.0;
    // Side 1 is left and 2 is right, as in PrepareReinforcement. The 0 for other sides makes
    // SetUpFace keep the diameter of the group.
    if (side == 1)
        return minimum->GetFloat(WD_LEFT_DIAMETER);
    if (side == 2)
        return minimum->GetFloat(WD_RIGHT_DIAMETER);
    return 0.0;
}

int CBVeggDobbelTverr::CopySetTwoToOne()
{
    // Set one is the required lists and set two the given ones, so this replaces the required bars
    // by the given.
    CopyList(GetBarListById(CM_LIST_REQUIRED_TOP), GetBarListById(CM_LIST_GIVEN_TOP));
    return CopyList(GetBarListById(CM_LIST_REQUIRED_BOTTOM), GetBarListById(CM_LIST_GIVEN_BOTTOM));
}

int CBVeggDobbelTverr::CopySetOneToTwo()
{
    CopyList(GetBarListById(CM_LIST_GIVEN_TOP), GetBarListById(CM_LIST_REQUIRED_TOP));
    return CopyList(GetBarListById(CM_LIST_GIVEN_BOTTOM), GetBarListById(CM_LIST_REQUIRED_BOTTOM));
}

int CBVeggDobbelTverr::ClearSetOne()
{
    return ClearBarLists({CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM});
}

void CBVeggDobbelTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    TwoFaceTransformedProperties(inertia, centroid, area);
}

CBTArmStrekk* CBVeggDobbelTverr::GetTensionBars(const CQvRecord& combination, int& side) const
{
    return TwoFaceTensionBars(combination, side);
}

bool CBVeggDobbelTverr::ComputeMinReinforcement(int faces)
{
    if (CBTMinArmVeggRec* minimum = GetWallMinimum()) {
        // The diameters must be chosen first, because Compute reads them from the record's fields.
        minimum->ChooseDiameters();
        minimum->Compute(GetGeometry(), GetMaterial(), m_nKindCode, faces);
    }
    return true;
}

int CBVeggDobbelTverr::PrepareReinforcement(int faces, bool reset, bool)
{
    // Comes first, since the diameters and areas read below are its results.
    ComputeMinReinforcement(faces);
    const CBTMinArmVeggRec* minimum = GetWallMinimum();
    const CKGenArmQvRec* data = GetReinforcementData();
    // Ties together the numberings of a face: the left one is side 1 for the diameter but face 0
    // for the minimum area, the right one side 2 and face 1.
    const struct {
        int typeId;
        int side;
        int coverField;
        int face;
    } faceSetUps[] = {{CM_LIST_REQUIRED_BOTTOM, 1, GA_BOTTOM_COVER, 0}, {CM_LIST_REQUIRED_TOP, 2, GA_TOP_COVER, 1}};
    for (const auto& face : faceSetUps) {
        const double cover = data ? data->GetFloat(face.coverField) : 0.0;
        const double area = minimum ? minimum->MinimumArea(face.face) : 0.0;
        // The left face is set up first; if it fails, the right one is left untouched.
        if (int status = SetUpFace(GetBarListById(face.typeId), GetMinBarDiameter(face.side), cover, area, reset))
            return status;
    }
    return 0;
}

int CBVeggDobbelTverr::AddReinforcementStep()
{
    return TwoFaceReinforcementStep();
}

bool CBVeggDobbelTverr::HasUnequalFaces() const
{
    return HasUnequalTwoFaces();
}

void CBVeggDobbelTverr::CheckUnequalFaces(double m)
{
    CheckUnequalTwoFaces(m);
}

CBTArmStrekk* CBVeggDobbelTverr::CrackBars(int side) const
{
    // Here side 1 is the right face, unlike in GetMinBarDiameter, where 1 is the left.
    return side == 1 ? m_activeRight : m_activeLeft;
}

double CBVeggDobbelTverr::BarLevel(int side)
{
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return 0.0;
    double level = 0.0;
    CBTArmStrekk* list = side == 1 ? m_activeRight : m_activeLeft;
    // Without bars to average, the centroid of the section stands in for their level.
    if (!list || !list->MeanBarLevel(geometry, level))
        return geometry->GetCentroidHeight();
    // Measured from the opposite face: with h = 200, right bars at height 160 and left bars at
    // height 40 both give 160.
    return side == 1 ? level : geometry->GetHeight() - level;
}

// The single-reinforced wall.

std::vector<int> CBVeggEnkelTverr::GetBarListTypes() const
{
    return {CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM};
}

CQvRecordList** CBVeggEnkelTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredLayer;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenLayer;
    default:
        return CBVeggTverr::GetChildList(typeId);
    }
}

void CBVeggEnkelTverr::ResetState(bool loading)
{
    for (const int typeId : GetBarListTypes()) {
        // The one layer is flagged as the left face, matching its use of the bottom lists.
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(kLeftFace);
    }
    CBVeggTverr::ResetState(loading);
}

void CBVeggEnkelTverr::SelectBars(bool required)
{
    m_activeLayer = GetBarListById(required ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
}

CBTMinArmQvRec* CBVeggEnkelTverr::CreateMinimumRecord()
{
    return new CBTMinArmVeggEnkelRec;
}

double CBVeggEnkelTverr::GetMinBarDiameter(int) const
{
    const CBTMinArmQvRec* minimum = GetMinReinforcement();
    return minimum ? minimum->GetFloat(WE_DIAMETER) : 0.0;
}

int CBVeggEnkelTverr::CopySetTwoToOne()
{
    return CopyList(GetBarListById(CM_LIST_REQUIRED_BOTTOM), GetBarListById(CM_LIST_GIVEN_BOTTOM));
}

int CBVeggEnkelTverr::CopySetOneToTwo()
{
    return CopyList(GetBarListById(CM_LIST_GIVEN_BOTTOM), GetBarListById(CM_LIST_REQUIRED_BOTTOM));
}

int CBVeggEnkelTverr::ClearSetOne()
{
    return ClearBarLists({CM_LIST_REQUIRED_BOTTOM});
}

void CBVeggEnkelTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    CBSoyleTverr::TransformedProperties(inertia, centroid, area);
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material || !m_activeLayer)
        return;
    // The bars take the place of concrete, so only the surplus stiffness counts: 200 000 / 30 000
    // - 1 = 5.67 times the bar area.
    const double added = material->GetFloat(BM_ES) / material->GetFloat(BM_ECK) - 1.0;
    const double zc = centroid;
    const double concrete = area;
    const double concreteInertia = inertia;
    double transformed = concrete;
    double first = 0.0;
    for (POSITION pos = m_activeLayer->GetHeadPosition(); pos;) {
        if (auto* group = dynamic_cast<CBTArmSQvRec*>(m_activeLayer->GetNextRecord(pos))) {
            const double a = added * group->Area(-1);
            transformed += a;
            first += a * (group->LevelAboveBottom(geometry, -1) - zc);
        }
    }
    // With 200 000 mm2 of concrete and 500 mm2 of bars 10 mm above its centroid, the surplus area
    // is 2833 mm2 and the shift 28 333 / 202 833 = 0.14 mm. A layer at the centroid gives no
    // shift.
    const double shift = first / transformed;
    centroid = zc + shift;
    inertia = concreteInertia + concrete * shift * shift;
    // A second pass is needed because the lever arms are taken from the new centroid, known only
    // after the first.
    for (POSITION pos = m_activeLayer->GetHeadPosition(); pos;) {
        if (auto* group = dynamic_cast<CBTArmSQvRec*>(m_activeLayer->GetNextRecord(pos))) {
            const double z = centroid - group->LevelAboveBottom(geometry, -1);
            inertia += added * group->Area(-1) * z * z;
        }
    }
    area = transformed;
}

CBTArmStrekk* CBVeggEnkelTverr::GetTensionBars(const CQvRecord&, int& side) const
{
    side = 1;
    return m_activeLayer;
}

bool CBVeggEnkelTverr::ComputeMinReinforcement(int)
{
    if (CBTMinArmVeggRec* minimum = GetWallMinimum()) {
        minimum->ChooseDiameters();
        // The faces asked for are ignored: this wall is designed only for sections wholly in
        // compression.
        minimum->Compute(GetGeometry(), GetMaterial(), m_nKindCode, kNoTension);
    }
    return true;
}

int CBVeggEnkelTverr::PrepareReinforcement(int, bool reset, bool)
{
    ComputeMinReinforcement(kNoTension);
    const CBTMinArmVeggRec* minimum = GetWallMinimum();
    const CKGenArmQvRec* data = GetReinforcementData();
    const double cover = data ? data->GetFloat(GA_BOTTOM_COVER) : 0.0;
    const double area = minimum ? minimum->MinimumArea(0) : 0.0;
    return SetUpFace(GetBarListById(CM_LIST_REQUIRED_BOTTOM), GetMinBarDiameter(1), cover, area, reset);
}

int CBVeggEnkelTverr::AddReinforcementStep()
{
    return PlaceBars(kDesignStep, m_activeLayer);
}

bool CBVeggEnkelTverr::IsWhollyCompressed(const CQvRecord& combination) const
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    if (!(h > 0.0))
        return false;
    const double m = (static_cast<double>(combination.GetFloat(SC_PERMANENT_M)) +
                      combination.GetFloat(SC_VARIABLE_M)) *
                     1e6;
    const double n = (static_cast<double>(combination.GetFloat(SC_PERMANENT_N)) +
                      combination.GetFloat(SC_VARIABLE_N)) *
                     1e3;
    const double edge = 6.0 * m / h;
    // Both edges must be compressed, the opposite of the test in FindTensionFaces. With h = 200
    // mm, N = -300 kN and M = 5 kNm they give -150 000 and -450 000, so the answer is true.
    return n + edge <= -kTiny && n - edge <= -kTiny;
}

int CBVeggEnkelTverr::DesignReinforcement(CQvRecord* key, int mode)
{
    const int faces = FindTensionFaces();
    // The required layer is reset to the minimum even if tension was found, and a message from
    // this step comes before the one about compression.
    int status = PrepareReinforcement(kNoTension, true, false);
    if (!status && faces != 0) {
        status = IDS_QS_WALL_COMPRESSION;
    }
    if (!status) {
        for (CTKapSSnittRec* combination : CapacityRange(key, mode)) {
            // The bars are not reset between combinations, so those added for one remain for the
            // next. The first failure ends the loop.
            if ((status = FindRequiredReinforcement(*combination)) != 0)
                break;
        }
    }
    return status ? EndRunWith(static_cast<UINT>(status)) : 1;
}

int CBVeggEnkelTverr::CalculateCapacity(CTKapSSnittRec& combination, CBTKapSResult& result)
{
    // The column calculation is reached only for a wholly compressed wall; one without thickness
    // also ends with this message.
    if (!IsWhollyCompressed(combination)) {
        return IDS_QS_WALL_COMPRESSION;
    }
    return CBVeggTverr::CalculateCapacity(combination, result);
}

int CBVeggEnkelTverr::CrackCheck(CTRisSSnittRec& combination, CBTRisSResult& result)
{
    if (!IsWhollyCompressed(combination)) {
        return IDS_QS_WALL_COMPRESSION;
    }
    return CBVeggTverr::CrackCheck(combination, result);
}

CBTArmStrekk* CBVeggEnkelTverr::CrackBars(int) const
{
    return m_activeLayer;
}

double CBVeggEnkelTverr::TensionFaceHeight(int) const
{
    return 0.0;
}

double CBVeggEnkelTverr::BarLevel(int)
{
    CBetTGQvRec* geometry = GetGeometry();
    // The layer counts as lying at mid-thickness wherever its groups are, so EffectiveZoneDepth
    // compares 1.25 h with zone.x.
    return geometry ? geometry->GetHeight() / 2.0 : 0.0;
}
