// The statics solver on long beams: 10, 100 and 1000 spans with 30 load
// cases, results at every station, two combinations formed and the
// envelopes gathered. The time per span must stay about the same as the
// beam grows: time(1000 spans) / time(100 spans) at most 12 (the node
// matrix is eliminated as a band, no step walks the whole beam for each
// span, and the section forces of all load cases and the combinations are
// taken station by station, so that a station's records are walked once
// while they are at hand rather than once per load case and entry).
//
// StationKernel computes the same station values from the same beam into
// plain arrays (BeamKernel.h): the cost of the arithmetic alone, against
// which SolveBeam's cost of the record tree shows. The values are checked
// against the records' once, before the times are taken.
//
//   cmake -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON ... && statics/bench/vkalo_statics_bench
#include "BeamKernel.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/TestModel.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CJevnLastKBRec.h"
#include "statics/model/CMomentLastKBRec.h"
#include "statics/model/CPunktLastKBRec.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/CTrapesLastKBRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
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
#include <cmath>
#include <memory>
#include <unordered_map>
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

// A calculation runs with the undo list suspended, as the document runs it.
bool Solve(Beam& beam)
{
    CQvUndoSuspend suspended(beam.doc.GetUndoList());
    return beam.run->SolveStiffness() != 0;
}

