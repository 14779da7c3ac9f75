// Commands and notifications: WM_COMMAND and WM_NOTIFY to the command
// handlers, and notifications reflected to the control that sent them.
#include "platform/window/CWnd.h"

#include "platform/app/CCmdUI.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/window/WindowHandle.h"

namespace {

// The update state of a command before it runs: enabled unless an update
// handler disables it.
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled = TRUE;
};

} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!control) {
        // A menu item or an accelerator: it runs only while its update
        // handler leaves it enabled.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        // While a window's data are exchanged its controls' notifications
        // are not the user's doing.
        if (AfxLockoutNotifyWindow() == m_hWnd)
            return TRUE;
        if (ReflectLastMsg(control))
            return TRUE;
        if (nID == 0)
            return FALSE;
        // A notification code is a 16-bit value in the message.
        nCode = static_cast<int>(static_cast<WORD>(nCode));
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (AfxLockoutNotifyWindow() == m_hWnd)
        return TRUE;
    if (ReflectLastMsg(header->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, header};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), VkaloNotifyCode(header->code), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT local = 0;
    if (!pResult)
        pResult = &local;
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        return entry->pfn(this, call);
    }
    if (message == WM_NOTIFY) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, header->code, 0);
        if (!entry)
            return FALSE;
        AFX_NOTIFY notify{pResult, header};
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        call.pExtra = &notify;
        return entry->pfn(this, call);
    }
    return FALSE;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // A child being destroyed still handles its notices (a tree's deleted
    // items): its object is attached until the window is freed.
    const MSG* msg = GetCurrentMessage();
    if (!IsLiveWindow(hWndChild) || !hWndChild->wnd || !msg)
        return FALSE;
    return hWndChild->wnd->OnChildNotify(msg->message, msg->wParam, msg->lParam, pResult);
}
