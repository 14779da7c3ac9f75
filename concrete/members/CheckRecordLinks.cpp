/*
 * Ties a check record to a result that lives in a list of its parent record. The list is looked up
 * again on every call, so the record must already have its parent when a result is appended,
 * removed or relinked. The two pointers serve different calls: removal follows the record's own
 * field, relinking searches by the result's field 0.
 */
#include "concrete/members/CheckRecordLinks.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

namespace {

constexpr int kBackLink = 0;

} // namespace

CQvRecordList* SectionListOf(const CQvRecord& record, int typeId)
{
    CQvRecord* section = record.GetParentRecord();
    CQvRecordList** slot = section ? section->GetChildList(typeId) : nullptr;
    return slot ? *slot : nullptr;
}

CQvRecord* SectionListRecordAt(const CQvRecord& record, int typeId, int index)
{
    const CQvRecordList* list = SectionListOf(record, typeId);
    return list && index >= 0 ? list->GetAt(index) : nullptr;
}

CQvRecord* AppendLinkedResult(CQvRecord& record, int typeId, int fieldId)
{
    CQvRecordList* list = SectionListOf(record, typeId);
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    CQvRecord* result = pos ? list->GetRecordAt(pos) : nullptr;
    if (!result)
        return nullptr;
    record.PutRecordPtr(result, fieldId);
    result->PutRecordPtr(&record, kBackLink);
    return result;
}

void RemoveLinkedResult(CQvRecord& record, int typeId, int fieldId)
{
    CQvRecordList* list = SectionListOf(record, typeId);
    CQvRecord* result = record.GetRecordPtr(fieldId);
    if (!list || !result)
        return;
    // A result that this section's list does not hold gives a negative index, and nothing is
    // removed.
    if (const int index = list->IndexOf(result); index >= 0)
        list->RemoveAtIndex(index);
}

void RelinkCopiedResult(CQvRecord& record, const CQvRecord& other, int typeId, int fieldId)
{
    CQvRecordList* list = SectionListOf(record, typeId);
    if (!list)
        return;
    POSITION pos = list->GetHeadPosition();
    // After a copy the record's pointer may name the other's result, so its own is found by the
    // back link.
    CQvRecord* own = list->FindNextByRecordPtr(kBackLink, &record, pos);
    if (!own)
        return;
    if (CQvRecord* source = other.GetRecordPtr(fieldId); source && source != own) {
        own->CopyFieldsFrom(source, -1, false);
        // Set after the copy, so that a back link taken from the source cannot remain.
        own->PutRecordPtr(&record, kBackLink);
    }
    record.PutRecordPtr(own, fieldId);
}
