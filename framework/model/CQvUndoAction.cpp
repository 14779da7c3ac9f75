/*
 * Keeps the steps of one edit and replays them in reverse. AddItem puts each new step at the head,
 * so Undo, walking from the head, meets the latest first. The action owns its items until
 * TakeItemsReferringTo moves them to the caller's list.
 */
#include "framework/model/CQvUndoAction.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"

#include <new>

IMPLEMENT_DYNAMIC(CQvUndoAction, CObject)

CQvUndoAction::~CQvUndoAction()
{
    while (!m_items.IsEmpty())
        delete m_items.RemoveHead();
}

bool CQvUndoAction::AddItem(CQvUndoItem* item)
{
    try {
        m_items.AddHead(item);
        return true;
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Kan ikke angre denne delhandlingen", MB_OK);
        // OnDiscard makes the item let go of a record it holds, so the delete below leaves that
        // record alone.
        item->OnDiscard();
        delete item;
        return false;
    }
}

void CQvUndoAction::Undo(CQvRecordDocument* document)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos;) {
        auto* item = static_cast<CQvUndoItem*>(m_items.GetNext(pos));
        CQvDocumentOperationScope undoing(QV_DOCOP_UNDO_REDO);
        item->Undo();
    }
    // Comes after the loop, so the saved values win over whatever the replayed steps set.
    if (document) {
        document->SetCalcState(m_nCalcState);
        document->SetModifiedFlag(m_bModified != 0);
    }
}

void CQvUndoAction::TakeItemsReferringTo(const CQvDataSource* source, CObList& taken)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* item = static_cast<CQvUndoItem*>(m_items.GetNext(pos));
        if (item->RefersTo(source)) {
            m_items.RemoveAt(at);
            taken.AddTail(item);
        }
    }
}
