// Painting a window: its invalid area, painting it at once, and the device
// contexts it hands out.
#include "platform/window/CWnd.h"

#include "platform/gdi/CClientDC.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <unordered_set>

using namespace vkalo::peer;

// Requests about the invalid area reach the peer only while the handle is a live window; otherwise
// they do nothing. Device contexts are heap objects, entered in one shared set as they are handed
// out. ReleaseDC deletes only what it finds in that set, so a context from elsewhere is left to
// its owner.
void CWnd::Invalidate(BOOL bErase)
{
    if (IsLiveWindow(m_hWnd))
        PeerInvalidate(m_hWnd, nullptr, bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (IsLiveWindow(m_hWnd))
        PeerInvalidate(m_hWnd, lpRect, bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    if (IsLiveWindow(m_hWnd))
        PeerValidate(m_hWnd, lpRect);
}

void CWnd::UpdateWindow()
{
    if (IsLiveWindow(m_hWnd))
        PeerUpdate(m_hWnd);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    if (IsLiveWindow(m_hWnd)) {
        m_hWnd->redraw = bRedraw != FALSE;
        // Turning redraw on again invalidates with a null rectangle, as Invalidate does; turning
        // it off only changes the flag.
        if (bRedraw)
            PeerInvalidate(m_hWnd, nullptr);
    }
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL)
{
    CRect invalid;
    const bool any = IsLiveWindow(m_hWnd) && PeerUpdateRect(m_hWnd, invalid);
    if (lpRect)
        *lpRect = invalid;
    return any ? TRUE : FALSE;
}

namespace {

// The contexts GetDC and GetWindowDC handed out, until ReleaseDC.
std::unordered_set<CDC*>& WindowContexts()
{
    static std::unordered_set<CDC*> contexts;
    return contexts;
}

CDC* KeepWindowContext(CDC* dc)
{
    WindowContexts().insert(dc);
    return dc;
}

} // namespace

CDC* CWnd::GetDC()
{
    return KeepWindowContext(new CClientDC(this));
}

CDC* CWnd::GetWindowDC()
{
    return KeepWindowContext(new CWindowDC(this));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    // Erasing comes first, so a null, unknown or already released pointer returns 0 and never
    // reaches the delete.
    if (!WindowContexts().erase(pDC))
        return 0;
    delete pDC;
    return 1;
}
