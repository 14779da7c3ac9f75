// The design steps of a concrete beam (required reinforcement, the
// proposal with its checks, the capacity check, the detailing check, the
// quantities and the summary) on beams of 10 to 1000 spans whose statics
// is already calculated.
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/testmodel/TestModel.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// A rectangular beam 300 x 600 of spans of 6 m under a permanent and a
// dominant variable load per span, its ultimate and serviceability
// combinations generated, its statics solved.
struct Beam {
    explicit Beam(int spans) : run(new CBetBjelkeQvRec)
    {
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(QB_MODEL_BEAM);
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        auto* geometry = dynamic_cast<CBetTGQvRec*>(
            geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND))));
        geometry->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        geometry->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
        CStavKBList* list = run->GetSpans();
        for (int i = 0; i < spans; ++i) {
            auto* span = static_cast<CStavQvElem*>(list->GetRecordAt(list->AddTail(nullptr)));
            span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
            span->GenerateSections(500.0f);
        }
        CQvRecordList* cases = run->GetLoadCases();
        for (const float q : {20.0f, 15.0f}) {
            auto* loadCase = static_cast<CLastKBRec*>(cases->GetRecordAt(cases->AddTail(nullptr)));
            // "Egenvekt" and "B: Kontorer", the latter dominant.
            loadCase->PutInt(q == 20.0f ? 1 : 3, LK_CATEGORY);
            loadCase->PutBool(q == 20.0f ? 0 : 1, LK_DOMINANT);
            for (int i = 0; i < spans; ++i) {
                CQvRecordList* loads = loadCase->GetLoads();
                auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
                loads->AddTail(load);
                load->PutRecordPtr(list->GetAt(i), EL_SPAN);
                load->PutFloat(q, EL_Q1);
            }
        }
        auto* combinations = dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations());
        CCalcMessages messages;
        combinations->GenerateUlsCombinations(messages);
        combinations->GenerateSlsCombinations(messages);
        run->SolveStiffness();
        doc.AddCalcState(QB_CALC_STATICS);
        options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        for (int field = 0; field <= 6; ++field)
            options->PutBool(field == BB_STATICS || field == BB_CRACKS ? 0 : 1, field);
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
    }
    CTestDocument doc;
    CBetBjelkeQvRec* run;
    CBetBjeBerRec* options = nullptr;
};

void DesignSteps(benchmark::State& state)
{
    Beam beam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The test document keeps every message sent to the views; the
        // program's document keeps none.
        state.PauseTiming();
        beam.doc.messages.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(beam.options->Calculate());
    }
    state.SetComplexityN(state.range(0));
}

// One step of the run on a beam just designed: each call times the step on
// a beam of its own, built and designed with the clock stopped, since a
// second call on the same beam does less work (callgrind: the first call of
// Distribute at 100 spans 98 M instructions, the next ones 41 M each).
template <class Step>
void OneStep(benchmark::State& state, Step step)
{
    std::unique_ptr<Beam> beam;
    for (auto _ : state) {
        state.PauseTiming();
        beam.reset();
        beam = std::make_unique<Beam>(static_cast<int>(state.range(0)));
        beam->options->Calculate();
        state.ResumeTiming();
        benchmark::DoNotOptimize(step(*beam->run));
    }
}

// Each step at 100 and 1000 spans. A single call at 100 spans takes a few
// milliseconds, and its time moved by half from one sitting to the next
// with what ran beside it on the core; a repetition therefore times as many
// calls as make the work of one call at 1000 spans (ten at 100 spans) and
// reports the time of one call.
template <class Step>
void RegisterStep(const char* name, Step step)
{
    for (const int spans : {100, 1000}) {
        benchmark::RegisterBenchmark(name, [step](benchmark::State& state) { OneStep(state, step); })
            ->Arg(spans)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1000 / spans);
    }
}

void RegisterSteps()
{
    RegisterStep("OneStep/Required", [](CBetBjelkeQvRec& r) { return r.CalcRequiredReinforcement(); });
    RegisterStep("OneStep/Generate", [](CBetBjelkeQvRec& r) {
        r.CheckCanCalculate(false, true);
        return r.GenerateReinforcement();
    });
    RegisterStep("OneStep/Distribute", [](CBetBjelkeQvRec& r) { return r.DistributeReinforcement(1, 0); });
    RegisterStep("OneStep/Capacity", [](CBetBjelkeQvRec& r) { return r.CheckUltimateCapacity(); });
    RegisterStep("OneStep/Anchorages", [](CBetBjelkeQvRec& r) { return r.MakeEndAnchorages(); });
    RegisterStep("OneStep/Sections", [](CBetBjelkeQvRec& r) { return r.CheckSectionReinforcement(); });
    RegisterStep("OneStep/Detailing", [](CBetBjelkeQvRec& r) { return r.CheckDetailing(); });
    RegisterStep("OneStep/Summary", [](CBetBjelkeQvRec& r) { return r.MakeSummary(); });
    RegisterStep("OneStep/UlsForces", [](CBetBjelkeQvRec& r) { return r.MakeUlsSectionForces(); });
}

} // namespace

BENCHMARK(DesignSteps)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
[[maybe_unused]] const bool kStepsRegistered = (RegisterSteps(), true);
// The model's texts, registered once as the benchmarks are, before any
// of them runs.
[[maybe_unused]] const bool kTextsRegistered = (RegisterBeamStrings(), true);

BENCHMARK_MAIN();
