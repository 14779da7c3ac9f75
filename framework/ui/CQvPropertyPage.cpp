/*
 * Moves values between a page's controls, its members and the shared settings object. On the way
 * in, LoadPage fills the members and UpdateData(FALSE) shows them; on the way out,
 * UpdateData(TRUE) reads the controls, ValidatePage checks the members and StorePage hands them
 * on. The controls are bound in OnInitDialog and released in OnDestroy.
 */
#include "framework/ui/CQvPropertyPage.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvDialog.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/WinMessages.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CQvPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CQvPropertyPage, CPropertyPage)
    ON_WM_DESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFFFFFF, OnToolTipText)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

BOOL CQvPropertyPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The message maps first: a page of its own may answer these itself.
    if (CPropertyPage::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    return m_formData.AnswerControlMessage(message, wParam, lParam, pResult);
}

CQvPropertyPage::CQvPropertyPage(UINT templateId) : CPropertyPage(templateId), m_formData(TRUE) {}

CQvPropertyPage::~CQvPropertyPage() = default;

BOOL CQvPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_formData.BindControls(this);
    EnableToolTips(TRUE);
    // Formats and limits must be in place before the first values are shown through them.
    PrepareControls();
    LoadPage();
    UpdateData(FALSE);
    UpdateControlStates();
    return TRUE;
}

BOOL CQvPropertyPage::OnSetActive()
{
    // The base class's OnSetActive is not called, so its first-time flag is cleared here.
    m_bFirstSetActive = FALSE;
    ReloadPage();
    return TRUE;
}

BOOL CQvPropertyPage::OnKillActive()
{
    return TakePage();
}

void CQvPropertyPage::ReloadPage()
{
    LoadPage();
    UpdateData(FALSE);
    UpdateControlStates();
}

BOOL CQvPropertyPage::TakePage()
{
    // Nothing is stored unless both the exchange and the validation succeed; OnKillActive passes
    // the FALSE on, which keeps the page active.
    if (!UpdateData(TRUE) || !ValidatePage())
        return FALSE;
    StorePage();
    return TRUE;
}

BOOL CQvPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CPropertyPage::OnCommand(wParam, lParam);
    // The window is tested again because the command just handled may have destroyed it.
    if (HIWORD(wParam) == BN_CLICKED && m_hWnd)
        UpdateControlStates();
    return handled;
}

void CQvPropertyPage::OnDestroy()
{
    m_formData.ReleaseControls();
    CPropertyPage::OnDestroy();
}

BOOL CQvPropertyPage::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    // Only tips whose idFrom is a window handle are answered, since the control's ID is read from
    // that handle and doubles as the string's ID.
    if (!(tip->uFlags & TTF_IDISHWND))
        return FALSE;
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom));
    if (id == 0)
        return FALSE;
    const CString text = LoadStringText(static_cast<UINT>(id));
    // strncpy writes no terminator when the text fills the space, so the last character is set by
    // hand.
    std::strncpy(tip->szText, text, sizeof tip->szText - 1);
    tip->szText[sizeof tip->szText - 1] = '\0';
    tip->lpszText = tip->szText;
    *result = 0;
    return TRUE;
}

LRESULT CQvPropertyPage::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(
        m_formData.CreateControlObject(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
}

LRESULT CQvPropertyPage::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    ShowDrawingInfo(static_cast<int>(wParam));
    CQvDialog::ShowStatusMessage(wParam, lParam);
    return 0;
}
