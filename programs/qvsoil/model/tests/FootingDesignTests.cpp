// The rectangular footing's concrete design: the bars of both directions
// (a long footing spreads them and adds a band under the column), the
// checks of strips, column and punching with their summaries, the minimum
// reinforcement, the printout and the figure.
#include "FootingModel.h"
#include "WallModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>


namespace {

// Every design section of the strips of a direction requires one group of
// the diameter and spacing in the bottom face.
void RequireBottom(CGFundProblem* footing, int first, int second, float diameter, float spacing)
{
    for (const int member : {first, second}) {
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(footing->GetMember(member)->GetStations())) {
            CQvRecordList* groups = *section->GetChildList(CM_LIST_REQUIRED_BOTTOM);
            groups->RemoveAll();
            CQvRecord* group = groups->GetRecordAt(groups->AddTail(nullptr));
            group->PutFloat(diameter, BA_DIAMETER);
            group->PutFloat(spacing, BA_SPACING);
        }
    }
}

} // namespace

TEST(FootingDesign, BeyondFiveColumnWidthsTheBarsSpreadAndABandLiesUnderTheColumn)
{
    // A 300 x 300 column: 1500 across is not long, 1501 is.
    const struct {
        int list;
        int extentField, placeField;
        float extent;
        int first, second;
        std::vector<std::vector<float>> groups; // spacing, Z1, Z2 (X1, X2 for Z)
    } cases[] = {
        {GT_LIST_BOTTOM_X, FD_LENGTH, FD_COLUMN_Z, 1500.0f, FD_MEMBER_LEFT, FD_MEMBER_RIGHT, {{200, 0, 1500}}},
        {GT_LIST_BOTTOM_X, FD_LENGTH, FD_COLUMN_Z, 1501.0f, FD_MEMBER_LEFT, FD_MEMBER_RIGHT,
         {{300, 0, 1500}, {200, 370, 1130}}},
        {GT_LIST_BOTTOM_Z, FD_WIDTH, FD_COLUMN_X, 1500.0f, FD_MEMBER_FRONT, FD_MEMBER_BACK, {{200, 0, 1500}}},
        {GT_LIST_BOTTOM_Z, FD_WIDTH, FD_COLUMN_X, 1501.0f, FD_MEMBER_FRONT, FD_MEMBER_BACK,
         {{300, 0, 1500}, {200, 370, 1130}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + " " + std::to_string(c.extent));
        FootingModel footing;
        footing.Set(c.extentField, c.extent);
        footing.Set(c.placeField, 750.0f);
        ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
        RequireBottom(footing.Footing(), c.first, c.second, 12.0f, 200.0f);
        ASSERT_TRUE(footing.Footing()->GenerateFootingBars(c.list));
        CQvRecordList* list = footing.List(c.list);
        ASSERT_EQ(list->GetCount(), static_cast<int>(c.groups.size()));
        const float cover = footing.Problem()->GetCoverForListType(c.list);
        for (int i = 0; i < list->GetCount(); ++i) {
            const CQvRecord* group = list->GetAt(i);
            EXPECT_EQ(group->GetFloat(LA_DIAMETER), 12.0f);
            EXPECT_EQ(group->GetFloat(LA_SPACING), c.groups[i][0]);
            EXPECT_EQ(group->GetFloat(LA_LATERAL_START), c.groups[i][1]);
            EXPECT_EQ(group->GetFloat(LA_LATERAL_END), c.groups[i][2]);
            EXPECT_EQ(group->GetFloat(LA_START), CLArmSGeoRec::RoundStart(cover));
            EXPECT_EQ(group->GetFloat(LA_END), CLArmSGeoRec::RoundEnd(2000.0f - cover));
            EXPECT_EQ(group->GetFloat(LA_START_FACTOR), 0.3f);
            EXPECT_EQ(group->GetFloat(LA_END_FACTOR), 0.3f);
        }
    }
}

TEST(FootingDesign, ADirectionWithoutADesignSectionGetsNoBars)
{
    // Both column faces at the footing's edges in X: no X section.
    FootingModel footing;
    footing.Set(FD_WIDTH, 300.0f);
    footing.Set(FD_COLUMN_X, 150.0f);
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    EXPECT_EQ(footing.Footing()->GetMember(FD_MEMBER_LEFT)->GetStations()->GetCount(), 0);
    EXPECT_EQ(footing.Footing()->GetMember(FD_MEMBER_RIGHT)->GetStations()->GetCount(), 0);
    footing.List(GT_LIST_BOTTOM_X)->AddTail(nullptr);
    EXPECT_TRUE(footing.Footing()->GenerateFootingBars(GT_LIST_BOTTOM_X));
    EXPECT_EQ(footing.List(GT_LIST_BOTTOM_X)->GetCount(), 0);
    RequireBottom(footing.Footing(), FD_MEMBER_FRONT, FD_MEMBER_BACK, 10.0f, 150.0f);
    EXPECT_TRUE(footing.Footing()->GenerateFootingBars(GT_LIST_BOTTOM_Z));
    EXPECT_EQ(footing.List(GT_LIST_BOTTOM_Z)->GetCount(), 1);
}

TEST(FootingDesign, TheAnswersOfTheFootingsListsAndData)
{
    FootingModel footing;
    CGFundProblem* problem = footing.Footing();
    EXPECT_FALSE(problem->HasGivenReinforcement());
    footing.List(GT_LIST_BOTTOM_X)->AddTail(nullptr);
    EXPECT_FALSE(problem->HasGivenReinforcement());
    footing.List(GT_LIST_BOTTOM_Z)->AddTail(nullptr);
    EXPECT_TRUE(problem->HasGivenReinforcement());
    EXPECT_EQ(problem->GetPunchingSectionKind(footing.List(GT_LIST_PUNCHING_1054)), 3);
    EXPECT_EQ(problem->GetPunchingSectionKind(footing.List(GT_LIST_PUNCHING_1056)), 0);
    EXPECT_EQ(problem->GetPunchingSectionKind(nullptr), 0);
    // Stirrups (field 9 = 0) or bars, per direction.
    CBMatGeotRec* material = problem->GetMaterial();
    material->GetReinforcementDataForList(GT_LIST_BOTTOM_X)->PutInt(0, 9);
    material->GetReinforcementDataForList(GT_LIST_BOTTOM_Z)->PutInt(1, 9);
    EXPECT_EQ(problem->GetReinforcementMaterialValue(0), 1.0);
    EXPECT_EQ(problem->GetReinforcementMaterialValue(1), 0.0);
}

namespace {

// The hand-calculated footing under a column load in a capacity, a crack
// and a bearing combination, calculated with its reinforcement.
struct CalculatedFooting : FootingModel {
    CalculatedFooting(bool column, bool punching)
    {
        CLastFundRec* load = AddLoadCase(400.0f, 20.0f, 10.0f);
        for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_BEARING})
            AddTerm(AddCombination(kind), load, 1.5f, 1.5f);
        CGeotekBerRec* options = run->GetOptions();
        const int fields[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
        const int values[] = {1, 1, 1, 1, column ? 1 : 0, punching ? 1 : 0};
        for (int i = 0; i < 6; ++i)
            options->PutBool(values[i], fields[i]);
        options->PutInt(0, GB_REINFORCEMENT_MODE);
        TestResponder().Reset();
        doc.SetCalcState(0);
        state = options->Calculate();
        doc.SetCalcState(state);
    }
    int state = 0;
};

std::string LastMessage()
{
    return TestResponder().Texts().empty() ? std::string() : std::string(TestResponder().Texts().back());
}

} // namespace

