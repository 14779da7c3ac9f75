// The plate section: its lists and sets, and the punching checks of one
// side of a control perimeter.
#include "concrete/plates/CBPlateTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CQvRecordDocument.h"
#include "statics/model/CStatikkObject.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CBPlateTverr, CBDekkeTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The punching lists of a section, in the order the section makes them.
constexpr int kPunchingLists[] = {CP_LIST_REQUIRED_PUNCHING, CP_LIST_GIVEN_PUNCHING, CP_LIST_PUNCHING_RESULTS};

// kv = 1.5 - d / 1000 (d in mm) between these.
constexpr double kLeastKv = 1.0;
// So kv is 1.4 up to d = 100 mm, 1.3 at 200 mm and 1.0 from 500 mm.
constexpr double kLargestKv = 1.4;
// sin(angle) of punching reinforcement must exceed this.
constexpr double kLeastSine = 1e-6;
// A compression check takes cot(angle) up to this.
constexpr double kLargestCot = 0.5;
// Asw up to this counts as none, mm2.
constexpr double kNoReinforcement = 1.0;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

// Lists and sets.

void CBPlateTverr::Initialize()
{
    CBDekkeTverr::Initialize();
    for (const int typeId : kPunchingLists)
        MakePlateList(*this, typeId);
}

// Returns the address of the slot, not the list, so that a caller can also fill it; other types go
// to the base class.
CQvRecordList** CBPlateTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CP_LIST_REQUIRED_PUNCHING:
        return &m_requiredPunching;
    case CP_LIST_GIVEN_PUNCHING:
        return &m_givenPunching;
    case CP_LIST_PUNCHING_RESULTS:
        return &m_results;
    default:
        return CBDekkeTverr::GetChildList(typeId);
    }
}

int CBPlateTverr::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null list would match the first slot that has no list yet.
    if (!list)
        return 0;
    for (const int typeId : kPunchingLists) {
        if (*const_cast<CBPlateTverr*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CBDekkeTverr::GetChildListType(list);
}

// Types outside the five named here go to the base class. For these five CQvElemData is asked
// first, and only when it makes nothing does the section choose the record class. The top lists
// get CBTArmSGjRec, whose smallest spacing PunchingCapacity asks for.
CQvRecord* CBPlateTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    switch (typeId) {
    case CP_LIST_REQUIRED_PUNCHING:
    case CP_LIST_GIVEN_PUNCHING:
    case CP_LIST_PUNCHING_RESULTS:
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_GIVEN_TOP:
        break;
    default:
        return CBDekkeTverr::CreateChild(list, kind, fieldId);
    }
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    switch (typeId) {
    case CP_LIST_PUNCHING_RESULTS:
        return new CTGPResult;
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_GIVEN_TOP:
        return new CBTArmSGjRec;
    default:
        return new CBTArmSkjaerRec;
    }
}

// GetReinforcementData and ComputeMinReinforcement cast the minimum record to this class; with
// another class they would fall back to the base behaviour.
CBTMinArmQvRec* CBPlateTverr::CreateMinimumRecord()
{
    return new CBTMinArmPlateRec;
}

void CBPlateTverr::ResetState(bool loading)
{
    // An active punching list that is already set is kept; otherwise the given one becomes active.
    CBDekkeTverr::ResetState(loading);
    if (!m_activePunching)
        m_activePunching = GetGivenPunching();
}

void CBPlateTverr::CopyFrom(CQvRecord* other)
{
    // A source of another class leaves the punching lists as they are and only reaches the base
    // copy.
    if (dynamic_cast<CBPlateTverr*>(other)) {
        for (const int typeId : kPunchingLists)
            CopyListFrom(other, *GetChildList(typeId));
    }
    CBDekkeTverr::CopyFrom(other);
}

CStavQvElem* CBPlateTverr::GetParent() const
{
    // A section may be owned by the plate or by the plate's statics model. In the second case one
    // more step up is taken, so both kinds find the same plate.
    CQvRecord* owner = GetParentRecord();
    if (dynamic_cast<CStatikkObject*>(owner))
        owner = owner->GetParentRecord();
    return dynamic_cast<CStavQvElem*>(owner);
}

CBPlate* CBPlateTverr::GetPlate() const
{
    return dynamic_cast<CBPlate*>(GetParent());
}

CBTArmNodvSkjaer* CBPlateTverr::GetRequiredPunching() const
{
    return dynamic_cast<CBTArmNodvSkjaer*>(m_requiredPunching);
}

CBTArmSkjaer* CBPlateTverr::GetGivenPunching() const
{
    return dynamic_cast<CBTArmSkjaer*>(m_givenPunching);
}

