/*
 * Turns the geometry of the footing into a small bar model, loads it and judges it for a load
 * combination. CheckInput refuses a wall off the footing before BuildStaticsModel makes nodes and
 * members from GetGeometry. The loads are attached to those members, so the model must stand
 * before GenerateLoadCases and CalculateLoads run. For a combination, InitCombinationResult clears
 * a stability record, AddLoadToResult sums factored loads into it, and EvaluateCombination and
 * CalculateGroundPressure read it. The remaining methods serve input, clipboard and printing from
 * the same fields.
 */
#include "programs/qvsoil/model/CGStripeProblem.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGStotteProblemInfo.h"
#include "programs/qvsoil/model/SoilPrint.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGStripeProblem, CGeotekModelProblem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGStripeProblem)

namespace {

constexpr UINT IDS_SF_MEMBER_BASE = 3151; // + member: "Venstre såle", "Høyre Såle", "Vegg"
constexpr UINT IDS_SF_SECTION_WALL = 1409; // "Vegg"
constexpr UINT IDS_SF_SECTION_X = 1415;    // "X"
constexpr UINT IDS_SF_GEOMETRY_TITLE = 1143; // "Geometri for stripefundament"
constexpr UINT IDS_SF_SOIL_HEADING = 1602; // "JORDPARAMETRE FOR FUNDAMENT"
constexpr UINT IDS_SF_WALL_OUTSIDE = 3407; // "Muren ligger utenfor sålen"
// Used on differences of lengths in mm; it is so small that in practice only equal lengths count
// as equal.
constexpr float kTiny = 1e-19f;

// Length() fills every limit named here. There is no flag for a hard upper limit, so the upper
// value is given as a user limit only.
constexpr WORD kLimited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER |
                          QV_FIELD_HAS_USER_UPPER;

QvFieldOptions<float> Length(float initial, float lower, float upper)
{
    return {.flags = kLimited, .format = "%.0f", .initial = initial, .lower = lower, .userLower = lower,
            .userUpper = upper};
}

} // namespace

void CGStripeProblem::DefineFields(CQvDataExchange& dx)
{
    // The base class defines its field first; the seven below follow it in the order of their ids.
    // The initial values repeat the member initialisers in the class, so change both together.
    CGeotekModelProblem::DefineFields(dx);
    DefineFloatField(dx, m_width, SF_WIDTH, Length(1000.0f, 60.0f, 10000.0f));
    DefineFloatField(dx, m_wallPosition, SF_WALL_POSITION, Length(500.0f, 30.0f, 10000.0f));
    DefineIntField(dx, m_stripKind, SF_KIND, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 2});
    DefineFloatField(dx, m_wallThickness, SF_WALL_THICKNESS, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_depth, SF_DEPTH, Length(1000.0f, 0.0f, 10000.0f));
    // The level has user limits but no hard lower limit, since it may be negative: -300 puts the
    // groundwater 300 mm below the underside.
    DefineFloatField(dx, m_waterLevel, SF_WATER_LEVEL,
                     {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER,
                      .format = "%.0f", .initial = 0.0f, .userLower = -10000.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_thickness, SF_THICKNESS, Length(500.0f, 60.0f, 1000.0f));
}

StripGeometry CGStripeProblem::GetGeometry() const
{
    return {m_width, m_wallPosition, m_wallThickness, m_depth, m_waterLevel, m_thickness};
}

bool CGStripeProblem::IsGeometryValid() const
{
    const StripGeometry g = GetGeometry();
    // The overhangs left and right of the wall. The default footing gives 500 - 150 = 350 and 1000
    // - 500 - 150 = 350. Zero passes, so the wall may stand flush with an edge. Depth and
    // thickness are not compared here.
    return g.LeftFace() >= 0.0f && g.B - g.bx - g.b / 2.0f >= 0.0f;
}

int CGStripeProblem::GetCalcState() const
{
    // Depends on the geometry alone; loads and soil do not change the state.
    return IsGeometryValid() ? 1 : 0;
}

CGJordUnderRec* CGStripeProblem::GetFoundationSoil() const
{
    // GetChildList is not const, hence the cast, and it yields the address of a list pointer that
    // may be null. Only the first record counts, and a record of another type gives null, so
    // callers must test the result.
    const CQvRecordList* soils = *const_cast<CGStripeProblem*>(this)->GetChildList(GT_LIST_FOUNDATION_SOIL);
    return soils ? dynamic_cast<CGJordUnderRec*>(soils->GetAt(0)) : nullptr;
}

