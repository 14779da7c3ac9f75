#include "platform/dialog/ModalRun.h"

#include "platform/app/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/dialog/DialogPeer.h"

using namespace vkalo::peer;

CWnd* ModalOwnerFor(CWnd* parent)
{
    CWnd* owner = parent ? parent->GetTopLevelParent() : AfxGetMainWnd();
    return owner && IsWindow(owner->m_hWnd) ? owner : nullptr;
}

bool RunModalWindow(CWnd& window, CWnd* owner, const std::function<bool()>& create, const bool& endRequested,
                    void*& modalLoop)
{
    const bool enableOwner = owner && owner->IsWindowEnabled();
    // The window that had the focus in the owner gets it back: disabling
    // the owner takes it away, and the owner would otherwise give it (and
    // with it the active document window) to a window of its own choice.
    const HWND focus = ::GetFocus();
    if (enableOwner)
        owner->EnableWindow(FALSE);
    if (!create()) {
        if (enableOwner)
            owner->EnableWindow(TRUE);
        return false;
    }
    if (!endRequested) {
        PeerSetModal(window.m_hWnd, true);
        window.ShowWindow(SW_SHOWNORMAL);
        modalLoop = PeerNewModalLoop();
        PeerRunModalLoop(modalLoop);
        PeerDeleteModalLoop(modalLoop);
        modalLoop = nullptr;
    }
    if (IsWindow(window.m_hWnd))
        window.ShowWindow(SW_HIDE);
    if (enableOwner && IsWindow(owner->m_hWnd)) {
        owner->EnableWindow(TRUE);
        owner->SetActiveWindow();
        if (focus && IsWindow(focus) && ::IsChild(owner->m_hWnd, focus))
            ::SetFocus(focus);
    }
    if (window.m_hWnd)
        window.DestroyWindow();
    return true;
}
