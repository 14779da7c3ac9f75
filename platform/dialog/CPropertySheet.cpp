/*
 * Runs a set of pages behind a tab control, as a window of its own or as a child of another.
 * CreateSheetWindow builds the frame, tabs and buttons, then activates the start page;
 * ActivatePage makes page windows as they are needed. m_nActive, m_pages and the tabs share one
 * index, so they must change together. A page's values are taken by OnKillActive before it is left
 * or applied, and EndDialog closes the sheet through the modal loop or by destroying the window.
 */
#include "platform/dialog/CPropertySheet.h"

#include "platform/dialog/CPropertyPage.h"
#include "platform/app/CWinApp.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogPeer.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/ModalRun.h"
#include "platform/base/StringTable.h"
#include "platform/window/WindowHandle.h"

#include <algorithm>

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChanged)
    ON_MESSAGE(PSM_CHANGED, OnPageChanged)
    ON_MESSAGE(PSM_UNCHANGED, OnPageChanged)
    ON_MESSAGE(PSM_GETTABCONTROL, OnGetTabControl)
    ON_MESSAGE(DM_GETDEFID, OnGetDefID)
    ON_MESSAGE(PSM_SETCURSEL, OnSetCurSel)
END_MESSAGE_MAP()

namespace {

// Margins and the button row in dialog units.
constexpr int kMargin = 7;
// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// base units of 6 by 13 a button is 50*6/4 = 75 by 14*13/8 = 22 pixels.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;

} // namespace

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(LoadStringText(nIDCaption)), m_nStartPage(iSelectPage)
{
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption ? pszCaption : ""), m_nStartPage(iSelectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    // Only the window is destroyed. The pages are not deleted, as the sheet does not own them.
    if (m_hWnd)
        DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage)
        return;
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    // On a sheet already built the tab is added at once, at the page's index in m_pages; otherwise
    // CreateSheetWindow adds it later.
    if (m_hTab) {
        const CString caption = pPage->GetCaption();
        TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(caption.c_str()), 0, 0, 0};
        ::SendMessage(m_hTab, TCM_INSERTITEM, m_pages.size() - 1, reinterpret_cast<LPARAM>(&item));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    // A page that is not in the sheet gives -1, which the overload below ignores.
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    if (page->m_hWnd)
        page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    // The tab goes with the entry in m_pages, so the later tabs and pages move down one place
    // together.
    if (m_hTab)
        ::SendMessage(m_hTab, TCM_DELETEITEM, static_cast<WPARAM>(nPage), 0);
    if (m_nActive >= GetPageCount())
        m_nActive = std::max(GetPageCount() - 1, 0);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    // Null for a sheet without pages. The page answered may not have its window yet, which is why
    // callers test m_hWnd as well.
    return GetPage(m_nActive);
}

CWnd* CPropertySheet::GetTabControl() const
{
    return CWnd::FromHandle(m_hTab);
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT)
{
    m_strCaption = lpszText ? lpszText : "";
    // A child sheet has no caption bar, so its title is only stored.
    if (m_hWnd && !m_bChild)
        SetWindowText(m_strCaption);
}

// The room between the tabs and the button row, in client coordinates. With base units of 6 by 13
// and a client area of 400 by 300, the margin is 10, the tabs end at 36 and the buttons take 34,
// which gives (10, 40) to (390, 266).
CRect CPropertySheet::PageArea() const
{
    CRect client;
    GetClientRect(&client);
    CRect tabs;
    if (CWnd* tab = GetTabControl()) {
        tab->GetWindowRect(&tabs);
        ScreenToClient(&tabs);
    }
    const int margin = m_bChild ? 0 : kMargin * m_baseUnits.cx / 4;
    const int buttons = m_bChild ? 0 : (kButtonHeight + kMargin) * m_baseUnits.cy / 8;
    return CRect(margin, tabs.bottom + (m_bChild ? 0 : 4), client.right - margin, client.bottom - buttons);
}

