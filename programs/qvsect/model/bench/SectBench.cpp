// The calculation and the report of a beam section with many rows: 10, 100
// and 1000 capacity rows (each with its torsion) and as many crack rows,
// checked in every step a beam has (minimum, capacity, torsion, cracks and
// the unmet minimum requirements), designed in every step, and printed.
// time(1000) / time(100) at most 12: each row costs the same, whatever the
// number of the others.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON
//   cmake --build build-bench --target vkalo_qvsect_model_bench
//   build-bench/programs/qvsect/model/vkalo_qvsect_model_bench
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "statics/model/StaticsListTypes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>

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

// The flags of a value the user types.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

CQvRecord* Append(CQvRecordList* list)
{
    return list->GetRecordAt(list->AddTail(nullptr));
}

// A beam 300 x 600 of B30 with 4 Ø20 below, 2 Ø12 above and stirrups Ø10
// at 200, and the rows given: moments, shear and torsion that vary from
// row to row and stay within the capacities.
struct Beam {
    Beam(int rows, int mode)
    {
        SetMessageBoxPresenter(&boxes);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->SetUpModel(SK_RECT_BEAM);
        run->GetMaterial()->SetFloat(30.0f, kTyped, nullptr, BM_B_CLASS);
        CQvRecord* geometry = run->GetGeometry();
        geometry->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        geometry->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
        for (const auto& [typeId, diameter, bars] : {std::tuple{CM_LIST_GIVEN_BOTTOM, 20.0f, 4},
                                                     std::tuple{CM_LIST_GIVEN_TOP, 12.0f, 2}}) {
            CQvRecord* group = Append(run->GetSectionList(typeId));
            group->SetFloat(diameter, kTyped, nullptr, BA_DIAMETER);
            group->SetInt(bars, kTyped, nullptr, BA_BARS);
            group->SetFloat(45.0f, kTyped, nullptr, BA_COVER);
        }
        CBTArmBQvRec* stirrup = run->GetStirrupList()->GetFirstStirrup();
        stirrup->SetFloat(10.0f, kTyped, nullptr, BQ_DIAMETER);
        stirrup->SetFloat(35.0f, kTyped, nullptr, BQ_COVER);
        stirrup->SetFloat(200.0f, kTyped, nullptr, BQ_SPACING);
        CQvRecordList* capacities = run->GetCapacityList();
        CQvRecordList* cracks = run->GetCrackList();
        for (int i = 0; i < rows; ++i) {
            const float mf = 60.0f + 10.0f * static_cast<float>(i % 12);
            CQvRecord* capacity = Append(capacities);
            capacity->SetFloat(mf, kTyped, nullptr, KS_MOMENT);
            capacity->SetFloat(40.0f + 5.0f * static_cast<float>(i % 9), kTyped, nullptr, KS_STRUT_SHEAR);
            capacity->SetFloat(40.0f + 5.0f * static_cast<float>(i % 9), kTyped, nullptr, KS_STIRRUP_SHEAR);
            capacity->SetFloat(2.0f + static_cast<float>(i % 5), kTyped, nullptr, KS_TORSION);
            CQvRecord* crack = Append(cracks);
            crack->SetFloat(0.4f * mf, kTyped, nullptr, RS_PERMANENT);
            crack->SetFloat(0.2f * mf, kTyped, nullptr, RS_VARIABLE);
        }
        CBetBerRec* options = run->GetOptions();
        options->PutInt(mode, BB_MODE);
        for (const int step : {BB_MINIMUM, BB_CAPACITY, BB_TORSION, BB_CRACK})
            options->PutBool(1, step);
    }
    ~Beam() { SetMessageBoxPresenter(nullptr); }
    Beam(const Beam&) = delete;
    Beam& operator=(const Beam&) = delete;

    CQuietBoxes boxes;
    CQuietDocument doc;
    CZavudaa1QvRec* run = new CZavudaa1QvRec;
};

void CheckBeam(benchmark::State& state)
{
    Beam beam(static_cast<int>(state.range(0)), 1);
    CCalcMessages messages;
    for (auto _ : state) {
        const int bits = beam.run->RunCalculation(messages);
        if (bits != 0x3A)
            state.SkipWithError("a step failed");
        benchmark::DoNotOptimize(bits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void DesignBeam(benchmark::State& state)
{
    Beam beam(static_cast<int>(state.range(0)), 0);
    CCalcMessages messages;
    for (auto _ : state) {
        const int bits = beam.run->RunCalculation(messages);
        if (bits != 0x3E)
            state.SkipWithError("a step failed");
        benchmark::DoNotOptimize(bits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PrintBeam(benchmark::State& state)
{
    Beam beam(static_cast<int>(state.range(0)), 1);
    CCalcMessages messages;
    beam.run->RunCalculation(messages);
    auto* contents = dynamic_cast<CBetUtsRec*>(beam.run->GetPrintContents());
    for (auto _ : state) {
        std::unique_ptr<CVrkPrintFile> file = contents->WritePrintFile();
        file->WriteEnd();
        benchmark::DoNotOptimize(file.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(CheckBeam)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignBeam)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintBeam)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The model's texts, registered once as the benchmarks are, before any
// of them runs.
[[maybe_unused]] const bool kTextsRegistered = (RegisterSectStrings(), true);

BENCHMARK_MAIN();
