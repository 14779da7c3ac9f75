// The run of the statics solver: what a failed elimination, a singular
// system or a span without stiffness leaves (its message, results at 0,
// never a number that is not finite), a fixed support, the stations at
// concentrated loads, results that start from 0 on every run, the shares of
// a support moment, and the span-wise combination entry with its temporary
// load cases.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTverrKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

constexpr LPCTSTR kZeroPivot = "Feil ved matriseinvertering - Ett pivotelement er null.";
constexpr LPCTSTR kNearlySingular = "Feil ved matriseinvertering - Matrisen er nesten singulær\n"
                                    "(sannsynligvis fordi forskjellen i stavstivheter er for stor)";

// Every result of the load case is 0: the stations, the end forces, the
// node rotations and support forces.
void ExpectResultsAtZero(const BeamModel& model, CLastQvRec* loadCase)
{
    for (int s = 0; s < model.SpanCount(); ++s) {
        for (float x : model.StationPositions(s)) {
            CTLastKBSnittRec* station = model.Station(s, x, loadCase);
            ASSERT_NE(station, nullptr);
            for (int id = 1; id <= 3; ++id)
                EXPECT_EQ(station->GetValue(id), 0.0f) << s << " " << x << " " << id;
        }
        const CQvMatrise* end = model.EndForces(s, loadCase);
        ASSERT_NE(end, nullptr);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(end->At(r, c), 0.0) << s << r << c;
        }
    }
    for (int n = 0; n < model.NodeCount(); ++n) {
        EXPECT_EQ(model.Rotation(n, loadCase), 0.0f) << n;
        for (int id = 1; id <= 5; ++id)
            EXPECT_EQ(model.SupportForce(n, loadCase, id), 0.0f) << n << " " << id;
    }
}

// A section geometry with a height, as the concrete geometries have.
class CHighGeometry : public CTGeomKBRec {
public:
    explicit CHighGeometry(double height) : m_height(height) {}
    double GetHeight() override { return m_height; }

private:
    double m_height;
};

void BuildBeam(BeamModel& model, const std::vector<float>& lengths, const std::vector<int>& types)
{
    model.AddGeometry();
    for (float length : lengths)
        model.AppendSpan(length);
    for (size_t i = 0; i < types.size(); ++i)
        model.Node(static_cast<int>(i))->PutInt(types[i], KO_TYPE);
}

} // namespace

TEST(SolverRun, StiffnessesTenOrdersOfMagnitudeApartAreRefused)
{
    // Two spans of 6000 mm on three supports: the first refused step
    // compares the middle diagonal term with the coupling 2EI/L of the
    // weaker span.
    struct Case {
        float weakInertia;
        int result;
        std::vector<CString> texts;
    };
    for (const Case& c : {Case{1e5f, 0, {kNearlySingular}}, Case{1e6f, 1, {}}}) {
        SCOPED_TRACE(c.weakInertia);
        BeamModel model;
        BuildBeam(model, {6000.0f, 6000.0f}, {});
        model.run->FindStandardSection()->PutFloat(1e15f, TG_INERTIA);
        CTGeomKBRec* weak = model.AddGeometry();
        weak->PutFloat(c.weakInertia, TG_INERTIA);
        model.Span(1)->SetSingleSegment(weak, 1);
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        model.AddLoad(q, LT_UNIFORM, 1, 0.0f, 0.0f, 10.0f);

        EXPECT_EQ(model.run->SolveStiffness(), c.result);
        EXPECT_EQ(TestResponder().Texts(), c.texts);
        if (c.result == 0)
            ExpectResultsAtZero(model, q);
        else
            EXPECT_GT(model.SupportForce(1, q, 2), 0.0f);
        TestResponder().Reset();
    }
}