TEST(FootingDesign, TheCalculatedFootingGetsBarsBothWaysAndASummaryPerSection)
{
    CalculatedFooting footing(false, false);
    const int wanted = GT_STATE_REINFORCEMENT | GT_STATE_MINIMUM | GT_STATE_CAPACITY | GT_STATE_CRACKS;
    ASSERT_EQ(footing.state & wanted, wanted) << LastMessage();
    for (const int list : {GT_LIST_BOTTOM_X, GT_LIST_BOTTOM_Z}) {
        SCOPED_TRACE(list);
        ASSERT_GT(footing.List(list)->GetCount(), 0);
        EXPECT_GT(footing.List(list)->GetAt(0)->GetFloat(LA_DIAMETER), 0.0f);
        EXPECT_EQ(footing.List(list)->GetAt(0)->GetFloat(LA_LATERAL_END), 2000.0f);
    }
    // The column faces at 850 and 1150: X at 850 and 1000 + 150, then Z
    // from 0 again.
    std::vector<double> positions;
    std::vector<std::string> parts;
    for (const CQvRecord* result : RecordsOf<CQvRecord>(footing.Problem()->GetCapacityResults())) {
        positions.push_back(result->GetFloat(GKB_POSITION));
        parts.emplace_back(result->GetString(GKB_PART));
    }
    EXPECT_EQ(positions, (std::vector<double>{850, 1150, 850, 1150}));
    EXPECT_EQ(parts, (std::vector<std::string>{"X", "X", "Z", "Z"}));
    EXPECT_EQ(footing.Problem()->GetCrackResults()->GetCount(), 4);
    // No column or punching results were asked for.
    EXPECT_EQ(footing.List(GT_LIST_COLUMN_CAPACITY)->GetCount(), 0);
    EXPECT_EQ(footing.state & (GT_STATE_COLUMN | GT_STATE_PUNCHING), 0);
}

