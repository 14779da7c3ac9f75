// Window rectangles and placements kept from an earlier run (in the
// settings, where anything may stand), brought onto the screens of this run
// before a window takes them.
#pragma once

#include "platform/base/CRect.h"
#include "platform/base/WinHandles.h"

#include <vector>

// A top-level window's rectangle on the screens given by their available
// areas, the primary screen first: no wider and no higher than the screen it
// lies most on, and one that lies wholly off every screen moved onto the
// primary screen. An empty or inverted rectangle gets the size 0. Every
// size is worked out without overflow, whatever the numbers.
CRect FitRectToScreens(const RECT& rect, const std::vector<CRect>& screens);

// The same on this run's screens. The rectangle of a child window (parent
// given) is in its parent's client area: no larger than the primary screen,
// and moved into the area when it lies wholly outside it.
CRect FitWindowRect(const RECT& rect, HWND parent = nullptr);

// A placement read back for a window: its normal rectangle fitted as above,
// and a show command that would hide the window, or that there is none of,
// showing it normally.
void FitWindowPlacement(WINDOWPLACEMENT& placement, HWND parent = nullptr);
