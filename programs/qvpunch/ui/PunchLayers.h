// The colour layers of the punching program's drawings, their default
// colours, and the colour the running program gives a layer.
#pragma once

#include "platform/base/WinTypes.h"

// The colour layers.
enum PunchColour : int {
    QP_LAYER_GRID = 0,
    QP_LAYER_SLAB = 1,        // "Zavuda"
    QP_LAYER_OPENINGS = 2,
    QP_LAYER_LOAD_AREAS = 3,
    QP_LAYER_FORCES = 4,
    QP_LAYER_OUTLINE = 5,
    QP_LAYER_HELP_LINES = 6,
    QP_LAYER_EXCEEDANCE = 7,
    QP_LAYER_DIMENSION_LINES = 8,
    QP_LAYER_DIMENSION_TEXT = 9,
    QP_LAYER_AXIS_LINES = 10,
    QP_LAYER_AXIS_TEXT = 11,
    QP_LAYER_BARS = 12,
    QP_LAYER_HIGHLIGHT = 13,
    QP_LAYER_FAILURE_LINE = 14,
    QP_LAYER_HELP_WINDOW = 15,
    QP_LAYER_RESULT_FIELDS = 16,
    QP_LAYER_COUNT = 17
};

// The default colour of a layer (black for an unknown one).
COLORREF PunchDefaultLayerColour(int layer);
// The colour of a layer of the running program (black without one).
COLORREF PunchLayerColour(int layer);
