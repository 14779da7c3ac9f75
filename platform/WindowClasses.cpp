// The window classes the platform knows from the start: the class
// library's generic windows, frames and bars, and the controls.
#include "platform/CWnd.h"
#include "platform/WindowHandle.h"

// Factories and procedures of the platform's Qt sources.
QWidget* CreateFrameWidget(HWND hWnd, QWidget* parent);
QWidget* CreateMDIClientWidget(HWND hWnd, QWidget* parent);
QWidget* CreateStatusBarWidget(HWND hWnd, QWidget* parent);
QWidget* CreateToolBarWidget(HWND hWnd, QWidget* parent);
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
QWidget* CreateSplitterWidget(HWND hWnd, QWidget* parent);
WidgetFactory TabControlWidgetFactory();

void RegisterBuiltInWindowClasses()
{
    const WindowClass classes[] = {
        {"AfxWnd", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Generic, nullptr},
        {"AfxFrameOrView", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Frame, &CreateFrameWidget},
        {"AfxMDIFrame", CS_DBLCLKS, ::DefWindowProc, WidgetKind::MDIFrame, &CreateFrameWidget},
        {"MDIClient", 0, ::DefWindowProc, WidgetKind::MDIClient, &CreateMDIClientWidget},
        {"AfxControlBar", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Generic, nullptr},
        {"#32770", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Dialog, nullptr},
        {"msctls_statusbar32", 0, ::DefWindowProc, WidgetKind::StatusBar, &CreateStatusBarWidget},
        {"ToolbarWindow32", 0, ::DefWindowProc, WidgetKind::ToolBar, &CreateToolBarWidget},
        {"Edit", CS_DBLCLKS, EditWindowProc(), WidgetKind::Edit, EditWidgetFactory()},
        {"Button", CS_DBLCLKS, ButtonWindowProc(), WidgetKind::Button, ButtonWidgetFactory()},
        {"Static", 0, StaticWindowProc(), WidgetKind::Static, StaticWidgetFactory()},
        {"ComboBox", CS_DBLCLKS, ComboBoxWindowProc(), WidgetKind::ComboBox, ComboBoxWidgetFactory()},
        {"ListBox", CS_DBLCLKS, ListBoxWindowProc(), WidgetKind::ListBox, ListBoxWidgetFactory()},
        {"msctls_updown32", 0, UpDownWindowProc(), WidgetKind::UpDown, UpDownWidgetFactory()},
        {"SysTreeView32", CS_DBLCLKS, TreeViewWindowProc(), WidgetKind::TreeView, TreeViewWidgetFactory()},
        {"SysTabControl32", 0, TabControlWindowProc(), WidgetKind::TabControl, TabControlWidgetFactory()},
        {"AfxSplitter", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Splitter, &CreateSplitterWidget},
    };
    for (const WindowClass& windowClass : classes)
        RegisterWindowClass(windowClass);
}
