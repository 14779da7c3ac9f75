// The colours of the section program's drawings: the 16 entries of its
// table with their defaults, and the entry a drawing's colour kind takes.
#pragma once

#include "platform/base/WinTypes.h"

// The program's colours, by their place in the table.
enum SectColour : int {
    QS_GRID_LINES = 0,
    QS_DIMENSION_LINES = 1,
    QS_DIMENSION_TEXT = 2,
    QS_AXIS_LINES = 3,
    QS_AXIS_TEXT = 4,
    QS_COORDINATE_POINTS = 5,
    QS_COORDINATE_TEXT = 6,
    QS_OUTLINE = 7,
    QS_SECTION = 8,
    QS_ELEVATION = 9,
    QS_NM_CURVE = 10,
    QS_EXCEEDANCE = 11,
    QS_REINFORCEMENT = 12,
    QS_MARKED_OBJECT = 13,
    QS_HELP_WINDOW = 14,
    QS_RESULT_FIELDS = 15,
    QS_COLOUR_COUNT = 16
};

// The names of the entries, from this string on.
constexpr int QS_FIRST_COLOUR_NAME = 5088;

// The default of an entry (0 for none).
COLORREF SectDefaultColour(int index);
// The entry of a drawing's colour kind: the concrete library's drawings
// ask by their kinds, those of the program by their place in the table
// (kinds from QS_COLOR_TABLE).
int SectColourOfKind(int kind);
