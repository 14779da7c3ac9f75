// Reaching the Qt widgets behind windows, for platform code only (device
// contexts, controls, frames). Nothing above the platform includes this.
//
// A window's client widget is where its children live and where it is
// painted; its outer widget is what moves and shows (a frame's main window,
// an MDI sub-window, the box around a window with scroll bars).
#pragma once

#include "platform/base/WinHandles.h"

class CWindowCanvas;
class CWnd;
class QRegion;
class QWidget;

namespace vkalo::qt {

QWidget* QtWidgetOf(HWND hWnd);
QWidget* QtWidgetOf(const CWnd* wnd);
QWidget* QtOuterWidgetOf(HWND hWnd);
// The window a widget belongs to (the widget's own, or its nearest parent's).
HWND HwndOfWidget(const QWidget* widget);
// Makes the widget stand for the window (a control's inner parts, say).
void MapWidgetToWindow(QWidget* widget, HWND hWnd);

// The pixels of a plain window's client area, at its size; null for a
// window without them (no screen, or a control the toolkit draws).
CWindowCanvas* WindowCanvasOf(HWND hWnd);

// Asks a dialog control's parent for the control's colours (WM_CTLCOLOR*)
// before the control is drawn, and gives them to its widget.
void AskControlColours(HWND hWnd);

// The region to paint while the window handles WM_PAINT; null otherwise.
const QRegion* QtPaintRegion(HWND hWnd);

// A widget of one of the platform's window classes: a plain widget whose
// painting comes to the window as WM_PAINT.
QWidget* CreateClientWidget(HWND hWnd, QWidget* parent);

} // namespace vkalo::qt
