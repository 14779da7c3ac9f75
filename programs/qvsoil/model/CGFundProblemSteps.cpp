// The calculation of the rectangular footing: its statics model of four
// plate strips, the column and the punching plate; the self weight and the
// soil above it as calculated load cases; the user's loads at the column;
// per combination the term factors, the two-way sums and the bearing check;
// and the ground pressure under the effective area on the strips.
#include "programs/qvsoil/model/CGFundProblem.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>

namespace {

// The sizes of a column geometry are stored plainly: its area, inertia and
// the strips its analysis reads (its height among them) follow them here.
void UpdateColumnShape(CQvRecord* geometry)
{
    if (auto* shape = dynamic_cast<CBetTGQvRec*>(geometry); shape && shape->ComputeProperties(0))
        shape->ComputeStripTable();
}

constexpr UINT IDS_GF_SECTION_X = 1415;       // "X"
constexpr UINT IDS_GF_SECTION_Z = 1416;       // "Z"
constexpr UINT IDS_GF_COLUMN_ABOUT_Z = 3315;  // "om Z"
constexpr UINT IDS_GF_COLUMN_ABOUT_X = 3316;  // "om X"
constexpr UINT IDS_GF_COLUMN_ROUND = 3317;    // "X + Z"
constexpr float kTiny = 1e-19f;

} // namespace

// The statics model.

bool CGFundProblem::BuildStaticsModel()
{
    const CalculatedCasesHeld held(*this);
    if (!CGeotekProblem::BuildStaticsModel() || !ResetNodes(6) || !ResetMembers(6))
        return false;
    const FootingGeometry g = GetGeometry();
    const float top = g.Lk < kTiny ? 0.3f : g.Lk;
    const float nodes[6][3] = {{g.bx, 0.0f, g.bz}, {g.bx, top, g.bz},  {0.0f, 0.0f, g.bz},
                               {g.B, 0.0f, g.bz},  {g.bx, 0.0f, 0.0f}, {g.bx, 0.0f, g.L}};
    for (int i = 0; i < 6; ++i) {
        CQvRecord* node = GetNode(i);
        if (!node)
            return false;
        for (int axis = 0; axis < 3; ++axis)
            node->PutFloat(nodes[i][axis], KN_X + axis);
        node->PutInt(i == FD_NODE_FOOT ? 6 : 0, KG_SUPPORT);
    }
    CQvRecord* foot = GetNode(FD_NODE_FOOT);
    foot->PutFloat(g.b1() / 2.0f, KG_EXTENT_X);
    foot->PutFloat(g.t, KG_EXTENT_Y);
    foot->PutFloat(g.l1() / 2.0f, KG_EXTENT_Z);
    const int ends[6][2] = {{FD_NODE_LEFT, FD_NODE_FOOT},  {FD_NODE_FOOT, FD_NODE_RIGHT}, {FD_NODE_FRONT, FD_NODE_FOOT},
                            {FD_NODE_FOOT, FD_NODE_BACK},  {FD_NODE_FOOT, FD_NODE_TOP},   {FD_NODE_FOOT, FD_NODE_FOOT}};
    for (int i = 0; i < 6; ++i) {
        CStavQvElem* member = GetMember(i);
        if (!member)
            return false;
        member->PutRecordPtr(GetMaterial(), SB_MATERIAL);
        member->PutRecordPtr(GetNode(ends[i][0]), SB_START_NODE);
        member->SetRecordPtr(GetNode(ends[i][1]), QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, SB_END_NODE);
        member->ComputeLengthFromNodes();
    }
    // The plate strips' design sections at the column faces.
    CQvRecord* x = AppendSectionGeometry(0, IDS_GF_SECTION_X);
    CQvRecord* z = AppendSectionGeometry(0, IDS_GF_SECTION_Z);
    if (!x || !z)
        return false;
    const float cX = std::max(GetCoverForListType(GT_LIST_BOTTOM_X), GetCoverForListType(GT_LIST_TOP_X));
    const float cZ = std::max(GetCoverForListType(GT_LIST_BOTTOM_Z), GetCoverForListType(GT_LIST_TOP_Z));
    PlaceStripSection(x, FD_MEMBER_LEFT, FD_MEMBER_RIGHT, g.bx - g.b1() / 2.0f, g.b1() / 2.0f, g.B - g.bx, cX);
    PlaceStripSection(z, FD_MEMBER_FRONT, FD_MEMBER_BACK, g.bz - g.l1() / 2.0f, g.l1() / 2.0f, g.L - g.bz, cZ);
    // The column's sections at the top of the footing.
    CStavQvElem* column = GetColumn();
    if (g.Circular()) {
        CQvRecord* round = AppendSectionGeometry(CP_KIND_ROUND_COLUMN, IDS_GF_COLUMN_ROUND);
        if (!round)
            return false;
        round->PutFloat(g.d, 10);
        UpdateColumnShape(round);
        column->InsertSectionAt(g.t, dynamic_cast<CTGeomQvRec*>(round));
    } else {
        CQvRecord* aboutZ = AppendSectionGeometry(CP_KIND_RECT_COLUMN, IDS_GF_COLUMN_ABOUT_Z);
        CQvRecord* aboutX = AppendSectionGeometry(CP_KIND_RECT_COLUMN, IDS_GF_COLUMN_ABOUT_X);
        if (!aboutZ || !aboutX)
            return false;
        aboutZ->PutFloat(g.b, 11);
        aboutZ->PutFloat(g.l, 10);
        aboutX->PutFloat(g.l, 11);
        aboutX->PutFloat(g.b, 10);
        UpdateColumnShape(aboutZ);
        UpdateColumnShape(aboutX);
        column->InsertSectionAt(g.t - 1.0f, dynamic_cast<CTGeomQvRec*>(aboutZ));
        column->InsertSectionAt(g.t, dynamic_cast<CTGeomQvRec*>(aboutX));
    }
    // The punching plate: its edges from the column centre and the column.
    CBPlate* plate = GetPunchingPlate();
    auto* statics = plate ? dynamic_cast<CGeoPlateStatikk*>(plate->GetStaticsBar()) : nullptr;
    if (!statics)
        return false;
    const float edges[4] = {-g.bx, g.B - g.bx, -g.bz, g.L - g.bz};
    for (int i = 0; i < 4; ++i) {
        statics->PutBool(1, SP_HAS_LEFT + i);
        statics->PutFloat(edges[i], SP_LEFT + i);
    }
    statics->SetPlateValues(g.columnKind, g.b1(), g.l1(), 0.0, 0.0);
    plate->InsertSectionAt(0.0f, dynamic_cast<CTGeomQvRec*>(x));
    statics->InsertByPosition(0.0f, z);
    return true;
}

