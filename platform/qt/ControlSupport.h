// What the controls' window procedures share (platform's Qt sources only).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"
#include "platform/window/WindowHandle.h"

#include <QString>

class QWidget;

namespace vkalo::qt {

// WM_COMMAND with a notification code to the control's parent.
void NotifyParent(HWND control, UINT code);
// WM_NOTIFY to the parent; answers the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR* header, UINT code);
// WM_NOTIFY to the parent also while the control is being destroyed (the
// items it deletes then): the parent frees what their data held.
LRESULT NotifyParentEvenWhileDestroyed(HWND control, NMHDR* header, UINT code);

// Copies a text into a WM_GETTEXT buffer; answers the characters copied.
LRESULT CopyText(const CString& text, WPARAM size, LPARAM buffer);

// A label's text without its mnemonic marks ("&&" is one "&").
QString WithoutMnemonics(const CString& text);

// The control's widget as a kind of Qt widget, or null.
template <class T>
T* ControlWidget(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? dynamic_cast<T*>(hWnd->widget) : nullptr;
}

// The next window created takes this widget instead of making its own (the
// edit inside a combo box or a tree's label editor).
void AdoptWidgetForNextWindow(QWidget* widget);
QWidget* TakeAdoptedWidget();

// Keeps the controls' notifications from being sent while the platform
// itself changes a control.
class NotificationBlocker {
public:
    explicit NotificationBlocker(HWND control);
    ~NotificationBlocker();
    NotificationBlocker(const NotificationBlocker&) = delete;
    NotificationBlocker& operator=(const NotificationBlocker&) = delete;
    static bool IsBlocked(HWND control);

private:
    HWND m_control;
    bool m_previous;
};

// The window that takes the keys typed into a control: the edit of a
// combo box the user types into (whose widget forwards the keys to it),
// else the control itself.
HWND KeyWindowOf(HWND hWnd);

// One step of an up-down control, up or down, as its arrows make it (for
// tests and the keyboard).
void StepUpDown(HWND hWnd, bool up);

} // namespace vkalo::qt
