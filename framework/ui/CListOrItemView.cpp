/*
 * Builds a navigation bar inside a form view, in the place of a hidden group box, and turns its
 * commands into calls of virtual methods that do nothing until a derived view overrides them. The
 * bar is made at the initial update; if that fails, the view stays usable and the command range in
 * the message map still works. Tool-tip notices of the bar go to the main window, other notices to
 * the base. SelectInTree lets derived views show a record through the parent splitter frame.
 */
#include "framework/ui/CListOrItemView.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/NavigationBarImages.h"
#include "platform/app/CWinApp.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/WinStyles.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CListOrItemView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CListOrItemView, CVrkAlfaFormView)
    ON_COMMAND_RANGE(ID_QV_NAV_PREVIOUS, ID_QV_NAV_NEXT, OnNavigationCommand)
END_MESSAGE_MAP()

namespace {

// WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY.
constexpr DWORD kBarStyle = 0x50000030;
// The buttons stand in this order, and a smaller button count cuts them off from the end: 5 leaves
// out the next button. The message map's range runs from the previous to the next id, so the other
// four ids must lie between these two to be routed.
constexpr UINT kButtons[] = {ID_QV_NAV_PREVIOUS, ID_QV_NAV_OVERVIEW, ID_QV_NAV_NEW,
                             ID_QV_NAV_EDIT,     ID_QV_NAV_DELETE,   ID_QV_NAV_NEXT};
constexpr int kExtraHeight = 6;

bool IsToolTipNotice(UINT code)
{
    return code == TTN_NEEDTEXTA || code == TTN_NEEDTEXTW || code == TTN_SHOW || code == TTN_POP;
}

} // namespace

CListOrItemView::CListOrItemView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate) {}

void CListOrItemView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    // The initial update can come more than once for a view; the handle test keeps a second bar
    // from being made, and allows a new try after a failure.
    if (!m_wndNavigationBar.GetSafeHwnd())
        CreateNavigationBar();
}

BOOL CListOrItemView::CreateNavigationBar()
{
    CWnd* place = GetDlgItem(IDC_QV_NAVIGATION_PLACE);
    if (!place)
        return FALSE;
    CRect rect;
    place->GetWindowRect(&rect);
    place->ShowWindow(SW_HIDE);
    // The place was measured in screen coordinates, while a child window is positioned in those of
    // its parent.
    ScreenToClient(&rect);
    RegisterNavigationBarImages();
    if (!m_wndNavigationBar.Create(this, kBarStyle, IDW_QV_NAVIGATION_BAR))
        return FALSE;
    // The limit keeps an override that answers more than six from reading past the table.
    const int count = std::min<int>(GetNavigationButtonCount(), static_cast<int>(std::size(kButtons)));
    if (!m_wndNavigationBar.LoadBitmap(IDB_QV_NAVIGATION_BAR) || !m_wndNavigationBar.SetButtons(kButtons, count)) {
        // Destroying the half-made bar clears its handle, so OnNotify ignores it and a later
        // initial update can start afresh.
        m_wndNavigationBar.DestroyWindow();
        return FALSE;
    }
    const CSize size = m_wndNavigationBar.CalcFixedLayout(FALSE, TRUE);
    const int height = size.cy + kExtraHeight;
    // The buttons' room, or the place's when the screen's buttons need more.
    const int width = std::max<int>(size.cx, rect.Width());
    // The bar keeps the bottom edge of its place: with a bottom of 100 and buttons 22 high, the
    // height is 28 and the top lies at 72.
    m_wndNavigationBar.SetWindowPos(nullptr, rect.left, rect.bottom - height, width, height,
                                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

BOOL CListOrItemView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // A tool-tip notice comes from the tip window, not from the bar, so the handle alone does not
    // identify it. The id of the tip's tool is then looked up among the button commands;
    // CommandToIndex gives -1 for an id the bar lacks.
    const bool fromBar = header && m_wndNavigationBar.GetSafeHwnd() &&
                         (header->hwndFrom == m_wndNavigationBar.m_hWnd ||
                          m_wndNavigationBar.CommandToIndex(static_cast<UINT>(header->idFrom)) >= 0);
    if (fromBar && IsToolTipNotice(header->code)) {
        CWnd* main = AfxGetMainWnd();
        const LRESULT answer = main ? main->SendMessage(WM_NOTIFY, wParam, lParam) : 0;
        if (pResult)
            *pResult = answer;
        return TRUE;
    }
    return CVrkAlfaFormView::OnNotify(wParam, lParam, pResult);
}

void CListOrItemView::OnNavigationCommand(UINT nID)
{
    switch (nID) {
    case ID_QV_NAV_PREVIOUS: OnPrevious(); break;
    case ID_QV_NAV_OVERVIEW: OnOverview(); break;
    case ID_QV_NAV_NEW: OnNew(); break;
    case ID_QV_NAV_EDIT: OnEdit(); break;
    case ID_QV_NAV_DELETE: OnDelete(); break;
    case ID_QV_NAV_NEXT: OnNext(); break;
    default: break;
    }
}

BOOL CListOrItemView::SelectInTree(CQvDataSource* source)
{
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    return frame && source ? frame->SelectSourceInTree(source, GetChangeViewIndex()) : FALSE;
}