void CGFundProblem::PlaceStripSection(CQvRecord* geometry, int first, int second, float face, float half,
                                      float extent, float cover)
{
    geometry->PutFloat(face, DG_LEVEL);
    SetSlabThickness(geometry, m_thickness);
    auto* shape = dynamic_cast<CTGeomQvRec*>(geometry);
    // The face seen from the near edge, and from the column on the far side.
    if (face > cover)
        GetMember(first)->InsertSectionAt(face, shape);
    if (half < extent - cover)
        GetMember(second)->InsertSectionAt(half, shape);
}

// The calculated load cases.

bool CGFundProblem::GenerateLoadCases()
{
    CLastGeoRec* selfWeight = FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    CLastGeoRec* soil = FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, false);
    if (!selfWeight || !soil)
        return false;
    return FillSelfWeightLoadCase(selfWeight) && FillSoilWeightLoadCase(soil);
}

void CGFundProblem::AddStripLoad(CLastGeoRec* loadCase, int member, int kind, float x1, float x2, float q,
                                 float width)
{
    CEnkLastGeoRec* load = loadCase->AddLoad(kind, GetMember(member), GT_DIRECTION_Y, GT_AXES_GLOBAL, x1, x2, q, q);
    if (!load)
        return;
    // The X strips carry the load across the length (L, or L0 of a ground
    // pressure), the Z strips across the width; each strip counts in its
    // own direction only, so that the footing's weight is not taken twice.
    const bool alongX = member == FD_MEMBER_LEFT || member == FD_MEMBER_RIGHT;
    if (width < 0.0f)
        width = alongX ? m_length : m_width;
    load->SetSecondFactor(alongX ? width / 1000.0 : 0.0);
    load->SetFirstFactor(alongX ? 0.0 : width / 1000.0);
}

