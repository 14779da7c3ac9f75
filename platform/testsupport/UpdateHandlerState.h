// What the update handlers alone tell of a command, the routing of the
// target asked for them without the menu's rule for a command without one:
// a command they leave alone is disabled and checked -1.
#pragma once

#include "platform/base/WinTypes.h"

class CCmdTarget;

struct UpdateHandlerState {
    bool enabled = false;
    int checked = -1;
};

UpdateHandlerState UpdateHandlerStateOf(CCmdTarget* target, UINT id);
