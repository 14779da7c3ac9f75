/*
 * Work waits for the main window's first paint, or runs at once if refused.
 */
#include "framework/app/StartupAfterFirstPaint.h"

#include "platform/app/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/window/FirstPaint.h"

#include <utility>

void DoAfterMainWindowPainted(std::function<void()> work)
{
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    // Not moved into the call: after a false answer, work still has to run below.
    if (main && IsWindow(main->m_hWnd) && CallAfterFirstPaint(main->m_hWnd, work))
        return;
    if (work)
        work();
}

void RegisterShellFileTypesAfterMainWindowPainted()
{
    DoAfterMainWindowPainted([] {
        if (CWinApp* app = AfxGetApp())
            app->RegisterShellFileTypes(FALSE);
    });
}
