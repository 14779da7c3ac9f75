/*
 * Runs the main frame around one MDI area, whose handle CreateClient stores in m_hWndMDIClient
 * while the frame is being made. No method keeps its own note of the active child: commands,
 * title, menu bar and the enabling of the window commands each start from a new MDIGetActive call,
 * which may answer null. The menu bar and title are recomputed on idle, so they follow a change of
 * child without any handler for it here. The list of open windows is rebuilt when the Window menu
 * opens and computed again when one of its items is chosen.
 */
#include "platform/window/CMDIFrameWnd.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CDocTemplate.h"
#include "platform/app/CDocument.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMenu.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <vector>

using namespace vkalo::peer;

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_INITMENUPOPUP()
    ON_COMMAND_EX_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_LAST_MDICHILD, OnWindowListed)
END_MESSAGE_MAP()

namespace {

// New window, arrange, cascade, tile: the commands of the Window menu.
bool IsWindowCommand(UINT id)
{
    return id >= ID_WINDOW_NEW && id <= ID_WINDOW_TILE_VERT;
}

bool IsListedWindow(UINT id)
{
    return id >= AFX_IDM_FIRST_MDICHILD && id <= AFX_IDM_LAST_MDICHILD;
}

// The Window menu of a menu bar: its popup with the window commands.
HMENU WindowMenuOf(HMENU bar)
{
    // Items that open no popup need no test: GetSubMenu answers null for them and GetMenuItemCount
    // then answers -1, so the inner loop does not run. A null bar ends the outer loop in the same
    // way.
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
        HMENU popup = ::GetSubMenu(bar, i);
        for (int j = 0; j < ::GetMenuItemCount(popup); ++j) {
            if (IsWindowCommand(CMenu::FromHandle(popup)->GetMenuItemID(j)))
                return popup;
        }
    }
    return nullptr;
}

