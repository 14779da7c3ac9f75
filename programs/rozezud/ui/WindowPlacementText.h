// A window's placement as the profile keeps it: ten numbers, "flags, show
// command, minimised x and y, maximised x and y, normal left, top, right,
// bottom".
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

// The placement of the text; false, with the placement untouched, unless all
// ten numbers are there.
bool ParsePlacement(const CString& text, WINDOWPLACEMENT& placement);
CString FormatPlacement(const WINDOWPLACEMENT& placement);