bool CGFundProblem::FillSelfWeightLoadCase(CLastGeoRec* loadCase)
{
    if (!loadCase)
        return false;
    loadCase->RemoveLoads();
    const FootingGeometry g = GetGeometry();
    const float gc = 1e-5f * GetReinforcedConcreteDensity();
    for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member)
        AddStripLoad(loadCase, member, GT_LOAD_UNIFORM, 0.0f, 0.0f, -g.t * gc);
    // The column below the ground, less the soil it displaces; a footing
    // whose top stands above the ground has none.
    const CGJordUnderRec* soil = GetFoundationSoil();
    const float gs = soil ? soil->GetFloat(2) : 0.0f;
    if (g.D > g.t) {
        const float q = -static_cast<float>(g.ColumnArea() * (gc - gs / 1000.0f) / 1000.0);
        loadCase->AddLoad(GT_LOAD_TRAPEZOID, GetColumn(), GT_DIRECTION_Y, GT_AXES_GLOBAL, g.t, g.D - g.t, q, q);
    }
    return true;
}

bool CGFundProblem::FillSoilWeightLoadCase(CLastGeoRec* loadCase)
{
    if (!loadCase)
        return false;
    loadCase->RemoveLoads();
    const FootingGeometry g = GetGeometry();
    const CGJordUnderRec* soil = GetFoundationSoil();
    const float gs = soil ? soil->GetFloat(2) : 0.0f;
    if (g.D > g.t) {
        for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member)
            AddStripLoad(loadCase, member, GT_LOAD_UNIFORM, 0.0f, 0.0f, -(gs * (g.D - g.t) / 1000.0f));
    }
    if (g.Dw > 0.0f && soil && soil->GetKind() == 0) {
        for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member)
            AddStripLoad(loadCase, member, GT_LOAD_UNIFORM, 0.0f, 0.0f, g.Dw * 0.01f);
    }
    return true;
}

bool CGFundProblem::CalculateLoads()
{
    CStavQvElem* column = GetColumn();
    CKnuteQvElem* left = GetNode(FD_NODE_LEFT);
    CKnuteQvElem* right = GetNode(FD_NODE_RIGHT);
    CKnuteQvElem* front = GetNode(FD_NODE_FRONT);
    CKnuteQvElem* back = GetNode(FD_NODE_BACK);
    if (!column || !left || !right || !front || !back)
        return false;
    const float h = std::max(m_depth, m_thickness);
    for (CLastFundRec* loadCase : RecordsOf<CLastFundRec>(m_loadCases))
        loadCase->CreateLoads(column, left, right, front, back, h);
    for (const int textId : {GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT}) {
        auto* loadCase = dynamic_cast<CLastFundRec*>(FindCalculatedLoadCase(textId, true));
        if (!loadCase)
            return false;
        loadCase->SumMoments(left, right, front, back, true, true);
    }
    return true;
}

// Per combination.

bool CGFundProblem::InitCombinationResult(CQvRecord* result)
{
    auto* stability = dynamic_cast<CStabilToveisRec*>(result);
    return stability && stability->ResetResult();
}

bool CGFundProblem::AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result)
{
    auto* stability = dynamic_cast<CStabilToveisRec*>(result);
    auto* footingCase = dynamic_cast<CLastFundRec*>(loadCase);
    if (!footingCase || !stability)
        return false;
    const FootingLoadSums s = footingCase->GetFootingSums();
    // About the edge x = B the load tips the footing the other way: those
    // sums change sign, as the one-way models' do. In the second direction
    // the moments about the x axis turn the other way round: a weight
    // inside the footing gives a positive moment about the edge z = 0 and
    // a negative one about the edge z = L. The sums about z = 0 keep that
    // sign (the eccentricity reads them so: (T2 + T1) / S5 + B / 2000), its
    // overturning sum being the negative one; about z = L the overturning
    // sum is the positive one, as about the edges of the first direction.
    const StabilityLoad x = {s.positiveA, s.negativeA, -s.negativeB, -s.positiveB, -s.vertical, s.horizontal};
    const StabilitySecondLoad z = {s.negativeC, s.positiveC, s.positiveD, s.negativeD, s.horizontalZ};
    stability->AddLoad(x, z, factor);
    return true;
}

