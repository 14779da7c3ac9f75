// The records of the print spool file, as the writer (CQvPrintFile) writes
// them and the reader (CQvSpoolReader) reads them: the header's marks and
// every opcode. Each record is an int32 opcode followed by its fields.
#pragma once

constexpr int SPOOL_FILE_MARK = 19940930;
constexpr int SPOOL_FORMAT_WORD = 500;
constexpr int SPOOL_HEADER_SIZE = 20;

// The opcodes. Those marked IGNORED are never written; a reader reads their
// fields and passes over them.
enum QvSpoolOp : int {
    // Text and report instructions.
    SPOOL_END = 0,
    SPOOL_TEXT = 1, // raw characters up to one 0 byte
    SPOOL_DEFINE_REGION = 2,
    SPOOL_DEFINE_TEXT_REGION = 3, // a region as wide as a text; read, never written
    SPOOL_DELETE_REGION = 4,      // read, never written
    SPOOL_DEFINE_TAB = 5,
    SPOOL_DEFINE_DECIMAL_TAB = 6,
    SPOOL_DELETE_TAB = 7,
    SPOOL_IGNORED_8 = 8,
    SPOOL_DEFINE_FONT = 9,
    SPOOL_CONTENTS = 10,
    SPOOL_CHAPTER_PAGE_BREAK = 11,
    SPOOL_IGNORED_12 = 12,
    SPOOL_MARGIN = 13,
    SPOOL_FIRST_PAGE_NUMBER = 14,
    SPOOL_PAGE_NUMBER_PREFIX = 15,
    SPOOL_SELECT_LAYOUT = 16,
    SPOOL_INDENT = 17,    // read, never written
    SPOOL_WRAP_MODE = 18, // read, never written
    SPOOL_ALIGNMENT = 19,
    SPOOL_SELECT_FONT = 20,
    SPOOL_IGNORED_21 = 21,
    SPOOL_IGNORED_22 = 22,
    SPOOL_MARK = 23,
    SPOOL_END_REPEAT = 24,
    SPOOL_CLEAR_MARK = 25,
    SPOOL_BEGIN_HEADER = 26,
    SPOOL_END_HEADER = 27,
    SPOOL_BEGIN_FOOTER = 28,
    SPOOL_END_FOOTER = 29,
    SPOOL_BEGIN_KEEP = 30,
    SPOOL_END_KEEP = 31,
    SPOOL_BEGIN_FIGURE = 32,
    SPOOL_END_FIGURE = 33,
    SPOOL_OUTPUT_ON = 34,  // read, never written
    SPOOL_OUTPUT_OFF = 35, // read, never written
    SPOOL_IGNORED_36 = 36,
    SPOOL_NEW_LINES = 37,
    SPOOL_IGNORED_38 = 38,
    SPOOL_NEW_PAGE = 39,
    SPOOL_IGNORED_40 = 40,
    SPOOL_IGNORED_41 = 41,
    SPOOL_COMMENT = 42,
    SPOOL_PAGE_NUMBER = 43,
    SPOOL_IGNORED_44 = 44,
    SPOOL_IGNORED_45 = 45,
    SPOOL_IGNORED_46 = 46,
    SPOOL_IGNORED_47 = 47,
    SPOOL_IGNORED_48 = 48,
    SPOOL_HEADING = 49,
    SPOOL_HEADING_AT_TAB = 50,
    SPOOL_CELL = 51,
    SPOOL_RESET_WIDTH = 52,
    SPOOL_MEASURE_TEXT = 53,
    SPOOL_MEASURE_TAB_SPAN = 54,

    // The drawing operations, in the drawing surface's slot order.
    SPOOL_PUSH_MAP_MODE = 55,
    SPOOL_POP_MAP_MODE = 56,
    SPOOL_PUSH_VIEWPORT_ORG = 57,
    SPOOL_POP_VIEWPORT_ORG = 58,
    SPOOL_PUSH_TEXT_ALIGN = 59,
    SPOOL_POP_TEXT_ALIGN = 60,
    SPOOL_PUSH_TEXT_COLOR = 61,
    SPOOL_POP_TEXT_COLOR = 62,
    SPOOL_PUSH_BK_COLOR = 63,
    SPOOL_POP_BK_COLOR = 64,
    SPOOL_PUSH_BK_MODE = 65,
    SPOOL_POP_BK_MODE = 66,
    SPOOL_PUSH_FILL_MODE = 67,
    SPOOL_POP_FILL_MODE = 68,
    SPOOL_SET_TICK_SIZE = 69,
    SPOOL_SET_ARROW_SIZE = 70,
    SPOOL_PUSH_PEN_STYLE = 71,
    SPOOL_PUSH_PEN = 72,
    SPOOL_POP_PEN = 73,
    SPOOL_PUSH_FONT_SPEC = 74,
    SPOOL_PUSH_FONT = 75,
    SPOOL_POP_FONT = 76,
    SPOOL_PUSH_BRUSH = 77,
    SPOOL_SET_BRUSH = 78,
    SPOOL_POP_BRUSH = 79,
    SPOOL_TEXT_OUT = 80,
    SPOOL_DRAW_TEXT = 81,
    SPOOL_MOVE_TO = 82,
    SPOOL_LINE_TO = 83,
    SPOOL_RECTANGLE = 84,
    SPOOL_ROUND_RECT = 85,
    SPOOL_ELLIPSE = 86,
    SPOOL_CIRCLE = 87,
    SPOOL_ARC = 88,
    SPOOL_CHORD = 89,
    SPOOL_PIE = 90,
    SPOOL_POLYLINE = 91,
    SPOOL_POLYGON = 92,
    SPOOL_POLY_POLYGON = 93,
    SPOOL_DRAW_PEN_LINE = 94,
    SPOOL_DRAW_DIMENSION = 95,
    SPOOL_DRAW_ARROW = 96,
    SPOOL_DRAW_ARROW_LABEL = 97,
    SPOOL_DRAW_SCALE = 98,
    SPOOL_DRAW_SPECIAL_LINE = 99,
    SPOOL_DRAW_NODE_MARK = 100,

    // Rules and the page frame.
    SPOOL_RULE = 101,
    SPOOL_IGNORED_102 = 102,
    SPOOL_PAGE_FRAME = 103,

    // The drawing operations of paths and arcs.
    SPOOL_BEGIN_PATH = 104,
    SPOOL_END_PATH = 105,
    SPOOL_ARC_TO = 106,
    SPOOL_FLATTEN_PATH = 107,
    SPOOL_FILL_PATH = 108,
    SPOOL_STROKE_PATH = 109,
    SPOOL_STROKE_AND_FILL_PATH = 110,
    SPOOL_SET_ARC_DIRECTION = 111,

    SPOOL_LAST = SPOOL_SET_ARC_DIRECTION
};
