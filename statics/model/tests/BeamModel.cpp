#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

namespace {

template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

} // namespace

BeamModel::BeamModel() : run(new CStatBjelkQvRec)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(0);
}

CTGeomKBRec* BeamModel::AddGeometry()
{
    return Append<CTGeomKBRec>(run->GetSectionGeometries());
}

CStavQvElem* BeamModel::AppendSpan(float length)
{
    auto* span = Append<CStavQvElem>(run->GetSpans());
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CStavQvElem* BeamModel::InsertSpan(int index, float length)
{
    CStavKBList* spans = run->GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->InsertBeforeIndex(index, nullptr)));
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CLastKBRec* BeamModel::AddLoadCase(LPCTSTR name)
{
    auto* loadCase = Append<CLastKBRec>(run->GetLoadCases());
    loadCase->PutString(name, LCF_NAME);
    return loadCase;
}

CKombKBRec* BeamModel::AddCombination(int kind)
{
    auto* combination = Append<CKombKBRec>(run->GetCombinations());
    combination->SetInt(kind, kTyped, nullptr, KB_KIND);
    return combination;
}

std::vector<float> BeamModel::NodePositions() const
{
    std::vector<float> positions;
    for (int i = 0; i < NodeCount(); ++i)
        positions.push_back(Node(i)->GetX());
    return positions;
}

void BeamModel::BeginAction()
{
    doc.GetUndoList()->BeginAction(IDS_QV_ACTION_INSERT);
}

void BeamModel::EndAction()
{
    doc.GetUndoList()->EndAction();
}
