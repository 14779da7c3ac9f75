// The texts of the punching program's model, by string-table id: the
// labels, short names and units of the fields its tables and forms show
// (in groups of four ids: the label, its short name at id + 2 and its unit
// at id + 3), the choices of its fields, the titles of its tables and the
// texts of the printout. The shell registers its own texts besides.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// The model's list of string tables: the core's, the report's, the
// concrete's, the concrete material's and the plates', then the model's
// own. The program's start-up list calls it, as do the model's tests, fuzz
// targets and benchmarks before they run; a table registered again is left
// as it is.
void RegisterPunchStrings();
// The model's own texts (in the program's block of ids).
std::span<const StringTableEntry> PunchOwnStrings();

// The block of the ids qvpunch chose itself: the model's from 43000, the
// shell's from 43030.
constexpr StringIdRange kQvPunchOwnIds = OwnStringIds::kQvPunch;

// A label with its short name and unit.
struct PunchText {
    UINT id;
    UINT Symbol() const { return id + 2; }
    UINT Unit() const { return id + 3; }
};

// Window and table titles.
constexpr UINT IDS_QP_MATERIAL = 5;             // "Materialdata"
constexpr UINT IDS_QP_PLATE_GEOMETRY = 6;       // "Geometri for last og plate"
constexpr UINT IDS_QP_OPENINGS = 7;             // "Geometri for utsparinger"
constexpr UINT IDS_QP_GEOMETRY_DRAWING = 8;     // "Geometri grafisk"
constexpr UINT IDS_QP_TENSION = 9;              // "Strekkarmering"
constexpr UINT IDS_QP_FORCES = 10;              // "Krefter"
constexpr UINT IDS_QP_MINIMUM = 13;             // "Minimumsarmering"

// Labels of the material (with its choices).
constexpr UINT IDS_QP_GAMMA_C = 1004;
constexpr UINT IDS_QP_GAMMA_S = 1008;
constexpr UINT IDS_QP_C_CLASS = 1012;
constexpr UINT IDS_QP_FSK = 1020;
constexpr UINT IDS_QP_FSKB = 1024;
constexpr UINT IDS_QP_ENVIRONMENT = 1040;
constexpr UINT IDS_QP_ENVIRONMENT_TEXTS = 1043; // "LA", "NA", "MA", "SA"
constexpr UINT IDS_QP_CORROSION = 1048;
constexpr UINT IDS_QP_CORROSION_TEXTS = 1051;
constexpr UINT IDS_QP_ECK = 1068;
constexpr UINT IDS_QP_ECN = 1072;
constexpr UINT IDS_QP_ECL = 1076;
constexpr UINT IDS_QP_EPS_CN = 1080;
constexpr UINT IDS_QP_EPS_C0 = 1084;
constexpr UINT IDS_QP_EPS_CU = 1088;
constexpr UINT IDS_QP_FTK = 1092;
constexpr UINT IDS_QP_FTN = 1096;
constexpr UINT IDS_QP_FCN = 1100;
constexpr UINT IDS_QP_TOLERANCE = 1112;
constexpr UINT IDS_QP_SIXTH_EDITION = 1528;
constexpr UINT IDS_QP_B_CLASS = 1532;
constexpr UINT IDS_QP_EXPOSURE = 1536;
constexpr UINT IDS_QP_EXPOSURE_TEXTS = 1540; // "X0" ... "XSA"
constexpr UINT IDS_QP_DESIGN_LIFE = 1560;

// Labels of the load area and the plate.
constexpr UINT IDS_QP_SHAPE = 1204;
constexpr UINT IDS_QP_SHAPE_TEXTS = 1208; // "Rekt", "Sirk"
constexpr UINT IDS_QP_H = 1212;
constexpr UINT IDS_QP_B = 1216;
constexpr UINT IDS_QP_D = 1220;
constexpr UINT IDS_QP_T = 1224;
constexpr UINT IDS_QP_EDGE_X1 = 1228;     // then its distance at + 4, and so on for X2, Z1, Z2
constexpr UINT IDS_QP_EDGE_DISTANCE_X1 = 1232;

// Labels of the openings.
constexpr UINT IDS_QP_OPENING_SHAPE = 1260;
constexpr UINT IDS_QP_OPENING_SHAPE_TEXTS = 1264; // "Rekt", "Sirk"
constexpr UINT IDS_QP_HU = 1268;
constexpr UINT IDS_QP_BU = 1272;
constexpr UINT IDS_QP_DU = 1276;
constexpr UINT IDS_QP_XU = 1280;
constexpr UINT IDS_QP_ZU = 1284;

// Labels of the tension reinforcement.
constexpr UINT IDS_QP_BAR_DIAMETER = 1308;
constexpr UINT IDS_QP_BAR_SPACING = 1312;
constexpr UINT IDS_QP_BAR_COVER = 1316;
constexpr UINT IDS_QP_SMALLEST_SPACING = 1320;

