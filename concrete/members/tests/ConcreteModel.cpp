/*
 * Builds the run record and its document for the tests, in one of two ways. ConcreteModel starts a
 * new beam by linking run and document, initializing the run and then resetting it for kind 1.
 * ReadConcreteModel instead fills an empty run from stored bytes. In both, the lists ask the run's
 * CreateChild for their records, so the list a record is made for decides its class. The remaining
 * helpers add records, set values through the typed-in route, and turn records or numbers into
 * bytes or text.
 */
#include "ConcreteModel.h"

#include "concrete/members/CBBjeStav.h"
#include "concrete/members/CBDeBjStavQvElem.h"
#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBRBjeStav.h"
#include "concrete/members/CBTBjeStav.h"
#include "concrete/members/CBVBjeStav.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/ConcreteGeometries.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

#include <cstdio>

CQvRecord* CConcreteRun::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list == GetMaterials())
        return new CBMatQvRec;
    // A kind of 0 or less becomes 5, the rectangle; a kind of 7 stays 7.
    if (list == m_geometries)
        return CreateConcreteGeometry(kind <= 0 ? 5 : kind);
    if (list == m_spans) {
        switch (kind) {
        case 1:
            return new CBetStavQvElem;
        case 2:
            return new CBDeBjStavQvElem;
        case 3:
            return new CBDekStav;
        case 4:
            return new CBBjeStav;
        case 5:
            return new CBRBjeStav;
        case 6:
            return new CBTBjeStav;
        case 7:
            return new CBVBjeStav;
        // Span kinds outside 1 to 7 fall through to the base class, as do lists not handled here.
        default:
            break;
        }
    }
    return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
}

CQvRecordList* CConcreteRun::CreateList(int typeId)
{
    if (typeId == ST_LIST_CAPACITY_SECTIONS || typeId == ST_LIST_CRACK_SECTIONS)
        return new CQvRecordList;
    return CStatBjelkQvRec::CreateList(typeId);
}

ConcreteModel::ConcreteModel() : run(new CConcreteRun)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(1);
}

CBMatQvRec* ConcreteModel::Material(int index) const
{
    return dynamic_cast<CBMatQvRec*>(run->GetMaterials()->GetAt(index));
}

CBMatQvRec* ConcreteModel::AddMaterial()
{
    CQvRecordList* materials = run->GetMaterials();
    // Adding null leaves it to the list to make the record, which is then fetched by its position.
    return dynamic_cast<CBMatQvRec*>(materials->GetRecordAt(materials->AddTail(nullptr)));
}

CBetTGQvRec* ConcreteModel::AddGeometry(int kind)
{
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    // The record is made first because the kind must be given; AddTail(nullptr) has no place for
    // it.
    return dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, 1))));
}

CBetTGQvRec* ConcreteModel::Geometry(int index) const
{
    return dynamic_cast<CBetTGQvRec*>(run->GetSectionGeometries()->GetAt(index));
}

CStavQvElem* ConcreteModel::AppendSpan(int kind, float length)
{
    CStavKBList* spans = run->GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(kind, 1))));
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CStavQvElem* ConcreteModel::Span(int index) const
{
    return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(index));
}

CQvRecord* ConcreteModel::Node(int index) const
{
    return run->GetNodes()->GetAt(index);
}

bool ConcreteModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool ConcreteModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

ReadConcreteModel::ReadConcreteModel(const std::vector<BYTE>& bytes, int dataVersion) : run(new CConcreteRun)
{
    // The version must be set before loading, since records choose their file format by it.
    doc.m_nDataVersion = dataVersion;
    // The scope lasts to the end of the constructor, so resolving the links also counts as
    // opening.
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    run->ResolveLinks("");
}

std::vector<BYTE> StoreRecord(CQvRecord& record, CTestDocument& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    record.Serialize(ar);
    // Closing writes out what the archive still buffers; detaching earlier could lose the last
    // bytes.
    ar.Close();
    return file.Detach();
}

std::string Printed(double value, int decimals)
{
    char text[64];
    // Text beyond 63 characters is cut off, never written past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
