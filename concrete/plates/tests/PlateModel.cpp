/*
 * Builds a small plate model in memory and gives tests the means to load it, calculate it and
 * store it. The run record's two factory methods decide which records and lists come into being,
 * and the PlateModel constructor then fills them in a fixed order: material, geometry, plate,
 * statics model, base sections, load area. During a calculation the statics model's hooks fill new
 * control sections from the base sections at the load centre and log their calls. Tests add loads,
 * openings and edges first, then call Calculate and look up sections and results by position.
 */
#include "PlateModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteGeometries.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/ColumnFactories.h"
#include "concrete/plates/PlateFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CTestPlateModel, CBStatikkPlate, 510 | VERSIONABLE_SCHEMA)

namespace {

// Passed with the concrete class and the slab thickness, so that these two go through validation
// and the follow-up hooks like entered values. The PutFloat calls in this file pass no such flags.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

} // namespace

// The list that asks decides which factory is used. A null answer from a column or plate factory
// means that the kind is not theirs, and the next one is tried, down to the base class.
CQvRecord* CPlateRun::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list == GetMaterials())
        return new CBMatQvRec;
    if (list == m_geometries) {
        if (CBetTGQvRec* column = CreateColumnGeometry(kind))
            return column;
        // A kind of zero or less falls back to 3, so asking for kind 0 gives the same geometry as
        // asking for kind 3.
        return CreateConcreteGeometry(kind <= 0 ? 3 : kind);
    }
    if (list == m_spans) {
        if (CQvRecord* plate = CreatePlateMember(kind))
            return plate;
    }
    return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
}

CQvRecordList* CPlateRun::CreateList(int typeId)
{
    // Tested before every factory, so a test can suppress any list id, including those that the
    // base class would make.
    if (withoutLists.count(typeId))
        return nullptr;
    if (typeId == ST_LIST_CAPACITY_SECTIONS || typeId == ST_LIST_CRACK_SECTIONS)
        return new CQvRecordList;
    if (CQvRecordList* list = CreateColumnList(typeId))
        return list;
    if (CQvRecordList* list = CreatePlateList(typeId))
        return list;
    return CStatBjelkQvRec::CreateList(typeId);
}

void CTestPlateModel::InitControlSection(CBPlateTverr* section, double position)
{
    calls.push_back("init");
    CBPlate* plate = GetPlate();
    const CQvLastflateRec* loadArea = plate ? plate->GetLoadArea() : nullptr;
    double xL = 0.0, zL = 0.0;
    if (loadArea)
        loadArea->GetPosition(xL, zL);
    // The owner list tells the direction: sections in the plate's stations are looked up by the x
    // of the load centre, the others by its z. For a load at the origin, a new X section at 350 is
    // copied from the one at 0.
    const bool xDirection = plate && section->GetOwnerList() == plate->GetStations();
    CBPlateTverr* centre = !plate ? nullptr
                           : xDirection ? plate->FindInSectionList(xL, 1.0)
                                        : plate->FindInOwnerSectionList(zL, 1.0);
    // The new section may itself be the one found within 1 mm of the load centre; it is then left
    // as it is. Without a plate, or without a section at the centre, nothing is copied either.
    if (centre && centre != section)
        section->CopyFromSection(*centre, position);
}

int CTestPlateModel::PrepareControlSection(CBPlateTverr* section, double position, double angle)
{
    calls.push_back("prepare");
    diagonalAngles.push_back(angle);
    CBPlate* plate = GetPlate();
    const CQvLastflateRec* loadArea = plate ? plate->GetLoadArea() : nullptr;
    double xL = 0.0, zL = 0.0;
    if (loadArea)
        loadArea->GetPosition(xL, zL);
    // Unlike InitControlSection this looks among the Z sections whatever list the new section
    // belongs to. The angle is just logged and does not affect the copy.
    CBPlateTverr* centre = plate ? plate->FindInOwnerSectionList(zL, 1.0) : nullptr;
    if (centre && centre != section)
        section->CopyFromSection(*centre, position);
    // Must follow the copy, which would otherwise overwrite the first pair again; it also runs
    // when there was nothing to copy.
    section->CopySecondPairToFirst();
    return 0;
}

void SetTopBars(CBPlateTverr& section, float diameter, float spacing, float cover)
{
    CBTArmStrekk* top = section.GetBarListById(CM_LIST_GIVEN_TOP);
    // An existing first group is reused, so a second call changes the bars instead of adding more.
    if (top->GetCount() == 0)
        top->AddTail(nullptr);
    CQvRecord* group = top->GetAt(0);
    group->PutFloat(diameter, BA_DIAMETER);
    group->PutFloat(spacing, BA_SPACING);
    group->PutFloat(cover, BA_COVER);
    group->PutInt(1, BA_BUNDLE);
    group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH);
}