TEST(SolverRun, ASystemWithoutStiffnessEndsInItsMessageWithResultsAtZero)
{
    struct Case {
        const char* name;
        std::vector<float> lengths;
        std::vector<int> types;
        std::function<void(BeamModel&)> change;
        std::vector<CString> texts; // shown by the run
        std::vector<UINT> checks;   // found by the input check
    };
    const Case cases[] = {
        // One pinned support and a cantilever: the one unknown has no
        // stiffness.
        {"a cantilever on a pin", {3000.0f}, {ST_FREE, ST_CANTILEVER_END}, nullptr, {kZeroPivot}, {1814}},
        // No unknown at all: a span free at both ends.
        {"a span free at both ends", {3000.0f}, {ST_CANTILEVER_END, ST_CANTILEVER_END}, nullptr, {kZeroPivot}, {1814}},
        // A span of length 0 between supports without width: no stations,
        // a flexibility of 0; the input check names it.
        {"a span of length 0",
         {6000.0f, 0.0f, 6000.0f},
         {},
         [](BeamModel& m) {
             for (int n = 0; n < m.NodeCount(); ++n)
                 m.Node(n)->PutFloat(0.0f, KO_WIDTH);
         },
         {kZeroPivot},
         {IDS_ST_ZERO_LENGTH}},
        // A material without modulus: the span has no stiffness; the run
        // stops instead of going on with the stiffness of the last run.
        {"a span without modulus",
         {6000.0f, 6000.0f},
         {},
         [](BeamModel& m) { m.run->GetFirstMaterial()->PutFloat(0.0f, GM_E); },
         {},
         {1806}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model;
        BuildBeam(model, c.lengths, c.types);
        CLastKBRec* q = model.AddLoadCase("q");
        for (int s = 0; s < model.SpanCount(); ++s)
            model.AddLoad(q, LT_UNIFORM, s, 0.0f, 0.0f, 10.0f);
        // The span-wise entry is not solved, but the combination is still
        // formed and the generated records go.
        CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
        model.AddEntry(combination, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f);
        if (c.change) {
            // A first run gives every span a stiffness the failed run must
            // not use.
            model.run->SolveStiffness();
            TestResponder().Reset();
            c.change(model);
        }

        EXPECT_EQ(model.run->CollectStateMessages(14, 0), c.checks);
        EXPECT_EQ(model.run->SolveStiffness(), 0);
        EXPECT_EQ(TestResponder().Texts(), c.texts);
        ExpectResultsAtZero(model, q);
        EXPECT_EQ(model.run->GetTemporaryLoadCases()->GetCount(), 0);
        EXPECT_EQ(model.run->GetGeneratedCombinations()->GetCount(), 0);
        EXPECT_EQ(q->GetRecordPtr(LCF_GENERATED), nullptr);
        TestResponder().Reset();
    }
}

// Values the input check refuses, set in code and solved without it: a
// span held at both ends needs no rotation, so its forces and displacements
// come from the loads and the section alone. A result beyond the range of
// the numbers is no result: the run ends in the message of a failed
// solution.
TEST(SolverRun, AResultThatIsNotAFiniteNumberEndsTheRun)
{
    struct Case {
        const char* name;
        float load;
        float modulus, inertia;
        int statics, displacements;
        int kind = KB_KIND_SLS; // of the first combination
        // The first combination takes another, finite load case instead of
        // the one loaded so; a combination of laterKind taking that other
        // load case follows.
        bool outsideCombination = false;
        std::optional<int> laterKind = std::nullopt;
        float factor = 1.0f; // of the first combination's entry
        bool simple = false; // supports "Fri" instead of fixed
    };
    const Case cases[] = {
        {"a load of 1e35 kN/m", 1e35f, 20000.0f, 5.4e9f, 0, 0},
        {"a load of 3e38 kN/m", 3e38f, 20000.0f, 5.4e9f, 0, 0},
        {"a load without a value", std::nanf(""), 20000.0f, 5.4e9f, 0, 0},
        {"a section of almost no stiffness", 10.0f, 1e-25f, 1e-10f, 1, 0},
        {"a valid beam", 10.0f, 20000.0f, 5.4e9f, 1, 1},
        // No envelope to gather, and an ultimate envelope.
        {"a load of 1e35 kN/m, no combination calculated", 1e35f, 20000.0f, 5.4e9f, 0, 0, KB_KIND_NOT_CALCULATED},
        {"a load of 1e35 kN/m, an ultimate combination", 1e35f, 20000.0f, 5.4e9f, 0, 0, KB_KIND_ULS},
        // The stations' results count as well where the supports' stay
        // within the range (simple supports): those of a load case no
        // combination takes, and those of a combination of results within it.
        {"a mid-span moment beyond the range, outside the combination", 1e32f, 20000.0f, 5.4e9f, 0, 0,
         KB_KIND_SLS, true, KB_KIND_NOT_CALCULATED, 1.0f, true},
        {"a mid-span moment 1.5 times beyond the range in an ultimate combination", 6.5e31f, 20000.0f, 5.4e9f, 0,
         0, KB_KIND_ULS, false, std::nullopt, 1.5f, true},
        {"a valid beam, an ultimate and a serviceability combination", 10.0f, 20000.0f, 5.4e9f, 1, 1,
         KB_KIND_ULS, false, KB_KIND_SLS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestResponder().Reset();
        BeamModel model;
        const int support = c.simple ? ST_FREE : ST_FIXED;
        BuildBeam(model, {6000.0f}, {support, support});
        model.run->GetFirstMaterial()->PutFloat(c.modulus, GM_E);
        model.run->FindStandardSection()->PutFloat(c.inertia, TG_INERTIA);
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, c.load);
        CLastKBRec* g = q;
        if (c.outsideCombination || c.laterKind) {
            g = model.AddLoadCase("g");
            model.AddLoad(g, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        }
        model.AddEntry(model.AddCombination(c.kind), c.outsideCombination ? g : q, EK_VARIABLE_TOTAL, c.factor,
                       0.0f);
        if (c.laterKind)
            model.AddEntry(model.AddCombination(*c.laterKind), g, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        EXPECT_EQ(model.run->SolveStiffness(), c.statics);
        if (c.statics) {
            EXPECT_EQ(model.run->ComputeDisplacements(), c.displacements);
        }
        const bool failed = !c.statics || !c.displacements;
        EXPECT_EQ(TestResponder().Texts(), failed ? std::vector<CString>{kNearlySingular} : std::vector<CString>{});
    }
}

// A load case the run cannot solve (a load without a value) keeps the end
// forces its loads gave, but its stations start again from 0 and take
// nothing from them, in a first run and in a run again; the load case
// solved before it keeps its section forces.
TEST(SolverRun, TheStationsOfALoadCaseNotSolvedStayAtZero)
{
    TestResponder().Reset();
    BeamModel model;
    BuildBeam(model, {6000.0f, 4500.0f}, {});
    CLastKBRec* g = model.AddLoadCase("g");
    model.AddLoad(g, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, std::nanf(""));
    for (const char* run : {"first run", "run again"}) {
        SCOPED_TRACE(run);
        EXPECT_EQ(model.run->SolveStiffness(), 0);
        EXPECT_TRUE(std::isnan(model.EndForces(0, q)->At(0, 1)));
        const std::vector<float> positions = model.StationPositions(0);
        ASSERT_GE(positions.size(), 3u);
        EXPECT_NE(model.Station(0, positions[positions.size() / 2], g)->GetValue(1), 0.0f);
        for (int s = 0; s < model.SpanCount(); ++s) {
            for (float x : model.StationPositions(s)) {
                for (int id = 1; id <= 3; ++id)
                    EXPECT_EQ(model.Station(s, x, q)->GetValue(id), 0.0f) << s << " " << x << " " << id;
            }
        }
    }
    TestResponder().Reset();
}

TEST(SolverRun, AFixedSupportKeepsItsRotationAtExactlyZero)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 7000.0f}, {ST_FIXED, ST_SPRING, ST_FIXED});
    model.Node(1)->PutFloat(3e10f, KO_SPRING);
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    model.AddLoad(q, LT_POINT, 1, 2500.0f, 0.0f, 80.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    EXPECT_EQ(model.Rotation(0, q), 0.0f);
    EXPECT_EQ(model.Rotation(2, q), 0.0f);
    EXPECT_NE(model.Rotation(1, q), 0.0f);
}

TEST(SolverRun, PointAndMomentLoadsGetStationsBesideThem)
{
    // A span of 10000 mm with a section 500 mm high: 21 stations at 500 mm,
    // and two more 0.3 mm either side of the point load at 1234 mm; the
    // moment load at 6000 mm moves the station there and adds one.
    BeamModel model;
    model.run->GetSectionGeometries()->AddTail(new CHighGeometry(500.0));
    model.AppendSpan(10000.0f);
    CLastKBRec* loads = model.AddLoadCase("P");
    model.AddLoad(loads, LT_POINT, 0, 1234.0f, 0.0f, 20.0f);
    model.AddLoad(loads, LT_MOMENT, 0, 6000.0f, 0.0f, 10.0f);
    model.AddLoad(loads, LT_UNIFORM, 0, 0.0f, 0.0f, 5.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    const std::vector<float> positions = model.StationPositions(0);
    EXPECT_EQ(positions.size(), 24u);
    for (float x : {1233.7f, 1234.3f, 5999.7f, 6000.3f, 0.0f, 10000.0f})
        EXPECT_NE(model.Station(0, x, loads), nullptr) << x;
    EXPECT_EQ(model.Station(0, 6000.0f, loads), nullptr);

    // The shear jumps by the point load between its two stations.
    const float before = model.Station(0, 1233.7f, loads)->GetValue(2);
    const float after = model.Station(0, 1234.3f, loads)->GetValue(2);
    EXPECT_NEAR(before - after, 20000.0 + 5.0 * 0.6, 0.05);
    // And the moment by the moment load between its two (besides what the
    // shear there adds over 0.6 mm).
    const float left = model.Station(0, 5999.7f, loads)->GetValue(1);
    const float right = model.Station(0, 6000.3f, loads)->GetValue(1);
    const double shear = model.Station(0, 5999.7f, loads)->GetValue(2);
    EXPECT_NEAR(right - left, 10e6 - shear * 0.6 + 5.0 * 0.6 * 0.6 / 2, 10.0);
}

TEST(SolverRun, EveryRunStartsItsResultsFromZero)
{
    BeamModel model;
    BuildBeam(model, {6000.0f, 4000.0f}, {});
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    model.AddLoad(q, LT_TRAPEZOID, 0, 1000.0f, 7000.0f, 2.0f, 6.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    std::vector<float> first;
    for (int n = 0; n < 3; ++n) {
        first.push_back(model.Rotation(n, q));
        first.push_back(model.SupportForce(n, q, 1));
        first.push_back(model.SupportForce(n, q, 2));
    }
    const float moment = model.Station(1, 2000.0f, q)->GetValue(1);

    ASSERT_EQ(model.run->SolveStiffness(), 1);
    std::vector<float> second;
    for (int n = 0; n < 3; ++n) {
        second.push_back(model.Rotation(n, q));
        second.push_back(model.SupportForce(n, q, 1));
        second.push_back(model.SupportForce(n, q, 2));
    }
    EXPECT_EQ(second, first);
    EXPECT_EQ(model.Station(1, 2000.0f, q)->GetValue(1), moment);
    // The trapezoid over both spans was cut for the run only.
    EXPECT_EQ(q->GetLoads()->GetCount(), 2);
    EXPECT_EQ(q->GetSplitLoads()->GetCount(), 0);
}

TEST(SolverRun, ASupportMomentIsSharedByTheSprings)
{
    // The spring at the middle support takes the whole support moment
    // (field 3); a support without any spring gives it to field 4.
    BeamModel model;
    BuildBeam(model, {6000.0f, 6000.0f}, {ST_FIXED, ST_SPRING, ST_FREE});
    model.Node(1)->PutFloat(2e10f, KO_SPRING);
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    const float spring = model.SupportForce(1, q, 1);
    EXPECT_GT(std::fabs(spring), 1e5f);
    // The spring's moment is its stiffness times the node rotation.
    EXPECT_NEAR(spring, 2e10 * model.Rotation(1, q), 1e-5 * std::fabs(spring));
    EXPECT_EQ(model.SupportForce(1, q, 3), spring);
    EXPECT_EQ(model.SupportForce(1, q, 4), 0.0f);
    EXPECT_EQ(model.SupportForce(1, q, 5), 0.0f);
    const float fixed = model.SupportForce(0, q, 1);
    EXPECT_GT(fixed, 1e6f);
    EXPECT_EQ(model.SupportForce(0, q, 3), 0.0f);
    EXPECT_EQ(model.SupportForce(0, q, 4), fixed);
}

namespace {

// A run record that looks at the span-wise entry while it is solved.
class CSpanwiseProbe : public CStatBjelkQvRec {
public:
    struct Call {
        CLastQvRec* loadCase;
        int temporaryCount;
        int generatedCount;
        int loadCount;
        std::vector<float> rotations;
    };

    int SolveLoadCase(CLastQvRec* loadCase, int spanCount, int dofCount, const CQvTridiagonalSystem& nodes) override
    {
        const int answer = CStatBjelkQvRec::SolveLoadCase(loadCase, spanCount, dofCount, nodes);
        Call call{loadCase, GetTemporaryLoadCases()->GetCount(), GetGeneratedCombinations()->GetCount(),
                  loadCase->GetLoads()->GetCount(), {}};
        for (POSITION pos = GetNodes()->GetHeadPosition(); pos;) {
            auto* node = static_cast<CKnuteQvElem*>(GetNodes()->GetNextRecord(pos));
            call.rotations.push_back(node->GetLoadCaseRecord(loadCase)->GetFloat(1));
        }
        calls.push_back(call);
        if (calls.size() == 2) {
            // The generated combination as it stands while its parts are
            // solved.
            auto* generated = static_cast<CKombQvRec*>(GetGeneratedCombinations()->GetAt(0));
            generatedKind = generated->GetKind();
            for (POSITION pos = generated->GetEntries()->GetHeadPosition(); pos;) {
                CQvRecord* entry = generated->GetEntries()->GetNextRecord(pos);
                entryCriteria.push_back(entry->GetInt(EK_CRITERION));
                entryFactors.push_back(entry->GetFloat(EK_MAX_FACTOR));
                entryCases.push_back(entry->GetRecordPtr(EK_LOAD_CASE));
            }
        }
        return answer;
    }

    std::vector<Call> calls;
    int generatedKind = -1;
    std::vector<int> entryCriteria;
    std::vector<float> entryFactors;
    std::vector<CQvRecord*> entryCases;
};

} // namespace

TEST(SolverRun, ASpanwiseEntrySolvesTheLoadOfEachSpanAsATemporaryLoadCase)
{
    auto* probe = new CSpanwiseProbe;
    BeamModel model(probe);
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f}, {});
    CLastKBRec* q = model.AddLoadCase("Nyttelast");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    model.AddLoad(q, LT_POINT, 2, 1000.0f, 0.0f, 30.0f);
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(combination, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 0.7f);
    // A second entry of the same load case uses the parts already made.
    model.AddEntry(combination, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 0.7f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    // The load case itself, then one temporary load case per span (the
    // middle one without loads), each with the three parts in list 1261 and
    // the one generated combination in list 1262.
    ASSERT_EQ(probe->calls.size(), 4u);
    EXPECT_EQ(probe->calls[0].loadCase, q);
    const int loads[] = {1, 0, 1};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(probe->calls[i].loadCase, q);
        EXPECT_EQ(probe->calls[i].temporaryCount, 3);
        EXPECT_EQ(probe->calls[i].generatedCount, 1);
        EXPECT_EQ(probe->calls[i].loadCount, loads[i - 1]);
    }
    EXPECT_EQ(probe->generatedKind, KB_KIND_SPANWISE);
    EXPECT_EQ(probe->entryCriteria, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(probe->entryFactors, (std::vector<float>{1.5f, 1.5f, 1.5f}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(probe->entryCases[i], probe->calls[i + 1].loadCase);

    // The parts add up to the whole load case.
    for (int n = 0; n < 4; ++n) {
        double sum = 0.0;
        for (int i = 1; i <= 3; ++i)
            sum += probe->calls[i].rotations[n];
        EXPECT_NEAR(sum, probe->calls[0].rotations[n], 1e-6 * std::fabs(probe->calls[0].rotations[0])) << n;
    }

    // Afterwards nothing of it is left.
    EXPECT_EQ(model.run->GetTemporaryLoadCases()->GetCount(), 0);
    EXPECT_EQ(model.run->GetGeneratedCombinations()->GetCount(), 0);
    EXPECT_EQ(q->GetRecordPtr(LCF_GENERATED), nullptr);
    // Nor the records the spans and nodes made for the temporary cases.
    EXPECT_EQ(model.Span(0)->GetEndForces()->GetCount(), 1);
    EXPECT_EQ(model.Node(1)->GetList(ST_LIST_LOAD_CASE_SUPPORTS)->GetCount(), 1);
}

namespace {

// Every value of every station's load-case and combination records, span
// by span in station order.
std::vector<float> AllStationValues(const BeamModel& model)
{
    std::vector<float> values;
    for (int s = 0; s < model.SpanCount(); ++s) {
        CQvRecordList* stations = model.Span(s)->GetStations();
        for (POSITION pos = stations->GetHeadPosition(); pos;) {
            auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
            for (POSITION at = station->GetLoadCaseResults()->GetHeadPosition(); at;) {
                auto* record = dynamic_cast<CTLastKBSnittRec*>(station->GetLoadCaseResults()->GetNextRecord(at));
                for (int id = 1; id <= 3; ++id)
                    values.push_back(record ? record->GetValue(id) : -1.0f);
            }
            for (POSITION at = station->GetCombinationResults()->GetHeadPosition(); at;) {
                auto* record = dynamic_cast<CTKombKBSnittRec*>(station->GetCombinationResults()->GetNextRecord(at));
                for (int id = 1; id <= 18; ++id)
                    values.push_back(record ? record->GetValue(id) : -1.0f);
            }
        }
    }
    return values;
}

} // namespace

TEST(SolverRun, AllLoadCasesTogetherGiveTheSectionForcesOfEachAlone)
{
    // The run computes the section forces of all load cases station by
    // station, and the combinations station by station; each load case
    // computed alone and each combination evaluated entry by entry over
    // the whole beam must give the very same numbers.
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f, 5500.0f}, {ST_FIXED});
    model.Node(2)->PutInt(ST_SPRING, KO_TYPE);
    model.Node(2)->PutFloat(3e10f, KO_SPRING);
    CLastKBRec* g = model.AddLoadCase("g");
    for (int s = 0; s < 4; ++s)
        model.AddLoad(g, LT_UNIFORM, s, 0.0f, 0.0f, 4.0f + s);
    model.AddLoad(g, LT_TRAPEZOID, 0, 3500.0f, 4000.0f, 2.0f, 7.0f); // over the end of span 0
    CLastKBRec* p = model.AddLoadCase("p");
    model.AddLoad(p, LT_POINT, 1, 1234.0f, 0.0f, 30.0f);
    model.AddLoad(p, LT_MOMENT, 2, 2500.0f, 0.0f, 12.0f);
    model.AddLoad(p, LT_POINT, 3, 4000.0f, 0.0f, 18.0f);
    model.AddLoad(p, LT_UNIFORM, 1, 500.0f, 3000.0f, 6.0f);
    CLastKBRec* t = model.AddLoadCase("t");
    model.AddLoad(t, LT_TRAPEZOID, 1, 7000.0f, 1500.0f, 3.0f, 9.0f); // lies on span 2
    model.AddLoad(t, LT_TRAPEZOID, 1, 5000.0f, 6000.0f, 8.0f, 1.0f); // over two span ends
    for (const int kind : {KB_KIND_ULS, KB_KIND_SLS}) {
        CKombKBRec* combination = model.AddCombination(kind);
        model.AddEntry(combination, g, EK_PERMANENT, 1.2f, 1.0f);
        model.AddEntry(combination, p, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f);
        model.AddEntry(combination, t, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.5f);
        model.AddEntry(combination, p, EK_VARIABLE_TOTAL, 1.1f, 0.0f, 0.3f);
    }
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    const std::vector<float> together = AllStationValues(model);
    EXPECT_NE(model.Station(2, 0.0f, t)->GetValue(2), 0.0f);
    EXPECT_NE(model.Station(3, 0.0f, t)->GetValue(2), 0.0f);

    for (CLastKBRec* loadCase : {g, p, t})
        loadCase->ComputeSections();
    for (int i = 0; i < model.run->GetCombinations()->GetCount(); ++i)
        ASSERT_EQ(static_cast<CKombQvRec*>(model.run->GetCombinations()->GetAt(i))->Evaluate(0), 1);
    EXPECT_EQ(AllStationValues(model), together);
    EXPECT_EQ(g->GetSplitLoads()->GetCount(), 0);
    EXPECT_EQ(t->GetSplitLoads()->GetCount(), 0);
}

namespace {

// Every value of the combination's record at every station, span by span
// in station order.
std::vector<float> CombinationStationValues(const BeamModel& model, CKombQvRec* combination)
{
    std::vector<float> values;
    for (int s = 0; s < model.SpanCount(); ++s) {
        for (const float x : model.StationPositions(s)) {
            CQvTverrElem* station = nullptr;
            CQvRecordList* stations = model.Span(s)->GetStations();
            for (POSITION pos = stations->GetHeadPosition(); pos && !station;) {
                auto* candidate = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
                if (candidate->GetPosition() == x)
                    station = candidate;
            }
            auto* record = station ? dynamic_cast<CTKombKBSnittRec*>(station->GetCombinationResult(combination, -1))
                                   : nullptr;
            for (int id = 1; id <= 18; ++id)
                values.push_back(record ? record->GetValue(id) : -1.0f);
        }
    }
    return values;
}

} // namespace

TEST(SolverRun, ACombinationGivesTheSameNumbersBesideOthersAsAlone)
{
    // Combinations with and without a span-wise entry, in mixed order (the
    // span-wise ones make and remove combinations of their own between the
    // others): every combination's numbers must be those it gets as the
    // only combination of the beam.
    struct Combination {
        int kind;
        bool spanwise;
    };
    const Combination combinations[] = {
        {KB_KIND_ULS, false}, {KB_KIND_SLS, false}, {KB_KIND_SLS, true}, {KB_KIND_ULS, false}, {KB_KIND_ULS, true},
    };
    const auto build = [&](BeamModel& model, std::vector<size_t> which) {
        BuildBeam(model, {5000.0f, 6000.0f, 4000.0f}, {ST_FIXED});
        CLastKBRec* g = model.AddLoadCase("g");
        for (int s = 0; s < 3; ++s)
            model.AddLoad(g, LT_UNIFORM, s, 0.0f, 0.0f, 4.0f + s);
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        model.AddLoad(q, LT_POINT, 2, 1000.0f, 0.0f, 30.0f);
        CLastKBRec* w = model.AddLoadCase("w");
        model.AddLoad(w, LT_TRAPEZOID, 1, 500.0f, 4000.0f, -3.0f, 6.0f);
        std::vector<CKombKBRec*> added;
        for (const size_t k : which) {
            CKombKBRec* combination = model.AddCombination(combinations[k].kind);
            model.AddEntry(combination, g, EK_PERMANENT, 1.2f, 1.0f);
            model.AddEntry(combination, q, combinations[k].spanwise ? EK_VARIABLE_SPANWISE : EK_VARIABLE_TOTAL,
                           1.5f, 0.0f, 0.7f)
                ->PutFloat(0.3f, EK_LONG_TERM);
            model.AddEntry(combination, w, EK_VARIABLE_TOTAL, 1.5f, 0.2f, 0.6f);
            added.push_back(combination);
        }
        return added;
    };
    BeamModel all;
    const std::vector<CKombKBRec*> together = build(all, {0, 1, 2, 3, 4});
    ASSERT_EQ(all.run->SolveStiffness(), 1);
    for (size_t k = 0; k < together.size(); ++k) {
        SCOPED_TRACE(k);
        BeamModel alone;
        CKombKBRec* only = build(alone, {k}).front();
        ASSERT_EQ(alone.run->SolveStiffness(), 1);
        const std::vector<float> expected = CombinationStationValues(alone, only);
        EXPECT_EQ(CombinationStationValues(all, together[k]), expected);
        EXPECT_EQ(std::count(expected.begin(), expected.end(), -1.0f), 0);
    }
}

namespace {

// A run record whose run, when told to, throws once the section forces of
// its load cases are computed (before its combinations).
class CThrowingRun : public CStatBjelkQvRec {
public:
    bool throws = false;

protected:
    bool OnLoadCaseSectionsComputed(CLastQvRec*) override
    {
        if (throws)
            throw std::runtime_error("stopped");
        return false;
    }
};

// The records of the combination (index -1) or envelope number index at
// every station of the span.
std::vector<CQvRecord*> StationResults(const BeamModel& model, int span, CKombQvRec* combination, int index)
{
    std::vector<CQvRecord*> records;
    CQvRecordList* stations = model.Span(span)->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
        records.push_back(station->GetCombinationResult(combination, index));
    }
    return records;
}

} // namespace

TEST(SolverRun, AResetAfterARunReachesTheStationsTheBeamHasThen)
{
    // A run keeps its stations' records at hand while it runs; after it,
    // whether it ended or threw, a reset takes the records of the stations
    // made since.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "after a run that threw" : "after a run that ended");
        auto* run = new CThrowingRun;
        BeamModel model(run);
        BuildBeam(model, {6000.0f, 4000.0f}, {});
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
        model.AddEntry(combination, q, EK_PERMANENT, 1.35f, 1.0f);
        run->throws = throws;
        if (throws)
            EXPECT_ANY_THROW(model.run->SolveStiffness());
        else
            ASSERT_EQ(model.run->SolveStiffness(), 1);
        // The first span's stations are made again, fewer of them.
        const size_t count = StationResults(model, 0, combination, -1).size();
        model.Span(0)->GenerateSections(10000.0f);
        ASSERT_NE(StationResults(model, 0, combination, -1).size(), count);

        for (const int index : {-1, ST_ENVELOPE_ULS}) {
            SCOPED_TRACE(index);
            CKombQvRec* reset = index < 0 ? combination : nullptr;
            const std::vector<CQvRecord*> records = StationResults(model, 0, reset, index);
            for (CQvRecord* record : records) {
                ASSERT_NE(record, nullptr);
                record->PutFloat(7.0f, 1);
            }
            model.run->ResetCombination(reset, index);
            for (const CQvRecord* record : records)
                EXPECT_NE(record->GetFloat(1), 7.0f);
        }
    }
}

