// The status texts that the model shows while it works (the parts of the
// report, say), through the program: the program registers what shows them
// in its status bar; without one they go nowhere.
#pragma once

#include "platform/base/WinTypes.h"

class ISectStatus {
public:
    virtual ~ISectStatus() = default;
    // Shows the text of the string id in the status bar.
    virtual void ShowStatus(UINT textId) = 0;
};

// Registers what shows the status texts (null: nothing); answers the one
// it replaces.
ISectStatus* SetSectStatus(ISectStatus* status);
// Shows the text through the registered status, if any.
void ShowSectStatus(UINT textId);
