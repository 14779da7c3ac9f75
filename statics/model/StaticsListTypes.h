// Record-type ids of the statics model: one numbering across the suite. A
// record that owns child lists answers the list of an id (GetChildList) and
// the id of a list (GetChildListType); the run record's factories and the
// element administrators make lists and records by these ids.
#pragma once

enum StaticsListType : int {
    ST_LIST_SPANS = 111,                 // run record: spans (bar elements), left to right
    ST_LIST_SECTION_GEOMETRIES = 112,    // run record: section geometries
    ST_LIST_STATIONS = 113,              // span: stations (section elements) by position
    ST_LIST_MATERIALS = 114,             // run record: materials
    ST_LIST_NODES = 115,                 // run record: nodes with their supports, left to right
    ST_LIST_LOAD_CASES = 117,            // run record: load cases
    ST_LIST_LOADS = 118,                 // load case: loads on spans
    ST_LIST_COMBINATIONS = 119,          // run record: load combinations
    ST_LIST_ENTRIES = 120,               // combination: its entries
    ST_LIST_SEGMENTS = 121,              // span: prismatic segments
    ST_LIST_SUBDIVISION = 123,           // span: which stations the tables show
    ST_LIST_SPAN_FORCES = 124,           // span: span forces per combination and envelope
    ST_LIST_NODE_LOADS = 125,            // load case: loads on nodes (not in the beam statics)
    ST_LIST_STIFFNESS = 131,             // span: stiffness
    ST_LIST_END_FORCES = 132,            // span: end forces per load case
    ST_LIST_LOAD_CASE_SECTIONS = 133,    // station: section forces per load case
    ST_LIST_COMBINATION_SECTIONS = 134,  // station: section forces per combination
    ST_LIST_CAPACITY_SECTIONS = 135,     // station: capacity sections (concrete programs)
    ST_LIST_CRACK_SECTIONS = 136,        // station: crack sections (concrete programs)
    ST_LIST_LOAD_CASE_SUPPORTS = 137,    // node: support forces per load case
    ST_LIST_COMBINATION_SUPPORTS = 138,  // node: support forces per combination
    ST_LIST_LOAD_CASE_ROTATIONS = 139,   // node: displacements per load case
    ST_LIST_COMBINATION_ROTATIONS = 140, // node: displacements per combination
    ST_LIST_SECTION_ENVELOPES = 141,     // station: section-force envelopes (ULS, SLS)
    ST_LIST_SUPPORT_ENVELOPES = 142,     // node: support-force envelopes
    ST_LIST_ROTATION_ENVELOPES = 143,    // node: displacement envelopes
    ST_LIST_STATION_DISPLACEMENTS = 144, // station: displacements per combination
    ST_LIST_SPAN_DISPLACEMENTS = 145,    // span: span displacements
    ST_LIST_COMPANION = 146,             // span, station: the statics companion
    ST_LIST_STATION_ENVELOPE = 147,      // station: displacement envelope
    ST_LIST_SPLIT_LOADS = 151,           // load case: loads split at span ends during a calculation
    ST_LIST_CALC_OPTIONS = 1211,         // run record: calculation options
    ST_LIST_PRINT_OPTIONS = 1212,        // run record: print options
    ST_LIST_PRINT_SPANS = 1213,          // print options: span choices
    ST_LIST_PRINT_COMBINATIONS = 1214,   // print options: combination choices
    ST_LIST_COLUMNS = 1235,              // run record: column geometries
    ST_LIST_TEMP_LOAD_CASES = 1261,      // run record: temporary load cases of a span-wise entry
    ST_LIST_GENERATED_COMBINATIONS = 1262 // run record: generated span-wise combinations
};

// Envelope records: 0 over the ultimate-limit-state combinations, 1 over the
// serviceability combinations.
constexpr int ST_ENVELOPE_ULS = 0;
constexpr int ST_ENVELOPE_SLS = 1;