// Labels of the punching reinforcement.
constexpr UINT IDS_QP_SECTION = 1324;
constexpr UINT IDS_QP_DISTANCE = 1328;
constexpr UINT IDS_QP_ANGLE = 1332;
constexpr UINT IDS_QP_COUNT = 1336;
constexpr UINT IDS_QP_ASV = 1340;
constexpr UINT IDS_QP_VF = 1344;
constexpr UINT IDS_QP_USS = 1348;
constexpr UINT IDS_QP_LEFF = 1352;
constexpr UINT IDS_QP_SHEAR_TYPE = 1356;
constexpr UINT IDS_QP_ASV1 = 1408;
constexpr UINT IDS_QP_FVCD1 = 1412;
constexpr UINT IDS_QP_FVCD0 = 1416;
constexpr UINT IDS_QP_FVCCD = 1420;
constexpr UINT IDS_QP_UST = 1424;
constexpr UINT IDS_QP_ASL_MAX = 1428;
constexpr UINT IDS_QP_FVCD_MAX = 1432;
constexpr UINT IDS_QP_SHEAR_DIAMETER = 1436;

// Labels of the forces.
constexpr UINT IDS_QP_N = 1364;
constexpr UINT IDS_QP_MX = 1368;
constexpr UINT IDS_QP_MZ = 1372;
constexpr UINT IDS_QP_P = 1376;

// The parts of the printout, in the order of the print-contents fields.
constexpr UINT IDS_QP_PRINT_PARTS = 1380;

// Labels of the minimum reinforcement, and its directions "X, OK", "X, UK",
// "Z, OK", "Z, UK" (by 1447 + face + 2 x direction).
constexpr UINT IDS_QP_DIRECTION = 1444;
constexpr UINT IDS_QP_DIRECTION_TEXTS = 1447;
constexpr UINT IDS_QP_MIN_DIAMETER = 1452;
constexpr UINT IDS_QP_MAX_SPACING = 1456;
constexpr UINT IDS_QP_MIN_AREA = 1460;
constexpr UINT IDS_QP_CHOSEN_SPACING = 1464;
constexpr UINT IDS_QP_CHOSEN_AREA = 1468;
constexpr UINT IDS_QP_MIN_ASV = 1472;

// Texts of the model's own: headings, titles, row labels, choices and the
// messages of the printout and the run.
constexpr UINT IDS_QP_GEOMETRY = 43000;           // "Geometri"
constexpr UINT IDS_QP_REINFORCEMENT = 43001;      // "Armering."
constexpr UINT IDS_QP_TENSION_X = 43002;          // "Strekkarmering i X-retningen"
constexpr UINT IDS_QP_TENSION_Z = 43003;
constexpr UINT IDS_QP_GROUP_ROW = 43004;          // "Arm.grp."
constexpr UINT IDS_QP_SHEAR_X = 43005;            // "Skjærarmering i X-retningen"
constexpr UINT IDS_QP_SHEAR_Z = 43006;
constexpr UINT IDS_QP_SHEAR_OBLIQUE = 43007;
constexpr UINT IDS_QP_SHEAR_PER_SECTION = 43008;  // "Skjærarmering per snitt"
constexpr UINT IDS_QP_STIRRUPS_PER_SIDE = 43009;  // "Antall bøyler per side."
constexpr UINT IDS_QP_BARS_PER_SIDE = 43010;      // "Antall jern per side"
constexpr UINT IDS_QP_LIGHT_CLASS = 43011;        // "LB"
constexpr UINT IDS_QP_PRINTING_MATERIAL = 43012;  // "Skriver materialdata..."
constexpr UINT IDS_QP_PRINTING_GEOMETRY = 43013;
constexpr UINT IDS_QP_PRINTING_FORCES = 43014;
constexpr UINT IDS_QP_PRINTING_REINFORCEMENT = 43015;
constexpr UINT IDS_QP_SPACING_NOT_CHECKED = 43016; // the closing text of the printout
constexpr UINT IDS_QP_NO_LOAD_AREA = 43017;       // "Det er ikke gitt inn noen lastflate."
constexpr UINT IDS_QP_OPENING_ROW = 43018;        // "Utsparing"
constexpr UINT IDS_QP_LOAD_ROW = 43019;           // "Last"
constexpr UINT IDS_QP_SHEAR_TYPE_TEXTS = 43020;   // "Bøyler", "Oppbøyde jern"
constexpr UINT IDS_QP_LOAD_AREA_SIZE = 43022;     // "Lastflatens mål må være større enn 0."
// What a calculation waits for: "Beregningen venter på %s." with the items
// joined by ", " and " og ".
constexpr UINT IDS_QP_WAITS_FOR = 43023;
constexpr UINT IDS_QP_WAITS_FOR_LOAD = 43024;   // "en last (Krefter)"
constexpr UINT IDS_QP_WAITS_FOR_BARS_X = 43025; // "strekkarmering i X-retningen"
constexpr UINT IDS_QP_WAITS_FOR_BARS_Z = 43026;
constexpr UINT IDS_QP_WAITS_AND = 43027;        // " og "
