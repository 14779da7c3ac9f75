// The Qt side of the built-in window classes (platform sources only): the
// widgets of frames, the MDI area, bars and splitters, and the procedures
// and widgets of the controls.
#pragma once

#include "platform/window/WindowHandle.h"

namespace vkalo::peer {

QWidget* CreateFrameWidget(HWND hWnd, QWidget* parent);
QWidget* CreateMDIClientWidget(HWND hWnd, QWidget* parent);
QWidget* CreateStatusBarWidget(HWND hWnd, QWidget* parent);
QWidget* CreateToolBarWidget(HWND hWnd, QWidget* parent);
QWidget* CreateSplitterWidget(HWND hWnd, QWidget* parent);

WNDPROC EditWindowProc();
WidgetFactory EditWidgetFactory();
WNDPROC ButtonWindowProc();
WidgetFactory ButtonWidgetFactory();
WNDPROC StaticWindowProc();
WidgetFactory StaticWidgetFactory();
WNDPROC ComboBoxWindowProc();
WidgetFactory ComboBoxWidgetFactory();
WNDPROC ListBoxWindowProc();
WidgetFactory ListBoxWidgetFactory();
WNDPROC UpDownWindowProc();
WidgetFactory UpDownWidgetFactory();
WNDPROC TreeViewWindowProc();
WidgetFactory TreeViewWidgetFactory();
WNDPROC TabControlWindowProc();
WidgetFactory TabControlWidgetFactory();
WNDPROC SpreadSheetWindowProc();
WidgetFactory SpreadSheetWidgetFactory();

} // namespace vkalo::peer
