// The punching run of one plate: the worked column (300 x 300, d = 200,
// top bars of 12 at 150 both ways, B35) with 8, 80 and 800 loads, time(800)
// / time(80) at most 12 (each load costs the same, whatever the number of
// the others); and with 1, 10 and 100 openings within 5 d of it, at most
// quadratic in the openings (each opening may cut every segment the others
// left).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVKALO_BUILD_BENCH=ON
//   cmake --build build-bench --target vkalo_concrete_plates_bench
//   build-bench/concrete/plates/vkalo_concrete_plates_bench --benchmark_filter=Punching
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteGeometries.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// Builds a plate model in memory and times its punching calculation. Plate's constructor fills a
// run record with material, slab geometry, base sections, one load area with its loads, and the
// openings, in an order where later steps use earlier records. Each benchmark builds one Plate
// outside the timed loop and calls Run repeatedly, which first trims the section lists so that the
// iterations start alike. The document and box classes here answer the model's notifications and
// message boxes without any display.
class CPunchingDocument : public CTestDocument {
public:
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
};

class CPunchingBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override { return DefaultAnswer(request.type); }
};

// Chooses the record and list types by the list that asks; what it doesn't recognise goes on to
// the base class, so the order of the tests decides.
class CPunchingBenchRun : public CStatBjelkQvRec {
public:
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        if (list == GetMaterials())
            return new CBMatQvRec;
        // The requested kind is ignored, so a geometry added with a null record still gets the
        // concrete type that Plate casts to CBetTGQvRec.
        if (list == m_geometries)
            return CreateConcreteGeometry(3);
        if (list == m_spans) {
            if (CQvRecord* plate = CreatePlateMember(kind))
                return plate;
        }
        return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
    }
    CQvRecordList* CreateList(int typeId) override
    {
        if (typeId == ST_LIST_CAPACITY_SECTIONS || typeId == ST_LIST_CRACK_SECTIONS)
            return new CQvRecordList;
        if (CQvRecordList* list = CreatePlateList(typeId))
            return list;
        return CStatBjelkQvRec::CreateList(typeId);
    }
};

// A new side section is a copy of the base section of its list.
class CPunchingBenchModel : public CBStatikkPlate {
public:
    void InitControlSection(CBPlateTverr* section, double position) override
    {
        // The first section of a list has no other to copy from; the base != section test leaves
        // it as the constructor filled it.
        if (auto* base = dynamic_cast<CBPlateTverr*>(section->GetOwnerList()->GetAt(0)); base && base != section)
            section->CopyFromSection(*base, position);
    }
    // The third argument is unused: preparing a section is the same copy of the base section, and
    // the answer is 0 in every case.
    int PrepareControlSection(CBPlateTverr* section, double position, double) override
    {
        InitControlSection(section, position);
        return 0;
    }
};