CString CGStripeProblem::GetMemberName(int index) const
{
    // Keeps the string id within 3151 to 3153; any other index gives an empty name.
    if (index < SF_MEMBER_LEFT || index > SF_MEMBER_WALL)
        return CString();
    return LoadStringText(IDS_SF_MEMBER_BASE + static_cast<UINT>(index));
}

bool CGStripeProblem::HasGivenReinforcement() const
{
    // Bars in the top list alone do not count as given reinforcement.
    const CQvRecordList* bars = *const_cast<CGStripeProblem*>(this)->GetChildList(GT_LIST_BOTTOM_X);
    return bars && bars->GetCount() > 0;
}

CQvChangeView* CGStripeProblem::GetChangeView(int index, bool lookupOnly)
{
    // Looks for the view before the next line can create it. Only a view made by this call is set
    // up below; without this test, a repeated call would add the clipboard format to the same view
    // again.
    const bool made = !lookupOnly && index == 0 && !CGeotekModelProblem::GetChangeView(index, true);
    CQvChangeView* view = CGeotekModelProblem::GetChangeView(index, lookupOnly);
    if (!view || !made)
        return view;
    view->SetViewClass(QvViewClass("CGStripeProblemView"), view->GetFlags());
    view->AddClipboardFormat(QvClipboardFormat(GT_CLIP_GEOMETRY_STRIP));
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    return view;
}

COleDataSource* CGStripeProblem::CopyToClipboard()
{
    // Copying and pasting use the same layout class and the same clipboard format, so a copied row
    // fits when it is read back. Change both methods together.
    CGStripeProblemInfo layout;
    layout.SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GT_CLIP_GEOMETRY_STRIP, {&layout});
}

void CGStripeProblem::PasteFromClipboard(COleDataObject* data)
{
    CQvDataSource* root = GetRootRecord();
    // Without data or a root record the paste ends here and the fields keep their values.
    if (!data || !root)
        return;
    CGStripeProblemInfo layout;
    layout.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_GEOMETRY_STRIP, {&layout});
}

bool CGStripeProblem::PrintGeometryTable(CVrkPrintFile& file)
{
    CGStripeProblemInfo layout;
    layout.SetMainSource(GetRootRecord());
    return PrintSoilGroup(file, layout,
                          {{0, 1200, 1202, 1203},
                           {1, 1212, 1210, 1211},
                           {3, 1228, 1226, 1227},
                           {4, 1244, 1246, 1247},
                           {6, 1248, 1250, 1251},
                           {5, 1252, 1254, 1255}},
                          IDS_SF_GEOMETRY_TITLE);
}

bool CGStripeProblem::PrintSoil(CVrkPrintFile& file)
{
    // Asked for before the heading is written, so that the heading is not parted from the lines
    // after it.
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_SF_SOIL_HEADING, 0);
    file.NewLines(1);
    CGJordUnderRec* soil = GetFoundationSoil();
    // The heading is already on the file at this point: without a soil record it stands alone and
    // the method returns false.
    return soil && soil->Print(file, true);
}

// Lists and records.

std::vector<int> CGStripeProblem::GetOwnListTypes() const
{
    // GetFoundationSoil and GetPartBars look in these lists, so a list removed here leaves them
    // with nothing to find.
    return {GT_LIST_BOTTOM_X, GT_LIST_TOP_X, GT_LIST_FOUNDATION_SOIL};
}

CQvRecord* CGStripeProblem::CreateModelChild(int typeId, int kind)
{
    // Both load case lists get the strip's own record types; CalculateLoads picks its input cases
    // by the type CLastStripeRec and would pass over another type. The foundation soil is not
    // named here, so its record comes from the base class.
    switch (typeId) {
    case ST_LIST_LOAD_CASES:
        return new CLastStripeRec;
    case GT_LIST_CALCULATED_CASES:
        return new CBerLastStripeRec;
    case GT_LIST_BOTTOM_X:
    case GT_LIST_TOP_X:
        return new CLArmSGeoRec;
    default:
        return CGeotekModelProblem::CreateModelChild(typeId, kind);
    }
}

// The input check.

bool CGStripeProblem::CheckInput()
{
    // Tested first, because the overhangs become section positions and load lengths later, and a
    // wall beyond the edge would make one of them negative.
    if (!IsGeometryValid()) {
        ShowError(IDS_SF_WALL_OUTSIDE);
        return false;
    }
    return CheckLoadInput(false);
}

// The bar model: four nodes and three members.