namespace {

// A run record that, once the section forces of its load cases are
// computed, puts a record linked to nothing and holding a number that is
// not finite into a list of a station.
class CStrayRecordRun : public CStatBjelkQvRec {
public:
    int listType = 0;

protected:
    bool OnLoadCaseSectionsComputed(CLastQvRec*) override
    {
        auto* span = static_cast<CStavQvElem*>(GetSpans()->GetAt(0));
        auto* station = static_cast<CQvTverrElem*>(span->GetStations()->GetAt(1));
        CQvRecordList* list = *station->GetChildList(listType);
        list->GetRecordAt(list->AddTail(nullptr))->PutFloat(std::nanf(""), 1);
        return false;
    }
};

} // namespace

TEST(SolverRun, ARecordOfAStationThatNoCombinationTakesCountsInTheCheckOfTheNumbers)
{
    for (const int listType : {ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES}) {
        SCOPED_TRACE(listType);
        TestResponder().Reset();
        auto* run = new CStrayRecordRun;
        run->listType = listType;
        BeamModel model(run);
        BuildBeam(model, {6000.0f}, {});
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        model.AddEntry(model.AddCombination(KB_KIND_ULS), q, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
        EXPECT_EQ(model.run->SolveStiffness(), 0);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{kNearlySingular});
    }
}

