/*
 * Holds the retaining wall's input and turns it into a plane bar model with sections for the
 * concrete design. The length and slope fields are read through one WallGeometry copy, which feeds
 * the validity test, the node positions and the placing of sections. The soils live in child
 * lists, and the kind of the foundation soil decides which default combination CheckInput makes.
 * The build sets nodes first, then members, then sections, since members take their length from
 * the nodes and sections are inserted into members. It does not test the geometry itself, so
 * CheckInput should have passed before.
 */
#include "programs/qvsoil/model/CGStotteProblem.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "statics/model/CTGeomQvRec.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

// With VERSIONABLE_SCHEMA, MFC lets the reading code handle objects stored under another schema
// number; without it such an object raises an archive exception.
IMPLEMENT_SERIAL(CGStotteProblem, CGeotekModelProblem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGStotteProblem)

namespace {

// GetMemberName adds the WallMember value, so the three texts must stay consecutive in that order:
// the stem is 3148 + 2 = 3150.
constexpr UINT IDS_GT_WALL_MEMBER_BASE = 3148; // + member: "Venstre Såle", "Høyre Såle", "Mur"
constexpr UINT IDS_GS_SECTION_STEM = 1407;     // "Mur"
constexpr UINT IDS_GS_SECTION_BASE = 1408;     // "Såle"

// A lower limit of the field itself and both user limits, but no upper limit of the field; the
// backfill slope adds that one separately.
constexpr WORD kLimited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER |
                          QV_FIELD_HAS_USER_UPPER;

QvFieldOptions<float> Length(float initial, float lower, float upper)
{
    return {.flags = kLimited, .format = "%.0f", .initial = initial, .lower = lower, .userLower = lower,
            .userUpper = upper};
}

} // namespace

