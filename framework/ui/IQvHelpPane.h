// The help pane of the main frame as the dialogs and views see it: it shows
// a drawing description (title, help text of the focused control, the
// sketch with the focused element highlighted) and forgets one that goes.
#pragma once

#include "platform/base/WinTypes.h"

class CTegneInfo;

class IQvHelpPane {
public:
    virtual ~IQvHelpPane() = default;
    virtual void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) = 0;
    // The description is being destroyed.
    virtual void ForgetDrawingInfo(CTegneInfo* info) = 0;
    // Repaints the whole pane at once (after the colours changed).
    virtual void Refresh() {}
};
