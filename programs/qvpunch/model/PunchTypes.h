// Record-type ids of the punching program besides those of the libraries
// (statics, concrete members, columns and plates), the kinds of its
// punching reinforcement, the bit of its calculation state and the colour
// layers its drawings ask for.
#pragma once

enum PunchListType : int {
    QP_LIST_PRINT = 1011,         // run record: print contents
    QP_LIST_SHEAR_Z = 1013,       // plate model: punching reinforcement per section, Z direction
    QP_LIST_SHEAR_OBLIQUE = 1014, // plate model: punching reinforcement per section, oblique failure line
    QP_LIST_SIDES_X = 1015,       // plate model: governing capacities per side, X direction
    QP_LIST_SIDES_Z = 1016,       // plate model: governing capacities per side, Z direction
    QP_LIST_SIDES_OBLIQUE = 1017, // plate model: governing capacities per side, oblique failure line
    QP_LIST_MINIMUM = 1018        // plate model: minimum reinforcement
};
// The punching reinforcement per section of the X direction is the plate
// library's list 325 (CP_LIST_PUNCHING_SUMMARY).

// The id under which the minimum records register their column formats.
constexpr int QP_TYPE_MINIMUM = 1018;

// The kinds of punching reinforcement: the X direction, the Z direction and
// the oblique failure line. 0 and 3 also choose the direction of the
// tension reinforcement.
enum PunchKind : int { QP_KIND_X = 0, QP_KIND_Z = 3, QP_KIND_OBLIQUE = 4 };

// The one bit of the calculation state: a run succeeded.
constexpr int QP_CALC_PUNCHING = 0x01;

// The colour layers of the program that the model's drawings use.
enum PunchColorLayer : int {
    QP_COLOR_FORCES = 4,        // "Krefter"
    QP_COLOR_FAILURE_LINE = 14  // "Kritisk bruddlinje"
};

// The format flag of files that are asked, list by list, whether they hold
// a list.
constexpr int QP_FILE_ASK_LISTS = 0x10;
