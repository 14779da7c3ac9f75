// Tool tips of the child controls of windows that show them: the window
// gives the text of the control under the mouse (TTN_NEEDTEXT, the tool
// named by its window handle); an empty text shows no tip.
#include "platform/qt/QtInput.h"

#include "platform/dialog/CommonControls.h"
#include "platform/qt/QtText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace vkalo::qt {

bool DeliverToolTip(HWND hWnd, QHelpEvent* event)
{
    // The tool is the child of the window that shows the tips: the control
    // itself, or the control a part belongs to (a combo box's edit).
    HWND tool = hWnd;
    while (IsLiveWindow(tool) && tool->parent && !tool->parent->toolTips)
        tool = tool->parent;
    if (!IsLiveWindow(tool) || !tool->parent || !tool->parent->toolTips)
        return false;
    HWND owner = tool->parent;
    TOOLTIPTEXT request{};
    request.hdr.hwndFrom = nullptr;
    request.hdr.idFrom = reinterpret_cast<UINT_PTR>(tool);
    request.hdr.code = TTN_NEEDTEXT;
    request.uFlags = TTF_IDISHWND;
    ::SendMessage(owner, WM_NOTIFY, static_cast<WPARAM>(::GetDlgCtrlID(tool)), reinterpret_cast<LPARAM>(&request));
    const char* text = request.lpszText ? request.lpszText : request.szText;
    QWidget* widget = IsLiveWindow(hWnd) ? hWnd->widget : nullptr;
    if (!widget || !text || !*text) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), ToQString(text), widget);
    return true;
}

} // namespace vkalo::qt
