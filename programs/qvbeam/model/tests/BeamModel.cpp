#include "BeamModel.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

BeamModel::BeamModel(int modelKind) : BeamModel(new CBetBjelkeQvRec, modelKind) {}

BeamModel::BeamModel(CBetBjelkeQvRec* root, int modelKind) : run(root)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(modelKind);
}

CBetTGQvRec* BeamModel::AddGeometry(int kind)
{
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    CQvRecord* made = geometries->CreateRecord(kind, TG_KIND);
    return dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(made)));
}

CBetTGQvRec* BeamModel::Geometry(int index) const
{
    return dynamic_cast<CBetTGQvRec*>(run->GetSectionGeometries()->GetAt(index));
}

CStavQvElem* BeamModel::AppendSpan(float length)
{
    CStavKBList* spans = run->GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CStavQvElem* BeamModel::Span(int index) const
{
    return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(index));
}

int BeamModel::SpanCount() const
{
    return run->GetSpans()->GetCount();
}

void BeamModel::GenerateSections(float step)
{
    for (int i = 0; i < SpanCount(); ++i)
        Span(i)->GenerateSections(step);
}

CQvTverrElem* BeamModel::Station(int span, int index) const
{
    return Span(span)->GetStation(index);
}

CKLArmSKBRec* BeamModel::AddBars(CQvRecordList* list, float x1, float x2)
{
    auto* group = static_cast<CKLArmSKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    group->PutFloat(x1, LA_START);
    group->PutFloat(x2, LA_END);
    group->PutFloat(x2 - x1, LA_LENGTH);
    return group;
}

CKLArmBKBRec* BeamModel::AddStirrups(CStavQvElem* span, float x1, float x2)
{
    CQvRecordList* list = run->GetStirrups();
    auto* stirrups = static_cast<CKLArmBKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    stirrups->PutRecordPtr(span, BO_SPAN);
    stirrups->PutFloat(x1, BO_START);
    stirrups->PutFloat(x2, BO_END);
    return stirrups;
}

bool BeamModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool BeamModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

void BeamModel::BeginAction()
{
    doc.GetUndoList()->BeginAction(IDS_QV_ACTION_WRITE_DATA);
}

void BeamModel::EndAction()
{
    doc.GetUndoList()->EndAction();
}

std::vector<BYTE> StoreModel(BeamModel& model)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &model.doc;
    model.run->Serialize(ar);
    ar.Close();
    return file.Detach();
}

ReadBeamModel::ReadBeamModel(const std::vector<BYTE>& bytes, int dataVersion) : run(new CBetBjelkeQvRec)
{
    doc.m_nDataVersion = dataVersion;
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    run->ResolveLinks("");
}
