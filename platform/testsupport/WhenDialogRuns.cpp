/*
 * Finds the modal dialog in use and schedules work in it through callbacks that run in modal
 * loops. An attempt that finds no dialog queues the next one, and the one that finds it does the
 * work and then presses the button.
 */
#include "platform/testsupport/WhenDialogRuns.h"

#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"

#include <memory>

CDialog* RunningDialog()
{
    for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
        if (auto* dialog = dynamic_cast<CDialog*>(window))
            return dialog;
    }
    // Null as well when the active window is not a dialog.
    return dynamic_cast<CDialog*>(CWnd::GetActiveWindow());
}

void WhenDialogRuns(std::function<void(CDialog&)> work, int button)
{
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [work, button, attempt](int left) {
        CDialog* dialog = RunningDialog();
        if (!dialog) {
            if (left > 0)
                WhenModalLoopRuns([attempt, left] { (*attempt)(left - 1); });
            else
                attempt->operator=(nullptr);
            return;
        }
        work(*dialog);
        // The work may have closed the dialog itself, in which case there is no window left to
        // take the button.
        if (dialog->GetSafeHwnd())
            dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
        // The function lets go of itself once it has run.
        WhenModalLoopRuns([attempt] { *attempt = nullptr; });
    };
    // Counting down from 100 to 0 allows 101 attempts before giving up.
    WhenModalLoopRuns([attempt] { (*attempt)(100); });
}
