/*
 * Makes a dialog template into a child window of the sheet and gives the default answers to the
 * sheet's calls. The sheet calls OnSetActive when a page is shown, OnKillActive when it is left
 * and OnApply on OK or Bruk. Values go from members to controls in the first and back in the
 * second.
 */
#include "platform/dialog/CPropertyPage.h"

#include "platform/dialog/CPropertySheet.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate, nullptr)
{
    if (nIDCaption)
        m_strCaption = LoadStringText(nIDCaption);
}

CString CPropertyPage::GetCaption() const
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    const DialogTemplate* form = FindDialogResource(m_nIDTemplate);
    return form && form->caption ? CString(form->caption) : CString();
}

BOOL CPropertyPage::CreatePage(CWnd* pSheetWnd)
{
    const DialogTemplate* form = FindDialogResource(m_nIDTemplate);
    if (!form)
        return FALSE;
    // The page: the template as a child dialog without caption or frame.
    DialogTemplate child = *form;
    // Without WS_VISIBLE the page stays hidden until the sheet has placed it and OnSetActive has
    // agreed.
    child.style = (form->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE | WS_THICKFRAME)) |
                  WS_CHILD | DS_CONTROL;
    child.caption = nullptr;
    return CreateFromTemplate(&child, pSheetWnd, false);
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // FALSE from a failed exchange keeps the sheet on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// Empty, so a page does not end itself as a dialog would; the sheet does the closing.
void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Set before the message is sent, because the sheet's handler reads the pages' flags and not
    // the message's arguments.
    m_bModified = bChanged;
    if (m_pSheet && m_pSheet->m_hWnd)
        m_pSheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd));
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape are the sheet's (OK and Avbryt).
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) && m_pSheet) {
        // A control that claims all keys, such as a multi-line edit, keeps Enter and Escape.
        const LRESULT code = ::SendMessage(pMsg->hwnd, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg));
        if (!(code & DLGC_WANTALLKEYS))
            return m_pSheet->PreTranslateMessage(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
}
