/*
 * Ties a drop target to one window at a time through the window peer. The handle is kept with the
 * window's serial, so clearing or looking up the registration touches the window while it is still
 * the same live one. The handlers here accept no data.
 */
#include "platform/window/COleDropTarget.h"

#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!IsLiveWindow(hWnd))
        return FALSE;
    // The old registration goes after the new window proved live, so a failed call changes
    // nothing.
    Revoke();
    m_hWnd = hWnd;
    m_serial = hWnd->serial;
    PeerSetDropTarget(hWnd, this);
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd && IsSameLiveWindow(m_hWnd, m_serial))
        PeerSetDropTarget(m_hWnd, nullptr);
    m_hWnd = nullptr;
    m_serial = 0;
}

CWnd* COleDropTarget::GetWindow() const
{
    return m_hWnd && IsSameLiveWindow(m_hWnd, m_serial) ? m_hWnd->wnd : nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}
