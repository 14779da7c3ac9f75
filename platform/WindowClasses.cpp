// The window classes the platform knows from the start: the class
// library's generic windows, frames and bars, and the controls.
#include "platform/CWnd.h"
#include "platform/WindowHandle.h"

// Factories and procedures of the platform's Qt sources.
QWidget* CreateFrameWidget(HWND hWnd, QWidget* parent);
QWidget* CreateMDIClientWidget(HWND hWnd, QWidget* parent);

void RegisterBuiltInWindowClasses()
{
    const WindowClass classes[] = {
        {"AfxWnd", 0x0008, ::DefWindowProc, WidgetKind::Generic, nullptr},
        {"AfxFrameOrView", 0x0008, ::DefWindowProc, WidgetKind::Frame, &CreateFrameWidget},
        {"AfxMDIFrame", 0x0008, ::DefWindowProc, WidgetKind::MDIFrame, &CreateFrameWidget},
        {"MDIClient", 0, ::DefWindowProc, WidgetKind::MDIClient, &CreateMDIClientWidget},
        {"AfxControlBar", 0x0008, ::DefWindowProc, WidgetKind::Generic, nullptr},
    };
    for (const WindowClass& windowClass : classes)
        RegisterWindowClass(windowClass);
}
