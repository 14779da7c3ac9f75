/*
 * Keeps the model's bytes from before the first action and after each one that entered the undo
 * stack, then steps through the stack and compares the model with the bytes belonging to that
 * position. Actions and states are matched by count alone, so between construction and replay the
 * undo list may gain entries only through Act. A fault comes back as text and ends the walk.
 */
#include "framework/model/testmodel/UndoReplay.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvUndoAction.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"

#include <algorithm>
#include <utility>

UndoReplay::Bytes UndoReplay::TreeBytes(CQvRecord& root, CObject* document)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = document;
    root.Serialize(ar);
    // Closing flushes the archive's buffer into the file; bytes detached before that could lack
    // the end.
    ar.Close();
    return file.Detach();
}

UndoReplay::UndoReplay(CQvUndoList& undo, std::function<Bytes()> save) : m_undo(undo), m_save(std::move(save))
{
    m_states.push_back(m_save());
}

bool UndoReplay::Act(int nameId, const std::function<void()>& edit)
{
    m_undo.BeginAction(nameId);
    m_undo.RaiseNesting();
    edit();
    m_undo.LowerNesting();
    // Asked before EndAction, while the action is still the open one. An edit that recorded
    // nothing adds no state, which keeps state n the model after action n.
    const CQvUndoAction* action = m_undo.GetOpenAction();
    const bool entered = action && action->GetItemCount() > 0;
    m_undo.EndAction();
    if (entered)
        m_states.push_back(m_save());
    return entered;
}

std::string UndoReplay::Check(const char* step, int action, int state) const
{
    const Bytes now = m_save();
    const Bytes& expected = m_states[static_cast<size_t>(state)];
    if (now == expected)
        return {};
    // The comparison stops at the end of the shorter run: if 100 bytes equal the start of an
    // expected 120, the difference is reported at byte 100.
    const auto [differs, unused] = std::mismatch(now.begin(), now.end(), expected.begin(), expected.end());
    return std::string(step) + " " + std::to_string(action) + " (the model after action " + std::to_string(state) +
           " of " + std::to_string(Actions()) + "): " + std::to_string(now.size()) + " bytes, expected " +
           std::to_string(expected.size()) + ", the first difference at byte " +
           std::to_string(differs - now.begin());
}

int UndoReplay::Kept() const
{
    // With 30 actions and a depth of 20, only the last 20 can be undone, down to state 10.
    return std::min(Actions(), m_undo.GetMaxDepth());
}

std::string UndoReplay::UndoAll(const char* step)
{
    const int kept = Kept();
    if (m_undo.GetUndoCount() != kept || m_undo.GetRedoCount() != 0)
        return std::string("before ") + step + ": " + std::to_string(m_undo.GetUndoCount()) + " to undo and " +
               std::to_string(m_undo.GetRedoCount()) + " to redo, expected " + std::to_string(kept) + " and 0";
    for (int i = 1; i <= kept; ++i) {
        m_undo.Undo();
        if (m_undo.GetRedoCount() != i)
            return std::string(step) + " " + std::to_string(i) + " (of action " + std::to_string(Actions() - i + 1) +
                   ") left nothing to redo";
        if (std::string fault = Check(step, i, Actions() - i); !fault.empty())
            return fault;
    }
    return {};
}

std::string UndoReplay::RedoAll()
{
    const int kept = Kept();
    if (m_undo.GetUndoCount() != 0 || m_undo.GetRedoCount() != kept)
        return "before redo: " + std::to_string(m_undo.GetUndoCount()) + " to undo and " +
               std::to_string(m_undo.GetRedoCount()) + " to redo, expected 0 and " + std::to_string(kept);
    for (int i = 1; i <= kept; ++i) {
        m_undo.Redo();
        if (m_undo.GetUndoCount() != i)
            return "redo " + std::to_string(i) + " (of action " + std::to_string(Actions() - kept + i) +
                   ") left nothing to undo";
        // With 30 actions and 20 kept, redo 1 repeats action 11 and must give state 11; redo 20
        // must give state 30.
        if (std::string fault = Check("redo", i, Actions() - kept + i); !fault.empty())
            return fault;
    }
    return {};
}

std::string UndoReplay::UndoAndRedoAll()
{
    std::string fault = UndoAll("undo");
    if (fault.empty())
        fault = RedoAll();
    if (fault.empty())
        fault = UndoAll("undo again");
    return fault;
}

std::string UndoReplay::EditThenUndoAndRedo(int actions, const std::function<void()>& edit)
{
    // The tries are one budget for the whole run: 5 actions allow 50 tries, however they fall.
    // Actions entered by earlier Act calls count towards the goal.
    for (int tries = 10 * actions; Actions() < actions && tries > 0; --tries)
        Act(IDS_QV_ACTION_WRITE_DATA, edit);
    if (Actions() < actions)
        return std::to_string(Actions()) + " of " + std::to_string(actions) + " edits changed the model";
    return UndoAndRedoAll();
}
