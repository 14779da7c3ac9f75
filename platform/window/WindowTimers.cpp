// A window's timers: WM_TIMER every so many milliseconds.
#include "platform/window/CWnd.h"

#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::peer;

// Timers start and stop through the peer; SetTimer returns the caller's own id, or 0 when the
// handle is no window.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!IsWindow(m_hWnd))
        return 0;
    PeerSetTimer(m_hWnd, nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return PeerKillTimer(m_hWnd, nIDEvent);
}