void SolveBeam(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    Beam beam(spans);
    // The times are those of a calculation run again, as after an edit: the
    // first run also takes the memory of every station from the system.
    if (!Solve(beam))
        state.SkipWithError("the solver failed");
    for (auto _ : state) {
        if (!Solve(beam))
            state.SkipWithError("the solver failed");
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
    state.counters["per span"] =
        benchmark::Counter(static_cast<double>(spans), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

beamkernel::LoadKind KindOf(CEnkLastQvRec* load)
{
    if (dynamic_cast<CPunktLastKBRec*>(load))
        return beamkernel::kPoint;
    if (dynamic_cast<CTrapesLastKBRec*>(load))
        return beamkernel::kTrapezoid;
    if (dynamic_cast<CMomentLastKBRec*>(load))
        return beamkernel::kMoment;
    return beamkernel::kUniform;
}

// The solved beam as numbers: the stiffnesses and the stations the solver
// made, the loads of every load case by span in their order.
beamkernel::Beam KernelBeamOf(Beam& beam)
{
    beamkernel::Beam numbers;
    const std::vector<CStavQvElem*> spans = RecordsOf<CStavQvElem>(beam.run->GetSpans());
    std::unordered_map<const CQvRecord*, size_t> spanIndex;
    numbers.stationBegin.push_back(0);
    for (CStavQvElem* span : spans) {
        spanIndex.emplace(span, spanIndex.size());
        numbers.lengths.push_back(span->GetLength());
        const CQvMatrise* k = span->GetRotationalStiffness();
        for (int i = 0; i < 4; ++i)
            numbers.k.push_back(k->At(i / 2, i % 2));
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations()))
            numbers.positions.push_back(station->GetPosition());
        numbers.stationBegin.push_back(static_cast<int>(numbers.positions.size()));
    }
    for (CKnuteOpplKBElem* node : RecordsOf<CKnuteOpplKBElem>(beam.run->GetNodes())) {
        numbers.springs.push_back(node->GetSpringValue());
        numbers.fixed.push_back(node->GetSupportType() == ST_FIXED);
    }
    const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(beam.run->GetLoadCases());
    numbers.loadCases = static_cast<int>(loadCases.size());
    for (CLastKBRec* loadCase : loadCases) {
        std::vector<std::vector<beamkernel::Load>> bySpan(spans.size());
        for (CEnkLastQvRec* load : RecordsOf<CEnkLastQvRec>(loadCase->GetLoads())) {
            bySpan[spanIndex.at(load->GetSpan())].push_back(
                {KindOf(load), load->GetFloat(EL_X1), load->GetFloat(EL_LENGTH), load->GetFloat(EL_Q1),
                 load->GetFloat(EL_Q2)});
        }
        for (const auto& loads : bySpan) {
            numbers.loadBegin.push_back(static_cast<int>(numbers.loads.size()));
            numbers.loads.insert(numbers.loads.end(), loads.begin(), loads.end());
        }
    }
    numbers.loadBegin.push_back(static_cast<int>(numbers.loads.size()));
    for (CKombKBRec* combination : RecordsOf<CKombKBRec>(beam.run->GetCombinations())) {
        beamkernel::Combination& numbered = numbers.combinations.emplace_back();
        numbered.ultimate = combination->GetKind() == KB_KIND_ULS;
        for (CEnkKombQvRec* entry : RecordsOf<CEnkKombQvRec>(combination->GetEntries())) {
            float factor = 0.0f;
            int criterion = 0;
            CLastQvRec* loadCase = entry->GetTerm(factor, criterion);
            const auto at = std::find(loadCases.begin(), loadCases.end(), loadCase);
            numbered.entries.push_back({static_cast<int>(at - loadCases.begin()), criterion == EK_PERMANENT,
                                        entry->GetPsi(), entry->GetMaxFactor(), entry->GetMinFactor(),
                                        entry->GetLongTermShare()});
        }
    }
    return numbers;
}

// The number of station values of the records that differ from the
// kernel's.
int CountDifferences(Beam& beam, const beamkernel::Values& values)
{
    int differences = 0;
    const auto compare = [&](float record, float kernel) { differences += record != kernel; };
    std::vector<LinkTarget> loadCases;
    for (CLastQvRec* loadCase : RecordsOf<CLastQvRec>(beam.run->GetLoadCases()))
        loadCases.push_back(LinkTargetOf(loadCase));
    const std::vector<CKombQvRec*> combinations = RecordsOf<CKombQvRec>(beam.run->GetCombinations());
    std::vector<CTLastSnittRec*> results;
    size_t t = 0;
    for (CStavQvElem* span : RecordsOf<CStavQvElem>(beam.run->GetSpans())) {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
            station->FindLoadCaseResults(loadCases, results);
            for (size_t c = 0; c < results.size(); ++c) {
                const auto* record = dynamic_cast<CTLastKBSnittRec*>(results[c]);
                for (int id = 1; id <= 3; ++id)
                    compare(record->GetValue(id), values.loadCases[(t * results.size() + c) * 3 + id - 1]);
            }
            for (size_t k = 0; k < combinations.size(); ++k) {
                const auto* record = dynamic_cast<CTKombKBSnittRec*>(station->GetCombinationResult(combinations[k], -1));
                for (int id = 1; id <= 18; ++id)
                    compare(record->GetValue(id), values.combinations[(t * combinations.size() + k) * 18 + id - 1]);
            }
            for (int e = 0; e < 2; ++e) {
                const auto* record = dynamic_cast<CTExtrKBSnittRec*>(station->GetCombinationResult(nullptr, e));
                for (int id = 1; id <= 16; ++id)
                    compare(record->GetValue(id), values.envelopes[(t * 2 + e) * 16 + id - 1]);
            }
            ++t;
        }
    }
    return differences;
}

void StationKernel(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    Beam beam(spans);
    if (!Solve(beam))
        state.SkipWithError("the solver failed");
    const beamkernel::Beam numbers = KernelBeamOf(beam);
    beamkernel::Values values;
    if (!beamkernel::Solve(numbers, values) || CountDifferences(beam, values) != 0)
        state.SkipWithError("the kernel's values are not the solver's");
    for (auto _ : state) {
        if (!beamkernel::Solve(numbers, values))
            state.SkipWithError("the kernel failed");
        benchmark::DoNotOptimize(values.envelopes.data());
    }
    state.SetComplexityN(spans);
    state.counters["spans"] = spans;
    state.counters["stations"] = static_cast<double>(numbers.positions.size());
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
BENCHMARK(StationKernel)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->Complexity(benchmark::oN);
