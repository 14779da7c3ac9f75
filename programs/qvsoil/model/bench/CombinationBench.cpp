// The calculation of a retaining wall's combinations: a wall with 10, 100
// and 1000 load cases in as many stability and bearing combinations,
// calculated again after the first calculation made their own cases,
// time(1000) / time(100) at most 12 (each combination costs the same,
// whatever the number of the others); the same wall with its bar model
// made new at each calculation, and its first calculation; the same for
// capacity and crack combinations, whose factor sets also write the ground
// pressure and run every section's envelope; and one stability combination
// of 4, 8 and 12 distinct-factor terms of the user (with the four
// calculated ones), whose time per factor set stays flat within 1.5. On a
// loaded machine callgrind's instruction counts tell the cost from the
// noise.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON
//   cmake --build build-bench --target vkalo_qvsoil_model_bench
//   build-bench/programs/qvsoil/model/vkalo_qvsoil_model_bench
//
// One calculation at a time, each in its own callgrind file (the fourth is
// the first timed one; divide by the number of combinations):
//
//   valgrind --tool=callgrind --cache-sim=yes --LL=1048576,16,64
//       --zero-before='CGStotteProblem::BuildStaticsModel*'
//       --dump-after='CGeotekProblem::CalculateCombinations*'
//       build-bench/programs/qvsoil/model/vkalo_qvsoil_model_bench
//       --benchmark_filter='BM_WallCombinations/1000$' --benchmark_min_time=0.000001
#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document that keeps nothing of what it is told.
class CQuietDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

// Answers every box with its default button, showing nothing.
class CQuietBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override { return DefaultAnswer(request.type); }
};

// A wall of H 3000, B 2000, b 500, c 300, t 400 on sand, calculated as the
// calculation command calculates: without undo.
class BenchWall {
public:
    BenchWall() : m_run(new CQvGeotekKjor)
    {
        m_previous = SetMessageBoxPresenter(&m_boxes);
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
        m_run->SetModel(GT_MODEL_WALL);
        const float values[] = {3000.0f, 400.0f, 0.0f, 2000.0f, 500.0f, 300.0f, 300.0f, 400.0f, 0.0f};
        for (int id = GS_HEIGHT; id <= GS_BACKFILL_SLOPE; ++id)
            Wall()->PutFloat(values[id - GS_HEIGHT], id);
    }
    ~BenchWall() { SetMessageBoxPresenter(m_previous); }
    BenchWall(const BenchWall&) = delete;
    BenchWall& operator=(const BenchWall&) = delete;

    CGStotteProblem* Wall() const { return static_cast<CGStotteProblem*>(m_run->GetProblem()); }

    CQvRecord* Append(CQvRecordList* list) const { return list->GetRecordAt(list->AddTail(nullptr)); }
    CLastGeoRec* AddLoadCase(float N, float H) const
    {
        auto* loadCase = static_cast<CLastGeoRec*>(Append(Wall()->GetLoadCases()));
        loadCase->PutFloat(N, LG_N);
        loadCase->PutFloat(H, LG_H);
        return loadCase;
    }
    CKombGeoRec* AddCombination(int kind) const
    {
        auto* combination = static_cast<CKombGeoRec*>(Append(Wall()->GetCombinations()));
        combination->SetInt(kind, 0, nullptr, KB_KIND);
        return combination;
    }
    // A variable term: the largest factor and 0.
    void AddTerm(CKombGeoRec* combination, CLastGeoRec* loadCase, float largest) const
    {
        CQvRecord* term = Append(combination->GetEntries());
        term->PutRecordPtr(loadCase, EK_LOAD_CASE);
        term->PutInt(1, EK_CRITERION);
        term->PutFloat(largest, EK_MAX_FACTOR);
        term->PutFloat(0.0f, EK_MIN_FACTOR);
        term->PutFloat(1.0f, EK_PSI);
    }
    // n load cases, each the one term of its combination, the combinations
    // stability and bearing by turns.
    void AddStabilityAndBearing(int n) const
    {
        for (int i = 0; i < n; ++i) {
            CLastGeoRec* loadCase = AddLoadCase(20.0f + static_cast<float>(i % 7), -2.0f);
            CKombGeoRec* combination = AddCombination(i % 2 ? GT_COMBINATION_BEARING : GT_COMBINATION_STABILITY);
            AddTerm(combination, loadCase, 1.5f);
        }
    }
    // As the calculation command runs it: without undo.
    bool Calculate()
    {
        CQvUndoSuspend suspended(m_doc.GetUndoList());
        return Wall()->BuildStaticsModel() && Wall()->CalculateCombinations();
    }
    CQvUndoList* GetUndoList() { return m_doc.GetUndoList(); }
    void ChooseStabilityAndBearing() const
    {
        CGeotekBerRec* options = m_run->GetOptions();
        for (const int choice : {GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING})
            options->PutBool(0, choice);
    }
    void ChooseCapacityAndCracks() const
    {
        CGeotekBerRec* options = m_run->GetOptions();
        for (const int choice : {GB_STABILITY, GB_BEARING, GB_COLUMN, GB_PUNCHING})
            options->PutBool(0, choice);
        for (const int choice : {GB_CAPACITY, GB_CRACKS})
            options->PutBool(1, choice);
    }

private:
    CQuietBoxes m_boxes;
    IMessageBoxPresenter* m_previous = nullptr;
    CQuietDocument m_doc;
    CQvGeotekKjor* m_run;
};

