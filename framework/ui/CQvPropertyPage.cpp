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
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_COMMITQUERY, OnCommitQuery)
    ON_MESSAGE(WM_QV_ISCOMMITTING, OnIsCommitting)
    ON_MESSAGE(WM_QV_ISSTORESUSPENDED, OnIsStoreSuspended)
    ON_MESSAGE(WM_QV_ISNOTIFYSUSPENDED, OnIsNotifySuspended)
    ON_MESSAGE(WM_QV_ISMODIFIED, OnIsModified)
    ON_MESSAGE(WM_QV_SETMODIFIED, OnSetModified)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

CQvPropertyPage::CQvPropertyPage(UINT templateId) : CPropertyPage(templateId), m_formData(TRUE) {}

CQvPropertyPage::~CQvPropertyPage() = default;

BOOL CQvPropertyPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_formData.BindControls(this);
    EnableToolTips(TRUE);
    PrepareControls();
    LoadPage();
    UpdateData(FALSE);
    UpdateControlStates();
    return TRUE;
}

BOOL CQvPropertyPage::OnSetActive()
{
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
    if (!UpdateData(TRUE) || !ValidatePage())
        return FALSE;
    StorePage();
    return TRUE;
}

BOOL CQvPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CPropertyPage::OnCommand(wParam, lParam);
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
    if (!(tip->uFlags & TTF_IDISHWND))
        return FALSE;
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom));
    if (id == 0)
        return FALSE;
    const CString text = LoadStringText(static_cast<UINT>(id));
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

LRESULT CQvPropertyPage::OnRebind(WPARAM, LPARAM)
{
    m_formData.BroadcastReset();
    return 0;
}

LRESULT CQvPropertyPage::OnReload(WPARAM, LPARAM)
{
    m_formData.BroadcastUpdate();
    return 0;
}

LRESULT CQvPropertyPage::OnCommitQuery(WPARAM, LPARAM lParam)
{
    return m_formData.SendCommitQuery(reinterpret_cast<CWnd*>(lParam));
}

LRESULT CQvPropertyPage::OnIsCommitting(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_COMMITTING) ? 1 : 0;
}

LRESULT CQvPropertyPage::OnIsStoreSuspended(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_STORE_SUSPENDED) ? 1 : 0;
}

LRESULT CQvPropertyPage::OnIsNotifySuspended(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_NOTIFY_SUSPENDED) ? 1 : 0;
}

LRESULT CQvPropertyPage::OnIsModified(WPARAM, LPARAM)
{
    return m_formData.HasFlag(QV_FORM_MODIFIED) ? 1 : 0;
}

LRESULT CQvPropertyPage::OnSetModified(WPARAM wParam, LPARAM)
{
    m_formData.SetFlag(QV_FORM_MODIFIED, wParam != 0);
    return 0;
}

LRESULT CQvPropertyPage::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    ShowDrawingInfo(static_cast<int>(wParam));
    CQvDialog::ShowStatusMessage(wParam, lParam);
    return 0;
}
