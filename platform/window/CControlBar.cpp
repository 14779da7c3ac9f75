/*
 * Keeps a bar's style bits, registers the bar with its frame and places it at a side, then lets
 * the frame go when the bar ends. CreateBar sets the dock site that idle updates, destruction and
 * the destructor all rely on. At idle time a visible bar picks its target frame and passes it to
 * the virtual OnUpdateCmdUI, which does nothing here, so derived bars supply the updating of their
 * items.
 */
#include "platform/window/CControlBar.h"

#include "platform/window/CFrameWnd.h"
#include "platform/window/ControlBarPeer.h"
#include "platform/window/ViewPaint.h"
#include "platform/window/WindowHandle.h"

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    // Still set only if OnDestroy has not run for this bar; the frame must not keep a pointer to a
    // bar that is gone.
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::CreateBar(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, CWnd* pParentWnd, UINT nID)
{
    // The bits are split: those in the mask stay in the bar, the rest go to the window. WS_VISIBLE
    // lies outside the mask and so survives into windowStyle.
    m_dwStyle = dwStyle & CBRS_ALL_BAR_BITS;
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL_BAR_BITS) | WS_CHILD;
    // Created hidden and empty; it is shown only at the end, once it has its place in the frame.
    if (!CWnd::Create(lpszClassName, lpszWindowName, windowStyle & ~WS_VISIBLE, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    if (CFrameWnd* frame = pParentWnd && pParentWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pParentWnd) : nullptr) {
        m_pDockSite = frame;
        frame->AddControlBar(this);
        // Top is the default when no other side is asked for. With several bits set, bottom wins
        // over left, and left over right.
        UINT side = AFX_IDW_DOCKBAR_TOP;
        if (m_dwStyle & CBRS_ALIGN_BOTTOM)
            side = AFX_IDW_DOCKBAR_BOTTOM;
        else if (m_dwStyle & CBRS_ALIGN_LEFT)
            side = AFX_IDW_DOCKBAR_LEFT;
        else if (m_dwStyle & CBRS_ALIGN_RIGHT)
            side = AFX_IDW_DOCKBAR_RIGHT;
        const bool horizontal = side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
        // The virtual layout call lets a derived bar tell its own size, so whatever that size
        // depends on must be ready before CreateBar.
        PeerPlaceBar(frame->m_hWnd, m_hWnd, side, false, CalcFixedLayout(TRUE, horizontal), false);
    }
    if (windowStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsFloating() const
{
    return PeerIsBarFloating(m_hWnd);
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockSite;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

// The base answers the window's present size, whether stretched or not; the maximum only keeps the
// dimension that counts for the side from being negative.
CSize CControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CRect rect;
    GetWindowRect(&rect);
    CSize size = rect.Size();
    if (bHorz)
        size.cy = std::max<LONG>(size.cy, 0);
    else
        size.cx = std::max<LONG>(size.cx, 0);
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD)
{
    // Length and mode are ignored; only the orientation bits of the style choose the layout.
    return CalcFixedLayout(FALSE, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

void CControlBar::DoPaint(CDC*)
{
}

void CControlBar::OnBarStyleChange(DWORD, DWORD)
{
}

void CControlBar::PostNcDestroy()
{
    // A bar with this flag must have been made with new, and nothing may touch it after this call.
    if (m_bAutoDelete)
        delete this;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // A hidden bar skips the work of asking the handlers.
    if (!IsWindowVisible())
        return 0;
    // The owner decides (a frame for a bar of a frame).
    CFrameWnd* target = m_pDockSite;
    // A bar without a dock site turns to its owner if that is a frame, else to the nearest frame
    // above it.
    if (!target) {
        CWnd* owner = GetOwner();
        target = owner && owner->IsFrameWnd() ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
    }
    if (target)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

void CControlBar::OnPaint()
{
    PaintControlBar(this);
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite) {
        m_pDockSite->RemoveControlBar(this);
        // Cleared so that the destructor does not remove the bar a second time.
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}
