// The pictures of the navigation bar of the list and item views (bitmap
// 99): six buttons of 16 x 15 pixels side by side, for "Forrige",
// "Oversikt", "Ny", "Editere", "Slette" and "Neste" in that order.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDB_QV_NAVIGATION_BAR = 99;

// Registers the bitmap (once).
void RegisterNavigationBarImages();
