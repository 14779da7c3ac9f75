// What the Qt sources of the windows' widgets share (back end only): the
// widgets the window peer makes, and the bridge of their events.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/WinHandles.h"

#include <QRect>

class QObject;
class QWidget;

namespace vkalo::qt {

// The test screen has no window manager: windows are not raised there and
// the mouse is not grabbed.
bool RealScreen();

inline QRect ToQRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

inline CRect ToCRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

// The window a widget was made to stand for (not its parents'), or null.
HWND WindowOfOwnWidget(const QObject* widget);
// No widget stands for the window any more.
void ForgetWidgetsOf(HWND hWnd);

// The widget a window's widget goes into: its parent's client widget for a
// child window, none for a top-level window.
QWidget* ParentWidgetFor(HWND hWnd);
// A top-level window with a caption but no sizing border and no maximise
// box (a dialog's frame): the user cannot size it.
bool HasFixedFrame(HWND hWnd);
// The window flags of a top-level window's outer widget, from its styles.
void SetTopLevelFlags(QWidget* outer, HWND hWnd);

// The widgets of a plain window: its client area in a box with its scroll
// bars (the box is the outer widget).
void MakeWindowBox(HWND hWnd, QWidget* parent);
// Lays out a window box's client area and bars; false for another widget.
bool ArrangeWindowBox(QWidget* outer);
// The hit-test answer of a widget of a window box: HTVSCROLL or HTHSCROLL
// for one of its scroll bars, HTNOWHERE for any other widget.
int WindowBoxScrollBarHit(const QWidget* widget);

// The first pane of a frame fills the frame's client area.
void LayOutFrameClient(HWND frame);

// Turns the Qt events of the windows' widgets into their messages (once
// there is an application).
void InstallEventBridge();

} // namespace vkalo::qt
