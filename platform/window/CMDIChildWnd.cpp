/*
 * Runs a document window inside an MDI main frame, lending that frame its menu, title and prompts
 * while it is active. Its window is a child of the MDI client area, itself a child of the main
 * frame, and GetMDIFrame climbs those two levels for nearly everything else here. LoadFrame takes
 * the shared menu and accelerators from the document template and creates the window hidden;
 * ActivateFrame shows it later and makes it active. OnMDIActivate then installs the menu and
 * title, and OnDestroy gives the main frame its own back when the last child goes.
 */
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/WindowPeer.h"

#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/window/CView.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StringTable.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

namespace {

CMDIFrameWnd* MainMDIFrame()
{
    // Null when the program has no main window or when that window is not an MDI frame.
    return DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
}

} // namespace

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = "AfxFrameOrView";
    // One default value, x or width, is enough to have all four numbers replaced.
    if (cs.x == CW_USEDEFAULT || cs.cx == CW_USEDEFAULT) {
        // New children cascade down the area, each two thirds of it.
        CRect area(0, 0, 600, 400);
        int index = 0;
        if (IsLiveWindow(cs.hwndParent)) {
            CWnd::FromHandle(cs.hwndParent)->GetClientRect(&area);
            index = static_cast<int>(cs.hwndParent->children.size());
        }
        // In the fallback area of 600 by 400 a child is 400 wide and 266 high. The lower limits
        // keep it usable in a small area, even if it then sticks out.
        const int width = std::max(area.Width() * 2 / 3, 200);
        const int height = std::max(area.Height() * 2 / 3, 150);
        // Index 3 gives an offset of 72 both ways; index 8 starts again at 0, so the cascade does
        // not run off the area.
        const int step = 24 * (index % 8);
        cs.x = step;
        cs.y = step;
        cs.cx = width;
        cs.cy = height;
    }
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd)
        pParentWnd = MainMDIFrame();
    // This fails before a window exists, so the object does not delete itself here, as it may when
    // CreateEx fails.
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient)
        return FALSE;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    const BOOL visible = (dwStyle & WS_VISIBLE) != 0;
    // The window is made hidden, with its view created inside this call, and shown only once it is
    // complete. Its parent is the client area, not the frame, which GetMDIFrame relies on.
    if (!CreateEx(0, lpszClassName, lpszWindowName, (dwStyle | WS_CHILD) & ~WS_VISIBLE, rect.left, rect.top,
                  CreateExtent(rect.left, rect.right), CreateExtent(rect.top, rect.bottom), pParentWnd->m_hWndMDIClient,
                  nullptr, pContext))
        return FALSE;
    if (visible)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    m_strTitle = LoadStringLine(nIDResource, 0);
    // Children of one template share its menu and accelerator handles instead of loading copies.
    // Without a suitable template the shared menu is left as it is and the accelerators are loaded
    // by id below.
    if (pContext) {
        if (auto* docTemplate = DynamicDowncast<CMultiDocTemplate>(pContext->m_pNewDocTemplate)) {
            m_hMenuShared = docTemplate->m_hMenuShared;
            m_hAccelTable = docTemplate->m_hAccelTable;
        }
    }
    if (!m_hAccelTable)
        LoadAccelTable(nIDResource);
    // The frame shows when its document's views are ready (InitialUpdateFrame).
    if (!Create(nullptr, m_strTitle, dwDefaultStyle & ~WS_VISIBLE, rectDefault,
                DynamicDowncast<CMDIFrameWnd>(pParentWnd), pContext))
        return FALSE;
    // The document's icon, when the template's id has one.
    vkalo::peer::PeerSetIcon(m_hWnd, nIDResource, false);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    if (!IsLiveWindow(m_hWnd) || !m_hWnd->parent)
        return nullptr;
    // The first parent is the MDI client area and the second the main frame; any other kind of
    // window there gives null.
    return DynamicDowncast<CMDIFrameWnd>(CWnd::FromHandle(m_hWnd->parent->parent));
}

CFrameWnd* CMDIChildWnd::GetMDIFrameOfChild() const
{
    // An answer other than null makes the base class send accelerator commands to the main frame,
    // leave the application to it in command routing, and skip the idle menu update.
    return GetMDIFrame();
}

