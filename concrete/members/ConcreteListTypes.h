// Record-type ids of the concrete member library: the lists its records own
// and the ids under which record kinds register their column formats with
// the program's run record.
#pragma once

enum ConcreteListType : int {
    CM_LIST_POLYGON_POINTS = 221,    // geometry of arbitrary shape: its vertices
    CM_LIST_MATERIAL_SECTIONS = 242, // section geometry: one long-term record per material
    CM_LIST_REQUIRED_BOTTOM = 251,   // slab-beam section: bar groups of the bottom face, first pair
    CM_LIST_REQUIRED_TOP = 252,      // slab-beam section: bar groups of the top face, first pair
    CM_LIST_GIVEN_BOTTOM = 254,      // slab-beam section: bar groups of the bottom face, second pair
    CM_LIST_GIVEN_TOP = 255,         // slab-beam section: bar groups of the top face, second pair
    CM_LIST_REQUIRED_STIRRUPS = 257, // beam section: stirrups, first list
    CM_LIST_GIVEN_STIRRUPS = 258,    // beam section: stirrups, second list
    CM_LIST_REQUIRED_FLANGE = 259,   // T-beam section: flange bars, first list
    CM_LIST_GIVEN_FLANGE = 260,      // T-beam section: flange bars, second list
    CM_LIST_SECTION_MINIMUM = 261,   // concrete section: its minimum-reinforcement record
    CM_LIST_CAPACITY_RESULTS = 275,  // slab-beam section: results of the ultimate checks
    CM_LIST_CRACK_RESULTS = 276,     // slab-beam section: results of the crack checks
    CM_LIST_TORSION_RESULTS = 277,   // beam section: results of the torsion checks
    CM_LIST_BEAM_MINIMUM = 291,      // beam geometry: minimum of the longitudinal bars
    CM_LIST_STIRRUP_MINIMUM = 292,   // beam geometry: minimum of the stirrups
    CM_LIST_SLAB_MINIMUM = 293,      // slab geometry: minimum of the bars and their spacings
    CM_LIST_STIRRUP_DATA = 301,      // beam bar: stirrup data
    CM_LIST_BOTTOM_BAR_DATA = 302,   // slab-beam bar: longitudinal bar data, bottom face
    CM_LIST_TOP_BAR_DATA = 303,      // slab-beam bar: longitudinal bar data, top face
    CM_LIST_FLANGE_BAR_DATA = 304,   // T-beam bar: flange bar data
    CM_LIST_SIMPLE_MINIMUM = 331,    // simple minimum records
    CM_LIST_FLANGES = 333,           // concrete bar: flange record
    CM_LIST_REINFORCEMENT_DATA = 334, // material: general reinforcement data
    CM_LIST_CRACK_DATA = 338         // material: crack data
};

// The ids under which record kinds that share a list register their column
// formats.
enum ConcreteRecordType : int {
    CM_TYPE_SECTION_MINIMUM = 262,      // section minimum of slabs and beams
    CM_TYPE_SLAB_SECTION_MINIMUM = 263, // section minimum of a slab
    CM_TYPE_BEAM_SECTION_MINIMUM = 264, // section minimum of a beam
    CM_TYPE_TBEAM_SECTION_MINIMUM = 265, // section minimum of a T-beam
    CM_TYPE_CAPACITY_SECTION = 283,     // capacity section of a slab-beam section (list 135)
    CM_TYPE_CRACK_SECTION = 284,        // crack section of a slab-beam section (list 136)
    CM_TYPE_TORSION_SECTION = 285,      // capacity section of a beam section, with torsion (list 135)
    CM_TYPE_TBEAM_MINIMUM = 294,        // minimum of a T-beam geometry
    CM_TYPE_BEAM_REINFORCEMENT_DATA = 336 // general reinforcement data of a beam
};
