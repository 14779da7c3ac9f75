// Record-type ids of the column and plate library: the lists its records
// own and the ids under which its record kinds register their column
// formats with the program's run record.
#pragma once

enum PlateListType : int {
    CP_LIST_REQUIRED_BARS = 253,      // circular column section: its bars, set 1 (required)
    CP_LIST_GIVEN_BARS = 256,         // circular column section: its bars, set 2 (chosen)
    CP_LIST_INTERACTION = 271,        // column section: points of the N-M diagram
    CP_LIST_STIFFNESS = 272,          // column section: points of the stiffness table
    CP_LIST_CAPACITY_RESULTS = 273,   // column section: results of its capacity combinations
    CP_LIST_CRACK_RESULTS = 274,      // column section: results of its crack combinations
    CP_LIST_COLUMN_MINIMUM = 295,     // column geometry: its minimum-reinforcement record
    CP_LIST_SHAPE = 156,              // area (load area, opening): its shape
    CP_LIST_PERIMETER_WORK = 310,     // plate: rectangular control perimeter, working list
    CP_LIST_PERIMETER_GOVERNING = 311, // plate: rectangular control perimeter, governing list
    CP_LIST_OPENINGS = 312,           // plate: its openings
    CP_LIST_PUNCHING_RESULTS = 314,   // plate section: results of the sides of control perimeters
    CP_LIST_LOADS = 315,              // load area: its loads
    CP_LIST_REQUIRED_PUNCHING = 317,  // plate section: punching reinforcement, set 1 (required)
    CP_LIST_GIVEN_PUNCHING = 318,     // plate section: punching reinforcement, set 2 (chosen)
    CP_LIST_LOAD_AREAS = 320,         // plate model: its load areas
    CP_LIST_DIAGONAL_WORK = 322,      // plate: diagonal control perimeter, working list
    CP_LIST_DIAGONAL_GOVERNING = 323, // plate: diagonal control perimeter, governing list
    CP_LIST_DIAGONAL_SECTIONS = 324,  // plate model: sections on diagonal perimeters
    CP_LIST_PUNCHING_SUMMARY = 325    // the programs' punching summaries
};

// The ids by which the run record's list factory makes the lists of the
// capacity and crack results of a column section (which the section
// addresses as 273 and 274).
enum PlateCreatedListType : int {
    CP_MAKE_CAPACITY_RESULTS = 275,
    CP_MAKE_CRACK_RESULTS = 276
};

// The ids under which the record kinds register their column formats.
enum PlateRecordType : int {
    CP_TYPE_COLUMN_MINIMUM = 266,       // section minimum of a column
    CP_TYPE_RECT_COLUMN_MINIMUM = 267,  // section minimum of a rectangular column
    CP_TYPE_ROUND_COLUMN_MINIMUM = 268, // section minimum of a circular column
    CP_TYPE_PLATE_MINIMUM = 269,        // section minimum of a plate
    CP_TYPE_CAPACITY_COMBINATION = 281, // capacity combination of a column section (list 135)
    CP_TYPE_CRACK_COMBINATION = 282,    // crack combination of a column section (list 136)
    CP_TYPE_RECT_GEOMETRY_MINIMUM = 296, // minimum of a rectangular column geometry
    CP_TYPE_ROUND_GEOMETRY_MINIMUM = 297, // minimum of a circular column geometry
    CP_TYPE_SHAPE = 156,                // shape of an area
    CP_TYPE_PUNCHING_RESULT = 314,      // result of a side of a control perimeter
    CP_TYPE_PLATE_LOAD = 315,           // load on a load area
    CP_TYPE_PUNCHING_GROUP = 318,       // group of punching reinforcement
    CP_TYPE_PLATE_MODEL = 319,          // statics model of a plate (its edges)
    CP_TYPE_PLATE_BAR_GROUP = 321,      // bar group of a plate section
    CP_TYPE_PUNCHING_SUMMARY = 325,     // punching summary
    CP_TYPE_PUNCHING_DATA = 335         // general reinforcement data of punching reinforcement
};

// The kind codes of the column members, geometries and sections.
enum ColumnKind : int {
    CP_KIND_COLUMN = 8,
    CP_KIND_RECT_COLUMN = 9,
    CP_KIND_ROUND_COLUMN = 10,
    CP_KIND_PLATE = 11
};
