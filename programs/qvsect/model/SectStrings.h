// The texts of the section program's model, by string-table id: the names
// of the element kinds, the rows and heads of the printed tables of the
// material, the geometries and the reinforcement, and the unmet minimum
// requirements.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the program's string table (once; later calls do nothing).
void RegisterSectStrings();

// Titles of printed tables and blocks.
constexpr UINT IDS_QS_MATERIAL = 1000;       // "Materialdata"
constexpr UINT IDS_QS_GEOMETRY = 1120;       // "Geometri"
constexpr UINT IDS_QS_GROUP_ROW = 1208;      // "Arm.grp."
constexpr UINT IDS_QS_UNMET_DEFAULT = 1821;  // "Minimumskrav som ikke er oppfylt"
constexpr UINT IDS_QS_SLAB_BOTTOM = 6000;    // "Dekkearmering i underkant"
constexpr UINT IDS_QS_SLAB_TOP = 6001;
constexpr UINT IDS_QS_BEAM_BOTTOM = 6002;
constexpr UINT IDS_QS_BEAM_TOP = 6003;
constexpr UINT IDS_QS_COLUMN_LEFT = 6004;
constexpr UINT IDS_QS_COLUMN_RIGHT = 6005;
constexpr UINT IDS_QS_WALL_LEFT = 6006;
constexpr UINT IDS_QS_WALL_RIGHT = 6007;
constexpr UINT IDS_QS_WALL_CENTRE = 6008;   // "Veggarmering i senter vegg"
constexpr UINT IDS_QS_ROUND_COLUMN = 6009;  // "Sirkulær søylearmering"
constexpr UINT IDS_QS_FLANGE = 6010;        // "Flensarmering"
constexpr UINT IDS_QS_STIRRUPS = 6011;      // "Bøylearmering"

// A row of a printed block or a column of a printed table: the description
// at the id, its symbol at id + 2 and its unit at id + 3.
struct SectTextRow {
    UINT id;
    UINT Symbol() const { return id + 2; }
    UINT Unit() const { return id + 3; }
};
