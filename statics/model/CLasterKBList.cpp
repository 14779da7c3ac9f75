#include "statics/model/CLasterKBList.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/ScopeGuard.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/StaticsStrings.h"

#include <vector>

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
    // Named without the change hooks, but so that the lists and the tree
    // that showed the new case by its default name hear of its own.
    selfWeight->SetString(LoadStringText(IDS_ST_SELF_WEIGHT_NAME), 0, nullptr, LCF_NAME);
    if (UpdateSelfWeight()) {
        action.Commit();
        return 1;
    }
    // The case goes again, with undo: an action of its own is rolled back
    // as the scope ends, and one it joins (a dialog's) holds both steps.
    const int index = IndexOf(selfWeight);
    if (index >= 0)
        RemoveAtIndex(index);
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
    return QvCreateClipboardData(StaticsClipboardFormat(ST_CLIP_ALL_LOAD_CASES), [this](CArchive& ar) {
        const std::vector<CLastKBRec*> loadCases = RecordsOf<CLastKBRec>(this);
        ar << static_cast<int>(loadCases.size());
        for (CLastKBRec* loadCase : loadCases)
            loadCase->WriteToArchive(ar);
    });
}

namespace {

// Reads the load cases of the bytes (an int32 count first when whole, else
// one) appended to the list; answers how many. A second self-weight case
// (besides the one the list keeps, when it keeps one) is refused. An
// exception leaves the list as it was and goes on to the caller.
int ReadInto(CQvRecordList& list, const std::vector<BYTE>& bytes, bool whole, bool keepsSelfWeight)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int count = 1;
    if (whole) {
        ar >> count;
        // Each load case takes at least its flag and a row count.
        if (count < 0 || static_cast<unsigned long long>(count) * 8 > ar.GetBytesLeft())
            AfxThrowArchiveException(CArchiveException::badIndex);
    }
    const int present = list.GetCount();
    const OnFailure removeRead([&list, present] {
        while (list.GetCount() > present)
            list.RemoveAtIndex(list.GetCount() - 1);
    });
    for (int i = 0; i < count; ++i) {
        int selfWeight = 0;
        ar >> selfWeight;
        if ((selfWeight != 0 && selfWeight != 1) || (selfWeight && keepsSelfWeight))
            AfxThrowArchiveException(CArchiveException::generic);
        keepsSelfWeight = keepsSelfWeight || selfWeight;
        const POSITION at = selfWeight ? list.AddTail(new CEgenLastKBRec) : list.AddTail(nullptr);
        auto* loadCase = at ? dynamic_cast<CLastKBRec*>(list.GetRecordAt(at)) : nullptr;
        if (!loadCase)
            AfxThrowArchiveException(CArchiveException::generic);
        loadCase->ReadFromArchive(ar);
    }
    return count;
}

} // namespace

void CLasterKBList::ReadLoadCases(CArchive& ar, bool whole)
{
    std::vector<BYTE> bytes(ar.GetBytesLeft());
    if (!bytes.empty() && ar.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    // The payload is read once into scratch load cases (the run record's
    // list of temporary load cases, empty outside a calculation), so that a
    // payload that cannot be read changes nothing here.
    const bool keepsSelfWeight = !whole && HasSelfWeightCase();
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (CQvRecordList* scratch = run ? run->GetTemporaryLoadCases() : nullptr) {
        CQvUndoSuspend suspend(GetDocument() ? GetDocument()->GetUndoList() : nullptr);
        const ScopeExit empty([scratch] { scratch->RemoveAll(); });
        ReadInto(*scratch, bytes, whole, keepsSelfWeight);
    }
    if (whole && GetCount() > 0)
        RemoveRangeAtIndex(0, GetCount());
    ReadInto(*this, bytes, whole, keepsSelfWeight);
    UpdateSelfWeight();
}

void CLasterKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

bool CLasterKBList::Paste(const COleDataObject& data)
{
    // The paste is one action "Lim inn", as a table's paste is.
    CQvRecordDocument* document = GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    QvPasteResult result = QvReadClipboardData(data, StaticsClipboardFormat(ST_CLIP_ALL_LOAD_CASES),
                                               [this](CArchive& ar) { ReadLoadCases(ar, true); });
    if (result == QvPasteResult::kNoData)
        result = QvReadClipboardData(data, StaticsClipboardFormat(ST_CLIP_ONE_LOAD_CASE),
                                     [this](CArchive& ar) { ReadLoadCases(ar, false); });
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result == QvPasteResult::kPasted;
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

int CLasterKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(29, -1) : CQvRecordList::GetCalcStateVirtual();
}

bool CLasterKBList::CanRemoveRecord(CQvRecord* record) const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    auto* combinations = run ? dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations()) : nullptr;
    if (combinations && !combinations->RemoveCaseFromCombinations(record))
        return false;
    return CQvRecordList::CanRemoveRecord(record);
}
