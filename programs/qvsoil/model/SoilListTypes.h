// Record-type ids of the geotechnics program, in the suite's one numbering
// (the statics and concrete ids are those of their libraries): the lists of
// the run record and of the problem, the soils, the results, the
// calculated load cases and the reinforcement of walls and footings.
#pragma once

enum SoilListType : int {
    GT_LIST_FOUNDATION_SOIL = 902,  // problem: the soil under the foundation (one record)
    GT_LIST_BACKFILL = 903,         // retaining wall: the soil behind the wall (one record)
    GT_LIST_STABILITY = 911,        // problem: one stability result per combination
    GT_LIST_BEARING = 913,          // problem: results of the bearing-capacity combinations
    GT_LIST_STABILITY_CHECKS = 914, // problem: results of the stability combinations
    GT_LIST_OPTIONS = 1011,         // run record: the calculation choices
    GT_LIST_PRINT = 1012,           // run record: the print contents
    GT_LIST_PROBLEM = 1021,         // run record: the problem (one record)
    GT_LIST_CAPACITY = 1025,        // problem: capacity results per section
    GT_LIST_PUNCHING = 1027,        // rectangular footing: punching results
    GT_LIST_COLUMN_CAPACITY = 1028, // rectangular footing: column capacity results
    GT_LIST_CALCULATED_CASES = 1029, // problem: calculated load cases
    GT_LIST_COMBINATION_CASES = 1030, // combination: its own calculated load cases
    GT_LIST_CALCULATED_TERMS = 1031,  // combination: terms of the calculated load cases
    GT_LIST_CRACKS = 1032,            // problem: crack-control results per section
    GT_LIST_BOTTOM_X = 1041,          // footings: bottom bars, width direction X
    GT_LIST_TOP_X = 1042,             // footings: top bars, width direction X
    GT_LIST_BOTTOM_Z = 1043,          // rectangular footing: bottom bars, length direction Z
    GT_LIST_TOP_Z = 1044,             // rectangular footing: top bars, length direction Z
    GT_LIST_UNUSED_1045 = 1045,       // made by no record of the program
    GT_LIST_UNUSED_1046 = 1046,
    GT_LIST_BASE_BOTTOM = 1047,       // retaining wall: bottom of the base slab
    GT_LIST_BASE_TOP = 1048,          // retaining wall: top of the base slab
    GT_LIST_STEM_BACK = 1049,         // retaining wall: back face of the stem
    GT_LIST_STEM_FRONT = 1050,        // retaining wall: front face of the stem
    GT_LIST_COLUMN_BARS = 1052,       // rectangular footing: column splice bars, first sides
    GT_LIST_COLUMN_BARS_2 = 1053,     // rectangular footing: column splice bars, other sides
    GT_LIST_PUNCHING_1054 = 1054,     // rectangular footing: punching reinforcement per section kind
    GT_LIST_PUNCHING_1055 = 1055,
    GT_LIST_PUNCHING_1056 = 1056
};

// The models of a document (int field 14 of the run record).
enum SoilModelIndex : int {
    GT_MODEL_NONE = -1,
    GT_MODEL_WALL = 0,    // retaining wall
    GT_MODEL_FOOTING = 1, // rectangular footing
    GT_MODEL_STRIP = 2    // strip footing
};

// Combination kinds (int field 0 of a combination).
enum SoilCombinationKind : int {
    GT_COMBINATION_CAPACITY = 0,  // ultimate limit state: concrete capacity
    GT_COMBINATION_CRACKS = 1,    // serviceability: crack control
    GT_COMBINATION_UNUSED = 2,    // never needed by a calculation
    GT_COMBINATION_STABILITY = 3, // overturning and sliding
    GT_COMBINATION_BEARING = 4    // bearing capacity of the ground
};

// Calculation-state bits of a document.
constexpr int GT_STATE_STATICS = 0x001;
constexpr int GT_STATE_STABILITY = 0x002;
constexpr int GT_STATE_BEARING = 0x004;
constexpr int GT_STATE_REINFORCEMENT = 0x008;
constexpr int GT_STATE_MINIMUM = 0x010;
constexpr int GT_STATE_CAPACITY = 0x020;
constexpr int GT_STATE_CRACKS = 0x040;
constexpr int GT_STATE_COLUMN = 0x080;
constexpr int GT_STATE_PUNCHING = 0x100;

// Text ids of the calculated load cases (int field 6 of a load case).
enum CalculatedCase : int {
    GT_CASE_SELF_WEIGHT = 3367,           // "Egenvekt fundament"
    GT_CASE_SOIL_WEIGHT = 3368,           // "Egenvekt jord "
    GT_CASE_GROUND_PRESSURE = 3369,       // "Grunntrykk fra komb:"
    GT_CASE_ACTIVE = 3370,                // "Jordtrykk KA på muren"
    GT_CASE_AT_REST = 3371,               // "Jordtrykk K0 på muren"
    GT_CASE_COMBINATION_ACTIVE = 3372,    // "Jordtrykk KA i komb:"
    GT_CASE_COMBINATION_AT_REST = 3373,   // "Jordtrykk K0 i komb:"
    GT_CASE_CORRECTION = 3374,            // "Korr. jordtrykk"
    GT_CASE_COMBINATION_CORRECTION = 3375 // "Korr. jordtrykk i komb:"
};
constexpr int GT_CASE_USER = -1; // a load case the user made

// Data versions that the records of the program tell apart.
constexpr int GT_VERSION_520 = 520;
constexpr int GT_VERSION_603 = 603; // and below: one combination served every check
constexpr int GT_VERSION_604 = 604; // from here: calculated cases, bearing and crack results
constexpr int GT_VERSION_605 = 605; // from here: the footing's punching reinforcement lists
constexpr int GT_VERSION_607 = 607; // from here: the crack summaries' widths, allowed width, shrinkage and cover
constexpr int GT_VERSION_610 = 610;
