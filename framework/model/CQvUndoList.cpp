/*
 * Runs the undo and redo stacks around one open action. AddItem feeds that action, and EndAction
 * moves it to the undo stack and empties the redo stack. Undo and Redo take an action off one
 * stack, replay it while a fresh open action collects the inverse steps, and push the result onto
 * the other stack if it has any. Deleting a step can delete a record and so lead back into
 * ForgetSource, which is why actions are unlinked before they are deleted.
 */
#include "framework/model/CQvUndoList.h"

#include "framework/model/CQvUndoAction.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/MessageBox.h"

#include <new>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CQvUndoList, CObject)

CQvUndoList::~CQvUndoList()
{
    Clear();
}

CQvUndoAction* CQvUndoList::NewAction(int nameId) const
{
    return new CQvUndoAction(nameId, m_pDocument && m_pDocument->IsModified() ? 1 : 0,
                             m_pDocument ? m_pDocument->GetCalcState() : 0);
}

void CQvUndoList::DeleteActions(CObList& actions)
{
    std::vector<CObject*> doomed;
    while (!actions.IsEmpty())
        doomed.push_back(actions.RemoveHead());
    for (CObject* action : doomed)
        delete action;
}

void CQvUndoList::PushHead(CObList& stack, CQvUndoAction* action)
{
    try {
        stack.AddHead(action);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Kan ikke angre denne handlingen", MB_OK);
        delete action;
    }
}

void CQvUndoList::PushUndo(CQvUndoAction* action)
{
    // The action joins the stack before the oldest ones go: deleting one
    // deletes the records its steps held, and a step of the new action on
    // such a record (a pointer of a deleted record cleared) must be where
    // ForgetSource looks for it.
    PushHead(m_undo, action);
    while (m_undo.GetCount() > m_nMaxDepth) {
        // With a maximum of 100, the 101st action pushes out one. Suspending makes AddItem discard
        // any step the deletion causes.
        CObject* oldest = m_undo.RemoveTail();
        Suspend();
        delete oldest;
        Resume();
    }
}

int CQvUndoList::BeginAction(int nameId)
{
    if (m_nNesting > 0)
        return 0;
    if (m_pOpenAction || m_nState != kIdle) {
        // CancelAction returns at once while the state is kUndoing or kRedoing, so a state left by
        // an interrupted replay must be replaced first.
        m_nState = kRecording;
        CancelAction();
    }
    m_pOpenAction = NewAction(nameId);
    m_nState = kRecording;
    return 1;
}

void CQvUndoList::EndAction()
{
    if (m_nNesting > 0)
        return;
    if (!m_pOpenAction && m_nState == kIdle)
        return;
    CQvUndoAction* action = std::exchange(m_pOpenAction, nullptr);
    m_nState = kIdle;
    if (!action)
        return;
    // An action without steps leaves nothing to undo, so it is dropped and the redo stack stays
    // usable.
    if (action->GetItemCount() == 0) {
        delete action;
        return;
    }
    PushUndo(action);
    DeleteActions(m_redo);
}

void CQvUndoList::CancelAction()
{
    if (m_nState == kRedoing || m_nState == kUndoing)
        return;
    CQvUndoAction* old = std::exchange(m_pOpenAction, nullptr);
    if (old && old->GetItemCount() > 0) {
        // The inverse steps go into a scratch action that is thrown away.
        m_pOpenAction = NewAction(old->GetNameId());
        m_nState = kUndoing;
        old->Undo(m_pDocument);
    }
    delete old;
    // The scratch action owns records the rollback took out again, such as one the cancelled
    // action had inserted, and deleting it frees them.
    CQvUndoAction* scratch = std::exchange(m_pOpenAction, nullptr);
    m_nState = kIdle;
    delete scratch;
}

int CQvUndoList::AddItem(CQvUndoItem* item)
{
    // The list owns the item from the call on, even when it returns 0, so the caller must not use
    // it afterwards.
    if (!m_pOpenAction || m_nSuspend > 0) {
        item->OnDiscard();
        delete item;
        return 0;
    }
    return m_pOpenAction->AddItem(item) ? 1 : 0;
}

void CQvUndoList::Undo()
{
    if (m_undo.IsEmpty())
        return;
    auto* taken = static_cast<CQvUndoAction*>(m_undo.RemoveHead());
    // Made before the replay, so that it saves the present flag and state. If the document is
    // modified now (1) and was not before the edit (0), this undo restores 0 and a later Redo
    // restores 1.
    m_pOpenAction = NewAction(taken->GetNameId());
    m_nState = kUndoing;
    taken->Undo(m_pDocument);
    delete taken;
    CQvUndoAction* inverse = std::exchange(m_pOpenAction, nullptr);
    m_nState = kIdle;
    if (inverse->GetItemCount() > 0)
        PushHead(m_redo, inverse);
    else
        delete inverse;
}

void CQvUndoList::Redo()
{
    if (m_redo.IsEmpty())
        return;
    auto* taken = static_cast<CQvUndoAction*>(m_redo.RemoveHead());
    m_pOpenAction = NewAction(taken->GetNameId());
    m_nState = kRedoing;
    taken->Undo(m_pDocument);
    delete taken;
    CQvUndoAction* inverse = std::exchange(m_pOpenAction, nullptr);
    m_nState = kIdle;
    // PushUndo is called directly because EndAction would empty the redo stack: with three undone
    // actions, redoing one leaves two to redo.
    if (inverse->GetItemCount() > 0)
        PushUndo(inverse);
    else
        delete inverse;
}

void CQvUndoList::Clear()
{
    Suspend();
    // The open action is dropped without a rollback, so its changes stay in the model.
    delete std::exchange(m_pOpenAction, nullptr);
    DeleteActions(m_undo);
    DeleteActions(m_redo);
    m_nState = kIdle;
    Resume();
}

int CQvUndoList::GetUndoNameId() const
{
    return m_undo.IsEmpty() ? 0 : static_cast<const CQvUndoAction*>(m_undo.GetHead())->GetNameId();
}

int CQvUndoList::GetRedoNameId() const
{
    return m_redo.IsEmpty() ? 0 : static_cast<const CQvUndoAction*>(m_redo.GetHead())->GetNameId();
}

void CQvUndoList::ForgetSource(const CQvDataSource* source)
{
    if (m_undo.IsEmpty() && m_redo.IsEmpty() && !m_pOpenAction)
        return;
    // Matching steps are gathered first and deleted after the walk, so a nested call cannot
    // disturb the positions in use.
    CObList taken;
    for (CObList* stack : {&m_undo, &m_redo}) {
        for (POSITION pos = stack->GetHeadPosition(); pos;)
            static_cast<CQvUndoAction*>(stack->GetNext(pos))->TakeItemsReferringTo(source, taken);
    }
    if (m_pOpenAction)
        m_pOpenAction->TakeItemsReferringTo(source, taken);
    // Deleting a step may delete a record it held, which forgets its own.
    while (!taken.IsEmpty())
        delete taken.RemoveHead();
}
