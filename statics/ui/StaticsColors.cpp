/*
 * Asks the application for the colour on every call, caching nothing.
 */
#include "statics/ui/StaticsColors.h"

#include "framework/app/CQvWinApp.h"

COLORREF BjelkeColor(int slot)
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetDrawingColor(slot) : RGB(0, 0, 0);
}
