// Replacing a record by one of another kind, and exchanging child lists.
#include "framework/model/CQvRecord.h"

#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CList.h"

// Returns the record that stands for this one afterwards, the replacement or this record itself,
// and callers must go on with that one. Without an owner list the kind is simply written into the
// field.
CQvRecord* CQvRecord::ChangeKind(int newKind, int fieldId)
{
    CQvRecordDocument* document = m_pDocument;
    if (document)
        document->SendToViews(WM_QV_BEGINCHANGE, 0, 8, nullptr);
    CQvRecord* holder = this;
    const int oldKind = GetInt(fieldId);
    if (newKind != oldKind) {
        if (CQvRecordList* list = m_pOwnerList) {
            CQvRecord* replacement = list->CreateRecord(newKind, fieldId);
            if (replacement && replacement != this) {
                const bool kept = list->ReplaceRecord(this, replacement, newKind, oldKind, fieldId);
                // The owner list tells whether the exchange took place; kept only tells whether an
                // undo item holds this record.
                if (m_pOwnerList == list) {
                    delete replacement; // this record was not in its list: nothing was replaced
                } else {
                    if (!kept)
                        CQvDeletedRecords::Instance().Add(this); // held by no undo item
                    replacement->PutInt(newKind, fieldId);
                    holder = replacement;
                }
            }
        } else {
            PutInt(newKind, fieldId);
        }
    }
    if (document)
        document->SendToViews(WM_QV_ENDCHANGE, 0, 8, nullptr);
    return holder;
}

// Puts newList in the place of oldList among the child lists. If oldList is not there or newList
// is null, nothing changes and both slots keep their values.
void CQvRecord::ReplaceChildList(CQvRecordList* oldList, CQvRecordList* newList, CQvRecordList** newSlot,
                                 CQvRecord* otherRecord, CQvRecordList** oldSlot)
{
    POSITION pos = m_pChildLists ? m_pChildLists->Find(oldList) : nullptr;
    if (!pos || !newList)
        return;
    m_pChildLists->SetAt(pos, newList);
    // The undo item is created only while undo is being recorded. If it is kept, oldList must stay
    // alive for it.
    const bool kept =
        IsRecordingUndo() &&
        RecordUndo(new CQvUndoReplaceRecordList(this, oldList, newList, newSlot, otherRecord, oldSlot));
    if (!kept) {
        oldList->SetOwnerRecord(nullptr);
        if (oldList->IsOwned()) {
            oldList->CloseOnce();
            delete oldList;
            // This null reaches oldSlot below, so the slot does not keep the address of a deleted
            // list.
            oldList = nullptr;
        }
    }
    if (otherRecord) {
        // The two lists change places: the new list leaves the other record
        // and the old one takes its place there while undo holds it.
        POSITION there = otherRecord->m_pChildLists ? otherRecord->m_pChildLists->Find(newList) : nullptr;
        if (there) {
            if (kept) {
                otherRecord->m_pChildLists->SetAt(there, oldList);
                oldList->SetOwnerRecord(otherRecord);
            } else {
                // Without undo the old list may be deleted by now, so the other record loses the
                // entry instead of getting oldList.
                otherRecord->m_pChildLists->RemoveAt(there);
            }
        }
        newList->SetOwnerRecord(this);
        newList->SetDocument(m_pDocument);
    } else {
        newList->SetOwnerRecord(this);
        newList->SetDocument(m_pDocument);
        // Only a list that comes from no other record is told that it was attached; an exchange
        // just sets owner and document.
        newList->OnAttachedToRecord(GetDocumentOperation() == QV_DOCOP_OPENING);
    }
    if (newSlot)
        *newSlot = newList;
    if (oldSlot)
        *oldSlot = oldList;
}
