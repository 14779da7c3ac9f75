// The calculation of a punching document: the worked column of the tests
// (400 x 400 on a slab 250 thick, B30, top bars of 16 at 150, bent-up
// punching bars of 16 at 45 degrees, d = 209) with 1, 10 and 100 loads,
// time(100) / time(10) at most 12; and with 1, 10 and 100 openings, half
// of them within 5 d of the column (they cut the perimeters), half far
// beyond it (they are looked at and set aside).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON -DVKALO_WARNINGS_AS_ERRORS=OFF
//   cmake --build build-bench --target vkalo_qvpunch_model_bench
//   build-bench/programs/qvpunch/model/vkalo_qvpunch_model_bench
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

class CBenchDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

class CBenchBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override
    {
        ++shown;
        return DefaultAnswer(request.type);
    }
    int shown = 0;
};

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

struct Column {
    Column(int loads, int openings)
    {
        SetMessageBoxPresenter(&boxes);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->CreateDefaultRecords();
        CQvRecord* shape = run->GetPlateModel()->GetLoadArea()->GetShape();
        shape->SetFloat(400.0f, kTyped, nullptr, GF_LENGTH);
        shape->SetFloat(400.0f, kTyped, nullptr, GF_WIDTH);
        run->GetSectionGeometry()->SetFloat(250.0f, kTyped, nullptr, DT_THICKNESS);
        for (const auto& [kind, cover] : {std::pair{QP_KIND_X, 25.0f}, {QP_KIND_Z, 41.0f}}) {
            CBTArmSGjenList* bars = run->GetTensionReinforcement(kind);
            CQvRecord* group = bars->GetRecordAt(bars->AddTail(nullptr));
            group->SetFloat(16.0f, kTyped, nullptr, BA_DIAMETER);
            group->SetFloat(150.0f, kTyped, nullptr, BA_SPACING);
            group->SetFloat(cover, kTyped, nullptr, BA_COVER);
        }
        CTGjenSnittList* loadList = run->GetLoads();
        for (int i = 0; i < loads; ++i) {
            CQvRecord* load = loadList->GetRecordAt(loadList->AddTail(nullptr));
            load->SetFloat(450.0f + 25.0f * static_cast<float>(i % 9), kTyped, nullptr, PL_FORCE);
            load->SetFloat(5.0f * static_cast<float>(i % 5), kTyped, nullptr, PL_MOMENT_X);
            load->SetFloat(-4.0f * static_cast<float>(i % 7), kTyped, nullptr, PL_MOMENT_Z);
            load->SetFloat(-static_cast<float>(i % 3), kTyped, nullptr, PL_DISTRIBUTED);
        }
        // Small openings: the even ones on rings 500 to 950 mm from the
        // centre (within 5 d = 1045), 20 to a ring; the odd ones 3 to 6 m
        // away.
        CbGjenUtsparList* openingList = run->GetOpenings();
        for (int i = 0; i < openings; ++i) {
            const int n = i / 2;
            const bool near = i % 2 == 0;
            const double angle = 2.0 * std::numbers::pi * (n % 20) / 20.0 + 0.1 * (n / 20);
            const double radius = near ? 500.0 + 150.0 * (n / 20) : 3000.0 + 600.0 * (n / 20);
            auto* opening = dynamic_cast<CBPlateUtsparing*>(openingList->GetRecordAt(openingList->AddTail(nullptr)));
            opening->SetShape(GF_RECTANGLE, 40.0, 40.0, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    ~Column() { SetMessageBoxPresenter(nullptr); }
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    CBenchBoxes boxes;
    CBenchDocument doc;
    CQvGjennomKjor* run = new CQvGjennomKjor;
};

void PunchLoads(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(column.run->Calculate());
    if (column.boxes.shown > 0)
        state.SkipWithError("the calculation showed a message");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PunchOpenings(benchmark::State& state)
{
    Column column(1, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(column.run->Calculate());
    if (column.boxes.shown > 0)
        state.SkipWithError("the calculation showed a message");
}

} // namespace

BENCHMARK(PunchLoads)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PunchOpenings)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The model's texts, registered once as the benchmarks are, before any
// of them runs.
[[maybe_unused]] const bool kTextsRegistered = (RegisterPunchStrings(), true);

BENCHMARK_MAIN();