void CGStotteProblem::DefineFields(CQvDataExchange& dx)
{
    CGeotekModelProblem::DefineFields(dx);
    DefineFloatField(dx, m_height, GS_HEIGHT, Length(2000.0f, 0.0f, 10000.0f));
    DefineFloatField(dx, m_frontTerrain, GS_FRONT_TERRAIN, Length(500.0f, 0.0f, 10000.0f));
    // The level may lie below the underside of the base and is then negative, so the field has
    // user limits only.
    DefineFloatField(dx, m_waterLevel, GS_WATER_LEVEL,
                     {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER,
                      .format = "%.0f", .initial = 0.0f, .userLower = -10000.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_baseWidth, GS_BASE_WIDTH, Length(1000.0f, 60.0f, 10000.0f));
    DefineFloatField(dx, m_toeLength, GS_TOE_LENGTH, Length(300.0f, 0.0f, 10000.0f));
    DefineFloatField(dx, m_stemFoot, GS_STEM_FOOT, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_stemTop, GS_STEM_TOP, Length(300.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_baseThickness, GS_BASE_THICKNESS, Length(500.0f, 60.0f, 1000.0f));
    DefineFloatField(dx, m_backfillSlope, GS_BACKFILL_SLOPE,
                     {.flags = kLimited | QV_FIELD_HAS_UPPER, .format = "%.2f", .initial = 0.0f, .lower = 0.0f,
                      .upper = 2.0f, .userLower = 0.0f, .userUpper = 2.0f});
}

WallGeometry CGStotteProblem::GetGeometry() const
{
    // The order must follow the members of WallGeometry: they are all floats, so a swapped pair
    // would compile and give a wrong wall.
    return {m_height,    m_frontTerrain, m_waterLevel,    m_baseWidth,    m_toeLength,
            m_stemFoot,  m_stemTop,      m_baseThickness, m_backfillSlope};
}

bool CGStotteProblem::IsGeometryValid() const
{
    const WallGeometry g = GetGeometry();
    // A toe or heel of length 0 passes, and so does a base as thick as the wall is high. The
    // default wall has a heel of 1000 - 300 - 300 = 400.
    return g.b >= 0.0f && g.Heel() >= 0.0f && g.t <= g.H;
}

CGJordBakRec* CGStotteProblem::GetBackfill() const
{
    // The cast is needed because GetChildList is not const. Only the first record counts, and an
    // absent list or a record of another class gives null, which callers must test.
    const CQvRecordList* soils = *const_cast<CGStotteProblem*>(this)->GetChildList(GT_LIST_BACKFILL);
    return soils ? dynamic_cast<CGJordBakRec*>(soils->GetAt(0)) : nullptr;
}

CGJordUnderRec* CGStotteProblem::GetFoundationSoil() const
{
    const CQvRecordList* soils = *const_cast<CGStotteProblem*>(this)->GetChildList(GT_LIST_FOUNDATION_SOIL);
    return soils ? dynamic_cast<CGJordUnderRec*>(soils->GetAt(0)) : nullptr;
}

bool CGStotteProblem::SkipsBearingCapacity() const
{
    const CGJordUnderRec* soil = GetFoundationSoil();
    // A wall without a foundation soil answers false and is treated like one on sand or clay.
    return soil && soil->GetKind() == GJ_ROCK;
}

CString CGStotteProblem::GetMemberName(int index) const
{
    if (index < GS_MEMBER_TOE || index > GS_MEMBER_STEM)
        return CString();
    return LoadStringText(IDS_GT_WALL_MEMBER_BASE + static_cast<UINT>(index));
}

std::vector<int> CGStotteProblem::GetOwnListTypes() const
{
    return {GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP, GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT, GT_LIST_BACKFILL,
            GT_LIST_FOUNDATION_SOIL};
}

CQvRecord* CGStotteProblem::CreateModelChild(int typeId, int kind)
{
    switch (typeId) {
    case ST_LIST_LOAD_CASES:
        return new CLastStotteRec;
    case GT_LIST_CALCULATED_CASES:
        return new CBerLastStotteRec;
    case GT_LIST_BASE_BOTTOM:
    case GT_LIST_BASE_TOP:
    case GT_LIST_STEM_BACK:
    case GT_LIST_STEM_FRONT:
        return new CLArmSGeoRec;
    case GT_LIST_BACKFILL:
        return CreateBackfill(kind);
    case GT_LIST_FOUNDATION_SOIL:
        // The wall allows rock, so kind 2 makes a rock record here instead of sand.
        return CreateFoundationSoil(kind, true);
    default:
        return CGeotekModelProblem::CreateModelChild(typeId, kind);
    }
}

// The bar model: four nodes and three members.

bool CGStotteProblem::BuildStaticsModel()
{
    // Made from the same bytes, the model would be the one it is.
    if (KeepBarModelForRun())
        return true;
    // The old model is given up before the build and the new one marked only after it succeeds, so
    // a build that stops halfway is never marked as new.
    ForgetBarModel();
    if (!MakeBarModel())
        return false;
    MarkBarModelNew();
    return true;
}

bool CGStotteProblem::MakeBarModel()
{
    // Must be a named local: it then lasts until the function returns on any path, while an
    // unnamed temporary would end with this statement.
    const CalculatedCasesHeld held(*this);
    if (!CGeotekProblem::BuildStaticsModel() || !ResetNodes(4) || !ResetMembers(3))
        return false;
    const WallGeometry g = GetGeometry();
    const float axis = g.b + g.c / 2.0f;
    struct Node {
        float x, y;
        int support;
    };
    // The order is that of WallNode, which the member ends below use as indices. The default wall
    // has its axis at 300 + 300 / 2 = 450.
    const Node nodes[] = {{axis, 0.0f, 6}, {0.0f, 0.0f, 0}, {g.B, 0.0f, 0}, {axis, g.H, 0}};
    for (int i = 0; i < 4; ++i) {
        CQvRecord* node = GetNode(i);
        if (!node)
            return false;
        node->PutFloat(nodes[i].x, KN_X);
        node->PutFloat(nodes[i].y, KN_X + 1);
        node->PutFloat(0.0f, KN_X + 2);
        node->PutInt(nodes[i].support, KG_SUPPORT);
    }
    // The support of the stem at the base: half the stem thickness and the
    // base thickness.
    GetNode(GS_NODE_AXIS)->PutFloat(g.c / 2.0f, KG_EXTENT_X);
    GetNode(GS_NODE_AXIS)->PutFloat(g.t, KG_EXTENT_Y);
    // The direction matters, as sections are placed by their distance from the start node: the toe
    // runs from its free end, the heel from the axis and the stem from the underside of the base.
    const int ends[3][2] = {{GS_NODE_TOE, GS_NODE_AXIS}, {GS_NODE_AXIS, GS_NODE_HEEL}, {GS_NODE_AXIS, GS_NODE_TOP}};
    for (int i = 0; i < 3; ++i) {
        CStavQvElem* member = GetMember(i);
        if (!member)
            return false;
        member->PutRecordPtr(GetMaterial(), SB_MATERIAL);
        member->PutRecordPtr(GetNode(ends[i][0]), SB_START_NODE);
        member->PutRecordPtr(GetNode(ends[i][1]), SB_END_NODE);
        member->ComputeLengthFromNodes();
    }
    return PlaceBaseSections(g) && PlaceStemSections(g);
}

// The base's section at both faces of the stem, where the face lies
// inside the covers of the base.
bool CGStotteProblem::PlaceBaseSections(const WallGeometry& g)
{
    // One record serves both faces, as the base has the same thickness at each.
    CQvRecord* base = AppendSectionGeometry(0, IDS_GS_SECTION_BASE);
    if (!base)
        return false;
    base->PutFloat(g.b, DG_LEVEL);
    SetSlabThickness(base, g.t);
    auto* shape = dynamic_cast<CTGeomQvRec*>(base);
    const float cover = std::max(GetCoverForListType(GT_LIST_BASE_BOTTOM), GetCoverForListType(GT_LIST_BASE_TOP));
    if (g.b > cover)
        GetMember(GS_MEMBER_TOE)->InsertSectionAt(g.b, shape);
    // The same as asking for a heel longer than the cover; the position c / 2 from the axis is the
    // back face of the stem.
    if (g.B - (g.b + g.c / 2.0f) - cover > g.c / 2.0f)
        GetMember(GS_MEMBER_HEEL)->InsertSectionAt(g.c / 2.0f, shape);
    return true;
}

// The stem's sections: up to four, evenly from the top of the base, each
// with the stem's thickness at its height; a stem of one thickness shares
// one section record at all its positions.
bool CGStotteProblem::PlaceStemSections(const WallGeometry& g)
{
    const float cover = std::max(GetCoverForListType(GT_LIST_STEM_BACK), GetCoverForListType(GT_LIST_STEM_FRONT));
    // Makes n + 1 positions, with none at the wall top. H = 2000, t = 500 and c = 300 give n = 1
    // and dy = 750, so sections at 500 and 1250; H = 5000 gives 4, held to 3, and four sections
    // 1125 apart. The floor of 1000 also keeps the divisor from being 0.
    const int n = std::min(3, static_cast<int>((g.H - g.t) / std::max(1000.0f, g.c)));
    const float dy = (g.H - g.t) / static_cast<float>(n + 1);
    const float dt = (g.c - g.ct) / static_cast<float>(n + 1);
    CQvRecord* current = nullptr;
    for (int i = 0; i <= n; ++i) {
        const float y = g.t + static_cast<float>(i) * dy;
        if (!(y > cover && g.H - cover > y))
            continue;
        // A position below the covers makes no record: the first one
        // placed makes it.
        if (!current || dt > 1.0f) {
            // Beyond 1 mm of change per step each position gets its own record: c = 400, ct = 300
            // and n = 1 give dt = 50 and thicknesses of 400 and 350. Otherwise the first record
            // placed is inserted again.
            current = AppendSectionGeometry(0, IDS_GS_SECTION_STEM);
            if (!current)
                return false;
            current->PutFloat(y, DG_LEVEL);
            SetSlabThickness(current, g.c - static_cast<float>(i) * dt);
        }
        GetMember(GS_MEMBER_STEM)->InsertSectionAt(y, dynamic_cast<CTGeomQvRec*>(current));
    }
    return true;
}

int CGStotteProblem::GetCalcState() const
{
    return IsGeometryValid() ? 1 : 0;
}

bool CGStotteProblem::CheckInput()
{
    if (!IsGeometryValid()) {
        ShowError(IDS_GT_WALL_OUTSIDE_BASE);
        return false;
    }
    // The outcome is kept and not returned at once, so the default combinations are made even when
    // the load input fails.
    const bool ok = CheckLoadInput(true);
    // A wall without combinations gets one of the soil and one of the
    // concrete, each with every load case of the user.
    if (m_combinations && m_combinations->GetCount() == 0) {
        // Rock has no bearing check, so its soil combination is of the stability kind. A
        // combination that cannot be added is passed over without changing the result.
        for (const int kind : {SkipsBearingCapacity() ? GT_COMBINATION_STABILITY : GT_COMBINATION_BEARING,
                               GT_COMBINATION_CAPACITY}) {
            const POSITION pos = m_combinations->AddTail(nullptr);
            if (auto* combination = pos ? dynamic_cast<CKombGeoRec*>(m_combinations->GetRecordAt(pos)) : nullptr)
                combination->MakeForEveryLoadCase(kind, m_loadCases);
        }
    }
    return ok;
}

CQvChangeView* CGStotteProblem::GetChangeView(int index, bool lookupOnly)
{
    // Asks the base class, without creating, whether the view exists already. This must come
    // before the creating call below, so that the view is set up only once and the clipboard
    // format is not added again on each request.
    const bool made = !lookupOnly && index == 0 && !CGeotekModelProblem::GetChangeView(index, true);
    CQvChangeView* view = CGeotekModelProblem::GetChangeView(index, lookupOnly);
    if (!view || !made)
        return view;
    view->SetViewClass(QvViewClass("CGStotteProblemView"), view->GetFlags());
    view->AddClipboardFormat(QvClipboardFormat(GT_CLIP_GEOMETRY_WALL));
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    return view;
}
