/*
 * Puts the combo box in front of the edit's own handling: each hook is asked first, and a nonzero
 * answer ends the matter before CQvEdit sees the event. Without a combo box the class behaves as a
 * plain CQvEdit, apart from marking the text changed on the up and down arrows.
 */
#include "framework/ui/CComboEdit.h"

#include "framework/ui/CEditComboBox.h"

IMPLEMENT_DYNAMIC(CComboEdit, CQvEdit)

BEGIN_MESSAGE_MAP(CComboEdit, CQvEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

int CComboEdit::GetControlId() const
{
    // The combo box answers only while it has a window, since its id and parent are read from that
    // window.
    return m_pCombo && m_pCombo->GetSafeHwnd() ? m_pCombo->GetDlgCtrlID() : CQvEdit::GetControlId();
}

CWnd* CComboEdit::GetOwnerWnd() const
{
    return m_pCombo && m_pCombo->GetSafeHwnd() ? m_pCombo->GetParent() : CQvEdit::GetOwnerWnd();
}

int CComboEdit::Store()
{
    // A store taken over by the combo box is reported as 0, and the same holds for a commit.
    if (m_pCombo && m_pCombo->OnEditStore())
        return 0;
    return CQvEdit::Store();
}

int CComboEdit::Commit()
{
    if (m_pCombo && m_pCombo->OnEditCommit())
        return 0;
    return CQvEdit::Commit();
}

void CComboEdit::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pCombo && m_pCombo->OnEditSetFocus(pOldWnd))
        return;
    CQvEdit::OnSetFocus(pOldWnd);
}

void CComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_pCombo && m_pCombo->OnEditKillFocus(pNewWnd))
        return;
    CQvEdit::OnKillFocus(pNewWnd);
}

void CComboEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pCombo && m_pCombo->OnEditKeyDown(nChar, nRepCnt, nFlags))
        return;
    // The arrows choose another item of the list into the edit.
    if (nChar == VK_UP || nChar == VK_DOWN)
        SetTextChanged(true);
    CQvEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pCombo && m_pCombo->OnEditChar(nChar, nRepCnt, nFlags))
        return;
    CQvEdit::OnChar(nChar, nRepCnt, nFlags);
}
