/*
 * Turns a window placement into ten comma-separated numbers and back, with one format for both
 * directions. Parsing fills a local copy, so the caller's placement stays untouched on failure.
 */
#include "programs/rozezud/ui/WindowPlacementText.h"

#include <cstdio>

namespace {

constexpr const char* kPlacementFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";
// The Win32 size of WINDOWPLACEMENT: three UINTs, two POINTs and a RECT, 12 + 16 + 16 = 44. The
// text does not hold it.
constexpr UINT kPlacementLength = 44;

} // namespace

bool ParsePlacement(const CString& text, WINDOWPLACEMENT& placement)
{
    if (text.IsEmpty())
        return false;
    WINDOWPLACEMENT read{};
    read.length = kPlacementLength;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Fewer than ten numbers fail; anything after the tenth is ignored.
    if (std::sscanf(text.c_str(), kPlacementFormat, &read.flags, &read.showCmd, &minX, &minY, &maxX, &maxY, &left,
                    &top, &right, &bottom) != 10)
        return false;
    read.ptMinPosition = POINT{minX, minY};
    read.ptMaxPosition = POINT{maxX, maxY};
    read.rcNormalPosition = RECT{left, top, right, bottom};
    placement = read;
    return true;
}

CString FormatPlacement(const WINDOWPLACEMENT& placement)
{
    CString text;
    // The casts match %d, as the coordinates are LONG.
    text.Format(kPlacementFormat, placement.flags, placement.showCmd, static_cast<int>(placement.ptMinPosition.x),
                static_cast<int>(placement.ptMinPosition.y), static_cast<int>(placement.ptMaxPosition.x),
                static_cast<int>(placement.ptMaxPosition.y), static_cast<int>(placement.rcNormalPosition.left),
                static_cast<int>(placement.rcNormalPosition.top), static_cast<int>(placement.rcNormalPosition.right),
                static_cast<int>(placement.rcNormalPosition.bottom));
    return text;
}
