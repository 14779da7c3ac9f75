/*
 * Keeps the views informed while the calculation state or the model changes. A change of the state
 * bits goes out as two messages, and undo and redo share one routine that brackets the step with
 * change-begins and change-ends messages. The menu texts use the same undo and redo counts that
 * decide whether a step runs, so text and command agree.
 */
#include "framework/core/CVrkDocument.h"

#include "framework/core/CQvDeletedRecords.h"
#include "framework/core/CQvRecord.h"
#include "framework/core/CQvUndoList.h"
#include "framework/core/CoreStrings.h"
#include "framework/core/QvWindowMessages.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

#include <utility>

IMPLEMENT_DYNCREATE(CVrkDocument, CQvDocument)

CVrkDocument::CVrkDocument() : m_pUndoList(new CQvUndoList)
{
    RegisterCoreStrings();
    m_pUndoList->SetDocument(this);
}

CVrkDocument::~CVrkDocument()
{
    // The member is null before the delete starts, so code reached from the destructors finds no
    // half-deleted list; the undo methods test for that null.
    delete std::exchange(m_pUndoList, nullptr);
    delete std::exchange(m_pRootRecord, nullptr);
    CQvDeletedRecords::Instance().DeleteRecordsOf(this);
}

int CVrkDocument::SetCalcState(int bits)
{
    // Equal bits return before any message, so repeated calls cause no refresh.
    if (bits == m_nCalcState)
        return bits;
    // Stored before the messages go out, so a view that asks for the state while handling them
    // gets the new bits.
    m_nCalcState = bits;
    SendToViews(WM_QV_CALC_STATE_CHANGED, static_cast<WPARAM>(bits), 0, nullptr);
    SendToViews(WM_QV_REFRESH, 1, 0, nullptr);
    return bits;
}

void CVrkDocument::WarnOnce(int bit, bool asError, int index)
{
    if (!m_bWarnings || index < 0)
        return;
    // Grows on demand; the mask test below relies on new entries being 0.
    if (index >= m_shownWarnings.GetSize())
        m_shownWarnings.SetSize(index + 1);
    const UINT mask = static_cast<UINT>(bit);
    if (m_shownWarnings[index] & mask)
        return;
    // A bit without a text returns unmarked, so it is looked up again on the next call.
    const int textId = GetCalcStepText(bit, index);
    if (textId <= 0)
        return;
    AfxMessageBox(LoadStringText(static_cast<UINT>(textId)), MB_OK | (asError ? MB_ICONERROR : MB_ICONINFORMATION));
    // Each index collects its bits: after warnings 1 and 4 the entry is 5, and both stay silent
    // from then on.
    m_shownWarnings[index] |= mask;
}

int CVrkDocument::GetCalcStepText(int, int)
{
    // No texts at this level, so WarnOnce shows nothing unless a derived class overrides this.
    return 0;
}

void CVrkDocument::RunUndoCommand(bool redo)
{
    if (!m_pUndoList || (redo ? m_pUndoList->GetRedoCount() : m_pUndoList->GetUndoCount()) == 0)
        return;
    // The views hear of the start before the model changes, and of the end only after they have
    // been updated and refreshed.
    SendToViews(WM_QV_CHANGE_BEGINS, 0, 0, nullptr);
    if (redo)
        m_pUndoList->Redo();
    else
        m_pUndoList->Undo();
    UpdateAllViews(nullptr, QV_HINT_AFTER_UNDO, nullptr);
    SendToViews(WM_QV_REFRESH, 1, 0, nullptr);
    SendToViews(WM_QV_CHANGE_ENDS, 0, 0, nullptr);
}

void CVrkDocument::OnEditUndo()
{
    RunUndoCommand(false);
}

void CVrkDocument::OnEditRedo()
{
    RunUndoCommand(true);
}

namespace {

// "Angre <name>\tCtrl+Z" for an action, else "Kan ikke Angre\tCtrl+Z".
bool CommandText(UINT verbId, UINT keyId, bool available, int nameId, CString& text)
{
    RegisterCoreStrings();
    const CString verb = LoadStringText(verbId);
    const CString key = LoadStringText(keyId);
    if (available) {
        // No separator is added before the key text, so the tab must come from the loaded strings.
        text = verb + " " + LoadStringText(static_cast<UINT>(nameId)) + key;
        return true;
    }
    text = LoadStringText(IDS_QV_CANNOT) + " " + verb + key;
    return false;
}

} // namespace

bool CVrkDocument::GetUndoCommandText(CString& text) const
{
    const bool available = m_pUndoList && m_pUndoList->GetUndoCount() > 0;
    // The name id is asked for only when there is an action to undo; the 0 passed otherwise is not
    // used.
    return CommandText(IDS_QV_UNDO, IDS_QV_UNDO_KEY, available, available ? m_pUndoList->GetUndoNameId() : 0, text);
}

bool CVrkDocument::GetRedoCommandText(CString& text) const
{
    const bool available = m_pUndoList && m_pUndoList->GetRedoCount() > 0;
    return CommandText(IDS_QV_REDO, IDS_QV_REDO_KEY, available, available ? m_pUndoList->GetRedoNameId() : 0, text);
}
