/*
 * Builds the column fixture the tests calculate on, and the run record that makes its records and
 * lists. The ColumnModel constructor sets up the document, the run, a material, one geometry and
 * one member, then takes the member's first station as the section under test. Each record it asks
 * a list for by kind is meant to come back through CreateChild, which tries the column factories
 * before the base class. The helpers then put bars, stirrups, lengths and combinations into that
 * section, and the run keeps the errors reported to it for a test to read.
 */
#include "ColumnModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteGeometries.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/ColumnFactories.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

namespace {

// A rectangular column member whose section counts its strain solutions.
class CCountingMember : public CBRSoyStav {
protected:
    CQvTverrElem* CreateSection() override { return new CCountingSection; }
};

} // namespace

// The list that asks decides the family of the record and the kind picks the type within it. A
// span kind that the column factory answers with null falls through to the base class.
CQvRecord* CColumnRun::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list == GetMaterials())
        return new CBMatQvRec;
    if (list == m_geometries) {
        if (CBetTGQvRec* column = CreateColumnGeometry(kind))
            return column;
        // A kind of zero or below is made as kind 5; other kinds pass unchanged.
        return CreateConcreteGeometry(kind <= 0 ? 5 : kind);
    }
    if (list == m_spans) {
        // Tested ahead of the column factory, which would otherwise be asked first and the solve
        // counts would be lost.
        if (countingSections && kind == CP_KIND_RECT_COLUMN)
            return new CCountingMember;
        if (CQvRecord* column = CreateColumnMember(kind))
            return column;
    }
    return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
}

CQvRecordList* CColumnRun::CreateList(int typeId)
{
    // Comes before every factory, so a listed id gives null even where a later branch could make
    // the list.
    if (withoutLists.count(typeId))
        return nullptr;
    if (typeId == ST_LIST_CAPACITY_SECTIONS || typeId == ST_LIST_CRACK_SECTIONS)
        return new CQvRecordList;
    if (CQvRecordList* list = CreateColumnList(typeId))
        return list;
    return CStatBjelkQvRec::CreateList(typeId);
}

int CColumnRun::ShowCalcError(UINT messageId, UINT flags, int, const double*, int, double)
{
    // Only the id and flags are kept, in the order of the calls; the values, bar number and
    // position are dropped.
    reports.push_back({messageId, flags});
    return 1;
}

int CColumnRun::ReportShortfall(UINT, int, double, double)
{
    return 1;
}

bool CColumnRun::GetCrackLoadFactors(float& longTermShare, float& crackLoadFactor)
{
    // Both values are written even when the answer is false, so a caller has to go by the return
    // value.
    longTermShare = share;
    crackLoadFactor = crackLoad;
    return givesShares;
}

ColumnModel::ColumnModel(int kind, std::set<int> withoutLists, bool counting) : run(new CColumnRun)
{
    // The switches are set before the run makes anything, since CreateList and CreateChild read
    // them at each call.
    run->withoutLists = std::move(withoutLists);
    run->countingSections = counting;
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(1);
    CBMatQvRec* material = Material();
    Type(material, BM_B_CLASS, 35.0f);
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, 1))));
    if (kind == CP_KIND_RECT_COLUMN) {
        Type(geometry, RS_WIDTH, 400.0f);
        Type(geometry, RS_HEIGHT, 400.0f);
    } else if (kind == CP_KIND_ROUND_COLUMN) {
        Type(geometry, SS_DIAMETER, 400.0f);
    }
    // No creep and no shrinkage, unless a test gives them.
    if (CBMatSniRec* longTerm = geometry->FindMaterialSection(material)) {
        longTerm->PutFloat(0.0f, MS_CREEP);
        longTerm->PutFloat(0.0f, MS_SHRINKAGE);
    }
    CStavKBList* spans = run->GetSpans();
    member = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(kind, 1))));
    member->SetFloat(3000.0f, kTyped, nullptr, SB_LENGTH);
    member->GenerateSections(10000.0f);
    section = dynamic_cast<CBSoyleTverr*>(member->GetStation(0));
    if (section) {
        section->PutRecordPtr(geometry, TV_GEOMETRY);
        // The 3000 mm typed above serves the generation of the sections; from here the length is
        // 0, so a test meets length effects only after it sets a length itself.
        SetEffectiveLength(0.0f);
        section->SelectReinforcementSet(2);
    }
}

