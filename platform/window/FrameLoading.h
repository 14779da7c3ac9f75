// The sound loading of a main frame, for every program's start.
#pragma once

#include "platform/base/WinTypes.h"

class CFrameWnd;

// Loads the frame from the resource in the style. A frame whose loading
// fails is gone afterwards, whether it deleted itself with its window or
// not: FALSE then, and the frame must not be touched again.
BOOL LoadFrameOrDelete(CFrameWnd* frame, UINT resourceId, DWORD style);