// n load cases, each the one term of its combination, the combinations
// stability and bearing by turns; the calculation chooses the stability and
// the bearing checks. newModel: the bar model made new for every calculation.
void TimeWallCombinations(benchmark::State& state, bool newModel)
{
    const int n = static_cast<int>(state.range(0));
    BenchWall wall;
    wall.ChooseStabilityAndBearing();
    wall.AddStabilityAndBearing(n);
    // The first calculation makes the combinations' own cases and terms;
    // the second makes the bar model again with records of them (the one
    // made before them had none), which the calculations timed keep; the
    // third makes the index of the stem's back-references, which its first
    // removal of a load builds once for the member. Timed, either would
    // weigh on the mean by the number of iterations the run chose, and on
    // the one calculation that callgrind counts.
    if (!wall.Calculate() || !wall.Calculate() || !wall.Calculate())
        state.SkipWithError("the calculation failed");
    for (auto _ : state) {
        if (newModel)
            wall.Wall()->ForgetBarModel();
        const bool ok = wall.Calculate();
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the calculation failed");
    }
    state.counters["combinations"] = n;
}

void BM_WallCombinations(benchmark::State& state)
{
    TimeWallCombinations(state, false);
}
BENCHMARK(BM_WallCombinations)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same wall, its bar model made new for every calculation (as after a
// change of what the model is made from): what keeping the model saves.
void BM_WallCombinationsNewModel(benchmark::State& state)
{
    TimeWallCombinations(state, true);
}
BENCHMARK(BM_WallCombinationsNewModel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The first calculation of a new wall of the same load cases and
// combinations (the wall is made and let go outside the time).
void BM_WallFirstCalculation(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<BenchWall>();
        wall->ChooseStabilityAndBearing();
        wall->AddStabilityAndBearing(n);
        state.ResumeTiming();
        const bool ok = wall->Calculate();
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
        if (!ok)
            state.SkipWithError("the calculation failed");
    }
    state.counters["combinations"] = n;
}
BENCHMARK(BM_WallFirstCalculation)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// n load cases, each the one term of its combination, the combinations
// capacity and crack by turns: every factor set of each writes the
// combination's ground pressure and runs the envelopes of every section.
void BM_WallSectionCombinations(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    BenchWall wall;
    wall.ChooseCapacityAndCracks();
    for (int i = 0; i < n; ++i) {
        CLastGeoRec* loadCase = wall.AddLoadCase(20.0f + static_cast<float>(i % 7), -2.0f);
        CKombGeoRec* combination = wall.AddCombination(i % 2 ? GT_COMBINATION_CRACKS : GT_COMBINATION_CAPACITY);
        wall.AddTerm(combination, loadCase, 1.5f);
    }
    if (!wall.Calculate())
        state.SkipWithError("the calculation failed");
    for (auto _ : state) {
        const bool ok = wall.Calculate();
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the calculation failed");
    }
    state.counters["combinations"] = n;
}
BENCHMARK(BM_WallSectionCombinations)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One stability combination of k distinct-factor terms of the user and the
// four calculated ones of its kind (self weight, soil, active pressure and
// its surcharge pressure, each 1.2 / 0.9): 2^(k + 4) factor sets.
void BM_FactorSets(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    BenchWall wall;
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    for (int i = 0; i < k; ++i)
        wall.AddTerm(combination, wall.AddLoadCase(1.0f, -0.1f), 1.5f);
    CGStotteProblem* problem = wall.Wall();
    auto* result = dynamic_cast<CStabilEnveisRec*>(problem->FindStabilityResult(combination));
    if (!problem->BuildStaticsModel() || !problem->GenerateLoadCases() || !problem->CalculateLoads()) {
        state.SkipWithError("the wall could not be set up");
        return;
    }
    problem->PrepareCombinationLoads(combination, GT_COMBINATION_STABILITY);
    problem->SetCombinationFactors(combination, GT_COMBINATION_STABILITY);
    const double sets = static_cast<double>(1LL << (k + 4));
    CQvUndoSuspend suspended(wall.GetUndoList());
    for (auto _ : state) {
        problem->InitCombinationResult(result);
        const bool ok = combination->RunFactorCombinations(problem, result);
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the run failed");
    }
    // Seconds per factor set.
    state.counters["per_set"] =
        benchmark::Counter(sets, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["sets"] = sets;
}
BENCHMARK(BM_FactorSets)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

// The model's texts, registered once as the benchmarks are, before any
// of them runs.
[[maybe_unused]] const bool kTextsRegistered = (RegisterSoilStrings(), true);

BENCHMARK_MAIN();