TEST(FootingDesign, TheColumnIsDesignedForItsOwnLoadAndCarriesIt)
{
    // N = 1.5 x 400 kN with the column's weight below ground, 0.09 m2 x
    // (25 - 20) kN/m3 x 0.5 m = 0.225 kN, at 1.35 in the governing choice:
    // 600.30 kN. About Z M = 1.5 x 20 = 30 kNm, about X 1.5 x 10 = 15 kNm
    // (negative about the column's axis). The additional eccentricity is
    // the 20 mm floor: Ma = 600.3 x 0.020 = 12.0 kNm. A 300 x 300 section
    // carries this with its minimum bars, 3 of 16 on each face at the
    // column data's cover of 45 mm.
    CalculatedFooting footing(true, false);
    ASSERT_EQ(footing.state & GT_STATE_COLUMN, GT_STATE_COLUMN) << LastMessage();
    for (const char* text : TestResponder().Texts()) {
        EXPECT_NE(std::string(text), "Nødvendig armering rommes ikke");
        EXPECT_NE(std::string(text), "Strekkarmering mangler");
    }
    const std::vector<CQvRecord*> results = RecordsOf<CQvRecord>(footing.List(GT_LIST_COLUMN_CAPACITY));
    ASSERT_EQ(results.size(), 2u);
    const struct {
        float position;
        float m;
        float n;
    } sections[] = {{499.0f, 30.0f, -600.304f}, {500.0f, -15.0f, -600.225f}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CQvRecord& r = *results[i];
        EXPECT_EQ(r.GetFloat(GKS_POSITION), sections[i].position);
        EXPECT_NEAR(r.GetFloat(GKS_PERMANENT_M) + r.GetFloat(GKS_VARIABLE_M), sections[i].m, 0.001f);
        EXPECT_NEAR(r.GetFloat(GKS_PERMANENT_N), sections[i].n, 0.002f);
        EXPECT_NEAR(r.GetFloat(GKS_ECCENTRICITY), 12.0f, 0.01f);
        EXPECT_GT(r.GetFloat(GKS_USE), 0.0f);
        EXPECT_LT(r.GetFloat(GKS_USE), 1.0f);
    }
    for (const int list : {GT_LIST_COLUMN_BARS, GT_LIST_COLUMN_BARS_2}) {
        SCOPED_TRACE(list);
        ASSERT_EQ(footing.List(list)->GetCount(), 1);
        const CQvRecord* bars = footing.List(list)->GetAt(0);
        EXPECT_EQ(bars->GetFloat(SA_DIAMETER), 16.0f);
        EXPECT_EQ(bars->GetInt(SA_COUNT), 3);
        EXPECT_EQ(bars->GetFloat(SA_COVER), 45.0f);
    }
}

TEST(FootingDesign, TheColumnSectionsKnowTheirSizes)
{
    // The column's geometries take their sizes with the model: a 300 x 400
    // column is 300 high about Z and 400 about X.
    FootingModel sizes;
    sizes.Set(FD_COLUMN_LENGTH, 400.0f);
    ASSERT_TRUE(sizes.Footing()->BuildStaticsModel());
    const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(sizes.Footing()->GetColumn()->GetStations());
    ASSERT_EQ(sections.size(), 2u);
    const double heights[] = {300.0, 400.0};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* geometry = dynamic_cast<CBetTGQvRec*>(sections[i]->GetRecordPtr(TV_GEOMETRY));
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->GetHeight(), heights[i]) << i;
    }
}

TEST(FootingDesign, ThePunchingIsCheckedWhenAsked)
{
    CalculatedFooting footing(false, true);
    const int wanted = GT_STATE_CAPACITY | GT_STATE_PUNCHING;
    ASSERT_EQ(footing.state & wanted, wanted) << LastMessage();
    EXPECT_EQ(footing.state & GT_STATE_COLUMN, 0);
    // The overall rows of both directions.
    for (const int kind : {0, 3})
        EXPECT_EQ(footing.Problem()->GetPunchingList(kind, 1)->GetCount(), 1) << kind;
    EXPECT_EQ(footing.List(GT_LIST_COLUMN_CAPACITY)->GetCount(), 0);
}