bool CGStripeProblem::BuildStaticsModel()
{
    // A named object, so that it lives until the method returns, by whichever exit.
    const CalculatedCasesHeld held(*this);
    // A footing at the ground (D = 0) has no wall stub below the ground:
    // the wall's loads act on the footing at the wall axis.
    const StripGeometry g = GetGeometry();
    // The count decides whether SF_MEMBER_WALL exists, and CalculateLoads reads it back from the
    // member list. Four nodes are made in both cases; at D = 0 the ground node coincides with the
    // axis node and no member uses it.
    const int memberCount = g.D > 0.0f ? 3 : 2;
    if (!CGeotekProblem::BuildStaticsModel() || !ResetNodes(4) || !ResetMembers(memberCount))
        return false;
    struct Node {
        float x, y;
        int support;
    };
    // In the order of StripNode, with the underside as y = 0. The default footing gives the axis
    // (500, 0), the edges (0, 0) and (1000, 0) and the ground (500, 1000). Only the axis node gets
    // a support.
    const Node nodes[] = {{g.bx, 0.0f, 6}, {0.0f, 0.0f, 0}, {g.B, 0.0f, 0}, {g.bx, g.D, 0}};
    for (int i = 0; i < 4; ++i) {
        CQvRecord* node = GetNode(i);
        if (!node)
            return false;
        node->PutFloat(nodes[i].x, KN_X);
        node->PutFloat(nodes[i].y, KN_X + 1);
        node->PutFloat(0.0f, KN_X + 2);
        node->PutInt(nodes[i].support, KG_SUPPORT);
    }
    // The support of the wall on the footing: half the wall thickness and
    // the footing thickness.
    GetNode(SF_NODE_AXIS)->PutFloat(g.b / 2.0f, KG_EXTENT_X);
    GetNode(SF_NODE_AXIS)->PutFloat(g.t, KG_EXTENT_Y);
    // The direction matters to the loads and sections: distances on the left side count from the
    // edge x = 0, on the right side from the wall axis, and on the wall upwards from the
    // underside.
    const int ends[3][2] = {{SF_NODE_LEFT, SF_NODE_AXIS}, {SF_NODE_AXIS, SF_NODE_RIGHT}, {SF_NODE_AXIS, SF_NODE_GROUND}};
    for (int i = 0; i < memberCount; ++i) {
        CStavQvElem* member = GetMember(i);
        if (!member)
            return false;
        member->PutRecordPtr(GetMaterial(), SB_MATERIAL);
        member->PutRecordPtr(GetNode(ends[i][0]), SB_START_NODE);
        member->PutRecordPtr(GetNode(ends[i][1]), SB_END_NODE);
        // Needs both end nodes, so it comes after they are set. The default lengths are 500, 500
        // and 1000.
        member->ComputeLengthFromNodes();
    }
    // The footing's section at both wall faces inside the covers; the
    // wall's own only for its minimum reinforcement.
    CQvRecord* x = AppendSectionGeometry(0, IDS_SF_SECTION_X);
    if (!x)
        return false;
    SetSlabThickness(x, g.t);
    auto* shape = dynamic_cast<CTGeomQvRec*>(x);
    // The larger of the two covers decides for both sides. A side whose overhang does not exceed
    // it gets no design section.
    const float cover = std::max(GetCoverForListType(GT_LIST_BOTTOM_X), GetCoverForListType(GT_LIST_TOP_X));
    // With a cover of 50, the default left face at 350 passes and the section goes 350 from the
    // edge.
    if (g.LeftFace() > cover)
        GetMember(SF_MEMBER_LEFT)->InsertSectionAt(g.LeftFace(), shape);
    // The same test for the right overhang, measured from the axis: 150 is less than 1000 - 500 -
    // 50 = 450, so the section goes at 150.
    if (!(g.b / 2.0f >= g.B - g.bx - cover))
        GetMember(SF_MEMBER_RIGHT)->InsertSectionAt(g.b / 2.0f, shape);
    // Made even when there is no wall member, and not inserted on any member.
    CQvRecord* wall = AppendSectionGeometry(0, IDS_SF_SECTION_WALL);
    if (!wall)
        return false;
    SetSlabThickness(wall, g.b);
    return true;
}

// The calculated load cases.

bool CGStripeProblem::GenerateLoadCases()
{
    // Both cases are looked up before either is filled, so a missing one leaves the loads of the
    // other untouched.
    CLastGeoRec* selfWeight = FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    CLastGeoRec* soil = FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, false);
    if (!selfWeight || !soil)
        return false;
    return FillSelfWeightLoadCase(selfWeight) && FillSoilWeightLoadCase(soil);
}

