// The window classes the platform knows from the start: the class
// library's generic windows, frames and bars, and the controls.
#include "platform/window/CWnd.h"
#include "platform/gdi/SysColorBrush.h"
#include "platform/window/WindowClassPeer.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WindowHandle.h"

using namespace vkalo::peer;

namespace {

// A class background of a system colour, as classes name it. The button
// face of dialogs and bars is that of the screen (PeerFaceBrush).
HBRUSH SystemColourBackground(int index)
{
    // One is added so that the colour of index 0 does not become a null brush, which means no
    // background. COLOR_WINDOW, 5, is stored as 6.
    return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(index + 1));
}

} // namespace

// Turns a class's background into a brush to paint with. The field holds null, a system colour
// index plus one, or a real brush handle, told apart by the size of the number.
HBRUSH ClassBackgroundBrush(const WindowClass* windowClass)
{
    if (!windowClass || !windowClass->background)
        return nullptr;
    const auto value = reinterpret_cast<std::uintptr_t>(windowClass->background);
    // Must come before the range test below, which would also accept this value and give the plain
    // system colour in place of the screen's own face.
    if (value == static_cast<std::uintptr_t>(COLOR_BTNFACE + 1))
        return PeerFaceBrush();
    // Undoes the added one: 6 becomes index 5. Larger numbers than COLOR_INFOBK + 1 are taken for
    // real handles, so a colour index beyond COLOR_INFOBK would be returned as if it were a brush.
    if (value <= static_cast<std::uintptr_t>(COLOR_INFOBK + 1))
        return GetSysColorBrush(static_cast<int>(value) - 1);
    return windowClass->background;
}

// Must run before a window of one of these classes is created by name.
void RegisterBuiltInWindowClasses()
{
    // Classes whose widget entry is null have no factory of their own here. Rows that end after
    // the factory name no background, and the two frame classes share CreateFrameWidget and differ
    // in their kind.
    const WindowClass classes[] = {
        {"AfxWnd", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Generic, nullptr, SystemColourBackground(COLOR_WINDOW)},
        {"AfxFrameOrView", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Frame, &CreateFrameWidget},
        {"AfxMDIFrame", CS_DBLCLKS, ::DefWindowProc, WidgetKind::MDIFrame, &CreateFrameWidget},
        {"MDIClient", 0, ::DefWindowProc, WidgetKind::MDIClient, &CreateMDIClientWidget},
        {"AfxControlBar", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Generic, nullptr, SystemColourBackground(COLOR_BTNFACE)},
        {"#32770", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Dialog, nullptr, SystemColourBackground(COLOR_BTNFACE)},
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
        {"SPR32X30_SpreadSheet", CS_DBLCLKS, SpreadSheetWindowProc(), WidgetKind::SpreadSheet,
         SpreadSheetWidgetFactory()},
        {"AfxSplitter", CS_DBLCLKS, ::DefWindowProc, WidgetKind::Splitter, &CreateSplitterWidget},
    };
    for (const WindowClass& windowClass : classes)
        RegisterWindowClass(windowClass);
}