TEST(FootingDesign, ThePunchingLaysItsPerimetersAndReportsEveryControlSection)
{
    CalculatedFooting footing(false, true);
    ASSERT_NE(footing.state & GT_STATE_PUNCHING, 0) << LastMessage();
    // The footing is 500 thick: the perimeters lie at multiples of an
    // effective depth of that slab beyond the faces of the 300 x 300 column.
    CBPlate* plate = footing.Footing()->GetPunchingPlate();
    ASSERT_NE(plate, nullptr);
    const double d = plate->GetEffectiveDepth();
    EXPECT_GT(d, 400.0);
    EXPECT_LT(d, 500.0);
    for (const int kind : {0, 3}) {
        SCOPED_TRACE(kind);
        const std::vector<CQvRecord*> rows = RecordsOf<CQvRecord>(footing.Problem()->GetPunchingList(kind, 0));
        ASSERT_FALSE(rows.empty());
        for (const CQvRecord* row : rows) {
            const double beyond = std::fabs(row->GetFloat(PS_POSITION)) - 150.0;
            EXPECT_NEAR(beyond / d, std::round(beyond / d), 0.01) << beyond;
            EXPECT_GE(std::round(beyond / d), 1.0);
        }
    }
    const CBGjenLinjeList* governing = plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    ASSERT_NE(governing, nullptr);
    EXPECT_GT(governing->GetCount(), 0);
    // Each row knows where its side lies: as long as its effective length,
    // inside the footing (2000 x 2000, the column at its centre).
    for (const int kind : {0, 3}) {
        for (const CQvRecord* row : RecordsOf<CQvRecord>(footing.Problem()->GetPunchingList(kind, 0))) {
            const float lower = row->GetFloat(GP_SIDE_LOWER);
            const float upper = row->GetFloat(GP_SIDE_UPPER);
            EXPECT_NEAR(upper - lower, row->GetFloat(PS_SIDE_LENGTH), 0.5f);
            EXPECT_GE(lower, -1000.5f);
            EXPECT_LE(upper, 1000.5f);
        }
    }
}

namespace {

// A footing 2000 x 2000 with a 300 x 300 column at its
// centre, t 500, D 1000, on clay (su 50); a load case N 600, Hz 100 in a
// bearing combination "GB" and a capacity combination "Brudd", each with
// 1.0 and 1.0; calculated with every check and the bars computed.
struct PunchedFooting : FootingModel {
    PunchedFooting()
    {
        CQvRecord* soil = List(GT_LIST_FOUNDATION_SOIL)->GetAt(0);
        EXPECT_TRUE(SoilModel::TypeInt(soil, GJ_KIND, GJ_CLAY));
        EXPECT_TRUE(SoilModel::Type(soil, JU_SHEAR_STRENGTH, 50.0f));
        CLastFundRec* load = AddLoadCase(600.0f);
        load->PutFloat(100.0f, LF_HZ);
        for (const auto& [kind, name] : {std::pair{GT_COMBINATION_BEARING, "GB"}, {GT_COMBINATION_CAPACITY, "Brudd"}}) {
            CKombGeoRec* combination = AddCombination(kind);
            combination->PutString(name, KB_NAME);
            AddTerm(combination, load, 1.0f, 1.0f);
        }
        TestResponder().Reset();
        doc.SetCalcState(0);
        state = run->GetOptions()->Calculate();
        doc.SetCalcState(state);
    }
    int state = 0;
};

struct PunchingRow {
    float position, length, force;
};

std::vector<PunchingRow> PunchingRows(const SoilModel& model, int kind)
{
    std::vector<PunchingRow> rows;
    for (const CQvRecord* row : RecordsOf<CQvRecord>(model.Problem()->GetPunchingList(kind, 0)))
        rows.push_back({row->GetFloat(PS_POSITION), row->GetFloat(PS_SIDE_LENGTH), row->GetFloat(PS_FORCE_PER_LENGTH)});
    return rows;
}

// The figure of a direction on a recording surface.
CRecordingDrawing PunchingFigure(SoilModel& model, int kind)
{
    CQvRecordList* common = model.Problem()->GetPunchingList(kind, 1);
    CRecordingDrawing drawing;
    EXPECT_TRUE(static_cast<CGFundProblem*>(model.Problem())->DrawFigure(drawing, 1, common->GetAt(0)));
    return drawing;
}

// The lines of a figure: each LineTo from where the pen stood, and the
// edges of each polygon.
struct PlanLine {
    double x1, y1, x2, y2;
};

std::vector<PlanLine> LinesOf(const CRecordingDrawing& drawing)
{
    std::vector<PlanLine> lines;
    double x = 0.0, y = 0.0;
    for (const CRecordedCall& call : drawing.calls) {
        if (call.name == "LineTo")
            lines.push_back({x, y, call.values[0], call.values[1]});
        const std::size_t n = call.values.size();
        for (std::size_t i = 0; call.name == "Polygon" && i + 1 < n; i += 2)
            lines.push_back({call.values[i], call.values[i + 1], call.values[(i + 2) % n], call.values[(i + 3) % n]});
        if (call.name == "MoveTo" || call.name == "LineTo") {
            x = call.values[0];
            y = call.values[1];
        }
    }
    return lines;
}

bool HasLine(const std::vector<PlanLine>& lines, PlanLine wanted)
{
    for (const PlanLine& l : lines) {
        const bool same = std::fabs(l.x1 - wanted.x1) < 0.5 && std::fabs(l.y1 - wanted.y1) < 0.5 &&
                          std::fabs(l.x2 - wanted.x2) < 0.5 && std::fabs(l.y2 - wanted.y2) < 0.5;
        const bool turned = std::fabs(l.x1 - wanted.x2) < 0.5 && std::fabs(l.y1 - wanted.y2) < 0.5 &&
                            std::fabs(l.x2 - wanted.x1) < 0.5 && std::fabs(l.y2 - wanted.y1) < 0.5;
        if (same || turned)
            return true;
    }
    return false;
}

std::vector<std::string> TextsOf(const CRecordingDrawing& drawing)
{
    std::vector<std::string> texts;
    for (const CRecordedCall& call : drawing.CallsOf("TextOut"))
        texts.push_back(call.text);
    return texts;
}

} // namespace

