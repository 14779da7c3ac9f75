/*
 * Passes the model's status texts to the application, and drops them when the application is not a
 * CQvWinApp.
 */
#include "programs/qvsect/ui/SectStatusBar.h"

#include "framework/app/CQvWinApp.h"

void CSectStatusBar::ShowStatus(UINT textId)
{
    if (auto* app = dynamic_cast<CQvWinApp*>(AfxGetApp()))
        app->ShowStatusMessage(textId, 0, true);
}

void RegisterSectStatusBar()
{
    // Static, because its address is handed over and must stay valid after this function returns.
    static CSectStatusBar statusBar;
    SetSectStatus(&statusBar);
}
