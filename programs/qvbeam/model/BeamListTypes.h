// Record-type ids of the beam design program's own lists, the bits of its
// document's calculation state, and its model and element kinds.
#pragma once

enum BeamListType : int {
    QB_LIST_TBEAM_DATA = 222,          // root: T-section geometry data of the beam
    QB_LIST_QUANTITIES = 1313,         // root: the quantities (one record)
    QB_LIST_PRINT_SPANS = 1314,        // print contents: span choices
    QB_LIST_BENDING_OPTIONS = 1315,    // root: the bending-schedule options (one record)
    QB_LIST_DRAWN_SECTIONS = 1316,     // root: reinforcement sections of the reinforcement drawing
    QB_LIST_GENERATION_OPTIONS = 1322, // general reinforcement data: generation options
    QB_LIST_SPAN_REINFORCEMENT = 1323, // reinforcement data of a span
    QB_LIST_BOTTOM_BARS = 1324,        // root: longitudinal bars in the bottom face
    QB_LIST_TOP_BARS = 1325,           // root: longitudinal bars in the top face
    QB_LIST_STIRRUPS = 1326,           // root: stirrups, per span
    QB_LIST_FLANGE_BARS = 1327,        // root: distribution bars in the flange
    QB_LIST_REQUIRED = 1341,           // section companion: required reinforcement
    QB_LIST_SPAN_SUMMARY = 1342,       // span companion: summary of the checks
    QB_LIST_SECTION_SUMMARY = 1343,    // section companion: summary of the checks
    QB_LIST_MOMENT_RESULTS = 1344,     // section companion: moment capacity
    QB_LIST_SHEAR_RESULTS = 1345,      // section companion: shear capacity
    QB_LIST_CRACK_RESULTS = 1346       // section companion: cracks
};

// Bits of the document's calculation state.
constexpr int QB_CALC_STATICS = 0x002;
constexpr int QB_CALC_DEFLECTIONS = 0x004;
constexpr int QB_CALC_MINIMUM = 0x008;
constexpr int QB_CALC_REQUIRED = 0x010;
constexpr int QB_CALC_GENERATED_CHECKED = 0x020;
constexpr int QB_CALC_ULS_CHECK = 0x040;
constexpr int QB_CALC_QUANTITIES = 0x080;
constexpr int QB_CALC_CRACKS = 0x100;
constexpr int QB_CALC_SECTION_REINFORCEMENT = 0x200;
constexpr int QB_CALC_ULS_FORCES = 0x400;
constexpr int QB_CALC_SLS_FORCES = 0x800;

// The model kind (int field 14 of the root record).
constexpr int QB_MODEL_STATICS = 0;
constexpr int QB_MODEL_BEAM = 1;
constexpr int QB_MODEL_SLAB = 2;
constexpr int QB_MODEL_DRAWINGS = 3;

// The element kind of spans and section geometries (their int field 1).
constexpr int QB_KIND_STATICS = 0;
constexpr int QB_KIND_SLAB = 3;
constexpr int QB_KIND_RECTANGLE = 5;
constexpr int QB_KIND_TBEAM = 6;
constexpr int QB_KIND_ARBITRARY = 7;