void CPropertySheet::LayOut()
{
    // WM_SIZE can arrive while the sheet's window is being created, before there is a tab control.
    if (!m_hWnd || !m_hTab)
        return;
    CRect client;
    GetClientRect(&client);
    const int margin = m_bChild ? 0 : kMargin * m_baseUnits.cx / 4;
    const int tabHeight = 2 * m_baseUnits.cy;
    // The tabs are moved before the page, because PageArea reads their bottom edge.
    CWnd::FromHandle(m_hTab)->MoveWindow(margin, margin, client.Width() - 2 * margin, tabHeight);
    if (CPropertyPage* page = GetActivePage(); page && page->m_hWnd)
        page->MoveWindow(PageArea());
    if (m_bChild)
        return;
    // The buttons at the bottom right: OK, Avbryt, Bruk.
    const int width = kButtonWidth * m_baseUnits.cx / 4;
    const int height = kButtonHeight * m_baseUnits.cy / 8;
    const int gap = kButtonGap * m_baseUnits.cx / 4;
    int right = client.right - margin;
    const int top = client.bottom - (kMargin * m_baseUnits.cy / 8) - height;
    // Placed from right to left, and right moves only for a button that exists, so a sheet without
    // Bruk leaves no hole. With base units of 6 by 13 and a client width of 400, Bruk starts at
    // 315, Avbryt at 231 and OK at 147.
    for (int id : {static_cast<int>(ID_APPLY_NOW), IDCANCEL, IDOK}) {
        if (CWnd* button = GetDlgItem(id)) {
            button->MoveWindow(right - width, top, width, height);
            right -= width + gap;
        }
    }
}

