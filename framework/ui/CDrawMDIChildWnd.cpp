/*
 * Manages the bars around a draw view and the marks that follow the mouse over it. The create
 * methods fill the bar members, the toggle commands flip the visibility of those bars and lay the
 * frame out again, and the update handlers derive button states from the same members. Cursor
 * messages tell when the mouse has left the view, and the pair of window position messages tells
 * when the show state has changed; the first erases the marks, the second forgets them. Bars are
 * released when the window is destroyed, or at the latest in the destructor.
 */
#include "framework/ui/CDrawMDIChildWnd.h"

#include "framework/ui/CQvDrawView.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/DrawResources.h"
#include "platform/app/CCmdUI.h"

IMPLEMENT_DYNCREATE(CDrawMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CDrawMDIChildWnd, CFrameWnd)
    ON_WM_SETCURSOR()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_DESTROY()
    ON_COMMAND(ID_QV_TOGGLE_TOOL_FIELD, OnToggleToolField)
    ON_UPDATE_COMMAND_UI(ID_QV_TOGGLE_TOOL_FIELD, OnUpdateToggleToolField)
    ON_COMMAND(ID_QV_TOGGLE_TOOL_BAR, OnToggleToolBar)
    ON_UPDATE_COMMAND_UI(ID_QV_TOGGLE_TOOL_BAR, OnUpdateToggleToolBar)
    ON_COMMAND(ID_QV_TOGGLE_STATUS_BAR, OnToggleStatusBar)
    ON_UPDATE_COMMAND_UI(ID_QV_TOGGLE_STATUS_BAR, OnUpdateToggleStatusBar)
    ON_COMMAND(ID_QV_TOGGLE_RULERS, OnToggleRulers)
    ON_UPDATE_COMMAND_UI(ID_QV_TOGGLE_RULERS, OnUpdateToggleRulers)
END_MESSAGE_MAP()

namespace {

// Reads the window's own style bit. IsWindowVisible would also ask the parents, and a bar would
// then count as hidden whenever its frame is hidden.
BOOL IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && (window->GetStyle() & WS_VISIBLE) != 0;
}

// A bar that could not be made is deleted and its member cleared.
template <class Bar>
BOOL KeepBar(Bar*& member, Bar* bar, BOOL created)
{
    // Create has already run when this is called, so the member never points to a bar whose window
    // failed.
    if (!created) {
        delete bar;
        member = nullptr;
        return FALSE;
    }
    member = bar;
    return TRUE;
}

} // namespace

BOOL ToggleWindowVisible(CWnd* window)
{
    if (!window || !window->GetSafeHwnd())
        return FALSE;
    // Goes by the same style bit as IsShown, so the button's check mark and the next toggle agree.
    window->ShowWindow((window->GetStyle() & WS_VISIBLE) ? SW_HIDE : SW_SHOW);
    return TRUE;
}

void FixNegativeZero(CString& text)
{
    // A value such as -0.3 formatted without decimals gives "-0". The whole text is compared, so
    // "-0.0" is not touched.
    if (text == "-0")
        text = "0";
}

CDrawMDIChildWnd::~CDrawMDIChildWnd()
{
    DeleteBars();
}

BOOL CDrawMDIChildWnd::CreateInPane(CDocument*, CWnd*)
{
    return FALSE;
}

void CDrawMDIChildWnd::OnViewButtonDown(UINT, int, int)
{
}

void CDrawMDIChildWnd::OnViewHook(UINT, int, int)
{
}

void CDrawMDIChildWnd::UpdateRulers(UINT flags, int x, int y)
{
    if (m_pHorzRuler)
        m_pHorzRuler->SetPosition(flags, x, y);
    if (m_pVertRuler)
        m_pVertRuler->SetPosition(flags, x, y);
}

void CDrawMDIChildWnd::RedrawHorzRuler(int)
{
    if (m_pHorzRuler)
        m_pHorzRuler->RedrawHorz();
}

void CDrawMDIChildWnd::RedrawVertRuler(int)
{
    if (m_pVertRuler)
        m_pVertRuler->RedrawVert();
}

// The bars.

BOOL CDrawMDIChildWnd::CreateStatusBar(CQvStatusBar* bar)
{
    RegisterDrawUiResources();
    // A bar passed in by the caller is deleted as well when its window cannot be made, so the
    // caller must not use its pointer after FALSE.
    if (!bar)
        bar = new CQvStatusBar;
    const BOOL created = bar->Create(this, QV_DRAW_STATUS_BAR_STYLE, ID_QV_DRAW_STATUS_BAR);
    return KeepBar(m_pStatusBar, bar, created);
}

BOOL CDrawMDIChildWnd::CreateHorzRuler(CHorzRuler* ruler)
{
    if (!ruler)
        ruler = new CHorzRuler;
    const BOOL created = ruler->Create(this);
    return KeepBar(m_pHorzRuler, ruler, created);
}

BOOL CDrawMDIChildWnd::CreateVertRuler(CVertRuler* ruler)
{
    if (!ruler)
        ruler = new CVertRuler;
    const BOOL created = ruler->Create(this);
    return KeepBar(m_pVertRuler, ruler, created);
}

