// The platform's record of a window behind each HWND, and the internal
// operations on it. Platform sources only: code above the platform sees
// windows through CWnd and the handle functions of CWnd.h.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <cstdint>
#include <vector>

class CWnd;
class QWidget;

// What kind of Qt widget shows the windows of a class.
enum class WidgetKind {
    Generic,     // a plain widget whose painting and input become messages
    Frame,       // a main window with bars and a client area
    MDIFrame,    // a main window whose client is an MDI area
    MDIClient,   // the MDI area itself
    Dialog,      // a dialog box
    Edit,
    Button,
    Static,
    ComboBox,
    ListBox,
    UpDown,
    TreeView,
    TabControl,
    SpreadSheet,
    StatusBar,
    ToolBar,
    ScrollBar,
    ProgressBar,
    Splitter,
};

// Makes the Qt widget of a window of a class (platform's Qt sources).
using WidgetFactory = QWidget* (*)(HWND hWnd, QWidget* parent);

struct WindowClass {
    CString name;
    UINT style = 0;             // CS_ bits
    WNDPROC proc = nullptr;     // the default procedure of its windows
    WidgetKind kind = WidgetKind::Generic;
    WidgetFactory createWidget = nullptr; // null: a plain window of its kind
    // The brush that erases the background: a brush handle, a system colour
    // index + 1 (as classes name them), or null for none.
    HBRUSH background = nullptr;
};

// The brush of a class's background, or null.
HBRUSH ClassBackgroundBrush(const WindowClass* windowClass);

struct ScrollBarState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    bool shown = false;
};

struct HWND__ {
    std::uint64_t serial = 0;
    CWnd* wnd = nullptr;               // the object its messages go to
    bool objectOwnedByPlatform = false; // the platform made the object and deletes it
    const WindowClass* windowClass = nullptr;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;        // in z-order, the top one first
    CRect rect;                        // in the parent's client area; on the screen for a top-level window
    CSize lastClientSize{-1, -1};      // the size WM_SIZE last told
    int showState = 1;                 // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINIMIZED
    CRect normalRect;                  // placement while not maximised or minimised
    HMENU menu = nullptr;
    HFONT font = nullptr;
    LONG_PTR userData = 0;
    ScrollBarState scroll[2];
    bool destroying = false;
    bool acceptsFiles = false;
    bool toolTips = false;             // its child controls show tool tips it gives (TTN_NEEDTEXT)
    bool redraw = true;
    bool adopted = false;              // the widget belongs to another control (a combo box's edit)
    QWidget* widget = nullptr;         // the widget that shows the client area
    QWidget* outer = nullptr;          // the widget that is moved and shown (the widget or a window around it)
    QWidget* mainWindow = nullptr;     // a frame's Qt main window, which holds its bars
    void* classData = nullptr;         // state the class procedure keeps (freed by it on WM_NCDESTROY)
};

// Handles.
HWND NewWindowHandle();
void FreeWindowHandle(HWND hWnd);
void AddTopLevelWindow(HWND hWnd);
void RemoveTopLevelWindow(HWND hWnd);
// A window's place in the tree: the last child of its parent, or a
// top-level window without one.
void LinkChild(HWND parent, HWND child);
void UnlinkChild(HWND child);
// Whether a window of the style is a child window (WS_CHILD).
bool IsChildStyle(DWORD style);
// A handle is valid from NewWindowHandle until the window is destroyed.
bool IsLiveWindow(HWND hWnd);
// Handle plus serial, for a message that may outlive its window.
bool IsSameLiveWindow(HWND hWnd, std::uint64_t serial);
// The top-level windows, in creation order.
const std::vector<HWND>& TopLevelWindows();

// Window classes by name (compared without case, as the system does).
// The built-in classes are known from the start.
const WindowClass* FindWindowClass(LPCTSTR name);
void RegisterBuiltInWindowClasses();
void RegisterWindowClass(const WindowClass& windowClass);

// The message being handled, innermost first.
struct CurrentMessage {
    MSG msg;
    CurrentMessage* previous;
};
const MSG* CurrentMessageOf(HWND hWnd);

// Focus and capture as the platform keeps them.
void NotifyFocusChanged(HWND newFocus);
void NotifyCaptureLost(HWND lost);
// A window going away no longer has the focus or the capture (no messages).
void ForgetFocusAndCapture(HWND hWnd);

// The screen offset of a window's client area.
CPoint ClientOriginOnScreen(HWND hWnd);

// Key state kept from the key and mouse events (for GetKeyState).
void SetKeyDown(UINT virtualKey, bool down);

// Sends a message and takes care of what a handler lets escape: the silent
// user exception ends quietly, other exceptions are reported.
LRESULT DeliverMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