CBMatQvRec* ColumnModel::Material() const
{
    return dynamic_cast<CBMatQvRec*>(run->GetMaterials()->GetAt(0));
}

bool ColumnModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

CBTArmSQvRec* ColumnModel::AddBars(CQvRecordList* list, float diameter, int bars, float centreDistance)
{
    auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    group->PutFloat(diameter, BA_DIAMETER);
    group->PutInt(bars, BA_BARS);
    group->PutInt(1, BA_BUNDLE);
    // The cover runs to the bar's surface, the argument to its centre: a 20 mm bar at 50 mm gets
    // 50 - 10 = 40 mm.
    group->PutFloat(centreDistance - diameter / 2.0f, BA_COVER);
    group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH);
    return group;
}

void ColumnModel::SetStirrups(float diameter, int legs, float spacing, float cover)
{
    CBTArmBoyleRec* stirrups = section->GetStirrupList();
    if (legs == 0) {
        stirrups->RemoveAll();
        return;
    }
    // The first record is reused, so a second call replaces the stirrups instead of adding another
    // group.
    if (stirrups->GetCount() == 0)
        stirrups->AddTail(nullptr);
    CQvRecord* first = stirrups->GetAt(0);
    first->PutFloat(diameter, BQ_DIAMETER);
    first->PutInt(legs, BQ_LEGS);
    first->PutFloat(spacing, BQ_SPACING);
    first->PutFloat(cover, BQ_COVER);
}

void ColumnModel::AddStandardBars()
{
    // The circle takes a single group in the bottom list; the rectangle splits the same eight
    // bars, four to each list.
    if (geometry->GetKindCode() == CP_KIND_ROUND_COLUMN) {
        AddBars(section->GetBarList(true), 20.0f, 8, 50.0f);
        return;
    }
    AddBars(section->GetBarList(true), 20.0f, 4, 50.0f);
    AddBars(section->GetBarList(false), 20.0f, 4, 50.0f);
}

void ColumnModel::SetEffectiveLength(float length)
{
    member->PutFloat(length, SB_LENGTH);
    member->PutFloat(1.0f, SB_FACTOR_3);
    section->SelectReinforcementSet(2);
}

namespace {

template <class Record>
Record* AppendCombination(CQvRecordList* list, float mg, float ng, float mp, float np, float share, float last)
{
    auto* record = dynamic_cast<Record*>(list->GetRecordAt(list->AddTail(nullptr)));
    // The last value goes to the same field for both record types: the shear of a capacity
    // combination, the crack load of a crack combination.
    const std::pair<int, float> values[] = {{SC_PERMANENT_M, mg}, {SC_PERMANENT_N, ng}, {SC_VARIABLE_M, mp},
                                            {SC_VARIABLE_N, np},  {SC_LONG_TERM_SHARE, share}, {SC_SHEAR, last}};
    for (const auto& [field, value] : values)
        record->PutFloat(value, field);
    return record;
}

} // namespace

CTKapSSnittRec* ColumnModel::AddCapacity(float mg, float ng, float mp, float np, float share, float shear)
{
    return AppendCombination<CTKapSSnittRec>(List(ST_LIST_CAPACITY_SECTIONS), mg, ng, mp, np, share, shear);
}

CTRisSSnittRec* ColumnModel::AddCrack(float mg, float ng, float mp, float np, float share, float crackLoad)
{
    return AppendCombination<CTRisSSnittRec>(List(ST_LIST_CRACK_SECTIONS), mg, ng, mp, np, share, crackLoad);
}

std::vector<BYTE> StoreRecord(CQvRecord& record, CTestDocument& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    record.Serialize(ar);
    // Closing flushes what the archive still buffers; detaching the bytes before that could lose
    // the end of the record.
    ar.Close();
    return file.Detach();
}