namespace {

// A run record that, once the section forces of its load cases are
// computed, puts a number that is not finite into field 1 of a record of a
// node's list of load-case results: the record of the load case, or (none
// given) a record linked to nothing added to the list.
class CStrayNodeNumberRun : public CStatBjelkQvRec {
public:
    int listType = 0;
    const CQvRecord* loadCase = nullptr;

protected:
    bool OnLoadCaseSectionsComputed(CLastQvRec*) override
    {
        CQvRecordList* list = *static_cast<CQvRecord*>(GetNodes()->GetAt(1))->GetChildList(listType);
        CQvRecord* record = loadCase ? FindLinkedRecord(list, loadCase) : list->GetRecordAt(list->AddTail(nullptr));
        record->PutFloat(std::nanf(""), 1);
        return false;
    }
};

// The values of fields 1 to count of every node's record of the combination
// in the list of combination results of the type.
std::vector<float> NodeCombinationValues(const BeamModel& model, int listType, CKombQvRec* combination, int count)
{
    std::vector<float> values;
    for (int n = 0; n < model.NodeCount(); ++n) {
        CQvRecordList* list = *static_cast<CQvRecord*>(model.Node(n))->GetChildList(listType);
        const CQvRecord* record = FindLinkedRecord(list, combination);
        for (int id = 1; id <= count; ++id)
            values.push_back(record ? record->GetFloat(id) : -1.0f);
    }
    return values;
}

} // namespace