TEST(FootingDesign, ThePunchingFigureOfADirectionDrawsTheSidesOfItsTableWithTheirValues)
{
    PunchedFooting footing;
    ASSERT_NE(footing.state & GT_STATE_PUNCHING, 0) << LastMessage();
    const CBPlate* plate = footing.Footing()->GetPunchingPlate();
    // d = 453: the sides at 1 d stand 150 + 453 = 603 from the column's
    // centre, 397 inside the edges at 1000. The edges lie within 5 d, so
    // the perimeters that run out to one or two free edges are checked as
    // well as the closed one, and each row reports the perimeter that
    // governs it: the sides in X and the lower side in Z run from the far
    // side at 603 out to an edge at 1000 (1603), the upper side in Z,
    // whose shear the moment of Hz lessens, is governed by a perimeter
    // that does not reach the edges there (2 x 603 = 1206).
    EXPECT_NEAR(plate->GetEffectiveDepth(), 453.0, 0.5);
    const struct {
        int kind;
        const char* title;
        std::vector<PunchingRow> rows;
        std::vector<std::string> values;
    } directions[] = {
        {0, "Gjennomlokking X-retn.", {{603.0f, 1603.0f, 113.6f}, {-603.0f, 1603.0f, 113.6f}}, {"114", "114"}},
        {3, "Gjennomlokking Z-retn.", {{-603.0f, 1206.0f, 79.2f}, {603.0f, 1603.0f, 117.8f}}, {"79", "118"}},
    };
    std::vector<std::string> figures;
    for (const auto& d : directions) {
        SCOPED_TRACE(d.kind);
        const std::vector<PunchingRow> rows = PunchingRows(footing, d.kind);
        ASSERT_EQ(rows.size(), d.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i].position, d.rows[i].position, 0.5f) << i;
            EXPECT_NEAR(rows[i].length, d.rows[i].length, 0.5f) << i;
            EXPECT_NEAR(rows[i].force, d.rows[i].force, 0.05f) << i;
        }
        // The figure: the direction named above the section, the value of
        // each row of its table and none of the other's.
        const CRecordingDrawing drawing = PunchingFigure(footing, d.kind);
        std::vector<std::string> expected = {d.title};
        expected.insert(expected.end(), d.values.begin(), d.values.end());
        EXPECT_EQ(TextsOf(drawing), expected);
        // Each row's side where the table's length says, in the plan (the
        // column's centre at 1000, 1000), with a band outside it as wide
        // as d for the largest force and in proportion for the others.
        const std::vector<PlanLine> lines = LinesOf(drawing);
        const double largest = std::max(std::fabs(d.rows[0].force), std::fabs(d.rows[1].force));
        for (const CQvRecord* row : RecordsOf<CQvRecord>(footing.Problem()->GetPunchingList(d.kind, 0))) {
            const double at = 1000.0 + row->GetFloat(PS_POSITION);
            const double lower = 1000.0 + row->GetFloat(GP_SIDE_LOWER);
            const double upper = 1000.0 + row->GetFloat(GP_SIDE_UPPER);
            const double band = (row->GetFloat(PS_POSITION) < 0.0f ? -453.0 : 453.0) *
                                row->GetFloat(PS_FORCE_PER_LENGTH) / largest;
            const PlanLine side = d.kind == 0 ? PlanLine{at, lower, at, upper} : PlanLine{lower, at, upper, at};
            const PlanLine outer = d.kind == 0 ? PlanLine{at + band, lower, at + band, upper}
                                               : PlanLine{lower, at + band, upper, at + band};
            EXPECT_TRUE(HasLine(lines, side)) << row->GetFloat(PS_POSITION);
            EXPECT_TRUE(HasLine(lines, outer)) << row->GetFloat(PS_POSITION);
        }
        std::string calls;
        for (const CRecordedCall& call : drawing.calls) {
            calls += call.name + call.text;
            for (const double v : call.values)
                calls += " " + std::to_string(v);
            calls += "\n";
        }
        figures.push_back(calls);
    }
    EXPECT_NE(figures[0], figures[1]);
    // The printout has both figures, X first.
    CGeotekUtsRec* contents = footing.run->GetPrintContents();
    for (int id = 0; id < GU_FIELD_COUNT; ++id)
        contents->PutBool(id == GU_PUNCHING_FIGURE ? 1 : 0, id);
    const std::unique_ptr<CVrkPrintFile> file(contents->WritePrintout(footing.doc));
    const std::string printed = PrintedBody(*file);
    std::size_t at = 0;
    for (const char* text : {"Gjennomlokking X-retn.", "114", "114", "Gjennomlokking Z-retn.", "79", "118"}) {
        at = printed.find(std::string("\n") + text + "\n", at);
        ASSERT_NE(at, std::string::npos) << text << "\n" << printed;
        ++at;
    }
    // The document stored and read again draws the same figures.
    ReadSoilModel again(StoreModel(footing));
    again.doc.SetCalcState(footing.state);
    for (const auto& d : directions) {
        SCOPED_TRACE(d.kind);
        const CRecordingDrawing before = PunchingFigure(footing, d.kind);
        const CRecordingDrawing after = PunchingFigure(again, d.kind);
        ASSERT_EQ(after.calls.size(), before.calls.size());
        for (std::size_t i = 0; i < before.calls.size(); ++i) {
            EXPECT_EQ(after.calls[i].name, before.calls[i].name) << i;
            EXPECT_EQ(after.calls[i].values, before.calls[i].values) << i;
            EXPECT_EQ(after.calls[i].text, before.calls[i].text) << i;
        }
    }
}