bool CGFundProblem::EvaluateCombination(CQvRecord* result, CKombGeoRec* combination)
{
    auto* stability = dynamic_cast<CStabilToveisRec*>(result);
    CGJordUnderRec* soil = GetFoundationSoil();
    if (!stability || !combination || !soil)
        return false;
    UINT message = 0;
    const bool ok = soil->CheckBearingTwoWay(m_depth, m_width, m_length, m_waterLevel, stability,
                                             combination->GetKind(), message) != 0;
    if (!message)
        return ok;
    ShowCalculationMessage(message);
    return message < 3420 ? false : ok;
}

// The ground pressure under the effective area.

void CGFundProblem::AddGroundPressure(CLastGeoRec* loadCase, int first, int second, float e, float B0, float q,
                                     float width)
{
    const float a0 = GetMember(first)->GetFloat(SB_LENGTH);
    const float a1 = GetMember(second)->GetFloat(SB_LENGTH);
    if (e > 0.0f) {
        // From the first edge over B0.
        if (B0 - a0 < -kTiny) {
            AddStripLoad(loadCase, first, GT_LOAD_TRAPEZOID, 0.0f, B0, q, width);
            return;
        }
        AddStripLoad(loadCase, first, GT_LOAD_UNIFORM, 0.0f, 0.0f, q, width);
        if (B0 - a0 > kTiny)
            AddStripLoad(loadCase, second, GT_LOAD_TRAPEZOID, 0.0f, B0 - a0, q, width);
        return;
    }
    // Back from the second edge over B0.
    if (B0 - a1 < -kTiny) {
        AddStripLoad(loadCase, second, GT_LOAD_TRAPEZOID, a1 - B0, B0, q, width);
        return;
    }
    AddStripLoad(loadCase, second, GT_LOAD_UNIFORM, 0.0f, 0.0f, q, width);
    if (B0 - a1 > kTiny)
        AddStripLoad(loadCase, first, GT_LOAD_TRAPEZOID, a0 - (B0 - a1), B0 - a1, q, width);
}

bool CGFundProblem::CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult)
{
    auto* stability = dynamic_cast<CStabilToveisRec*>(result);
    CLastGeoRec* pressure = FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true);
    if (!stability || !pressure)
        return false;
    float B0 = 0.0f, L0 = 0.0f, ex = 0.0f, ez = 0.0f, q = 0.0f;
    bool ok = true;
    if (fromResult == 0) {
        float V = 0.0f, Hx = 0.0f, Hz = 0.0f;
        UINT message = 0;
        ok = stability->ComputeEccentricity(m_width, B0, ex, V, Hx, message) &&
             stability->ComputeEccentricity(m_length, L0, ez, Hz, message);
        if (!ok)
            ShowCalculationMessage(message);
        else if (B0 > 0.0f && L0 > 0.0f)
            q = static_cast<float>(-(1000.0 * 1000.0 * V / (double(B0) * L0)));
    } else {
        B0 = stability->GetFloat(SR_WIDTH);
        L0 = stability->GetFloat(SR_WIDTH_Z);
        ex = stability->GetFloat(SR_ECCENTRICITY);
        ez = stability->GetFloat(SR_ECCENTRICITY_Z);
        q = stability->GetFloat(SR_PRESSURE);
    }
    pressure->RemoveLoads();
    if (!ok)
        return false;
    // A resultant outside the footing leaves no effective area to load.
    if (!(B0 > 0.0f) || !(L0 > 0.0f)) {
        ShowCalculationMessage(IDS_GT_OVERTURNING_MOMENT);
        return false;
    }
    // q acts upwards on the strips, across the other effective dimension.
    AddGroundPressure(pressure, FD_MEMBER_LEFT, FD_MEMBER_RIGHT, ex, B0, q, L0);
    AddGroundPressure(pressure, FD_MEMBER_FRONT, FD_MEMBER_BACK, ez, L0, q, B0);
    return true;
}