void CMDIChildWnd::MDIDestroy()
{
    DestroyWindow();
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIChildWnd::MDIRestore()
{
    ShowWindow(SW_RESTORE);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (nCmdShow == -1) {
        // A new child takes the maximised state of the active one.
        BOOL maximized = FALSE;
        // Asked before this child is shown or activated, while the answer still describes the
        // child that was active until now.
        CMDIChildWnd* active = frame ? frame->MDIGetActive(&maximized) : nullptr;
        if (!IsWindowVisible())
            nCmdShow = (active && active != this && maximized) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    // Unlike the base version, this activates the child even when it was already visible and no
    // show command was needed.
    MDIActivate();
    // The activation may not have taken effect, so the main frame's menu and title are refreshed
    // only if this child really is the active one.
    if (frame && frame->MDIGetActive() == this) {
        frame->OnUpdateFrameMenu(nullptr);
        frame->OnUpdateFrameTitle(TRUE);
    }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The main frame's title is refreshed first, even when this child's own style keeps its
    // caption fixed.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(bAddToTitle);
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* document = GetActiveDocument();
    if (!bAddToTitle)
        return;
    // The child's caption holds the document alone, without the program's title: "a.txt" with
    // m_nWindow 2 becomes "a.txt:2". Without a document the child's own title is used.
    CString text = document ? document->GetTitle() : m_strTitle;
    if (m_nWindow > 0) {
        CString number;
        number.Format(":%d", m_nWindow);
        text += number;
    }
    CString current;
    GetWindowText(current);
    if (current != text)
        SetWindowText(text);
}

HACCEL CMDIChildWnd::GetDefaultAccelerator()
{
    // The template's table goes first; the main frame's keys serve only a child that has none.
    if (m_hAccelTable)
        return m_hAccelTable;
    CMDIFrameWnd* frame = GetMDIFrame();
    return frame ? frame->GetDefaultAccelerator() : nullptr;
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd*, HMENU hMenuAlt)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame)
        return;
    // An active child shows hMenuAlt if given, else its shared menu. A child that is not active,
    // or has neither, leaves the main frame's default.
    HMENU menu = nullptr;
    if (bActive)
        menu = hMenuAlt ? hMenuAlt : m_hMenuShared;
    // The qualified call goes straight to the base code that swaps the handle, past any override
    // in the MDI frame.
    frame->CFrameWnd::OnUpdateFrameMenu(menu ? menu : frame->m_hMenuDefault);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*)
{
    CView* view = GetActiveView();
    if (bActivate) {
        if (!view) {
            // The first view of the frame becomes the active one.
            HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST));
            view = DynamicDowncast<CView>(CWnd::FromHandle(pane));
            // Set without a notice, because the view is told just below, as it is when it was
            // already active.
            if (view)
                SetActiveView(view, FALSE);
        }
        if (view)
            view->OnActivateView(TRUE, view, view);
        OnUpdateFrameMenu(TRUE, this, nullptr);
        if (CMDIFrameWnd* frame = GetMDIFrame())
            frame->OnUpdateFrameTitle(TRUE);
    } else if (view) {
        // The view is told but stays the frame's active view, so it gets the activation back when
        // the child does.
        view->OnActivateView(FALSE, view, view);
    }
}

void CMDIChildWnd::OnDestroy()
{
    // Looked up before the base handler runs, while the window's parents can still be followed.
    CMDIFrameWnd* frame = GetMDIFrame();
    CFrameWnd::OnDestroy();
    if (!frame || !IsLiveWindow(m_hWnd) || !m_hWnd->parent)
        return;
    // The last child going leaves the frame's own menu and title.
    for (HWND sibling : m_hWnd->parent->children) {
        // Another live child remains, so the menu and title are left to it.
        if (sibling != m_hWnd && IsWindow(sibling))
            return;
    }
    frame->CFrameWnd::OnUpdateFrameMenu(frame->m_hMenuDefault);
    // A null name leaves just the main frame's own title.
    frame->UpdateFrameTitleForDocument(nullptr);
}

LRESULT CMDIChildWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The status bar is the main frame's, which shows the text as it shows
    // its own prompts.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        return frame->SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
    // Outside an MDI frame the base version looks for a status bar among this window's own
    // descendants.
    return CFrameWnd::OnSetMessageString(wParam, lParam);
}
