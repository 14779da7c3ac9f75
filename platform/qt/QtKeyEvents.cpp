// Key events of the windows' widgets as the key and character messages,
// after the application's and the windows' PreTranslateMessage.
#include "platform/qt/QtInput.h"

#include "platform/qt/ControlSupport.h"

#include "platform/app/CWinApp.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowWidgets.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

bool g_passingOn = false;

} // namespace

void NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    SetKeyDown(VK_SHIFT, (modifiers & Qt::ShiftModifier) != 0);
    SetKeyDown(VK_CONTROL, (modifiers & Qt::ControlModifier) != 0);
    SetKeyDown(VK_MENU, (modifiers & Qt::AltModifier) != 0);
}

bool TypingPassedOnCharacter()
{
    return g_passingOn;
}

bool DeliverKeyEvent(QWidget* widget, QKeyEvent* event)
{
    // An open popup (a combo box's list, a menu) has its keys to itself.
    if (widget->window() && (widget->window()->windowFlags() & Qt::Popup) == Qt::Popup)
        return false;
    // A combo box the user types into passes its keys to its edit.
    HWND hWnd = KeyWindowOf(HwndOfWidget(widget));
    if (!IsLiveWindow(hWnd))
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    NoteModifiers(event->modifiers());
    const UINT virtualKey = QtKeyToVirtualKey(event->key(), event->modifiers());
    if (virtualKey)
        SetKeyDown(virtualKey, press);
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    const bool ownWidget = WindowOfOwnWidget(widget) == hWnd;
    const UINT downMessage = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT upMessage = alt ? WM_SYSKEYUP : WM_KEYUP;
    LPARAM lParam = 1;
    if (event->isAutoRepeat())
        lParam |= 0x40000000;
    if (!press)
        lParam |= static_cast<LPARAM>(0xC0000000u);

    if (virtualKey) {
        MSG msg{hWnd, press ? downMessage : upMessage, virtualKey, lParam, 0, POINT{0, 0}};
        CWinApp* app = AfxGetApp();
        const bool eaten = app ? app->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg);
        if (eaten)
            return true;
        if (!IsLiveWindow(hWnd))
            return true;
    }
    if (!ownWidget && !IsControlWidget(hWnd))
        return false; // a widget of the platform's own inside the window
    const bool control = IsControlWidget(hWnd);
    bool native = true;
    if (virtualKey)
        native = DeliverInput(hWnd, press ? downMessage : upMessage, virtualKey, lParam);
    if (!IsLiveWindow(hWnd))
        return true;
    if (press && native) {
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && !(event->modifiers() & Qt::ControlModifier)) {
            const CString bytes = FromQString(text.left(1));
            const WPARAM ch = static_cast<unsigned char>(bytes.GetAt(0));
            WPARAM reached = ch;
            native = DeliverInput(hWnd, alt ? WM_SYSCHAR : WM_CHAR, ch, lParam, &reached);
            if (native && reached != ch && control && IsLiveWindow(hWnd)) {
                // The window passed on another character: that one is typed.
                const char translated[2] = {static_cast<char>(reached), '\0'};
                QKeyEvent replacement(QEvent::KeyPress, 0, event->modifiers(), ToQString(translated));
                g_passingOn = true;
                QCoreApplication::sendEvent(widget, &replacement);
                g_passingOn = false;
                return true;
            }
        }
    }
    return !(native && control);
}

} // namespace vkalo::qt