TEST(SolverRun, ANumberOfANodesLoadCaseThatNoCombinationTakesCountsInTheCheck)
{
    // The combination takes the second load case only: the first load case's
    // records, and a record linked to nothing, reach no combination's
    // numbers.
    struct Case {
        const char* name;
        int listType;
        bool ofLoadCase;
    };
    for (const Case& c : {Case{"rotation", ST_LIST_LOAD_CASE_ROTATIONS, true},
                          Case{"support force", ST_LIST_LOAD_CASE_SUPPORTS, true},
                          Case{"record of no load case", ST_LIST_LOAD_CASE_ROTATIONS, false}}) {
        SCOPED_TRACE(c.name);
        TestResponder().Reset();
        auto* run = new CStrayNodeNumberRun;
        BeamModel model(run);
        BuildBeam(model, {6000.0f, 4000.0f}, {});
        CLastKBRec* g = model.AddLoadCase("g");
        model.AddLoad(g, LT_UNIFORM, 0, 0.0f, 0.0f, 5.0f);
        run->listType = c.listType;
        run->loadCase = c.ofLoadCase ? g : nullptr;
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 1, 0.0f, 0.0f, 10.0f);
        model.AddEntry(model.AddCombination(KB_KIND_ULS), q, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
        EXPECT_EQ(model.run->SolveStiffness(), 0);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{kNearlySingular});
    }
}

