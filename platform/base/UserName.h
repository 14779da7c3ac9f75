// The name of the user the program runs for, as the system's account names
// it.
#pragma once

#include "platform/base/WinTypes.h"

// Copies the name and its ending zero into the buffer and sets *size to the
// characters copied with the zero. When the buffer is too small (or no name
// can be found) answers FALSE, copies nothing and sets *size to the room
// the name needs (0 when there is none).
BOOL GetUserName(LPTSTR buffer, DWORD* size);