// Builds the sheet hidden and leaves showing it to the caller. Fails when the window already
// exists or there are no pages, since the size and font come from the pages' templates.
BOOL CPropertySheet::CreateSheetWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, bool modal)
{
    if (m_hWnd || m_pages.empty())
        return FALSE;
    m_bModal = modal;
    // A sheet shown again would otherwise still carry the request that ended its last run.
    m_bEndRequested = false;
    // The default style of -1 has all bits set, WS_CHILD too, so it must be ruled out before the
    // bit is tested.
    m_bChild = dwStyle != static_cast<DWORD>(-1) && (dwStyle & WS_CHILD);
    const DWORD style = m_bChild ? (dwStyle & ~(WS_CAPTION | WS_POPUP))
                                 : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    CWnd* parent = pParentWnd ? pParentWnd : m_pParentWnd;
    // Only a sheet with its own window falls back to the main window; a child without a parent is
    // refused.
    if (!m_bChild && !parent)
        parent = AfxGetMainWnd();
    if (m_bChild && !parent)
        return FALSE;

    // The pages' size: the largest of their templates.
    const DialogTemplate* first = FindDialogResource(m_pages.front()->m_nIDTemplate);
    // The first page's font sets the base units by which all the pages are measured.
    m_baseUnits = DialogBaseUnits(first ? first->fontName : nullptr, first ? first->pointSize : 8);
    CSize pages(0, 0);
    for (CPropertyPage* page : m_pages) {
        if (const DialogTemplate* form = FindDialogResource(page->m_nIDTemplate)) {
            // With base units of 6 by 13 a template of 200 by 100 units needs 300 by 162 pixels.
            // Width and height are raised separately, so they may come from different pages.
            pages.cx = std::max<LONG>(pages.cx, form->cx * m_baseUnits.cx / 4);
            pages.cy = std::max<LONG>(pages.cy, form->cy * m_baseUnits.cy / 8);
        }
    }
    m_pageSize = pages;
    const int margin = m_bChild ? 0 : kMargin * m_baseUnits.cx / 4;
    const int tabHeight = 2 * m_baseUnits.cy;
    const int buttons = m_bChild ? 0 : (kButtonHeight + kMargin) * m_baseUnits.cy / 8;
    // Adds up the same margin, tab height, gap of 4 and button row that LayOut and PageArea use; a
    // change to one belongs in all three.
    const CRect rect(0, 0, pages.cx + 2 * margin, margin + tabHeight + 4 + pages.cy + buttons);
    if (!CreateEx(dwExStyle, "#32770", m_bChild ? nullptr : m_strCaption.c_str(), style & ~WS_VISIBLE, rect, parent, 0))
        return FALSE;
    if (first)
        PeerSetDialogFont(m_hWnd, first->fontName, first->pointSize);

    CWnd tab;
    tab.CreateEx(0, "SysTabControl32", nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), this,
                 AFX_IDC_TAB_CONTROL);
    // Detach keeps the control alive when the local object goes out of scope; from here on the
    // sheet knows it by its handle.
    m_hTab = tab.Detach();
    CWnd::FromHandlePermanent(m_hTab);
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const CString caption = m_pages[i]->GetCaption();
        TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(caption.c_str()), 0, 0, 0};
        ::SendMessage(m_hTab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    if (!m_bChild) {
        struct SheetButton {
            int id;
            const char* text;
            DWORD style;
        };
        const SheetButton sheetButtons[] = {{IDOK, "OK", BS_DEFPUSHBUTTON},
                                            {IDCANCEL, "Avbryt", BS_PUSHBUTTON},
                                            {static_cast<int>(ID_APPLY_NOW), "&Bruk", BS_PUSHBUTTON}};
        for (const SheetButton& entry : sheetButtons) {
            // The flag is read only here, so it must be set before the sheet is created.
            if (entry.id == static_cast<int>(ID_APPLY_NOW) && (m_psh_dwFlags & PSH_NOAPPLYNOW))
                continue;
            // A button that was made is marked as the platform's to delete, and the sheet finds it
            // later by its id. One that failed is deleted here. Bruk starts disabled until a page
            // reports a change.
            auto* button = new CWnd;
            if (button->CreateEx(0, "Button", entry.text,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | entry.style |
                                     (entry.id == static_cast<int>(ID_APPLY_NOW) ? WS_DISABLED : 0),
                                 CRect(0, 0, 10, 10), this, static_cast<UINT>(entry.id)))
                button->m_hWnd->objectOwnedByPlatform = true;
            else
                delete button;
        }
    }
    LayOut();
    // An override finds the tabs and buttons in place, but the start page has not been activated
    // yet.
    OnInitDialog();
    // Brought into range: start page 5 of 3 pages becomes 2, and an index that turns negative in
    // the cast becomes 0.
    const int start = std::min<int>(static_cast<int>(m_nStartPage), GetPageCount() - 1);
    ActivatePage(std::max(start, 0));
    ::SendMessage(m_hTab, TCM_SETCURSEL, static_cast<WPARAM>(m_nActive), 0);
    if (!m_bChild)
        CenterWindow();
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (!CreateSheetWindow(pParentWnd, dwStyle, dwExStyle, false))
        return FALSE;
    // An explicit style without WS_VISIBLE leaves the sheet hidden until the caller shows it.
    if (dwStyle == static_cast<DWORD>(-1) || (dwStyle & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    CWnd* owner = ModalOwnerFor(m_pParentWnd);
    // A run that ends without EndDialog counts as cancelled; -1 is kept for a sheet that could not
    // be made.
    m_nResult = IDCANCEL;
    const bool made = RunModalWindow(
        *this, owner, [&] { return CreateSheetWindow(owner, static_cast<DWORD>(-1), 0, true) != FALSE; },
        m_bEndRequested, m_pModalLoop);
    // A handle left from this run would make AddPage and RemovePage send messages to it between
    // runs.
    m_hTab = nullptr;
    return made ? m_nResult : -1;
}

// The result and the flag are stored before the loop is told to end. A modal sheet with no loop
// yet only leaves the flag set, and its window is not destroyed here; a modeless one is destroyed
// at once.
void CPropertySheet::EndDialog(int nEndID)
{
    m_nResult = nEndID;
    m_bEndRequested = true;
    if (m_pModalLoop)
        PeerEndModalLoop(m_pModalLoop);
    else if (!m_bModal && m_hWnd)
        DestroyWindow();
}

// Shows a page without asking the one being left, so callers call OnKillActive first where it is
// needed. The new page is placed before OnSetActive and shown only if that agrees.
BOOL CPropertySheet::ActivatePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page)
        return FALSE;
    if (!page->m_hWnd && !page->CreatePage(this))
        return FALSE;
    CPropertyPage* old = GetActivePage();
    m_nActive = nPage;
    page->MoveWindow(PageArea());
    if (!page->OnSetActive())
        return FALSE;
    page->ShowWindow(SW_SHOW);
    // At creation the start page may already be the active index; without the comparison it would
    // be hidden just after it was shown.
    if (old && old != page && old->m_hWnd)
        old->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Before there is a window the choice is only remembered as the start page.
    if (!m_hWnd) {
        m_nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    CPropertyPage* current = GetActivePage();
    if (current && nPage == m_nActive && current->m_hWnd) {
        // The page shown already stays as it is: it is only fitted again.
        LayOut();
        return TRUE;
    }
    if (current && nPage != m_nActive && current->m_hWnd && !current->OnKillActive())
        return FALSE;
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page is activated here and the tab is then
    // moved to match.
    if (!ActivatePage(nPage))
        return FALSE;
    ::SendMessage(m_hTab, TCM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    return TRUE;
}

// The active page hands over its values first; the other pages did so when they were left. Pages
// without a window were not shown and are skipped.
BOOL CPropertySheet::ApplyAll()
{
    CPropertyPage* active = GetActivePage();
    if (active && active->m_hWnd && !active->OnKillActive())
        return FALSE;
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd && !page->OnApply()) {
            // The refusing page is brought forward. Pages before it have already applied, and that
            // is not undone.
            SetActivePage(page);
            return FALSE;
        }
    }
    // The flags are cleared only once all the pages have agreed. Each call makes the sheet count
    // again, so Bruk goes grey after the last changed page.
    for (CPropertyPage* page : m_pages)
        page->SetModified(FALSE);
    return TRUE;
}