// The first pair is the required set and the second the given one, so this overwrites the required
// punching bars with the given ones.
int CBPlateTverr::CopySecondPairToFirst()
{
    if (CBTArmNodvSkjaer* required = GetRequiredPunching())
        required->CopyFrom(GetGivenPunching());
    return CBDekkeTverr::CopySecondPairToFirst();
}

// The opposite direction: CheckPerimeter and CheckDiagonal call it after each check to carry the
// required bars over to the given set.
int CBPlateTverr::CopyFirstPairToSecond()
{
    if (CBTArmSkjaer* given = GetGivenPunching())
        given->CopyFrom(GetRequiredPunching());
    return CBDekkeTverr::CopyFirstPairToSecond();
}

// Kind 1 makes the required punching list active, any other kind the given one. Whatever the kind,
// the area is measured on the given bars of the face being checked.
bool CBPlateTverr::SelectBarLists(int kind)
{
    m_activePunching = kind == 1 ? GetRequiredPunching() : GetGivenPunching();
    if (m_results)
        m_results->RemoveAll();
    const bool selected = CBDekkeTverr::SelectBarLists(kind);
    CBTArmStrekk* bars = GetBarListById(OnBottomFace() ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP);
    m_selectedArea = bars ? bars->TotalArea() : 0.0;
    return selected;
}

// A section without plate or model counts as a top face section.
bool CBPlateTverr::OnBottomFace() const
{
    const CBPlate* plate = GetPlate();
    CBStatikkPlate* model = plate ? plate->GetModel() : nullptr;
    return model && model->GetDirection() != 0;
}

bool CBPlateTverr::ClearFirstPair()
{
    if (m_requiredPunching)
        m_requiredPunching->RemoveAll();
    return CBDekkeTverr::ClearFirstPair();
}

CKGenArmQvRec* CBPlateTverr::GetReinforcementData() const
{
    const auto* minimum = dynamic_cast<const CBTMinArmPlateRec*>(GetMinReinforcement());
    CKGenArmQvRec* punchingData = minimum ? minimum->GetPunchingData() : nullptr;
    return punchingData ? punchingData : CBDekkeTverr::GetReinforcementData();
}

// The diameters are set before the base class computes. Without a bar group or punching data they
// are 0.
bool CBPlateTverr::ComputeMinReinforcement(int faceCase)
{
    if (auto* minimum = dynamic_cast<CBTMinArmPlateRec*>(GetMinReinforcement())) {
        const CBTArmStrekk* top = GetBarListById(CM_LIST_GIVEN_TOP);
        const auto* first = top ? dynamic_cast<const CBTArmSQvRec*>(top->GetAt(0)) : nullptr;
        const float diameter = first ? first->BarDiameter() : 0.0f;
        minimum->SetBottomBarDiameter(diameter);
        minimum->SetTopBarDiameter(diameter);
        const auto* data = dynamic_cast<const CKGenArmSkjRec*>(GetReinforcementData());
        minimum->SetStirrupDiameter(data ? data->GetFloat(GS_PUNCHING_DIAMETER) : 0.0f);
    }
    return CBDekkeTverr::ComputeMinReinforcement(faceCase);
}

// The side served.

void CBPlateTverr::SetSide(int side, double length, double lower, double upper)
{
    m_side = side;
    m_sideLength = length;
    m_lower = lower;
    m_upper = upper;
}

