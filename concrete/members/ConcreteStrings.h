// The texts of the concrete member library, by string-table id. The
// engines answer these ids as their status; the callers show them.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

// Registers the library's string table (again: no effect), at a program's
// start-up.
void RegisterConcreteStrings();

// The block of the texts the library would number itself; every text it has
// today is a documented status text or field text.
constexpr StringIdRange kConcreteOwnIds = OwnStringIds::kConcrete;

constexpr UINT IDS_CM_CONCRETE_STRAIN = 20000;     // a concrete strain beyond the ultimate strain
constexpr UINT IDS_CM_STEEL_STRAIN = 20001;        // a steel strain beyond the ultimate steel strain
constexpr UINT IDS_CM_YIELDING_SECTION = 20002;    // the section has no stiffness left
constexpr UINT IDS_CM_NO_CONVERGENCE = 20003;      // an iteration ran out of steps
constexpr UINT IDS_CM_NO_TENSION_BARS = 20004;     // no bars at the tension face
constexpr UINT IDS_CM_SLAB_STIRRUPS = 20005;       // a slab asked for stirrups
constexpr UINT IDS_CM_BARS_DO_NOT_FIT = 20006;     // the required bars find no room
constexpr UINT IDS_CM_NO_STIRRUP_DIAMETER = 20007; // stirrups without diameter or legs
constexpr UINT IDS_CM_BARS_OUTSIDE = 20008;        // bars outside the section
constexpr UINT IDS_CM_MEAN_STRAIN = 20025;         // the mean strain of the section beyond its limit
constexpr UINT IDS_CM_TORSION_NO_BARS = 20031;     // the torsion check lacks stirrups or a bottom group
constexpr UINT IDS_CM_TORSION_NO_CORE = 20032;     // the stirrups leave the torsion wall no core
constexpr UINT IDS_CM_MISSING_GEOMETRY = 20033;    // a section without a geometry or with sizes no field allows
constexpr UINT IDS_CM_SMALL_FORCE_SINGULAR = 20041; // no stiffness under small additional forces
constexpr UINT IDS_CM_SMALL_FORCE_NO_CONVERGENCE = 20042; // no convergence under small additional forces
constexpr UINT IDS_CM_LIGHTWEIGHT_CLASS = 20044;   // a strength class too high for the concrete's density
// The last id that the section's report hands to the program's error box;
// the ids above it are collected as unmet requirements.
constexpr UINT IDS_CM_LAST_ERROR = 20040;
