// The modal dialog a test works in as the user would: the one now running,
// and work done in the next one to run before it is closed with a button.
#pragma once

#include "platform/base/MessageBox.h"

#include <functional>

class CDialog;

// The modal dialog now running (from the window with the focus up, else
// the active window); null when there is none.
CDialog* RunningDialog();
// Runs the work on the next modal dialog, then closes it with the button.
// The work waits for the dialog: the events before it (the click that
// opens it) come first.
void WhenDialogRuns(std::function<void(CDialog&)> work, int button = IDOK);
