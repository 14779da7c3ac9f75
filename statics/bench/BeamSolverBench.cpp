// The statics solver on long beams: 10, 100 and 1000 spans with 30 load
// cases, results at every station, two combinations formed and the
// envelopes gathered. The time per span must stay about the same as the
// beam grows: time(1000 spans) / time(100 spans) at most 12 (the node
// matrix is eliminated as a band, no step walks the whole beam for each
// span, and the section forces of all load cases and the combinations are
// taken station by station, so that a station's records are walked once
// while they are at hand rather than once per load case and entry).
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && statics/bench/vkalo_statics_bench
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kLoadCases = 30;

// A document that keeps nothing of what it is told.
class CQuietDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

void AddLoad(CLastKBRec* loadCase, int type, CStavQvElem* span, float x1, float length, float q1, float q2)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    loads->AddTail(load);
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(length, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    load->PutFloat(q2, EL_Q2);
}

// A beam of alternating 6 m and 4.5 m spans on "Fri" supports, fixed at
// both ends, every fifth inner support with a spring; every load case has a
// uniform load on every span and point, trapezoidal and moment loads on
// some; one ultimate and one serviceability combination take every load
// case.
struct Beam {
    explicit Beam(int spans)
    {
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(0);
        Append<CTGeomKBRec>(run->GetSectionGeometries());
        for (int s = 0; s < spans; ++s) {
            auto* span = Append<CStavQvElem>(run->GetSpans());
            span->SetFloat(s % 2 ? 4500.0f : 6000.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, SB_LENGTH);
        }
        CQvRecordList* nodes = run->GetNodes();
        static_cast<CKnuteOpplKBElem*>(nodes->GetAt(0))->PutInt(ST_FIXED, KO_TYPE);
        static_cast<CKnuteOpplKBElem*>(nodes->GetAt(spans))->PutInt(ST_FIXED, KO_TYPE);
        for (int n = 5; n < spans; n += 5) {
            auto* node = static_cast<CKnuteOpplKBElem*>(nodes->GetAt(n));
            node->PutInt(ST_SPRING, KO_TYPE);
            node->PutFloat(5e10f, KO_SPRING);
        }
        auto* uls = Append<CKombKBRec>(run->GetCombinations());
        auto* sls = Append<CKombKBRec>(run->GetCombinations());
        sls->PutInt(KB_KIND_SLS, KB_KIND);
        for (int i = 0; i < kLoadCases; ++i) {
            auto* loadCase = Append<CLastKBRec>(run->GetLoadCases());
            for (int s = 0; s < spans; ++s) {
                auto* span = static_cast<CStavQvElem*>(run->GetSpans()->GetAt(s));
                const float L = span->GetLength();
                AddLoad(loadCase, LT_UNIFORM, span, 0.0f, 0.0f, 1.0f + i % 4, 0.0f);
                if ((s + i) % 3 == 0)
                    AddLoad(loadCase, LT_POINT, span, 0.3f * L, 0.0f, 20.0f, 0.0f);
                if ((s + i) % 5 == 0)
                    AddLoad(loadCase, LT_TRAPEZOID, span, 0.2f * L, 0.5f * L, 2.0f, 8.0f);
                if ((s + i) % 7 == 0)
                    AddLoad(loadCase, LT_MOMENT, span, 0.6f * L, 0.0f, 15.0f, 0.0f);
            }
            for (CKombKBRec* combination : {uls, sls}) {
                auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
                entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
                entry->PutInt(i == 0 ? EK_PERMANENT : EK_VARIABLE_TOTAL, EK_CRITERION);
                entry->PutFloat(i == 0 ? 1.35f : 1.5f, EK_MAX_FACTOR);
                entry->PutFloat(i == 0 ? 1.0f : 0.0f, EK_MIN_FACTOR);
                entry->PutFloat(1.0f, EK_PSI);
            }
        }
    }

    CQuietDocument doc;
    CStatBjelkQvRec* run = new CStatBjelkQvRec;
};

void SolveBeam(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    Beam beam(spans);
    // The times are those of a calculation run again, as after an edit: the
    // first run also takes the memory of every station from the system.
    if (!beam.run->SolveStiffness())
        state.SkipWithError("the solver failed");
    for (auto _ : state) {
        if (!beam.run->SolveStiffness())
            state.SkipWithError("the solver failed");
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
    state.counters["per span"] =
        benchmark::Counter(static_cast<double>(spans), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

} // namespace

// Five repetitions each on a machine that others share: compare the medians;
// the least time of the five shows the run least disturbed by the others.
BENCHMARK(SolveBeam)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->Complexity(benchmark::oN);
