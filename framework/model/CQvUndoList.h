// The document's undo and redo stacks of user actions (100 deep). An editing
// command opens an action, changes the model through the records' setters,
// stores and list operations (each hands its undo item to the open action)
// and closes it. Undoing an action replays its items backwards while the
// inverse steps are recorded into a new action, which becomes the redo
// action.
#pragma once

#include "platform/base/CList.h"
#include "platform/base/CObject.h"

class CQvDataSource;
class CQvUndoAction;
class CQvUndoItem;
class CQvRecordDocument;

class CQvUndoList : public CObject {
    DECLARE_DYNAMIC(CQvUndoList)
public:
    enum State { kIdle = 0, kRecording = 1, kRedoing = 2, kUndoing = 3 };

    CQvUndoList() = default;
    ~CQvUndoList() override;
    CQvUndoList(const CQvUndoList&) = delete;
    CQvUndoList& operator=(const CQvUndoList&) = delete;

    void SetDocument(CQvRecordDocument* document) { m_pDocument = document; }

    // Opens an action (rolling back one that is still open); 0 while the
    // nesting count is raised.
    int BeginAction(int nameId);
    void EndAction();
    // Rolls back the open action and discards it.
    void CancelAction();
    // Takes the item into the open action (1); without one, or while
    // suspended, the item is discarded (0).
    int AddItem(CQvUndoItem* item);
    void Undo();
    void Redo();
    // Empties both stacks; no action stays open.
    void Clear();

    int GetUndoNameId() const;
    int GetRedoNameId() const;
    int GetUndoCount() const { return m_undo.GetCount(); }
    int GetRedoCount() const { return m_redo.GetCount(); }
    int GetMaxDepth() const { return m_nMaxDepth; }
    int GetState() const { return m_nState; }
    bool IsActionOpen() const { return m_pOpenAction != nullptr; }
    const CQvUndoAction* GetOpenAction() const { return m_pOpenAction; }

    // While suspended no item is taken.
    bool IsSuspended() const { return m_nSuspend > 0; }
    int GetSuspendCount() const { return m_nSuspend; }
    void Suspend() { ++m_nSuspend; }
    void Resume() { --m_nSuspend; }
    // While the nesting count is raised, BeginAction and EndAction do
    // nothing: the changes of inner commands join the outer action.
    int GetNestingCount() const { return m_nNesting; }
    void RaiseNesting() { ++m_nNesting; }
    void LowerNesting() { --m_nNesting; }

    // A record or list that goes away while steps of this list still need
    // it (a change made outside any action): those steps are dropped, so
    // that no undo ever reaches a record that is gone.
    void ForgetSource(const CQvDataSource* source);

private:
    CQvUndoAction* NewAction(int nameId) const;
    // Unlinks the action everywhere first, so that what its deletion sets
    // off never meets it.
    static void DeleteActions(CObList& actions);
    // Adds the action at the head of the undo stack, then deletes the
    // oldest actions beyond the maximum depth.
    void PushUndo(CQvUndoAction* action);
    static void PushHead(CObList& stack, CQvUndoAction* action);

    int m_nMaxDepth = 100;
    CObList m_undo; // newest at the head
    CObList m_redo; // newest at the head
    CQvUndoAction* m_pOpenAction = nullptr;
    int m_nState = kIdle;
    int m_nSuspend = 0;
    int m_nNesting = 0;
    CQvRecordDocument* m_pDocument = nullptr;
};

// Suspends undo recording for the life of the object.
class CQvUndoSuspend {
public:
    explicit CQvUndoSuspend(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList)
            m_pList->Suspend();
    }
    ~CQvUndoSuspend()
    {
        if (m_pList)
            m_pList->Resume();
    }
    CQvUndoSuspend(const CQvUndoSuspend&) = delete;
    CQvUndoSuspend& operator=(const CQvUndoSuspend&) = delete;

private:
    CQvUndoList* m_pList;
};

// One user action for the life of the object: Commit closes it; an action
// left by an exception (a cancelled calculation, a failed paste) is rolled
// back, so that no half-made action stays open or reaches the undo stack.
class CQvUndoActionScope {
public:
    CQvUndoActionScope(CQvUndoList* list, int nameId) : m_pList(list)
    {
        m_bOpened = m_pList && m_pList->BeginAction(nameId) != 0;
    }
    ~CQvUndoActionScope()
    {
        if (!m_bOpened)
            return;
        try {
            m_pList->CancelAction();
        } catch (...) {
            // Nothing may leave a destructor; the action stays as far as it
            // was rolled back.
        }
    }
    CQvUndoActionScope(const CQvUndoActionScope&) = delete;
    CQvUndoActionScope& operator=(const CQvUndoActionScope&) = delete;

    void Commit()
    {
        if (m_bOpened)
            m_pList->EndAction();
        m_bOpened = false;
    }

private:
    CQvUndoList* m_pList;
    bool m_bOpened = false;
};
