// The full statics run on long beams as the calculation starts it: 10, 100
// and 1000 spans with 30 load cases of NS 3490 categories (the first
// permanent, three marked dominant), the ultimate and serviceability
// combinations generated from them (4 and 7), every combination formed at
// every station, support and node, the envelopes gathered, the span forces
// drawn and the span displacements asked for. time(1000 spans) / time(100
// spans) must stay at most 12.
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && statics/bench/vkalo_statics_bench
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsStrings.h"

#include <benchmark/benchmark.h>

namespace {

// The string tables the benchmarked code loads, registered once before the
// benchmarks run.
[[maybe_unused]] const bool kStringTablesRegistered = [] {
    RegisterCoreStrings();
    RegisterStaticsStrings();
    return true;
}();

constexpr int kLoadCases = 30;

class CQuietDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

void AddLoad(CLastKBRec* loadCase, int type, CStavQvElem* span, float x1, float length, float q1)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    loads->AddTail(load);
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(length, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
}

// Alternating 6 m and 4.5 m spans on "Fri" supports, fixed at both ends;
// every load case a uniform load on every span and a point load on every
// third.
struct Model {
    explicit Model(int spans)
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
        for (int i = 0; i < kLoadCases; ++i) {
            auto* loadCase = Append<CLastKBRec>(run->GetLoadCases());
            loadCase->PutString(CString("Last ") + static_cast<char>('A' + i % 26) + static_cast<char>('0' + i / 26),
                                LCF_NAME);
            loadCase->PutInt(i == 0 ? 1 : 2 + (i - 1) % 11, LK_CATEGORY);
            loadCase->PutBool(i == 1 || i == 2 || i == 3, LK_DOMINANT);
            for (int s = 0; s < spans; ++s) {
                auto* span = static_cast<CStavQvElem*>(run->GetSpans()->GetAt(s));
                AddLoad(loadCase, LT_UNIFORM, span, 0.0f, 0.0f, 1.0f + i % 4);
                if ((s + i) % 3 == 0)
                    AddLoad(loadCase, LT_POINT, span, 0.3f * span->GetLength(), 0.0f, 20.0f);
            }
        }
        auto* combinations = static_cast<CKombinasjonerKBList*>(run->GetCombinations());
        CCalcMessages messages;
        generated = combinations->GenerateUlsCombinations(messages) + combinations->GenerateSlsCombinations(messages);
        options = static_cast<CStaBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
    }

    CQuietDocument doc;
    CStatBjelkQvRec* run = new CStatBjelkQvRec;
    CStaBjeBerRec* options = nullptr;
    int generated = 0;
};

void FullRun(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    Model model(spans);
    if (model.generated != 11)
        state.SkipWithError("the generators made other combinations");
    // The times are those of a calculation run again, as after an edit.
    if (model.doc.SetCalcState(model.options->Calculate()) != 6)
        state.SkipWithError("the run failed");
    for (auto _ : state) {
        if (model.options->Calculate() != 6)
            state.SkipWithError("the run failed");
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
}

} // namespace

// Five repetitions each on a machine that others share: compare the medians.
BENCHMARK(FullRun)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);
