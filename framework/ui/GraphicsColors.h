// The colour slots of the graphic windows: the numbered colours in which
// figures, drawing descriptions and help panes draw their kinds of element
// (the beam programs' table of 26, named from string 5088 on). A program
// application that uses it declares the count and the first name's id and
// answers these defaults.
#pragma once

#include "platform/base/WinTypes.h"

constexpr int QV_GRAPHICS_COLOR_COUNT = 26;
constexpr UINT IDS_QV_FIRST_COLOR_NAME = 5088;

// Slots by what they colour.
enum QvColorSlot : int {
    QV_COLOR_GRID = 0,
    QV_COLOR_HELP_LINES = 1,
    QV_COLOR_DIMENSION_LINES = 2,
    QV_COLOR_DIMENSION_TEXT = 3,
    QV_COLOR_AXES = 4,
    QV_COLOR_AXES_TEXT = 5,
    QV_COLOR_COORDINATE_POINTS = 6,
    QV_COLOR_COORDINATE_TEXT = 7,
    QV_COLOR_SECTION_OUTLINE = 8,
    QV_COLOR_HIGHLIGHTED = 23,
    QV_COLOR_HELP_WINDOW = 24,
    QV_COLOR_RESULT_FIELDS = 25
};

// The default of a slot (0x00BBGGRR); black for a slot outside the table.
COLORREF GraphicsColorDefault(int slot);