void CPropertySheet::OnOK()
{
    if (ApplyAll())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    CPropertyPage* active = GetActivePage();
    // Only the active page can refuse, and it is asked before any page is reset.
    if (active && active->m_hWnd && !active->OnQueryCancel())
        return;
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd)
            page->OnReset();
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
    ApplyAll();
}

void CPropertySheet::OnClose()
{
    // The close box takes the same way as Avbryt, so the page can still refuse and the pages are
    // reset.
    OnCancel();
}

// Calls the handlers directly, so applying works even when Bruk is disabled or was left out.
BOOL CPropertySheet::PressButton(int nButton)
{
    switch (nButton) {
    case PSBTN_OK: OnOK(); return TRUE;
    case PSBTN_CANCEL: OnCancel(); return TRUE;
    case PSBTN_APPLYNOW: OnApplyNow(); return TRUE;
    default: return FALSE;
    }
}

void CPropertySheet::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    LayOut();
}

void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult)
{
    // The page left takes its values first; a failing one keeps the tab.
    CPropertyPage* current = GetActivePage();
    *pResult = current && current->m_hWnd && !current->OnKillActive();
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT* pResult)
{
    const int index = static_cast<int>(::SendMessage(m_hTab, TCM_GETCURSEL, 0, 0));
    // OnTabChanging has already asked the page being left; SetActivePage would ask it a second
    // time.
    ActivatePage(index);
    *pResult = 0;
}

// Looks at all the pages instead of the sender, so one page going back to unchanged does not
// disable Bruk while another still has changes. Child sheets and sheets with PSH_NOAPPLYNOW have
// no such button.
LRESULT CPropertySheet::OnPageChanged(WPARAM, LPARAM)
{
    bool modified = false;
    for (CPropertyPage* page : m_pages)
        modified = modified || page->IsModified();
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->EnableWindow(modified);
    return 0;
}

LRESULT CPropertySheet::OnGetTabControl(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hTab);
}

LRESULT CPropertySheet::OnGetDefID(WPARAM, LPARAM)
{
    // Names OK as the default button for Enter; a child sheet has no buttons and so no default.
    return m_bChild ? 0 : MAKELRESULT(IDOK, DC_HASDEFID);
}

LRESULT CPropertySheet::OnSetCurSel(WPARAM wParam, LPARAM)
{
    return SetActivePage(static_cast<int>(wParam));
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // A child sheet leaves dialog keys to the window around it. Enter and Escape from a page also
    // arrive here, passed on by CPropertyPage.
    if (m_bChild)
        return FALSE;
    return HandleDialogKey(this, pMsg);
}