TEST(SolverRun, ANodeAddsTheLoadCaseOfEachEntryWhateverTheirOrder)
{
    // The entries take the load cases in another order than theirs and leave
    // one out; each node's records of the combinations are those its records
    // give when the entries are added to them one by one.
    BeamModel model;
    BuildBeam(model, {6000.0f, 4500.0f, 5000.0f}, {});
    std::vector<CLastKBRec*> loadCases;
    for (int i = 0; i < 3; ++i) {
        loadCases.push_back(model.AddLoadCase("L"));
        model.AddLoad(loadCases.back(), LT_UNIFORM, i, 0.0f, 0.0f, 4.0f + 3.0f * i);
        model.AddLoad(loadCases.back(), LT_POINT, (i + 1) % 3, 1000.0f + 500.0f * i, 0.0f, 20.0f);
    }
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(uls, loadCases[2], EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f);
    model.AddEntry(uls, loadCases[0], EK_PERMANENT, 1.35f, 1.0f);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    model.AddEntry(sls, loadCases[1], EK_VARIABLE_TOTAL, 1.0f, 0.2f, 0.6f);
    model.AddEntry(sls, loadCases[2], EK_PERMANENT, 1.0f, 1.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    for (CKombKBRec* combination : {uls, sls}) {
        const std::vector<float> rotations =
            NodeCombinationValues(model, ST_LIST_COMBINATION_ROTATIONS, combination, 8);
        const std::vector<float> supports =
            NodeCombinationValues(model, ST_LIST_COMBINATION_SUPPORTS, combination, 20);
        for (int n = 0; n < model.NodeCount(); ++n) {
            CKnuteOpplKBElem* node = model.Node(n);
            ASSERT_EQ(node->ResetCombination(combination, -1), 1);
            for (CEnkKombQvRec* entry : RecordsOf<CEnkKombQvRec>(combination->GetEntries())) {
                auto* loadCase = static_cast<CLastQvRec*>(entry->GetRecordPtr(EK_LOAD_CASE));
                ASSERT_EQ(node->AddLoadCaseEntry(combination, loadCase, entry, 0), 1);
            }
        }
        EXPECT_EQ(NodeCombinationValues(model, ST_LIST_COMBINATION_ROTATIONS, combination, 8), rotations);
        EXPECT_EQ(NodeCombinationValues(model, ST_LIST_COMBINATION_SUPPORTS, combination, 20), supports);
        EXPECT_TRUE(std::any_of(supports.begin(), supports.end(), [](float value) { return value != 0.0f; }));
    }
}

namespace {

// A load that tells its section forces by its own calls (it has no section
// load to read once for a span): the same row at every station.
class CRowLoad : public CEnkLastQvRec {
public:
    static constexpr double kRow[3] = {5.0e6, 2.0e3, 0.0};

    int SectionForcesAt(int, float, float, CTLastSnittRec* record) override
    {
        record->Accumulate(kRow);
        return 1;
    }
};

} // namespace

TEST(SolverRun, ALoadTellingItsOwnSectionForcesAddsToTheLoadsBeforeItOnEveryRun)
{
    // Where a load of the span adds by its own calls, a station's record
    // holds what the loads read once for the span added before it, plus its
    // row; the combinations read that too, on every run.
    BeamModel plain;
    BeamModel model;
    std::vector<CLastKBRec*> loadCases;
    for (BeamModel* m : {&plain, &model}) {
        BuildBeam(*m, {6000.0f, 4000.0f}, {});
        CLastKBRec* q = m->AddLoadCase("q");
        m->AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        m->AddLoad(q, LT_POINT, 1, 1500.0f, 0.0f, 30.0f);
        loadCases.push_back(q);
    }
    auto* rowLoad = new CRowLoad;
    loadCases[1]->GetLoads()->AddTail(rowLoad);
    rowLoad->PutRecordPtr(model.Span(0), EL_SPAN);
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(combination, loadCases[1], EK_PERMANENT, 1.0f, 1.0f);
    ASSERT_EQ(plain.run->SolveStiffness(), 1);

    // Run after run, with undo recorded (the stores one by one) and
    // suspended (as a calculation runs).
    for (const bool suspended : {false, true, true, false}) {
        SCOPED_TRACE(suspended ? "undo suspended" : "undo recorded");
        std::optional<CQvUndoSuspend> suspend;
        if (suspended)
            suspend.emplace(model.doc.GetUndoList());
        ASSERT_EQ(model.run->SolveStiffness(), 1);
        const std::vector<float> combined = CombinationStationValues(model, combination);
        const std::vector<float> positions = model.StationPositions(0);
        for (size_t i = 0; i < positions.size(); ++i) {
            const float x = positions[i];
            SCOPED_TRACE(x);
            const CTLastKBSnittRec* without = plain.Station(0, x, loadCases[0]);
            const CTLastKBSnittRec* with = model.Station(0, x, loadCases[1]);
            ASSERT_NE(without, nullptr);
            ASSERT_NE(with, nullptr);
            for (int id = 1; id <= 3; ++id)
                EXPECT_EQ(with->GetValue(id), id == 3 ? without->GetValue(id)
                                                      : static_cast<float>(without->GetValue(id) +
                                                                           CRowLoad::kRow[id - 1]));
            // Field 13, the permanent part (kNm).
            EXPECT_NEAR(combined[i * 18 + 12], with->GetValue(1) / 1.0e6, 1e-3);
        }
    }
}
