/*
 * Puts single model changes back. A field step stores its old value through the record's typed Put
 * method and then tells the record; a list step calls the operation that reverses it. A step that
 * holds a removed or replaced record owns it until Undo returns it to the list, and then drops the
 * pointer. RefersTo tells which steps must go when a record or list disappears.
 */
#include "framework/model/CQvUndoItem.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvChangeFlags.h"

IMPLEMENT_DYNAMIC(CQvUndoItem, CObject)
IMPLEMENT_DYNAMIC(CQvUndoChangeData, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoChangeBool, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeByte, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeDouble, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeFloat, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeInt, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeLong, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeString, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangeTime, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoChangePtr, CQvUndoChangeData)
IMPLEMENT_DYNAMIC(CQvUndoInsertRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoRemoveRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoReplaceRecord, CQvUndoItem)
IMPLEMENT_DYNAMIC(CQvUndoReplaceRecordList, CQvUndoItem)

// Field changes.

void CQvUndoChangeData::Undo()
{
    // The value goes back first, so both calls below find the record already restored. The
    // subclass supplies the typed store and the kind code.
    StoreOldValue();
    m_pRecord->OnRelatedChanged(this, GetKind());
    m_pRecord->Notify(m_pRecord, QV_CHANGE_UNDO, nullptr, m_nFieldId, -1, 0);
}

CRuntimeClass* CQvUndoChangeData::GetSourceClass() const
{
    return m_pRecord->GetRuntimeClass();
}

bool CQvUndoChangeData::RefersTo(const CQvDataSource* source) const
{
    return m_pRecord == source;
}

void CQvUndoChangeBool::StoreOldValue()
{
    m_pRecord->PutBool(m_oldValue, m_nFieldId);
}

void CQvUndoChangeByte::StoreOldValue()
{
    m_pRecord->PutByte(m_oldValue, m_nFieldId);
}

void CQvUndoChangeDouble::StoreOldValue()
{
    m_pRecord->PutDouble(m_oldValue, m_nFieldId);
}

void CQvUndoChangeFloat::StoreOldValue()
{
    m_pRecord->PutFloat(m_oldValue, m_nFieldId);
}

void CQvUndoChangeInt::StoreOldValue()
{
    m_pRecord->PutInt(m_oldValue, m_nFieldId);
}

void CQvUndoChangeLong::StoreOldValue()
{
    m_pRecord->PutLong(m_oldValue, m_nFieldId);
}

void CQvUndoChangeString::StoreOldValue()
{
    m_pRecord->PutString(m_oldValue, m_nFieldId);
}

void CQvUndoChangeTime::StoreOldValue()
{
    m_pRecord->PutTime(m_oldValue, m_nFieldId);
}

void CQvUndoChangePtr::StoreOldValue()
{
    m_pRecord->PutRecordPtrAt(m_pOldTarget, m_nFieldId, m_nOldOrder);
}

CRuntimeClass* CQvUndoChangePtr::GetSourceClass() const
{
    // A field that was null before has no old target, so the class of the record with the field is
    // used.
    return m_pOldTarget ? m_pOldTarget->GetRuntimeClass() : CQvUndoChangeData::GetSourceClass();
}

bool CQvUndoChangePtr::RefersTo(const CQvDataSource* source) const
{
    // The old target counts as well, because StoreOldValue writes a pointer to it back into the
    // field.
    return m_pRecord == source || m_pOldTarget == source;
}

// List changes.

void CQvUndoInsertRecord::Undo()
{
    CQvDocumentOperationScope undoing(QV_DOCOP_UNDO_REDO);
    // The index is right only once later steps are undone. After inserts at 2 and then at 0, the
    // first record stands at 3; undoing the second insert brings it back to 2.
    m_pList->RemoveAtIndex(m_nIndex, QV_CHANGE_UNDO, nullptr);
    m_pList->OnRelatedChanged(this, QV_UNDO_INSERT);
}

CRuntimeClass* CQvUndoInsertRecord::GetSourceClass() const
{
    return m_pList->GetRuntimeClass();
}

bool CQvUndoInsertRecord::RefersTo(const CQvDataSource* source) const
{
    return m_pList == source;
}

CQvUndoRemoveRecord::~CQvUndoRemoveRecord()
{
    // Null once the step is undone or discarded, and deleting null does nothing; otherwise the
    // record goes with the step.
    delete m_pRecord;
}

void CQvUndoRemoveRecord::Undo()
{
    CQvDocumentOperationScope undoing(QV_DOCOP_UNDO_REDO);
    m_pList->InsertAtIndex(m_nIndex, m_pRecord, QV_CHANGE_UNDO, nullptr);
    // Called while m_pRecord is still set, so the receiver can get the record from this step
    // through GetRecord.
    m_pList->OnRelatedChanged(this, QV_UNDO_REMOVE);
    m_pRecord = nullptr; // back in the model
}

CRuntimeClass* CQvUndoRemoveRecord::GetSourceClass() const
{
    return m_pRecord ? m_pRecord->GetRuntimeClass() : nullptr;
}

bool CQvUndoRemoveRecord::RefersTo(const CQvDataSource* source) const
{
    // The held record is not compared, since the step itself owns it; only the list can go away
    // independently.
    return m_pList == source;
}

CQvUndoReplaceRecord::~CQvUndoReplaceRecord()
{
    delete m_pOldRecord;
}

void CQvUndoReplaceRecord::Undo()
{
    CQvDocumentOperationScope undoing(QV_DOCOP_UNDO_REDO);
    // The direction is reversed: the new record is the one to take out, the old one goes in, and
    // the kinds are passed old first.
    m_pList->ReplaceRecord(m_pNewRecord, m_pOldRecord, m_nOldKind, m_nNewKind, m_nFieldId);
    m_pList->OnRelatedChanged(this, QV_UNDO_REPLACE);
    m_pOldRecord = nullptr; // back in the model
}

CRuntimeClass* CQvUndoReplaceRecord::GetSourceClass() const
{
    return m_pOldRecord ? m_pOldRecord->GetRuntimeClass() : nullptr;
}

bool CQvUndoReplaceRecord::RefersTo(const CQvDataSource* source) const
{
    return m_pList == source || m_pNewRecord == source;
}

void CQvUndoReplaceRecordList::Undo()
{
    CQvDocumentOperationScope undoing(QV_DOCOP_UNDO_REDO);
    m_pRecord->ReplaceChildList(m_pNewList, m_pOldList, m_ppNewSlot, m_pOtherRecord, m_ppOldSlot);
    m_pRecord->OnRelatedChanged(this, QV_UNDO_REPLACE_LIST);
    m_pOldList = nullptr; // back in the model
}

bool CQvUndoReplaceRecordList::RefersTo(const CQvDataSource* source) const
{
    // Undo passes both records and both lists to ReplaceChildList, so the step depends on all
    // four.
    return m_pRecord == source || m_pOtherRecord == source || m_pOldList == source || m_pNewList == source;
}
