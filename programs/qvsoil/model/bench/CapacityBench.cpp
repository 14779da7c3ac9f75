// The design cases of the concrete checks and their summaries: a strip of
// 10, 100 and 1000 sections on one member, 30 combinations (15 capacity, 15
// crack), the capacity and crack cases written for every section and
// combination and then collected into one capacity and one crack summary
// per section, as a calculation does after its section forces;
// time(1000) / time(100) at most 12 (a section costs the same, whatever
// the number of the others).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON
//   cmake --build build-bench --target vkalo_qvsoil_model_bench
//   build-bench/programs/qvsoil/model/vkalo_qvsoil_model_bench --benchmark_filter=Strip
#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class CQuietStripDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

class CQuietStripBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override { return DefaultAnswer(request.type); }
};

// A strip footing's member of n sections 100 mm apart, part "X", with the
// envelopes of 15 capacity and 15 crack combinations at every section;
// the capacity and crack checks chosen.
class BenchStrip {
public:
    explicit BenchStrip(int sections) : m_run(new CQvGeotekKjor)
    {
        m_previous = SetMessageBoxPresenter(&m_boxes);
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
        m_run->SetModel(GT_MODEL_STRIP);
        CQvUndoSuspend suspended(m_doc.GetUndoList());
        CGeotekBerRec* options = m_run->GetOptions();
        for (const int choice : {GB_CAPACITY, GB_CRACKS})
            options->PutBool(1, choice);
        CGeotekProblem* problem = m_run->GetProblem();
        CQvRecord* geometry = problem->GetGeometries()->GetAt(0);
        geometry->PutString("X", 0);
        CQvRecord* start = Append(problem->GetNodes());
        CQvRecord* end = Append(problem->GetNodes());
        end->PutFloat(100.0f * static_cast<float>(sections), KN_X);
        end->PutInt(6, KG_SUPPORT);
        CStavQvElem* member = static_cast<CStavQvElem*>(Append(problem->GetMembers()));
        member->PutRecordPtr(start, SB_START_NODE);
        member->PutRecordPtr(end, SB_END_NODE);
        member->ComputeLengthFromNodes();
        std::vector<CKombQvRec*> combinations;
        for (int i = 0; i < 30; ++i) {
            auto* combination = static_cast<CKombQvRec*>(Append(problem->GetCombinations()));
            combination->SetInt(i < 15 ? GT_COMBINATION_CAPACITY : GT_COMBINATION_CRACKS, 0, nullptr, KB_KIND);
            combinations.push_back(combination);
        }
        for (int s = 0; s < sections; ++s) {
            auto* section = static_cast<CQvTverrElem*>(Append(member->GetStations()));
            section->PutFloat(100.0f * static_cast<float>(s), TV_POSITION);
            section->PutRecordPtr(geometry, TV_GEOMETRY);
            for (int c = 0; c < 30; ++c) {
                auto* envelope = dynamic_cast<CKombSnittGeoRec*>(section->GetCombinationResult(combinations[c], -1));
                if (!envelope)
                    continue;
                const float m = static_cast<float>((s * 7 + c * 3) % 50) - 20.0f;
                envelope->PutFloat(m + 5.0f, KS_MOMENT_MAX);
                envelope->PutFloat(m - 5.0f, KS_MOMENT_MIN);
                envelope->PutFloat(40.0f - m, KS_SHEAR_MAX);
                envelope->PutFloat(-10.0f, KS_REDUCED_AT_MAX);
                envelope->PutFloat(-20.0f + m, KS_SHEAR_MIN);
                envelope->PutFloat(5.0f, KS_REDUCED_AT_MIN);
            }
        }
        m_member = member;
    }
    ~BenchStrip() { SetMessageBoxPresenter(m_previous); }
    BenchStrip(const BenchStrip&) = delete;
    BenchStrip& operator=(const BenchStrip&) = delete;

    static CQvRecord* Append(CQvRecordList* list) { return list->GetRecordAt(list->AddTail(nullptr)); }

    // The cases written, then collected; false when a step failed. (Not
    // inlined, so that callgrind can count it alone.)
    [[gnu::noinline]] bool Run()
    {
        CQvUndoSuspend suspended(m_doc.GetUndoList());
        CGeotekProblem* problem = m_run->GetProblem();
        if (!problem->PrepareMemberSections(4) || !problem->CalculateSectionForces())
            return false;
        CQvRecordList* capacity = problem->GetCapacityResults();
        CQvRecordList* cracks = problem->GetCrackResults();
        capacity->RemoveAll();
        cracks->RemoveAll();
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(m_member->GetStations())) {
            static_cast<CGeoKapBDResult*>(Append(capacity))->CollectSectionForces(*section, 0.0f);
            static_cast<CGeoRissBDResult*>(Append(cracks))->CollectSectionForces(*section, 0.0f);
        }
        return true;
    }

private:
    CQuietStripBoxes m_boxes;
    IMessageBoxPresenter* m_previous = nullptr;
    CQuietStripDocument m_doc;
    CQvGeotekKjor* m_run;
    CStavQvElem* m_member = nullptr;
};

void BM_StripCapacityCases(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    BenchStrip strip(n);
    for (auto _ : state) {
        const bool ok = strip.Run();
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the cases could not be written");
    }
    state.counters["sections"] = n;
    state.counters["per_section"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StripCapacityCases)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
