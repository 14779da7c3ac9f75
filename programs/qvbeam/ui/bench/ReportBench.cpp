// The report of designed concrete beams of 10, 100 and 1000 spans of 6 m
// (rectangular 300 x 600 under a permanent and a dominant variable load per
// span, the combinations generated, every step of the design run), written
// whole as the print contents of a new document ask: the input, the
// reinforcement window's figures of bars and stirrups, the utilisation and
// statics curves, the bar and stirrup tables, the required
// and minimum reinforcement, the capacity tables of every span, the
// quantities and the statics results. time(1000 spans) / time(100 spans)
// must stay at most 12.
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && programs/qvbeam/ui/vkalo_qvbeam_ui_bench
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/TestModel.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/BeamUiStrings.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
constexpr int kDesigned = QB_CALC_STATICS | QB_CALC_REQUIRED | QB_CALC_ULS_CHECK | QB_CALC_QUANTITIES;

class CQuietDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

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
        auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        for (int field = 0; field <= 6; ++field)
            options->PutBool(1, field);
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
        doc.SetCalcState(doc.GetCalcState() | options->Calculate());
    }
    CQuietDocument doc;
    CBetBjelkeQvRec* run;
};

// Each beam is designed once for all repetitions: the design of a long
// beam takes far longer than its report. They stay to the program's end.
Beam& DesignedBeam(int spans)
{
    static auto* beams = new std::map<int, std::unique_ptr<Beam>>;
    std::unique_ptr<Beam>& beam = (*beams)[spans];
    if (!beam)
        beam = std::make_unique<Beam>(spans);
    return *beam;
}

void DesignedBeamReport(benchmark::State& state)
{
    CBeamReport::Register();
    RegisterBeamReportFigures();
    const int spans = static_cast<int>(state.range(0));
    Beam& beam = DesignedBeam(spans);
    if ((beam.doc.GetCalcState() & kDesigned) != kDesigned)
        state.SkipWithError("the beam was not designed");
    for (auto _ : state) {
        const std::unique_ptr<CVrkPrintFile> file(beam.run->GetPrintOptions()->WritePrintout(beam.doc));
        file->WriteEnd();
        benchmark::DoNotOptimize(file.get());
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
}

} // namespace

// Repetitions on a machine that others share: compare the medians of five.
BENCHMARK(DesignedBeamReport)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);

// The texts of the program's windows, registered once as the benchmarks are, before any
// of them runs.
[[maybe_unused]] const bool kTextsRegistered = (RegisterBeamUiStrings(), true);

BENCHMARK_MAIN();
