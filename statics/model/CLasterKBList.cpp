#include "statics/model/CLasterKBList.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/LoadCaseClipboard.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CLasterKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

CEgenLastKBRec* CLasterKBList::FindSelfWeightCase() const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* loadCase = dynamic_cast<CEgenLastKBRec*>(GetNextRecord(pos));
        if (loadCase && loadCase->IsSelfWeightCase())
            return loadCase;
    }
    return nullptr;
}

int CLasterKBList::AddSelfWeightCase()
{
    if (HasSelfWeightCase())
        return 0;
    CQvRecordDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    CQvUndoActionScope action(undo, IDS_QV_ACTION_INSERT);
    auto* selfWeight = new CEgenLastKBRec;
    if (!AddTail(selfWeight))
        return 0;
    RegisterStaticsStrings();
    selfWeight->PutString(LoadStringText(IDS_ST_SELF_WEIGHT_NAME), LCF_NAME);
    if (UpdateSelfWeight()) {
        action.Commit();
        return 1;
    }
    {
        CQvUndoSuspend suspended(undo);
        const int index = IndexOf(selfWeight);
        if (index >= 0)
            RemoveAtIndex(index);
    }
    // The action is rolled back as the scope ends.
    return 0;
}

int CLasterKBList::RemoveSelfWeightCase()
{
    CEgenLastKBRec* selfWeight = FindSelfWeightCase();
    if (!selfWeight)
        return 0;
    CQvRecordDocument* document = GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_DELETE);
    const int index = IndexOf(selfWeight);
    if (index >= 0 && CanRemoveRecord(selfWeight))
        RemoveAtIndex(index);
    action.Commit();
    return 1;
}

int CLasterKBList::UpdateSelfWeight()
{
    CEgenLastKBRec* selfWeight = FindSelfWeightCase();
    if (!selfWeight)
        return 0;
    if (CQvRecordList* loads = selfWeight->GetLoads())
        loads->RemoveAll();
    int result = selfWeight->RefreshWeight();
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    if (!spans)
        return result;
    for (POSITION pos = spans->GetHeadPosition(); pos;) {
        if (!selfWeight->SetBarLoad(spans->GetNextRecord(pos), 1))
            result = 0;
    }
    return result;
}

int CLasterKBList::UpdateSelfWeightForSection(CTGeomQvRec* geometry)
{
    CEgenLastKBRec* selfWeight = FindSelfWeightCase();
    return selfWeight ? selfWeight->UpdateForSection(geometry) : 0;
}

int CLasterKBList::UpdateSelfWeightForSpan(CQvRecord* span)
{
    CEgenLastKBRec* selfWeight = FindSelfWeightCase();
    return selfWeight ? selfWeight->UpdateBarLoad(span) : 0;
}

int CLasterKBList::SetSelfWeightOnSpan(CQvRecord* span, int add)
{
    CEgenLastKBRec* selfWeight = FindSelfWeightCase();
    return selfWeight ? selfWeight->SetBarLoad(span, add) : 0;
}

COleDataSource* CLasterKBList::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kAllLoadCases, [this](CArchive& ar) {
        const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(this);
        ar << static_cast<int>(loadCases.size());
        for (CLastKBRec* loadCase : loadCases)
            WriteLoadCaseRecord(ar, loadCase);
    });
}

QvPasteResult CLasterKBList::Paste(const COleDataObject& data)
{
    if (IsStaticsDataAvailable(data, StaticsFormat::kAllLoadCases)) {
        return PasteStaticsData(GetDocument(), data, StaticsFormat::kAllLoadCases, [this](CArchive& ar) {
            int count = 0;
            ar >> count;
            if (count < 0 || static_cast<DWORD>(count) > ar.GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::badIndex);
            if (GetCount() > 0)
                RemoveAll();
            for (int i = 0; i < count; ++i)
                ReadLoadCaseRecord(ar, this);
        });
    }
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneLoadCase,
                            [this](CArchive& ar) { ReadLoadCaseRecord(ar, this); });
}

void CLasterKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

int CLasterKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(29, -1) : CQvRecordList::GetCalcStateVirtual();
}

int CLasterKBList::RemoveLoadsOnSpan(CQvRecord* span)
{
    bool asked = false;
    bool remove = false;
    for (CLastKBRec* loadCase : RecordsOf<CLastKBRec>(this)) {
        if (!loadCase->RemoveLoadsOnSpan(span, asked, remove))
            return 0;
    }
    return 1;
}
