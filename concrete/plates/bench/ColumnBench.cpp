// The checks of one column section over many combinations, and its two
// tables: the capacity check (the utilisation search of every
// combination), the shear check and the crack check of 10, 100 and 1000
// combinations, time(1000) / time(100) at most 12 (each combination costs
// the same, whatever the number of the others); and the N-M diagram and the
// stiffness table of the section.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON
//   cmake --build build-bench --target vkalo_concrete_plates_bench
//   build-bench/concrete/plates/vkalo_concrete_plates_bench
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ConcreteGeometries.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSoyleTverr.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/ColumnFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The string tables the benchmarked code loads, registered once before the
// benchmarks run.
[[maybe_unused]] const bool kStringTablesRegistered = [] {
    RegisterCoreStrings();
    RegisterConcreteStrings();
    RegisterPlateStrings();
    RegisterStaticsStrings();
    return true;
}();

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

// A run record that makes the concrete and column records and lists.
class CColumnBenchRun : public CStatBjelkQvRec {
public:
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        if (list == GetMaterials())
            return new CBMatQvRec;
        if (list == m_geometries) {
            if (CBetTGQvRec* column = CreateColumnGeometry(kind))
                return column;
            return CreateConcreteGeometry(kind);
        }
        if (list == m_spans) {
            if (CBetStavQvElem* member = CreateColumnMember(kind))
                return member;
        }
        return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
    }
    CQvRecordList* CreateList(int typeId) override
    {
        if (typeId == ST_LIST_CAPACITY_SECTIONS || typeId == ST_LIST_CRACK_SECTIONS)
            return new CQvRecordList;
        if (CQvRecordList* list = CreateColumnList(typeId))
            return list;
        return CStatBjelkQvRec::CreateList(typeId);
    }
};

template <class T>
T* Append(CQvRecordList* list)
{
    return dynamic_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

// The worked column: 400 x 400 of B35, 4 bars of 20 a side, stirrups of 8
// at 200, 3 m long, with the combinations given.
struct Column {
    explicit Column(int combinations)
    {
        SetMessageBoxPresenter(&boxes);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(1);
        auto* material = dynamic_cast<CBMatQvRec*>(run->GetMaterials()->GetAt(0));
        material->SetFloat(35.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, BM_B_CLASS);
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        auto* geometry = dynamic_cast<CBetTGQvRec*>(
            geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(CP_KIND_RECT_COLUMN, 1))));
        for (const int field : {RS_WIDTH, RS_HEIGHT})
            geometry->SetFloat(400.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, field);
        CStavKBList* spans = run->GetSpans();
        auto* member = dynamic_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(CP_KIND_RECT_COLUMN, 1))));
        member->PutFloat(3000.0f, SB_LENGTH);
        member->GenerateSections(10000.0f);
        section = dynamic_cast<CBSoyleTverr*>(member->GetStation(0));
        section->PutRecordPtr(geometry, TV_GEOMETRY);
        section->SelectReinforcementSet(2);
        for (const bool bottom : {true, false}) {
            auto* group = Append<CBTArmSQvRec>(section->GetBarList(bottom));
            group->PutFloat(20.0f, BA_DIAMETER);
            group->PutInt(4, BA_BARS);
            group->PutInt(1, BA_BUNDLE);
            group->PutFloat(40.0f, BA_COVER);
        }
        CBTArmBQvRec* stirrup = section->GetStirrupList()->GetFirstStirrup();
        stirrup->PutFloat(8.0f, BQ_DIAMETER);
        stirrup->PutInt(2, BQ_LEGS);
        stirrup->PutFloat(200.0f, BQ_SPACING);
        stirrup->PutFloat(30.0f, BQ_COVER);
        CQvRecordList* capacities = *section->GetChildList(ST_LIST_CAPACITY_SECTIONS);
        CQvRecordList* cracks = *section->GetChildList(ST_LIST_CRACK_SECTIONS);
        for (int i = 0; i < combinations; ++i) {
            // Ten combinations, repeated: every size checks the same mix of
            // forces, the sections that crack and those that do not among them.
            const int k = i % 10;
            const float n = -200.0f - 1800.0f * static_cast<float>(k) / 9.0f;
            const float m = 40.0f + 15.0f * static_cast<float>((3 * k) % 10);
            auto* capacity = Append<CTKapSSnittRec>(capacities);
            const std::pair<int, float> values[] = {{SC_PERMANENT_M, m}, {SC_PERMANENT_N, n}, {SC_VARIABLE_M, 0.3f * m},
                                                    {SC_VARIABLE_N, 0.2f * n}, {SC_LONG_TERM_SHARE, 0.4f},
                                                    {SC_SHEAR, 80.0f}};
            for (const auto& [field, value] : values)
                capacity->PutFloat(value, field);
            auto* crack = Append<CTRisSSnittRec>(cracks);
            for (const auto& [field, value] : values)
                crack->PutFloat(field == SC_SHEAR ? 0.64f : 0.5f * value, field);
        }
    }
    ~Column() { SetMessageBoxPresenter(nullptr); }
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    CQuietBoxes boxes;
    CQuietDocument doc;
    CColumnBenchRun* run = new CColumnBenchRun;
    CBSoyleTverr* section = nullptr;
};

void CapacityCheck(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(column.section->CheckCapacities(nullptr, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ShearCheck(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)));
    column.section->CheckCapacities(nullptr, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(column.section->CheckStirrups(nullptr, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CrackCheck(benchmark::State& state)
{
    Column column(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(column.section->CheckCrackWidths(nullptr, 1));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void InteractionDiagram(benchmark::State& state)
{
    Column column(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(column.section->ComputeInteractionDiagram());
}

void StiffnessTable(benchmark::State& state)
{
    Column column(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(column.section->ComputeStiffnesses());
}

} // namespace

BENCHMARK(CapacityCheck)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShearCheck)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CrackCheck)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(InteractionDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(StiffnessTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
