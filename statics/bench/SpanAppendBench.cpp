// Spans appended one at a time to a statics model through the model's own
// calls, as the table's new line and the graphic editor's new span append
// them: 1000, 10 000 and 100 000 spans, each given its length. Every span
// brings its node, its self-weight load and its segment; the time per span
// (the counter "per_span") must stay about the same as the beam grows.
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && statics/bench/vkalo_statics_bench
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document that keeps nothing of what it is told.
class CQuietDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

// An empty model with one section geometry and the self-weight case.
struct Model {
    Model()
    {
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(0);
        CQvRecordList* geometries = run->GetSectionGeometries();
        geometries->AddTail(nullptr);
    }

    CQuietDocument doc;
    CStatBjelkQvRec* run = new CStatBjelkQvRec;
};

void AppendSpans(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<Model>();
        CQvRecordList* list = model->run->GetSpans();
        state.ResumeTiming();
        for (int s = 0; s < spans; ++s) {
            auto* span = static_cast<CStavQvElem*>(list->GetRecordAt(list->AddTail(nullptr)));
            span->SetFloat(s % 2 ? 4500.0f : 6000.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, SB_LENGTH);
        }
        state.PauseTiming();
        if (list->GetCount() != spans || model->run->GetNodes()->GetCount() != spans + 1)
            state.SkipWithError("the spans or their nodes are missing");
        model.reset();
        state.ResumeTiming();
    }
    state.counters["spans"] = spans;
    state.counters["per_span"] = benchmark::Counter(static_cast<double>(spans),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(AppendSpans)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
