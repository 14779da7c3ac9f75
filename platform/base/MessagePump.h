// A long calculation runs on the user-interface thread. Between two steps it
// lets the user interface handle at most one pending message (a click on a
// progress dialog's Cancel, a repaint), so that the dialog stays alive.
#pragma once

// Handles one pending message, if there is one; answers whether it did.
// Without a user interface nothing is ever pending.
bool PumpPendingMessage();

// The user interface installs the function that takes one pending message;
// tests install their own. Answers the function it replaces.
using PendingMessagePump = bool (*)();
PendingMessagePump SetPendingMessagePump(PendingMessagePump pump);