void CBPlateTverr::GetSideExtent(double& lower, double& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

// Only given lists are copied, and only where both sections have the list; the required lists keep
// their contents.
void CBPlateTverr::CopyFromSection(CBPlateTverr& section, double position)
{
    PutFloat(static_cast<float>(position), TV_POSITION);
    PutRecordPtr(section.GetRecordPtr(TV_GEOMETRY), TV_GEOMETRY);
    for (const int typeId : {static_cast<int>(CM_LIST_GIVEN_TOP), static_cast<int>(CM_LIST_GIVEN_BOTTOM),
                             static_cast<int>(CP_LIST_GIVEN_PUNCHING)}) {
        auto* target = dynamic_cast<CBTArmeringRec*>(*GetChildList(typeId));
        auto* source = dynamic_cast<CBTArmeringRec*>(*section.GetChildList(typeId));
        if (target && source)
            target->CopyFromList(source);
    }
}

// On false the argument is left untouched, so the caller must not read it then.
bool CBPlateTverr::GetPunchingAngle(double& angle) const
{
    const CBTArmNodvSkjaer* required = GetRequiredPunching();
    const CBTArmSkjaerRec* first = required ? required->GetFirstGroup() : nullptr;
    if (!first || first->GetInt(SK_COUNT) == 0)
        return false;
    angle = first->GetFloat(SK_ANGLE);
    return true;
}

// The checks.

int CBPlateTverr::PunchingCapacity(double v, CTGPResult& result, int mode, double& utilisation)
{
    CBPlate* plate = GetPlate();
    const CBMatQvRec* material = GetMaterial();
    CBTArmNodvSkjaer* required = GetRequiredPunching();
    if (!plate || !material || !required)
        return IDS_CP_NO_PUNCHING;
    // Step 7 reads the angle from the first group, so the list must not be empty.
    if (required->GetCount() == 0)
        required->AddTail(nullptr);

    const double length = m_sideLength;
    const double d = plate->GetEffectiveDepth();
    const double ft = material->GetFloat(BM_FTN);
    const double gammaC = material->GetFloat(BM_GAMMA_C);
    const double gammaS = material->GetFloat(BM_GAMMA_S);
    const double fsw = material->GetFloat(BM_FSKB);
    const double ftd = ft / gammaC;

    // 1. The bars over the side, and their share of the mean of both
    // directions. The share is that of the bars the section was chosen
    // with, as the mean is that of the sections at the centre: bars an
    // earlier check of the run added (another load, the pass without
    // moments, another variant of free edges) do not raise it.
    const bool bottom = OnBottomFace();
    CBTArmStrekk* bars = GetBarListById(bottom ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP);
    // The area is per metre: 1000 mm2/m over a side of 800 mm gives as = 800 mm2.
    const double present = bars ? bars->TotalArea() : 0.0;
    const double as = present * length / 1000.0;
    const double am = bottom ? as : plate->GetMeanArea() * length / 1000.0;
    const double chosen = (m_selectedArea >= 0.0 ? m_selectedArea : present) * length / 1000.0;
    // With 600 mm2 chosen and a mean of 500 mm2, r is 1.2 and this direction takes 1.2 times the
    // added bars. At the bottom face there is no mean, so r is 1.
    const double r = bottom || !(am > 0.0) ? 1.0 : chosen / am;

    // 2. The bar area the side may have: at the first group's smallest
    // spacing, no more than counts.
    const double w = length * d;
    double perMetre = 0.0;
    if (const auto* first = bars ? dynamic_cast<const CBTArmSQvRec*>(bars->GetAt(0)) : nullptr) {
        const auto* plateGroup = dynamic_cast<const CBTArmSGjRec*>(first);
        perMetre = plateGroup ? plateGroup->AreaPerMetreAtSmallestSpacing() : first->Area(-1);
    }
    // If the bars present already exceed what the smallest spacing gives, none may be added.
    // Otherwise the area is capped where more steel no longer raises the capacity: with ft = 2.0,
    // L = 1000 and d = 200 mm, w is 200000 mm2 and the cap 0.01 * 2.0 * 200000 = 4000 mm2.
    double available = perMetre * length / 1000.0;
    bool canAdd = true;
    if (available < as) {
        available = as;
        canAdd = false;
    } else if (100.0 * available / ft > w) {
        available = 0.01 * ft * w;
    }

    // 3 and 4. The concrete's capacities.
    const double p = std::min(w, 100.0 * am / ft);
    const double kv = std::clamp(1.5 - d / 1000.0, kLeastKv, kLargestKv);
    const double unit = 0.3 * ftd;
    const double vc0 = kv * unit * w;
    double vc = kv * unit * (w + p);
    const double vmax = kv * unit * 2.0 * w;

    // 6. More tension bars, where they may be added.
    double added = 0.0;
    bool barsAdded = false;
    if (mode != PC_CHECK && v > vc) {
        // This is the capacity formula solved for the bar area: unit * 100 / ft reduces to 30 /
        // gammaC. For v = 160 kN and r = 1 the numbers above give 1.4 * 48571 / 39, about 1744
        // mm2, and putting that back into vc returns 160 kN.
        added = std::min(gammaC * (v - vc0) / (30.0 * kv) * r, available);
        if (added > 0.0 && canAdd) {
            // TopUpBars takes the area per metre, hence the factor 1000 / length.
            if (const int status = TopUpBars(1000.0 * added / length, GetBarList(bottom)))
                return status;
            barsAdded = true;
            vc = kv * unit * (w + std::min(w, 100.0 * added / ft));
        }
    }

    // 7. Punching reinforcement for the rest.
    double asw = 0.0;
    double vs = 0.0;
    double vcs = vc / kv;
    if (mode == PC_REINFORCEMENT && v > vc) {
        // Once punching reinforcement is needed, the concrete part counts without kv, so it is no
        // larger than before, and the bars just added are included if there are any.
        vcs = unit * (w + (barsAdded ? std::min(w, 100.0 * added / ft) : p));
        const CBTArmSkjaerRec* first = required->GetFirstGroup();
        const double sine = first ? std::sin(Radians(first->GetFloat(SK_ANGLE))) : 0.0;
        // Also catches a missing group, whose sine is 0, before the division below.
        if (!(sine > kLeastSine))
            return IDS_CP_PUNCHING_ANGLE;
        // The larger of the area for the remaining force and a minimum. With v = 200 kN, vcs =
        // 107.1 kN, gammaS = 1.25, fsw = 400 and a right angle, the force needs 290 mm2; with ftk
        // = 2.5 and w = 200000 mm2 the minimum is 250 mm2, so 290 is taken.
        asw = std::max(gammaS * (v - vcs) / (sine * fsw), 0.2 * material->GetFloat(BM_FTK) * w / fsw);
        if (const int status = required->SetRequiredArea(asw, true))
            return status;
        // Counts the area the list really holds after the selection, which need not equal asw.
        vs = required->TotalArea() * sine * fsw / gammaS;
        vc = vcs;
    }

    // 8. The results, per length.
    utilisation = mode == PC_CHECK ? v / vc : v / (vc + vs);
    const bool reinforced = asw > kNoReinforcement;
    // The two capacities differ by the factor kv in both cases: without reinforcement vc already
    // contains it, with reinforcement vcs does not.
    const double capacity = reinforced ? vcs : vc / kv;
    const double capacityKv = reinforced ? kv * vcs : vc;
    result.PutFloat(static_cast<float>(v / length), PR_FORCE_PER_LENGTH);
    result.PutFloat(static_cast<float>(asw), PR_REQUIRED_AREA);
    result.PutFloat(static_cast<float>(utilisation), PR_UTILISATION);
    result.PutFloat(static_cast<float>(capacity / length), PR_CAPACITY);
    result.PutFloat(static_cast<float>(capacityKv / length), PR_CAPACITY_KV);
    result.PutFloat(static_cast<float>(0.01 * ft * w / length * 1000.0), PR_LARGEST_BAR_AREA);
    result.PutFloat(static_cast<float>(vmax / length), PR_UPPER_CAPACITY);
    result.PutFloat(static_cast<float>(length), PR_SIDE_LENGTH);
    // IsNewGoverning compares this value first, then the utilisation.
    result.PutFloat(static_cast<float>(asw / length * 1000.0), PR_REQUIRED_PER_METRE);
    return 0;
}

// Needs the side length from SetSide, like PunchingCapacity. The result is written before the
// limit is tested, so it also holds the values of an exceeded check.
int CBPlateTverr::CompressionCheck(double v, CTGPResult& result, double angle, double& ratio)
{
    CBPlate* plate = GetPlate();
    const CBMatQvRec* material = GetMaterial();
    if (!plate || !material)
        return IDS_CP_NO_PUNCHING;
    double cot = 0.0;
    if (angle > 0.0) {
        cot = 1.0 / std::tan(Radians(angle));
        if (CBTArmNodvSkjaer* required = GetRequiredPunching(); required && required->GetCount() == 0)
            required->AddTail(nullptr);
    }
    // The cap takes effect below about 63.4 degrees: 45 degrees gives cot = 1, cut to 0.5, while
    // 90 degrees gives practically 0.
    cot = std::min(cot, kLargestCot);
    const double length = m_sideLength;
    const double d = plate->GetEffectiveDepth();
    // With L = 1200, d = 200, fcn = 25 and gammaC = 1.4 this is 1200 * 5.357 * 180, about 1157 kN
    // without reinforcement, and half as much again at the largest cot.
    const double vmax = length * (0.3 * material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C)) * (1.0 + cot) *
                        (0.9 * d);
    ratio = v / vmax;
    result.PutFloat(static_cast<float>(ratio), PR_COMPRESSION_RATIO);
    result.PutFloat(static_cast<float>(vmax / length), PR_COMPRESSION_CAPACITY);
    result.PutFloat(static_cast<float>(v / length), PR_FORCE_PER_LENGTH);
    // A ratio of exactly 1 still passes.
    if (!(ratio > 1.0))
        return 0;
    if (CQvRecordDocument* document = GetDocument())
        document->WarnOnce(PC_WARN_COMPRESSION, false, 0);
    return IDS_CP_COMPRESSION_EXCEEDED;
}