struct Plate {
    Plate(int loads, int openings)
    {
        // Installed before the model is built, so a box raised during the set-up is answered too.
        SetMessageBoxPresenter(&boxes);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(1);
        auto* material = dynamic_cast<CBMatQvRec*>(run->GetMaterials()->GetAt(0));
        material->SetFloat(35.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, BM_B_CLASS);
        CQvRecordList* data = *material->GetChildList(CM_LIST_REINFORCEMENT_DATA);
        // Emptied first, so that the record added next is the only reinforcement data of the
        // material.
        data->RemoveAll();
        auto* punching = new CKGenArmSkjRec;
        data->AddTail(punching);
        punching->PutFloat(10.0f, GS_PUNCHING_DIAMETER);
        // An angle not above 0 has a status text of its own, IDS_CP_PUNCHING_ANGLE; 90 keeps clear
        // of it.
        punching->PutFloat(90.0f, GS_PUNCHING_ANGLE);
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        auto* geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(nullptr)));
        // With the bars below this gives the d of the worked column: 240 - 34 cover - 12 / 2 = 200
        // mm.
        geometry->SetFloat(240.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, DT_THICKNESS);
        CStavKBList* spans = run->GetSpans();
        plate = dynamic_cast<CBPlate*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(CP_KIND_PLATE, 1))));
        plate->PutRecordPtr(material, SB_MATERIAL);
        CQvRecordList* companion = *plate->GetChildList(ST_LIST_COMPANION);
        // The bench model must be the only companion, in place of whatever the plate came with,
        // and must be in the list before its sections are filled below.
        companion->RemoveAll();
        model = new CPunchingBenchModel;
        companion->AddTail(model);
        // Both section lists get one base section with the same geometry and top bars. It has to
        // stay at index 0, where InitControlSection looks for it.
        for (CQvRecordList* list : {plate->GetStations(), model->GetSections()}) {
            auto* section = dynamic_cast<CBPlateTverr*>(list->GetRecordAt(list->AddTail(nullptr)));
            section->PutRecordPtr(geometry, TV_GEOMETRY);
            CBTArmStrekk* top = section->GetBarListById(CM_LIST_GIVEN_TOP);
            CQvRecord* group = top->GetRecordAt(top->AddTail(nullptr));
            group->PutFloat(12.0f, BA_DIAMETER);
            group->PutFloat(150.0f, BA_SPACING);
            group->PutFloat(34.0f, BA_COVER);
            group->PutInt(1, BA_BUNDLE);
            group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH);
            section->SelectBarLists(4);
        }
        CQvRecordList* areas = model->GetLoadAreas();
        auto* area = dynamic_cast<CQvLastflateRec*>(areas->GetRecordAt(areas->AddTail(nullptr)));
        area->SetShape(GF_RECTANGLE, 300.0, 300.0, 0.0, 0.0);
        CQvRecordList* loadList = area->GetLoads();
        // The remainders 9, 5, 7 and 3 give a mix that repeats only after 315 loads. Load 10, for
        // example, gets force 275, moments 0 and -12, and distributed load 1.
        for (int i = 0; i < loads; ++i) {
            CQvRecord* load = loadList->GetRecordAt(loadList->AddTail(nullptr));
            load->PutFloat(250.0f + 25.0f * static_cast<float>(i % 9), PL_FORCE);
            load->PutFloat(5.0f * static_cast<float>(i % 5), PL_MOMENT_X);
            load->PutFloat(-4.0f * static_cast<float>(i % 7), PL_MOMENT_Z);
            load->PutFloat(static_cast<float>(i % 3), PL_DISTRIBUTED);
        }
        // Small openings on five rings 450 to 950 mm from the centre, 20
        // to a ring, spread round it: within 5 d, clear of each other.
        CQvRecordList* openingList = plate->GetOpenings();
        for (int i = 0; i < openings; ++i) {
            // The integer division i / 20 is the ring number. Each ring is turned 0.1 rad from the
            // one inside it: opening 25 is on ring 1 at pi / 2 + 0.1 rad and radius 575. On the
            // innermost ring neighbouring centres are about 141 mm apart, well over the 57 mm
            // diagonal of an opening.
            const double angle = 2.0 * std::numbers::pi * (i % 20) / 20.0 + 0.1 * (i / 20);
            const double radius = 450.0 + 125.0 * (i / 20);
            auto* opening = dynamic_cast<CBPlateUtsparing*>(openingList->GetRecordAt(openingList->AddTail(nullptr)));
            opening->SetShape(GF_RECTANGLE, 40.0, 40.0, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    // The body runs before the members are destroyed, so the presenter is withdrawn while boxes
    // still exists.
    ~Plate() { SetMessageBoxPresenter(nullptr); }
    // A copy would share run, plate and model, and its destructor would withdraw the presenter
    // from the original.
    Plate(const Plate&) = delete;
    Plate& operator=(const Plate&) = delete;

    // The section lists back to their base sections, as the programs trim
    // them before a run; then the run.
    int Run()
    {
        for (CQvRecordList* list : {plate->GetStations(), model->GetSections()}) {
            // Removes from the tail, so the base section at index 0 survives; a list of one or
            // none is left alone.
            while (list->GetCount() > 1)
                list->RemoveAtIndex(list->GetCount() - 1);
        }
        // The diagonal sections have no base section to keep, so this list is emptied entirely.
        model->GetDiagonalSections()->RemoveAll();
        return plate->CalculatePunching();
    }

    CPunchingBoxes boxes;
    CPunchingDocument doc;
    CPunchingBenchRun* run = new CPunchingBenchRun;
    CBPlate* plate = nullptr;
    CPunchingBenchModel* model = nullptr;
};

void PunchingLoads(benchmark::State& state)
{
    // No openings, so the number of loads is all that changes between the sizes.
    Plate plate(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(plate.Run());
    // Reports throughput in loads, so a constant cost per load shows as the same rate at each
    // size.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PunchingOpenings(benchmark::State& state)
{
    // The loads stay at 8, the smallest size of PunchingLoads, so that the growth comes from the
    // openings alone.
    Plate plate(8, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plate.Run());
}

} // namespace

// These have no main of their own here: BENCHMARK_MAIN in ColumnBench.cpp, built into the same
// target, runs them.
BENCHMARK(PunchingLoads)->Arg(8)->Arg(80)->Arg(800)->Unit(benchmark::kMillisecond);
// From 10 to 100 openings, quadratic growth would allow up to 100 times the time.
BENCHMARK(PunchingOpenings)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