void CDrawMDIChildWnd::DeleteBars()
{
    // A bar's window goes with the bar.
    delete m_pToolField;
    // Each member is cleared because DeleteBars runs twice in a normal life, from OnDestroy and
    // from the destructor; the second run then deletes null, which does nothing.
    m_pToolField = nullptr;
    delete m_pToolBar;
    m_pToolBar = nullptr;
    delete m_pStatusBar;
    m_pStatusBar = nullptr;
    delete m_pHorzRuler;
    m_pHorzRuler = nullptr;
    delete m_pVertRuler;
    m_pVertRuler = nullptr;
}

// Tracking marks.

void CDrawMDIChildWnd::EraseTrackingMarks()
{
    if (m_pView)
        m_pView->HideCrosshair();
    if (m_pHorzRuler)
        m_pHorzRuler->EraseMarker();
    if (m_pVertRuler)
        m_pVertRuler->EraseMarker();
}

void CDrawMDIChildWnd::ForgetTrackingMarks()
{
    // For use when the marks are already gone from the screen: inverting a place without a mark
    // would draw one there.
    if (m_pView)
        m_pView->ForgetCrosshair();
    if (m_pHorzRuler)
        m_pHorzRuler->ForgetMarker();
    if (m_pVertRuler)
        m_pVertRuler->ForgetMarker();
}

// Messages.

BOOL CDrawMDIChildWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Acts only on the step from the view to another window: view to ruler erases, ruler to view
    // or a move within the view does not. The middle test keeps a missing cursor window from
    // matching a missing view.
    if (pWnd != m_pCursorWnd && m_pCursorWnd && m_pCursorWnd == m_pView)
        EraseTrackingMarks();
    m_pCursorWnd = pWnd;
    return CFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CDrawMDIChildWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Notes the show state before the change, for OnWindowPosChanged to compare with. The length
    // has to be set before GetWindowPlacement is called; if the call fails, the state noted
    // earlier stays.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(&placement))
        m_nShowState = static_cast<int>(placement.showCmd);
    CFrameWnd::OnWindowPosChanging(lpwndpos);
}

void CDrawMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // A plain move or resize leaves the state equal and the marks valid. Going from SW_SHOWNORMAL
    // (1) to SW_SHOWMAXIMIZED (3) passes this test and then counts as hidden below, so the marks
    // are forgotten.
    if (GetWindowPlacement(&placement) && static_cast<int>(placement.showCmd) != m_nShowState) {
        const int state = static_cast<int>(placement.showCmd);
        // The window was painted afresh: the marks drawn by inverting are
        // gone and must not be inverted again.
        const bool hidden = state == SW_HIDE || state == SW_SHOWMINIMIZED || state == SW_SHOWMAXIMIZED ||
                            state == SW_MINIMIZE || state == SW_SHOWMINNOACTIVE;
        if (hidden || m_nShowState == SW_RESTORE)
            ForgetTrackingMarks();
    }
    CFrameWnd::OnWindowPosChanged(lpwndpos);
}

void CDrawMDIChildWnd::OnDestroy()
{
    // The settings are saved first, while the bars still exist.
    if (m_pView)
        m_pView->SaveViewSettings();
    DeleteBars();
    CFrameWnd::OnDestroy();
}

// Showing and hiding the bars.

void CDrawMDIChildWnd::ToggleBar(CWnd* bar)
{
    // The layout is redone only if there was a window to toggle.
    if (ToggleWindowVisible(bar))
        RecalcLayout();
}

void CDrawMDIChildWnd::OnToggleToolField()
{
    ToggleBar(m_pToolField);
}

void CDrawMDIChildWnd::OnUpdateToggleToolField(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pToolField != nullptr);
    pCmdUI->SetCheck(IsShown(m_pToolField) ? 1 : 0);
}

void CDrawMDIChildWnd::OnToggleToolBar()
{
    ToggleBar(m_pToolBar);
}

void CDrawMDIChildWnd::OnUpdateToggleToolBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pToolBar != nullptr);
    pCmdUI->SetCheck(IsShown(m_pToolBar) ? 1 : 0);
}

void CDrawMDIChildWnd::OnToggleStatusBar()
{
    ToggleBar(m_pStatusBar);
}

void CDrawMDIChildWnd::OnUpdateToggleStatusBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pStatusBar != nullptr);
    pCmdUI->SetCheck(IsShown(m_pStatusBar) ? 1 : 0);
}

void CDrawMDIChildWnd::OnToggleRulers()
{
    if (!m_pHorzRuler && !m_pVertRuler)
        return;
    // Each ruler flips its own state and a missing one is skipped. The layout follows once, after
    // both.
    ToggleWindowVisible(m_pHorzRuler);
    ToggleWindowVisible(m_pVertRuler);
    RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateToggleRulers(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pHorzRuler || m_pVertRuler);
    // One visible ruler is enough for the check mark.
    pCmdUI->SetCheck(IsShown(m_pHorzRuler) || IsShown(m_pVertRuler) ? 1 : 0);
}
