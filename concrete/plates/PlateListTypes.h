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
    CP_LIST_COLUMN_MINIMUM = 295      // column geometry: its minimum-reinforcement record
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
    CP_TYPE_ROUND_GEOMETRY_MINIMUM = 297 // minimum of a circular column geometry
};

// The kind codes of the column members, geometries and sections.
enum ColumnKind : int {
    CP_KIND_COLUMN = 8,
    CP_KIND_RECT_COLUMN = 9,
    CP_KIND_ROUND_COLUMN = 10
};
