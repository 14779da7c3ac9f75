// Sending messages to windows: the window's object or its class procedure
// gets them, the message being handled is known, and what a handler lets
// escape is reported.
#include "platform/window/CWnd.h"

#include "platform/base/CException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WindowHandle.h"

#include <vector>

namespace {

// Carries each sent message to its receiver and remembers it while it is handled. DeliverMessage
// puts the message on a chain, calls the object's WindowProc or, without an object, the class
// procedure, and catches what derives from CException. WindowProc tries OnWndMsg with the message
// map first and falls back on DefWindowProc, which leads to the class procedure. Default finds the
// message on the chain to pass it on with its first parameters.
CurrentMessage* g_currentMessage = nullptr;

// Each scope is a link on the stack of DeliverMessage. The destructor takes it off even when an
// exception passes, so the chain does not keep a dead link; a copy would break this pairing.
class MessageScope {
public:
    MessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_frame.msg = MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}};
        m_frame.previous = g_currentMessage;
        g_currentMessage = &m_frame;
    }
    ~MessageScope() { g_currentMessage = m_frame.previous; }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

private:
    CurrentMessage m_frame;
};

// Reports an exception a message handler let escape, as the class library
// does: the silent user exception shows nothing.
void ReportHandlerException(const CException& e)
{
    if (e.IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    char text[512] = {};
    if (e.GetErrorMessage(text, sizeof text) && text[0])
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    else
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
}

LRESULT ResultAfterException(UINT message)
{
    // For WM_CREATE, 0 would mean success, so -1 makes CreateEx give up the window.
    return message == WM_CREATE ? -1 : 0;
}

} // namespace

const MSG* CurrentMessageOf(HWND hWnd)
{
    // Skips messages nested for other windows: if A sends to B while handling WM_SIZE, A's WM_SIZE
    // is still found.
    for (CurrentMessage* frame = g_currentMessage; frame; frame = frame->previous) {
        if (frame->msg.hwnd == hWnd)
            return &frame->msg;
    }
    return nullptr;
}

LRESULT DeliverMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Asks only whether the handle is live, as a window marked as destroying must still get
    // WM_DESTROY and WM_NCDESTROY.
    if (!IsLiveWindow(hWnd))
        return 0;
    MessageScope scope(hWnd, message, wParam, lParam);
    try {
        CWnd* wnd = hWnd->wnd;
        if (wnd)
            return wnd->WindowProc(message, wParam, lParam);
        return CallWindowProc(hWnd->windowClass ? hWnd->windowClass->proc : nullptr, hWnd, message, wParam, lParam);
    } catch (const CException& e) {
        ReportHandlerException(e);
        return ResultAfterException(message);
    }
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeliverMessage(hWnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    if (!IsWindow(m_hWnd))
        return;
    // Handlers may destroy siblings or change the list, hence the copy and the check of each
    // child.
    const std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        ::SendMessage(child, message, wParam, lParam);
        if (bDeep && IsWindow(child))
            FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        // Marks the command as handled for the sender; OnCommand gives no result of its own.
        result = 1;
    } else if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || !OnNotify(wParam, lParam, &result))
            return FALSE;
    } else {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        // A handler that returns false counts as no handler, so the message goes on to the default
        // processing.
        if (!entry->pfn(this, call))
            return FALSE;
        result = call.result;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(m_hWnd))
        return 0;
    // Goes to the class procedure and not back through SendMessage, which would enter WindowProc
    // again without end.
    return CallWindowProc(m_hWnd->windowClass ? m_hWnd->windowClass->proc : nullptr, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG* msg = CurrentMessageOf(m_hWnd);
    // Outside a message for this window there is nothing to repeat, and the result is 0.
    return msg ? DefWindowProc(msg->message, msg->wParam, msg->lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Asks the target first and then its parents, and the first to return TRUE ends the walk. The
    // stop window is itself asked, and the walk goes no higher than the first window that is not a
    // child.
    for (HWND hWnd = pMsg->hwnd; IsWindow(hWnd); hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = hWnd->wnd;
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop || !IsChildStyle(hWnd->style))
            break;
    }
    return FALSE;
}

const MSG* CWnd::GetCurrentMessage()
{
    // The innermost message, whichever window it is for. The pointer holds only while that message
    // is being handled.
    return g_currentMessage ? &g_currentMessage->msg : nullptr;
}
