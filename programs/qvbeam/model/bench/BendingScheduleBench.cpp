// The bending schedule of beams of 10 to 1000 spans: per span a bottom
// group bent up at both ends, a top group over each support anchored by
// vertical hairpins at its ends (whose counts search both faces), and the
// stirrups of the span.
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

#include <benchmark/benchmark.h>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
constexpr float kSpan = 6000.0f;

// A beam of equal 6 m spans with a rectangular section 300 wide and 600 high, its reinforcement
// entered directly instead of designed, so no statics has to be solved first.
struct ScheduledBeam {
    explicit ScheduledBeam(int spans) : run(new CBetBjelkeQvRec)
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
            span->SetFloat(kSpan, kTyped, nullptr, SB_LENGTH);
            // Bar groups are placed along the whole beam, so each span adds its own start. For i =
            // 2 the start is 12000: the bottom group runs from 12040 to 17960 and the top group
            // from 10200 to 13800.
            const float start = kSpan * static_cast<float>(i);
            Bars(run->GetBottomBars(), 3, 550.0f, start + 40.0f, start + kSpan - 40.0f, 0.3f, 0.4f);
            // The first span adds no top group, as its left end is not an inner support; 10 spans
            // give 9 top groups.
            if (i > 0)
                Bars(run->GetTopBars(), 4, 50.0f, start - 1800.0f, start + 1800.0f, 0.8f, 0.9f);
            CQvRecordList* stirrups = run->GetStirrups();
            auto* set = static_cast<CKLArmBKBRec*>(stirrups->GetRecordAt(stirrups->AddTail(nullptr)));
            // Unlike the bars, stirrups are tied to their span by a pointer, and their range of 0
            // to 6000 is the same for every span.
            set->PutRecordPtr(span, BO_SPAN);
            set->PutFloat(10.0f, BO_DIAMETER);
            set->PutInt(2, BO_LEGS);
            set->PutFloat(200.0f, BO_SPACING);
            set->PutFloat(0.0f, BO_START);
            set->PutFloat(kSpan, BO_END);
        }
        run->GetBendingOptions()->PutInt(BL_HAIRPIN_VERTICAL, BL_HAIRPIN_SHAPE);
    }
    // Adds one group of n bars of diameter 16. The length is stored besides both ends and must
    // agree with them: 5920 for a bottom group, 3600 for a top one.
    static void Bars(CQvRecordList* list, int n, float depth, float x1, float x2, float f1, float f2)
    {
        auto* group = static_cast<CKLArmSKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        group->PutFloat(16.0f, LA_DIAMETER);
        group->PutInt(n, LA_BARS);
        group->PutFloat(depth, LA_DEPTH);
        group->PutFloat(x1, LA_START);
        group->PutFloat(x2, LA_END);
        group->PutFloat(x2 - x1, LA_LENGTH);
        group->PutFloat(f1, LA_START_FACTOR);
        group->PutFloat(f2, LA_END_FACTOR);
    }
    CTestDocument doc;
    CBetBjelkeQvRec* run;
};

void BendingSchedule(benchmark::State& state)
{
    // Built once outside the loop, so the time covers the writing of the schedule and not the
    // making of the beam.
    ScheduledBeam beam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new memory file for each pass keeps the output from piling up and leaves disk access
        // out of the time.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        benchmark::DoNotOptimize(beam.run->WriteBendingSchedule(ar));
        // Closing flushes what the archive still buffers, so the length read next covers the whole
        // schedule.
        ar.Close();
        benchmark::DoNotOptimize(file.GetLength());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Each size is ten times the one before, so a time that grows much more than tenfold shows work
// that is not linear in the spans.
BENCHMARK(BendingSchedule)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