TEST(FootingDesign, TheMinimumLeavesTheColumnSectionsOut)
{
    FootingModel footing;
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    ASSERT_TRUE(footing.Footing()->CalculateMinimumReinforcement());
    // X and Z have their minimum; the two column sections are untouched.
    CQvRecordList* geometries = footing.Problem()->GetGeometries();
    ASSERT_EQ(geometries->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const CQvRecordList* minimum = *geometries->GetAt(i)->GetChildList(293);
        SCOPED_TRACE(i);
        if (i < 2) {
            ASSERT_NE(minimum, nullptr);
            ASSERT_GT(minimum->GetCount(), 0);
            EXPECT_GT(minimum->GetAt(0)->GetFloat(0), 0.0f);
        }
    }
}

TEST(FootingDesign, TheFigureFrameAndItsKinds)
{
    // B = L = 2000, D = 1000: g = 200.
    FootingModel footing;
    footing.Set(FD_WATER_LEVEL, -300.0f);
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    const struct {
        int kind;
        std::vector<double> frame;
        std::size_t dimensions;
    } cases[] = {
        // The dimensions below the plan, 2g down, with room for their
        // values: 3g more below.
        {0, {1500, 1000, 40, 40, 600, 300 + 600, 5600, 600 + 600 + 2000 + 300, 52}, 9},
        {1, {1500, 1000, 40, 40, 0, 300, 4800, 2000 + 300, 52}, 0},
        {3, {1500, 1000, 40, 40, 0, 500, 4800, 2000 + 500, 52}, 0},
        {6, {1500, 1000, 40, 40, 0, 500, 4800, 2000 + 500, 52}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CRecordingDrawing drawing;
        ASSERT_TRUE(footing.Footing()->DrawFigure(drawing, c.kind, nullptr));
        const std::vector<CRecordedCall> begin = drawing.CallsOf("BeginFigure");
        ASSERT_EQ(begin.size(), 1u);
        ASSERT_EQ(begin[0].values.size(), c.frame.size());
        for (std::size_t i = 0; i < c.frame.size(); ++i)
            EXPECT_NEAR(begin[0].values[i], c.frame[i], 1e-3) << i;
        EXPECT_EQ(drawing.CallsOf("DrawDimension").size(), c.dimensions);
        // Every dimension shows its value, and lies inside the frame with
        // room (g/2) for it.
        const double left = -c.frame[4];
        const double bottom = -c.frame[5];
        const double right = left + c.frame[6];
        const double top = bottom + c.frame[7];
        for (const CRecordedCall& dimension : drawing.CallsOf("DrawDimension")) {
            EXPECT_EQ(static_cast<int>(dimension.values[5]) & DIM_VALUE, DIM_VALUE);
            for (const std::size_t x : {0u, 2u}) {
                EXPECT_GE(dimension.values[x], left + 100.0) << dimension.values[4];
                EXPECT_LE(dimension.values[x], right - 100.0) << dimension.values[4];
                EXPECT_GE(dimension.values[x + 1], bottom + 100.0) << dimension.values[4];
                EXPECT_LE(dimension.values[x + 1], top - 100.0) << dimension.values[4];
            }
        }
        // Nothing calculated: no labels, and no area without a record.
        EXPECT_TRUE(drawing.CallsOf("DrawArrowLabel").empty());
    }
}

namespace {

// The world window a recorded figure was begun with: x from left to right,
// y from bottom to top.
struct WorldWindow {
    double left, bottom, right, top;
};

WorldWindow WorldOf(const CRecordingDrawing& drawing)
{
    const std::vector<CRecordedCall> begin = drawing.CallsOf("BeginFigure");
    if (begin.size() != 1u || begin[0].values.size() < 8u)
        return {0.0, 0.0, 0.0, 0.0};
    const std::vector<double>& v = begin[0].values;
    return {-v[4], -v[5], v[6] - v[4], v[7] - v[5]};
}

// Every point the figure drew through, with the call's name.
std::vector<std::pair<std::string, std::pair<double, double>>> DrawnPoints(const CRecordingDrawing& drawing)
{
    std::vector<std::pair<std::string, std::pair<double, double>>> points;
    const struct {
        const char* name;
        std::size_t values; // coordinates among the first values; 0: all
    } calls[] = {{"MoveTo", 2},    {"LineTo", 2},         {"Rectangle", 4},     {"Ellipse", 4},
                 {"Polyline", 0},  {"Polygon", 0},        {"DrawDimension", 4}, {"DrawArrowLabel", 4},
                 {"TextOut", 2}};
    for (const auto& call : calls) {
        for (const CRecordedCall& recorded : drawing.CallsOf(call.name)) {
            const std::size_t count = call.values ? call.values : recorded.values.size() & ~std::size_t(1);
            for (std::size_t i = 0; i + 1 < count && i + 1 < recorded.values.size(); i += 2)
                points.push_back({call.name, {recorded.values[i], recorded.values[i + 1]}});
        }
    }
    return points;
}

} // namespace

TEST(FootingDesign, EveryFigureKindShowsTheWholeSectionAndItsDimensions)
{
    // B = L = 2000, D = 1000: g = 200; the section reaches 2B + 2g = 4400.
    CalculatedFooting footing(false, false);
    auto* capacity = static_cast<CKombGeoRec*>(footing.Problem()->GetCombinations()->GetAt(0));
    CLastGeoRec* pressure = footing.Problem()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    ASSERT_NE(pressure, nullptr);
    const double g = 200.0;
    const struct {
        int kind;
        CQvRecord* record;
        const char* drawsSomething; // a call the kind must make
    } cases[] = {
        {0, nullptr, "DrawDimension"},
        {1, nullptr, "Polygon"},
        {3, nullptr, "DrawArrowLabel"},
        {4, nullptr, "DrawArrowLabel"},
        {6, pressure, "Rectangle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CRecordingDrawing drawing;
        ASSERT_TRUE(footing.Footing()->DrawFigure(drawing, c.kind, c.record));
        EXPECT_FALSE(drawing.CallsOf(c.drawsSomething).empty());
        const WorldWindow world = WorldOf(drawing);
        // The section's right edge and the lines beside it are inside.
        EXPECT_GE(world.right, 2.0 * 2000.0 + 2.0 * g + g / 2.0);
        for (const auto& [name, point] : DrawnPoints(drawing)) {
            SCOPED_TRACE(name);
            EXPECT_GE(point.first, world.left - 0.5);
            EXPECT_LE(point.first, world.right + 0.5);
            EXPECT_GE(point.second, world.bottom - 0.5);
            EXPECT_LE(point.second, world.top + 0.5);
        }
        // A dimension's value is written beside its line: room for it.
        for (const CRecordedCall& dimension : drawing.CallsOf("DrawDimension")) {
            EXPECT_GE(std::min(dimension.values[1], dimension.values[3]), world.bottom + g / 2.0);
            EXPECT_GE(std::min(dimension.values[0], dimension.values[2]), world.left + g / 2.0);
        }
    }
}

TEST(FootingDesign, TheFigureLabelsTheChecksAndHatchesTheGroundPressure)
{
    CalculatedFooting footing(false, false);
    CRecordingDrawing drawing;
    ASSERT_TRUE(footing.Footing()->DrawFigure(drawing, 3, nullptr));
    EXPECT_EQ(drawing.CallsOf("DrawArrowLabel").size(), 8u);
    drawing.Clear();
    footing.doc.SetCalcState(footing.state & ~GT_STATE_CRACKS);
    ASSERT_TRUE(footing.Footing()->DrawFigure(drawing, 4, nullptr));
    EXPECT_TRUE(drawing.CallsOf("DrawArrowLabel").empty());
    // The capacity combination's ground pressure: the area it loads in the
    // plan, and its band in the section (x0 = B + 2g = 2400).
    auto* capacity = static_cast<CKombGeoRec*>(footing.Problem()->GetCombinations()->GetAt(0));
    CLastGeoRec* pressure = footing.Problem()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    ASSERT_NE(pressure, nullptr);
    const CStabilToveisRec* result = footing.ResultOf(capacity);
    ASSERT_NE(result, nullptr);
    drawing.Clear();
    ASSERT_TRUE(footing.Footing()->DrawFigure(drawing, 6, pressure));
    const std::vector<CRecordedCall> areas = drawing.CallsOf("Rectangle");
    ASSERT_GE(areas.size(), 2u);
    const CRecordedCall& plan = areas[areas.size() - 2];
    const CRecordedCall& band = areas.back();
    // From the edges the eccentricities point to, over B0 and L0.
    const float B0 = result->GetFloat(SR_WIDTH);
    const float L0 = result->GetFloat(SR_WIDTH_Z);
    ASSERT_GT(result->GetFloat(SR_ECCENTRICITY), 0.0f);
    ASSERT_LT(result->GetFloat(SR_ECCENTRICITY_Z), 0.0f);
    EXPECT_EQ(plan.values[0], 0.0);
    EXPECT_NEAR(plan.values[1], 2000.0 - L0, 0.5);
    EXPECT_NEAR(plan.values[2], B0, 0.5);
    EXPECT_NEAR(plan.values[3], 2000.0, 0.5);
    EXPECT_NEAR(band.values[0], 2400.0, 1e-3);
    EXPECT_NEAR(band.values[2], 2400.0 + result->GetFloat(SR_WIDTH), 0.5);
}

TEST(FootingDesign, ANumberFromAFileThatTypingWouldRefuseStopsTheRunBeforeItBegins)
{
    // A footing under its column and a retaining wall, each damaged in one
    // number of its file, calculated in full: the run shows the value with
    // the field's limits, computes nothing and keeps the state it had (a
    // section of infinite thickness would place layers of bars without
    // end).
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto footing = [](int field, float value) {
        return [=]() {
            FootingModel made;
            CLastFundRec* load = made.AddLoadCase(400.0f, 20.0f, 10.0f);
            for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_BEARING})
                made.AddTerm(made.AddCombination(kind), load, 1.5f, 1.5f);
            made.Set(field, value);
            return StoreModel(made);
        };
    };
    const auto wall = [](int field, float value) {
        return [=]() {
            WallModel made;
            CLastGeoRec* load = made.AddLoadCase(100.0f, 10.0f, 10.0f, 5.0f);
            for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_BEARING})
                made.AddTerm(made.AddCombination(kind), load, 1.5f, 1.5f);
            made.Set(field, value);
            return StoreModel(made);
        };
    };
    const struct {
        const char* what;
        std::function<std::vector<BYTE>()> file;
        const char* message;
    } cases[] = {
        {"a column width that is no number", footing(FD_COLUMN_WIDTH, nan),
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 60 og 1000."},
        {"a column 10^30 mm wide", footing(FD_COLUMN_WIDTH, 1e30f),
         "Noen inndata har en verdi som ikke er tillatt (1E+030).\n"
         "Grensene for gyldige verdier er 60 og 1000."},
        {"a footing of infinite thickness", footing(FD_THICKNESS, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 60 og 1000."},
        {"a wall base of infinite thickness", wall(GS_BASE_THICKNESS, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 60 og 1000."},
        {"a wall stem 10^30 mm thick", wall(GS_STEM_FOOT, 1e30f),
         "Noen inndata har en verdi som ikke er tillatt (1E+030).\n"
         "Grensene for gyldige verdier er 60 og 1000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReadSoilModel read(c.file());
        CGeotekBerRec* options = read.run->GetOptions();
        for (const int field : {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING})
            options->PutBool(1, field);
        options->PutInt(0, GB_REINFORCEMENT_MODE);
        read.doc.SetCalcState(GT_STATE_STATICS);
        const std::vector<BYTE> before = StoreModel(read);
        TestResponder().Reset();
        EXPECT_EQ(read.run->Calculate(), 0);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, c.message);
        EXPECT_EQ(read.doc.GetCalcState(), GT_STATE_STATICS);
        EXPECT_TRUE(StoreModel(read) == before);
    }
}
