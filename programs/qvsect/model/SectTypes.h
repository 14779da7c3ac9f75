// Record-type ids of the section program besides those of the libraries
// (statics, concrete members, columns and plates), and the bits of its
// calculation state.
#pragma once

enum SectListType : int {
    QS_LIST_UNMET_MINIMUM = 331, // run record: unmet minimum requirements
    QS_LIST_OPTIONS = 1011,      // run record: calculation options
    QS_LIST_PRINT = 1012         // run record: print contents
};

enum SectRecordType : int {
    QS_TYPE_DOUBLE_WALL_RULES = 298,   // minimum rules of a double-reinforced wall geometry (list 295)
    QS_TYPE_SINGLE_WALL_RULES = 299,   // minimum rules of a single-reinforced wall geometry (list 295)
    QS_TYPE_DOUBLE_WALL_MINIMUM = 307, // section minimum of a double-reinforced wall (list 261)
    QS_TYPE_SINGLE_WALL_MINIMUM = 308  // section minimum of a single-reinforced wall (list 261)
};

// The steps of a calculation, as bits of the document's calculation state.
enum SectCalcBit : int {
    QS_CALC_MINIMUM = 0x02,
    QS_CALC_REQUIRED = 0x04,
    QS_CALC_CAPACITY = 0x08,
    QS_CALC_TORSION = 0x10,
    QS_CALC_CRACK = 0x20,
    QS_CALC_NM = 0x40,
    QS_CALC_STIFFNESS = 0x80
};

// The drawing colours from this kind on name the entry of the program's
// colour table (kind - QS_COLOR_TABLE); those below are the drawing kinds
// the concrete library shares with the other programs.
constexpr int QS_COLOR_TABLE = 100;
// The colour of the curves of the N-M diagram ("Kurve i NM-diagram").
constexpr int QS_COLOR_NM_CURVE = QS_COLOR_TABLE + 10;

// The format flag of files that are asked, list by list, whether they hold
// a list.
constexpr int QS_FILE_ASK_LISTS = 0x10;