bool CGStripeProblem::FillSelfWeightLoadCase(CLastGeoRec* loadCase)
{
    if (!loadCase)
        return false;
    // Emptied first, so that a repeated calculation does not add the weight twice.
    loadCase->RemoveLoads();
    const StripGeometry g = GetGeometry();
    // Weight per mm of thickness. A density of 2500 gives 0.025, thus 7.5 for a wall of 300 and
    // 12.5 for a footing of 500.
    const float gc = 1e-5f * GetReinforcedConcreteDensity();
    // The wall from the top of the footing up to the ground; a footing
    // whose top stands at or above the ground carries none.
    if (g.D > g.t) {
        // Negative values act downwards. The load starts at t and has the length D - t, since the
        // lowest t of the stub lies inside the footing, whose weight is added below. With D = 1000
        // and t = 500 it covers 500 to 1000.
        const float q = -(g.b * gc);
        loadCase->AddLoad(GT_LOAD_TRAPEZOID, GetMember(SF_MEMBER_WALL), GT_DIRECTION_Y, GT_AXES_GLOBAL, g.t,
                          g.D - g.t, q, q);
    }
    for (const int member : {SF_MEMBER_LEFT, SF_MEMBER_RIGHT})
        loadCase->AddLoad(GT_LOAD_UNIFORM, GetMember(member), GT_DIRECTION_Y, GT_AXES_GLOBAL, 0.0f, 0.0f,
                          -(gc * g.t), 0.0f);
    return true;
}

bool CGStripeProblem::FillSoilWeightLoadCase(CLastGeoRec* loadCase)
{
    if (!loadCase)
        return false;
    loadCase->RemoveLoads();
    const StripGeometry g = GetGeometry();
    const CGJordUnderRec* soil = GetFoundationSoil();
    if (g.D > g.t) {
        // Without a soil record the weight is 0 and the loads are still added, so this case does
        // not fail for lack of soil.
        const float gs = soil ? soil->GetFloat(2) : 0.0f;
        // D - t is turned from mm to m: a weight of 18 over 500 mm gives -9.
        const float h = -(gs * (g.D - g.t) / 1000.0f);
        loadCase->AddLoad(GT_LOAD_TRAPEZOID, GetMember(SF_MEMBER_LEFT), GT_DIRECTION_Y, GT_AXES_GLOBAL, 0.0f,
                          g.LeftFace(), h, h);
        // Starts at the wall face, b/2 from the axis, and runs to the edge. The width under the
        // wall carries no soil.
        loadCase->AddLoad(GT_LOAD_TRAPEZOID, GetMember(SF_MEMBER_RIGHT), GT_DIRECTION_Y, GT_AXES_GLOBAL, g.b / 2.0f,
                          g.B - g.bx - g.b / 2.0f, h, h);
    }
    // Independent of the soil cover above. The uplift is positive, against the weights, and acts
    // under the whole width: Dw = 200 gives 2.
    if (g.Dw > 0.0f && soil && soil->GetKind() == 0) {
        for (const int member : {SF_MEMBER_LEFT, SF_MEMBER_RIGHT})
            loadCase->AddLoad(GT_LOAD_UNIFORM, GetMember(member), GT_DIRECTION_Y, GT_AXES_GLOBAL, 0.0f, 0.0f,
                              g.Dw * 0.01f, 0.0f);
    }
    return true;
}

bool CGStripeProblem::CalculateLoads()
{
    // The wall's loads at the stub's top, or without a stub at the end of
    // the left side, the wall axis.
    CStavQvElem* wall = m_members && m_members->GetCount() > SF_MEMBER_WALL ? GetMember(SF_MEMBER_WALL) : nullptr;
    CStavQvElem* carrier = wall ? wall : GetMember(SF_MEMBER_LEFT);
    // Either way this is the far end of the carrier: D on the wall, or bx on the left side.
    const float position = wall ? m_depth : (carrier ? carrier->GetLength() : 0.0f);
    CKnuteQvElem* left = GetNode(SF_NODE_LEFT);
    CKnuteQvElem* right = GetNode(SF_NODE_RIGHT);
    if (!carrier || !left || !right)
        return false;
    for (CLastStripeRec* loadCase : RecordsOf<CLastStripeRec>(m_loadCases))
        loadCase->CreateLoads(carrier, left, right, position);
    // These cases get their loads from GenerateLoadCases, which must have run; here they are
    // summed about the two edge nodes.
    for (const int textId : {GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT}) {
        CLastGeoRec* loadCase = FindCalculatedLoadCase(textId, true);
        if (!loadCase || !loadCase->SumMoments(left, right, true, true))
            return false;
    }
    return true;
}