// Takes the list of windows, with the separator before it, off the menu.
void RemoveWindowList(CMenu* menu)
{
    // The old list is recognised by its ids, not by a remembered length, so this also works on a
    // bar that was swapped or filled while other windows were open.
    int first = -1;
    for (int i = 0; i < static_cast<int>(menu->GetMenuItemCount()) && first < 0; ++i) {
        if (IsListedWindow(menu->GetMenuItemID(i)))
            first = i;
    }
    if (first < 0)
        return;
    // GetMenuItemID answers 0 for a separator. With five own items, a separator and two windows,
    // first is 6 and becomes 5 here.
    if (first > 0 && menu->GetMenuItemID(first - 1) == 0)
        --first;
    // Deletes at the same position until the end, since later items move down. Everything after
    // the first listed window goes too, so a menu's own items must stand before the list.
    while (static_cast<int>(menu->GetMenuItemCount()) > first)
        menu->DeleteMenu(static_cast<UINT>(first), MF_BYPOSITION);
}

} // namespace

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class chosen by a derived frame is kept; the default name fills in only for a null or
    // empty one.
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = "AfxMDIFrame";
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The window and its MDI area must exist first. With no child active yet, this shows
    // m_hMenuDefault.
    OnUpdateFrameMenu(nullptr);
    return TRUE;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    return CreateClient(lpcs, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    CWnd client;
    if (!client.CreateEx(WS_EX_CLIENTEDGE, "MDIClient", nullptr,
                         WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL,
                         CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
        return FALSE;
    // Detach takes the handle out of the local object, so the end of this function does not take
    // the new window with it.
    m_hWndMDIClient = client.Detach();
    // The area's object is the platform's from now on.
    CWnd::FromHandlePermanent(m_hWndMDIClient);
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // The cast gives null both when nothing is active and when the active window's object is no
    // CMDIChildWnd. *pbMaximized is written in either case, as FALSE without a child.
    CMDIChildWnd* child = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(MDIActiveChild(m_hWndMDIClient)));
    if (pbMaximized)
        *pbMaximized = child && child->IsZoomed();
    return child;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (pWndActivate)
        MDISetActiveChild(m_hWndMDIClient, pWndActivate->m_hWnd);
}

void CMDIFrameWnd::MDICascade()
{
    if (!IsLiveWindow(m_hWndMDIClient))
        return;
    // Each child moves one caption lower and to the right of the one above
    // it, at two thirds of the area; a deeper stack starts again at the top
    // left, so that every child stays inside the area. The children are
    // told of every move (WM_WINDOWPOSCHANGING), so a child may keep its
    // size.
    constexpr int kStep = 24;
    const CRect area(0, 0, m_hWndMDIClient->rect.Width(), m_hWndMDIClient->rect.Height());
    // The floors of 100 and 60 take over once the area is narrower than 150 or lower than 90. An
    // area of 600 by 400 gives children of 400 by 266.
    const int width = std::max(area.Width() * 2 / 3, 100);
    const int height = std::max(area.Height() * 2 / 3, 60);
    int offset = 0;
    for (HWND child : vkalo::peer::MDIChildrenBottomToTop(m_hWndMDIClient)) {
        // A hidden or minimised child is left where it is and uses up no step, so the cascade
        // shows no gaps.
        if (!IsLiveWindow(child) || !::IsWindowVisible(child) || child->showState == SW_SHOWMINIMIZED)
            continue;
        // In the 600 by 400 area the sixth child sits at 120, as 120 + 266 is 386. The seventh
        // would need 144 + 266 = 410, more than 400, and goes back to 0.
        if (offset > 0 && (offset + width > area.Width() || offset + height > area.Height()))
            offset = 0;
        ::SetWindowPos(child, nullptr, offset, offset, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        offset += kStep;
    }
}

void CMDIFrameWnd::MDITile()
{
    vkalo::peer::MDITile(m_hWndMDIClient);
}

void CMDIFrameWnd::MDIIconArrange()
{
    vkalo::peer::MDITile(m_hWndMDIClient);
}

void CMDIFrameWnd::MDINext()
{
    CMDIChildWnd* active = MDIGetActive();
    if (!active || !IsLiveWindow(m_hWndMDIClient))
        return;
    const auto& children = m_hWndMDIClient->children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] == active->m_hWnd) {
            // The remainder wraps from the last child to the first: with three children, index 2
            // leads to 3 % 3 = 0.
            MDISetActiveChild(m_hWndMDIClient, children[(i + 1) % children.size()]);
            return;
        }
    }
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd)
        pWnd->ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd)
        pWnd->ShowWindow(SW_RESTORE);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child (its view, its document, the child) first.
    CMDIChildWnd* child = MDIGetActive();
    // nCode goes through unchanged, so a menu item's update query takes the same route as its
    // command. A handler in the child therefore hides one for the same id in this frame.
    if (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (TranslateMDISysAccel(pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMDIFrameWnd::TranslateMDISysAccel(const MSG* pMsg)
{
    if (!pMsg || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F4)
        return FALSE;
    // GetKeyState is negative while a key is down. Ctrl must be down and Alt up; Shift is not
    // looked at.
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return FALSE;
    // Only keys typed inside this frame: a modeless window's Ctrl+F4 leaves
    // the document windows alone.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    CMDIChildWnd* child = MDIGetActive();
    if (!child)
        return FALSE;
    // Posted: the window that has the key may be among those the close destroys.
    child->PostMessage(WM_CLOSE);
    // The key counts as used although the child is still open until it handles the posted message.
    return TRUE;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    // Without a child the frame answers itself, so callers get no null.
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    // A child that is not maximised shows its own caption, so the main title takes the bare
    // document title.
    if (bAddToTitle && child && !child->IsZoomed() && document) {
        UpdateFrameTitleForDocument(document->GetTitle());
        return;
    }
    if (child && child->IsZoomed()) {
        // The MDI area adds the maximised child's title: "Program - [title]".
        UpdateFrameTitleForDocument(nullptr);
        return;
    }
    // What remains is no child at all, or a child that is not maximised and either has no document
    // or was asked for with bAddToTitle off. Its own caption is used, and an empty one is passed
    // as null.
    CString childTitle = child ? child->GetTitle() : CString();
    if (bAddToTitle && child && document)
        childTitle = document->GetTitle();
    UpdateFrameTitleForDocument(childTitle.IsEmpty() ? nullptr : childTitle.c_str());
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (CMDIChildWnd* child = MDIGetActive()) {
        // The child chooses the bar, and gets hMenuAlt to take into account.
        child->OnUpdateFrameMenu(TRUE, child, hMenuAlt);
        return;
    }
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt ? hMenuAlt : m_hMenuDefault);
}

LRESULT CMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
    return 0;
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT: MDITile(); break;
    // FALSE tells the message map that the command was not handled, so routing goes on.
    default: return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// The place in this vector is the contract between menu and command: entry i has the id
// AFX_IDM_FIRST_MDICHILD + i. UpdateWindowList and OnWindowListed must both use this function, or
// a choice would activate another window.
std::vector<CMDIChildWnd*> CMDIFrameWnd::ListedChildren() const
{
    std::vector<CMDIChildWnd*> listed;
    if (!IsLiveWindow(m_hWndMDIClient))
        return listed;
    for (HWND child : m_hWndMDIClient->children) {
        auto* frame = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandlePermanent(child));
        // The size is tested before the push, so <= lets the list fill the whole id range: where
        // last minus first is 2, a third child still enters and a fourth does not.
        if (frame && ::IsWindowVisible(child) && listed.size() <= AFX_IDM_LAST_MDICHILD - AFX_IDM_FIRST_MDICHILD)
            listed.push_back(frame);
    }
    return listed;
}

void CMDIFrameWnd::UpdateWindowList(CMenu* pWindowMenu)
{
    // The open windows follow the menu's own items, after a separator:
    // "&1 title", "&2 title"..., in the order they were opened, the active
    // one checked.
    RemoveWindowList(pWindowMenu);
    const std::vector<CMDIChildWnd*> listed = ListedChildren();
    if (listed.empty())
        return;
    CMDIChildWnd* active = MDIGetActive();
    pWindowMenu->AppendMenu(MF_SEPARATOR);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        CString title;
        listed[i]->GetWindowText(title);
        CString text;
        // Only the first nine get a mnemonic, one digit each: i = 8 gives "&9 title", i = 9 gives
        // "10 title".
        text.Format(i < 9 ? "&%d %s" : "%d %s", static_cast<int>(i + 1), title.c_str());
        pWindowMenu->AppendMenu(MF_STRING | (listed[i] == active ? MF_CHECKED : MF_UNCHECKED),
                                AFX_IDM_FIRST_MDICHILD + i, text);
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // The bar is searched at each opening because it changes with the active child. The list is
    // filled before the base call, so that the base works on the finished popup.
    if (pPopupMenu && !bSysMenu && pPopupMenu->m_hMenu == WindowMenuOf(m_hWnd->menu))
        UpdateWindowList(pPopupMenu);
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

BOOL CMDIFrameWnd::OnWindowListed(UINT nID)
{
    const std::vector<CMDIChildWnd*> listed = ListedChildren();
    const std::size_t index = nID - AFX_IDM_FIRST_MDICHILD;
    // The list is computed anew, so a window closed or hidden since the menu opened may leave the
    // index past the end.
    if (index >= listed.size())
        return FALSE;
    CMDIChildWnd* child = listed[index];
    // Activation alone is not relied on to bring a minimised child back to size, so it is restored
    // first.
    if (child->IsIconic())
        MDIRestore(child);
    MDIActivate(child);
    return TRUE;
}

void CMDIFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // Window list ids depend on what is open, so they all share one prompt.
    CFrameWnd::GetMessageString(IsListedWindow(nID) ? AFX_IDS_MDICHILD : nID, rMessage);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
    if (!docTemplate)
        return;
    // The active child is passed as the frame to model the new one on. InitialUpdateFrame comes
    // only after a successful creation, as it needs the finished frame.
    if (CFrameWnd* frame = docTemplate->CreateNewFrame(document, active))
        docTemplate->InitialUpdateFrame(frame, document);
}
