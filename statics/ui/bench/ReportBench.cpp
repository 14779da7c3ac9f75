// The statics report of long calculated beams: 10, 100 and 1000 spans
// with 30 load cases of NS 3490 categories and the ultimate and
// serviceability combinations generated from them, written whole as the
// print contents of a new document ask (every part but the load figures of
// the combinations' terms): the load figures on one scale, the geometry
// figure, the input tables, the result curves and the result tables of
// every span. time(1000 spans) / time(100 spans) must stay at most 12.
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && statics/ui/vkalo_statics_ui_bench
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CFile.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/CStaticsReport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The string tables the benchmarked code loads, registered once before the
// benchmarks run.
[[maybe_unused]] const bool kStringTablesRegistered = [] {
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterStaticsStrings();
    RegisterStaticsPrintStrings();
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

void AddLoad(CLastKBRec* loadCase, int type, CStavQvElem* span, float x1, float q1)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    loads->AddTail(load);
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(q1, EL_Q1);
}

// Alternating 6 m and 4.5 m spans, fixed at both ends; every load case a
// uniform load on every span and a point load on every third; calculated.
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
                AddLoad(loadCase, LT_UNIFORM, span, 0.0f, 1.0f + i % 4);
                if ((s + i) % 3 == 0)
                    AddLoad(loadCase, LT_POINT, span, 0.3f * span->GetLength(), 20.0f);
            }
        }
        auto* combinations = static_cast<CKombinasjonerKBList*>(run->GetCombinations());
        CCalcMessages messages;
        generated = combinations->GenerateUlsCombinations(messages) + combinations->GenerateSlsCombinations(messages);
        auto* options = static_cast<CStaBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        calculated = doc.SetCalcState(options->Calculate());
    }

    CQuietDocument doc;
    CStatBjelkQvRec* run = new CStatBjelkQvRec;
    int generated = 0;
    int calculated = 0;
};

void FullReport(benchmark::State& state)
{
    CStaticsReport::Register();
    const int spans = static_cast<int>(state.range(0));
    Model model(spans);
    if (model.generated != 11 || model.calculated != 6)
        state.SkipWithError("the model was not calculated");
    DWORD bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<CVrkPrintFile> file(model.run->GetPrintOptions()->WritePrintout(model.doc));
        file->WriteEnd();
        bytes = file->GetFile()->GetLength();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

// Five repetitions each on a machine that others share: compare the medians.
BENCHMARK(FullReport)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