// Per combination.

bool CGStripeProblem::InitCombinationResult(CQvRecord* result)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    // Clears what an earlier combination left; AddLoadToResult adds onto it.
    return stability && stability->ResetResult();
}

bool CGStripeProblem::AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    if (!loadCase || !stability)
        return false;
    stability->AddLoad(OneWaySums(*loadCase), factor);
    return true;
}

bool CGStripeProblem::EvaluateCombination(CQvRecord* result, CKombGeoRec* combination)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    CGJordUnderRec* soil = GetFoundationSoil();
    if (!stability || !combination || !soil)
        return false;
    UINT message = 0;
    double ratio = 0.0; // a strip has no earth pressure to correct
    const bool ok =
        soil->CheckBearingOneWay(m_depth, m_width, m_waterLevel, stability, combination->GetKind(), message, ratio) !=
        0;
    // A message of 0 means there is nothing to show, and the check's own answer stands.
    if (!message)
        return ok;
    ShowCalculationMessage(message);
    // A message below 3420 fails the combination whatever the check returned; from 3420 upwards it
    // is shown, but the answer is kept.
    return message < 3420 ? false : ok;
}

// The ground pressure under the effective width.

bool CGStripeProblem::CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    CLastGeoRec* pressure = combination ? FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true) : nullptr;
    CStavQvElem* left = GetMember(SF_MEMBER_LEFT);
    CStavQvElem* right = GetMember(SF_MEMBER_RIGHT);
    if (!stability || !pressure || !left || !right)
        return false;
    float B0 = 0.0f, e = 0.0f, q = 0.0f;
    bool ok = true;
    // With 0 the width, eccentricity and pressure are worked out from the summed loads, V being
    // spread over B0 in metres: 200 on 800 mm gives a size of 250. Otherwise the values already
    // stored in the result are used.
    if (fromResult == 0) {
        float V = 0.0f, H = 0.0f;
        UINT message = 0;
        ok = stability->ComputeEccentricity(m_width, B0, e, V, H, message);
        if (!ok)
            ShowCalculationMessage(message);
        else if (B0 > 0.0f)
            q = -(1000.0f * V / B0);
    } else {
        B0 = stability->GetFloat(SR_WIDTH);
        e = stability->GetFloat(SR_ECCENTRICITY);
        q = stability->GetFloat(SR_PRESSURE);
    }
    // Done before the tests below, so a failure leaves the case empty and not with the pressure of
    // an earlier run.
    pressure->RemoveLoads();
    if (!ok)
        return false;
    // A resultant outside the footing leaves no width to carry it.
    if (!(B0 > 0.0f)) {
        ShowCalculationMessage(IDS_GT_OVERTURNING_MOMENT);
        return false;
    }
    const float a0 = left->GetFloat(SB_LENGTH);
    const float a1 = right->GetFloat(SB_LENGTH);
    const auto add = [&](CStavQvElem* member, int kind, float x1, float x2) {
        pressure->AddLoad(kind, member, GT_DIRECTION_Y, GT_AXES_GLOBAL, x1, x2, q, q);
    };
    // The sign chooses the edge B0 is measured from; zero goes to the second branch.
    if (e > 0.0f) {
        // From the edge x = 0 over B0.
        if (B0 - a0 < -kTiny) {
            add(left, GT_LOAD_TRAPEZOID, 0.0f, B0);
            return true;
        }
        // B0 reaches the axis or beyond: the left side is loaded in full and the right side takes
        // the rest. With sides of 500, a B0 of 800 leaves 300 from the axis.
        add(left, GT_LOAD_UNIFORM, 0.0f, 0.0f);
        if (B0 - a0 > kTiny)
            add(right, GT_LOAD_TRAPEZOID, 0.0f, B0 - a0);
        return true;
    }
    // Back from the edge x = B over B0.
    if (B0 - a1 < -kTiny) {
        // Distances count from the axis, so a B0 of 400 on a side of 500 starts at 100.
        add(right, GT_LOAD_TRAPEZOID, a1 - B0, B0);
        return true;
    }
    add(right, GT_LOAD_UNIFORM, 0.0f, 0.0f);
    // The rest ends at the axis, which is the far end of the left side: a B0 of 800 starts at 500
    // - 300 = 200 and runs 300.
    if (B0 - a1 > kTiny)
        add(left, GT_LOAD_TRAPEZOID, a0 - (B0 - a1), B0 - a1);
    return true;
}