PlateModel::PlateModel(std::set<int> withoutLists) : run(new CPlateRun)
{
    // Set before Initialize, so that CreateList already knows the refused ids when the run is set
    // up.
    run->withoutLists = std::move(withoutLists);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(1);
    CBMatQvRec* material = Material();
    material->SetFloat(35.0f, kTyped, nullptr, BM_B_CLASS);
    // The material's general reinforcement data are those of plates.
    CQvRecordList* data = *material->GetChildList(CM_LIST_REINFORCEMENT_DATA);
    // The default record has to go first: PunchingData casts the material's general reinforcement
    // to CKGenArmSkjRec and would give null for another class, and the three lines below use the
    // result unchecked.
    data->RemoveAll();
    data->AddTail(new CKGenArmSkjRec);
    PunchingData()->PutFloat(10.0f, GS_PUNCHING_DIAMETER);
    PunchingData()->PutFloat(90.0f, GS_PUNCHING_ANGLE);
    PunchingData()->PutInt(0, GS_SINGLE_LEG);

    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(3, 1))));
    geometry->SetFloat(240.0f, kTyped, nullptr, DT_THICKNESS);

    CStavKBList* spans = run->GetSpans();
    plate = dynamic_cast<CBPlate*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(CP_KIND_PLATE, 1))));
    plate->PutRecordPtr(material, SB_MATERIAL);
    CQvRecordList* companion = plate->GetList(ST_LIST_COMPANION);
    // The companion that came with the plate is replaced by the test's own model, so that the
    // hooks and their call log are the ones declared here.
    companion->RemoveAll();
    model = new CTestPlateModel;
    companion->AddTail(model);

    const auto base = [&](CQvRecordList* list) {
        auto* section = dynamic_cast<CBPlateTverr*>(list->GetRecordAt(list->AddTail(nullptr)));
        section->PutFloat(0.0f, TV_POSITION);
        section->PutRecordPtr(geometry, TV_GEOMETRY);
        // With the slab of 240 mm the effective depth becomes 240 - 34 - 12 / 2 = 200 mm.
        SetTopBars(*section, 12.0f, 150.0f, 34.0f);
        section->SelectBarLists(4);
        return section;
    };
    xBase = base(plate->GetStations());
    // The Z sections live in the statics model, so the model has to be in place before this. Both
    // base sections are at 0, the load area's centre, where the hooks look for them.
    zBase = base(model->GetSections());

    area = dynamic_cast<CQvLastflateRec*>(model->GetLoadAreas()->GetRecordAt(model->GetLoadAreas()->AddTail(nullptr)));
    area->SetShape(GF_RECTANGLE, 300.0, 300.0, 0.0, 0.0);
}

CBMatQvRec* PlateModel::Material() const
{
    return dynamic_cast<CBMatQvRec*>(run->GetMaterials()->GetAt(0));
}

CKGenArmSkjRec* PlateModel::PunchingData() const
{
    return dynamic_cast<CKGenArmSkjRec*>(Material()->GetGeneralReinforcement());
}

CTGPLastRec* PlateModel::AddLoad(float v, float mx, float mz, float q)
{
    CQvRecordList* loads = area->GetLoads();
    auto* load = dynamic_cast<CTGPLastRec*>(loads->GetRecordAt(loads->AddTail(nullptr)));
    load->PutFloat(v, PL_FORCE);
    load->PutFloat(mx, PL_MOMENT_X);
    load->PutFloat(mz, PL_MOMENT_Z);
    load->PutFloat(q, PL_DISTRIBUTED);
    return load;
}

CBPlateUtsparing* PlateModel::AddOpening(int kind, double a, double b, double x, double z)
{
    CQvRecordList* openings = plate->GetOpenings();
    auto* opening = dynamic_cast<CBPlateUtsparing*>(openings->GetRecordAt(openings->AddTail(nullptr)));
    opening->SetShape(kind, a, b, x, z);
    return opening;
}

void PlateModel::SetEdge(int side, float coordinate)
{
    // Both tables are indexed by side, which must be 0 to 3, and have to keep the same order. Side
    // 2 with -1200, for example, sets SP_HAS_LEFT and puts -1200 in SP_LEFT.
    const int flag[] = {SP_HAS_RIGHT, SP_HAS_TOP, SP_HAS_LEFT, SP_HAS_BOTTOM};
    const int value[] = {SP_RIGHT, SP_TOP, SP_LEFT, SP_BOTTOM};
    model->PutBool(1, flag[side]);
    model->PutFloat(coordinate, value[side]);
}

CBPlateTverr* PlateModel::XSection(double x) const
{
    return plate->FindInSectionList(x, 1.0);
}

CBPlateTverr* PlateModel::ZSection(double z) const
{
    return plate->FindInOwnerSectionList(z, 1.0);
}

// A null section gives an empty vector, so a failed lookup can be passed straight in. Indices
// match the list, and a record of another class would show as a null entry.
std::vector<CTGPResult*> PlateModel::Results(const CBPlateTverr* section) const
{
    std::vector<CTGPResult*> results;
    const CQvRecordList* list = section ? section->GetResults() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        results.push_back(dynamic_cast<CTGPResult*>(list->GetAt(i)));
    return results;
}

int PlateModel::Calculate()
{
    // The punching run is skipped when the geometry check fails, so 0 can come from either step.
    return plate->CheckGeometry() && plate->CalculatePunching() ? 1 : 0;
}

std::vector<BYTE> StorePlateRecord(CQvRecord& record, CTestDocument& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    record.Serialize(ar);
    // The archive buffers what it writes; closing it first makes sure that the detached bytes are
    // complete.
    ar.Close();
    return file.Detach();
}
