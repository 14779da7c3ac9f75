/*
 * Gives the controls' window procedures their shared plumbing: notifications to the parent, text
 * copied out or cleared of its marks, and a widget handed over to the next window. Notifications
 * of both kinds check the blocked handles, a set shared by the whole program, and go out through
 * SendMessage, so the parent has handled them when the call returns. A handed-over widget waits in
 * a single global slot until it is taken.
 */
#include "platform/qt/ControlSupport.h"

#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <set>

namespace vkalo::qt {

namespace {

// A QPointer turns null by itself if the widget is deleted before a window takes it, so no
// dangling pointer is handed out.
QPointer<QWidget> g_adopted;

std::set<HWND>& Blocked()
{
    static std::set<HWND> blocked;
    return blocked;
}

} // namespace

void NotifyParent(HWND control, UINT code)
{
    if (!IsWindow(control) || NotificationBlocker::IsBlocked(control))
        return;
    HWND parent = ::GetParent(control);
    if (IsWindow(parent))
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control));
}

namespace {

LRESULT SendNotify(HWND control, HWND parent, NMHDR* header, UINT code)
{
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(control->id);
    header->code = code;
    return ::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(control->id), reinterpret_cast<LPARAM>(header));
}

} // namespace

LRESULT NotifyParent(HWND control, NMHDR* header, UINT code)
{
    if (!IsWindow(control) || NotificationBlocker::IsBlocked(control))
        return 0;
    HWND parent = ::GetParent(control);
    return IsWindow(parent) ? SendNotify(control, parent, header, code) : 0;
}

LRESULT NotifyParentEvenWhileDestroyed(HWND control, NMHDR* header, UINT code)
{
    // A window being destroyed is no window to IsWindow, but it and its
    // parent exist until they are freed, the children first.
    if (!IsLiveWindow(control) || NotificationBlocker::IsBlocked(control))
        return 0;
    HWND parent = ::GetParent(control);
    return IsLiveWindow(parent) ? SendNotify(control, parent, header, code) : 0;
}

LRESULT CopyText(const CString& text, WPARAM size, LPARAM buffer)
{
    if (size == 0 || !buffer)
        return 0;
    // One byte is kept for the terminating zero: a size of 4 and the text "abcdef" copy "abc" and
    // answer 3.
    const int count = std::min(text.GetLength(), static_cast<int>(size) - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), static_cast<std::size_t>(count));
    reinterpret_cast<char*>(buffer)[count] = '\0';
    return count;
}

QString WithoutMnemonics(const CString& text)
{
    std::string plain;
    const std::string& bytes = text.str();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A doubled mark gives one '&' and skips its twin, a single one is dropped: "Save &&
        // E&xit" becomes "Save & Exit".
        if (bytes[i] == '&') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '&') {
                plain += '&';
                ++i;
            }
            continue;
        }
        plain += bytes[i];
    }
    return ToQString(plain.c_str());
}

void AdoptWidgetForNextWindow(QWidget* widget)
{
    g_adopted = widget;
}

QWidget* TakeAdoptedWidget()
{
    QWidget* widget = g_adopted.data();
    // Emptied on taking, so that only one window gets the widget.
    g_adopted = nullptr;
    return widget;
}

NotificationBlocker::NotificationBlocker(HWND control) : m_control(control), m_previous(IsBlocked(control))
{
    Blocked().insert(control);
}

NotificationBlocker::~NotificationBlocker()
{
    // Of nested blockers on one control only the outermost lifts the block; an inner one found it
    // set and leaves it.
    if (!m_previous)
        Blocked().erase(m_control);
}

bool NotificationBlocker::IsBlocked(HWND control)
{
    return Blocked().count(control) != 0;
}

} // namespace vkalo::qt
