// The colours of dialogs' controls: before a control is drawn its parent is
// asked with WM_CTLCOLOR* (a device context in wParam, the control in
// lParam); the text colour it sets and the brush it answers become the
// control's colours. A control whose parent answers what the system would
// keeps the toolkit's own look.
#include "platform/qt/QtWindow.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CWnd.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/qt/QtColour.h"
#include "platform/gdi/SysColorBrush.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QVariant>
#include <QWidget>

using namespace vkalo::qt;
using namespace vkalo::peer;

namespace vkalo::qt {
namespace {

const char* const kColouredProperty = "vkaloControlColours";

bool IsTextStatic(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return true;
    default:
        return false;
    }
}

// The message a control asks its colours with; 0 for a control that asks
// none here.
UINT ColourMessageOf(HWND hWnd)
{
    switch (hWnd->windowClass->kind) {
    case WidgetKind::Edit:
        // A read-only or disabled edit asks as a static text does.
        return (hWnd->style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    case WidgetKind::ListBox:
        return WM_CTLCOLORLISTBOX;
    case WidgetKind::Static:
        return IsTextStatic(hWnd->style) ? WM_CTLCOLORSTATIC : 0;
    case WidgetKind::Button: {
        const DWORD kind = hWnd->style & BS_TYPEMASK;
        if (kind == BS_OWNERDRAW)
            return 0;
        // Check boxes, radio buttons and group boxes stand on the dialog.
        return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    }
    default:
        return 0;
    }
}

struct Colours {
    COLORREF text;
    HBRUSH brush;
};

Colours Ask(HWND parent, HWND control, UINT message)
{
    CClientDC dc(CWnd::FromHandle(control));
    const LRESULT answer =
        ::SendMessage(parent, message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(control));
    return Colours{dc.GetTextColor(), reinterpret_cast<HBRUSH>(answer)};
}

// What the window class's default procedure answers.
Colours SystemColours(UINT message)
{
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    return Colours{GetSysColor(COLOR_WINDOWTEXT), field ? GetSysColorBrush(COLOR_WINDOW) : PeerFaceBrush()};
}

void Apply(QWidget* widget, HWND hWnd, const Colours& colours)
{
    QPalette palette = widget->parentWidget() ? widget->parentWidget()->palette() : QPalette();
    const QColor text = ToQColor(colours.text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    bool fill = false;
    if (const GdiObjectPtr brush = GdiLookup(colours.brush); brush && brush->kind == GdiKind::brush &&
                                                              brush->brush.lbStyle != BS_NULL) {
        const QColor background = ToQColor(brush->brush.lbColor);
        if (hWnd->windowClass->kind == WidgetKind::Edit || hWnd->windowClass->kind == WidgetKind::ListBox) {
            palette.setColor(QPalette::Base, background);
        } else {
            palette.setColor(QPalette::Window, background);
            palette.setColor(QPalette::Button, background);
            fill = true;
        }
    }
    if (widget->palette() != palette)
        widget->setPalette(palette);
    if (widget->autoFillBackground() != fill)
        widget->setAutoFillBackground(fill);
    widget->setProperty(kColouredProperty, true);
}

void Restore(QWidget* widget)
{
    if (!widget->property(kColouredProperty).toBool())
        return;
    widget->setProperty(kColouredProperty, QVariant());
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(false);
}

} // namespace

void AskControlColours(HWND hWnd)
{
    if (!IsLiveWindow(hWnd) || !hWnd->windowClass || !hWnd->widget || hWnd->adopted || !(hWnd->style & WS_CHILD))
        return;
    HWND parent = hWnd->parent;
    const UINT message = ColourMessageOf(hWnd);
    if (!message || !IsLiveWindow(parent))
        return;
    const std::uint64_t serial = hWnd->serial;
    const Colours asked = Ask(parent, hWnd, message);
    if (!IsSameLiveWindow(hWnd, serial) || !hWnd->widget)
        return;
    const Colours system = SystemColours(message);
    if (asked.text == system.text && (asked.brush == system.brush || !asked.brush))
        Restore(hWnd->widget);
    else
        Apply(hWnd->widget, hWnd, asked);
}

} // namespace vkalo::qt
