// The resources of the punching program's shell and views: the ids of its
// menus, tool bars, bitmaps, cursors, window commands, dialog templates and
// their controls, and of the texts the shell adds to those of the model.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the menus, keys, tool bars, bitmaps, icons, cursors and dialog
// templates (once; later calls do nothing).
void RegisterPunchResources();
// Registers the texts the shell adds to those of the model: the program's
// start-up list calls it.
void RegisterPunchShellTexts();
// The shell's own texts (in the program's block of ids).
std::span<const StringTableEntry> PunchShellOwnStrings();

// The program's module, design code, flags and the version of its
// documents.
constexpr int QP_MODULE_ID = 4;
constexpr int QP_NORM_ID = 1;
constexpr int QP_APP_FLAGS = 4;
constexpr int QP_PROGRAM_VERSION = 622;

// Menus, templates, tool bars and icons.
constexpr UINT IDR_MAINFRAME = 2;         // menu without a document; the main frame and its icon
constexpr UINT IDR_GJENTYPE = 3;          // the main template; menu with a document; the documents' icon
constexpr UINT IDR_GRAFISK = 8;           // the graphic template ("Geometri grafisk")
constexpr UINT IDR_GRAPHICS_TOOLBAR = 9;  // the graphic tool bar's images
constexpr UINT IDR_TREE_MENU = 199;       // the tree's context menu
constexpr UINT IDB_SPLASH = 50;
constexpr UINT IDB_TREE_IMAGES = 188;     // 16 x 16, mask colour 0x808000
constexpr UINT IDB_CHECK_IMAGES = 202;    // the print dialog's check boxes
constexpr COLORREF QP_TREE_MASK = 0x808000;

// Bars of the main frame.
constexpr UINT IDW_QP_MAIN_TOOLBAR = 0xE800;     // AFX_IDW_TOOLBAR
constexpr UINT IDW_QP_GRAPHICS_TOOLBAR = 59402;  // the framework's graphics tool bar
constexpr UINT IDW_QP_HELP_PANE = 0xE820;
constexpr int QP_MAIN_TOOLBAR_BUTTONS = 20;
constexpr int QP_GRAPHICS_TOOLBAR_BUTTONS = 12;

// Texts of the shell.
constexpr UINT IDS_QP_REGISTRY_KEY = 1513;       // "KLN\VKALO\Zavuda\QVPUNCH_32"
constexpr UINT IDS_QP_DOCUMENT_NAME = 1190;      // "Gjennomlokking"
constexpr UINT IDS_QP_FIRST_COLOR_NAME = 5056;   // + layer: its name
constexpr UINT IDS_QP_MAIN_TOOLBAR_STATE = 5043; // "MainToolBar"
constexpr UINT IDS_QP_MAIN_TOOLBAR_TITLE = 5044; // "Gjennomlokking"
constexpr UINT IDS_QP_GRAPHICS_TOOLBAR_TITLE = 8;
constexpr UINT IDS_QP_HELP_PANE_TITLE = 5045;    // "Hjelpeinfo"
constexpr UINT IDS_QP_EDGE_QUESTION = 5088;      // + side: "Vil du endre plassering av ... platekant?"
constexpr UINT IDS_QP_XU_LABEL = 5082;           // "Xu"
constexpr UINT IDS_QP_ZUR_LABEL = 5083;          // "Zur"
constexpr UINT IDS_QP_ZUS_LABEL = 5084;          // "Zus"
constexpr UINT IDS_QP_SHEAR_CAPTION_X = 43030;   // "Skjærarmering i X-retningen"
constexpr UINT IDS_QP_SHEAR_CAPTION_Z = 43031;
constexpr UINT IDS_QP_SHEAR_CAPTION_OBLIQUE = 43032;
// The status panes of the graphic window.
constexpr UINT ID_QP_INDICATOR_X_LABEL = 5024;   // "X-koord:"
constexpr UINT ID_QP_INDICATOR_X = 5025;         // "000000"
constexpr UINT ID_QP_INDICATOR_Z_LABEL = 5026;   // "Z-koord:"
constexpr UINT ID_QP_INDICATOR_Z = 5027;         // "000000"
// The help texts of the views.
constexpr UINT IDS_QP_HELP_MATERIAL = 1516;
constexpr UINT IDS_QP_HELP_GEOMETRY = 1517;
constexpr UINT IDS_QP_HELP_TENSION = 1518;
constexpr UINT IDS_QP_HELP_FORCES = 1519;
constexpr UINT IDS_QP_HELP_RESULTS = 1520;
constexpr UINT IDS_QP_HELP_OPENINGS = 1521;

// The workspace's window commands.
constexpr UINT ID_QP_MATERIAL = 32771;
constexpr UINT ID_QP_GEOMETRY = 32772;
constexpr UINT ID_QP_TENSION = 32775;
constexpr UINT ID_QP_FORCES = 32776;
constexpr UINT ID_QP_SHEAR_X = 32777;
constexpr UINT ID_QP_SHEAR_OBLIQUE = 32778;
constexpr UINT ID_QP_SHEAR_Z = 32780;
constexpr UINT ID_QP_MINIMUM = 32781;
// The graphic window's edit modes, 1 to 7.
constexpr UINT ID_QP_MODE_SELECT = 2032;
constexpr UINT ID_QP_MODE_EDGE_Z = 2033;
constexpr UINT ID_QP_MODE_EDGE_X = 2034;
constexpr UINT ID_QP_MODE_RECT_COLUMN = 2035;
constexpr UINT ID_QP_MODE_CIRCLE_COLUMN = 2036;
constexpr UINT ID_QP_MODE_RECT_OPENING = 2037;
constexpr UINT ID_QP_MODE_CIRCLE_OPENING = 2038;
// The tools' cursors: 150/151 the load area, 152/153 the openings, 155/154
// the plate edges (kind 0, kind 1).
constexpr UINT IDC_QP_LOAD_AREA_RECT = 150;
constexpr UINT IDC_QP_LOAD_AREA_CIRCLE = 151;
constexpr UINT IDC_QP_OPENING_RECT = 152;
constexpr UINT IDC_QP_OPENING_CIRCLE = 153;
constexpr UINT IDC_QP_EDGE_X = 154;
constexpr UINT IDC_QP_EDGE_Z = 155;

// Dialog templates.
constexpr UINT IDD_QP_MATERIAL = 102;
constexpr UINT IDD_QP_GEOMETRY = 103;
constexpr UINT IDD_QP_TENSION = 107;
constexpr UINT IDD_QP_FORCES = 108;
constexpr UINT IDD_QP_SHEAR = 110;
constexpr UINT IDD_QP_MINIMUM = 200;
constexpr UINT IDD_QP_OPENING_PROP = 111;
constexpr UINT IDD_QP_EDGE_PROP = 112;
constexpr UINT IDD_QP_LOAD_AREA_PROP = 113;
constexpr UINT IDD_QP_PRINT = 114;

// Controls; a control's id is also the string id of its description.
// The material.
constexpr int IDC_QP_GAMMA_C = 1004;
constexpr int IDC_QP_GAMMA_S = 1008;
constexpr int IDC_QP_C_CLASS = 1012;
constexpr int IDC_QP_DENSITY = 1016;
constexpr int IDC_QP_FSK = 1020;
constexpr int IDC_QP_FSK_SPIN = 1021;
constexpr int IDC_QP_FSKB = 1024;
constexpr int IDC_QP_FSKB_SPIN = 1025;
constexpr int IDC_QP_ENVIRONMENT = 1040;
constexpr int IDC_QP_CORROSION = 1048;
constexpr int IDC_QP_ECK = 1068;
constexpr int IDC_QP_ECN = 1072;
constexpr int IDC_QP_ECL = 1076;
constexpr int IDC_QP_EPS_CN = 1080;
constexpr int IDC_QP_EPS_C0 = 1084;
constexpr int IDC_QP_EPS_CU = 1088;
constexpr int IDC_QP_FTK = 1092;
constexpr int IDC_QP_FTN = 1096;
constexpr int IDC_QP_FCN = 1100;
constexpr int IDC_QP_TOLERANCE = 1112;
constexpr int IDC_QP_SIXTH = 1528;
constexpr int IDC_QP_B_CLASS = 1532;
constexpr int IDC_QP_EXPOSURE = 1536;
constexpr int IDC_QP_LIFE = 1560;
// Labels of the material that one edition or the other shows.
constexpr int IDC_QP_C_LABEL = 2101;
constexpr int IDC_QP_ENVIRONMENT_LABEL = 2102;
constexpr int IDC_QP_B_LABEL = 2103;
constexpr int IDC_QP_LB_LABEL = 2104;
constexpr int IDC_QP_EXPOSURE_LABEL = 2105;
constexpr int IDC_QP_LIFE_LABEL = 2106;
constexpr int IDC_QP_LIFE_UNIT = 2107;
constexpr int IDC_QP_C_UNIT = 2108;
constexpr int IDC_QP_B_UNIT = 2109;
// The geometry of the load area and the plate.
constexpr int IDC_QP_SHAPE = 1204;
constexpr int IDC_QP_H = 1212;
constexpr int IDC_QP_B = 1216;
constexpr int IDC_QP_D = 1220;
constexpr int IDC_QP_T = 1224;
constexpr int IDC_QP_HAS_X1 = 1228;
constexpr int IDC_QP_X1 = 1232;
constexpr int IDC_QP_HAS_X2 = 1236;
constexpr int IDC_QP_X2 = 1240;
constexpr int IDC_QP_HAS_Z1 = 1244;
constexpr int IDC_QP_Z1 = 1248;
constexpr int IDC_QP_HAS_Z2 = 1252;
constexpr int IDC_QP_Z2 = 1256;
// Captions and units of h, b and d, shown and hidden with their edits.
constexpr int IDC_QP_H_LABEL = 2111;
constexpr int IDC_QP_H_UNIT = 2112;
constexpr int IDC_QP_B_LABEL2 = 2113;
constexpr int IDC_QP_B_UNIT2 = 2114;
constexpr int IDC_QP_D_LABEL = 2115;
constexpr int IDC_QP_D_UNIT = 2116;
// The openings.
constexpr int IDC_QP_OPENING_SHAPE = 1260;
constexpr int IDC_QP_HU = 1268;
constexpr int IDC_QP_BU = 1272;
constexpr int IDC_QP_DU = 1276;
constexpr int IDC_QP_XU = 1280;
constexpr int IDC_QP_ZU = 1284;
constexpr int IDC_QP_EDGE_DISTANCE = 1288;
// The reinforcement.
constexpr int IDC_QP_SHEAR_DIAMETER = 1308;
constexpr int IDC_QP_SHEAR_ANGLE = 1332;
constexpr int IDC_QP_SHEAR_TYPE = 1356;
// The grids.
constexpr int IDC_QP_OPENINGS_GRID = 2000;
constexpr int IDC_QP_TENSION_X_GRID = 2002;
constexpr int IDC_QP_TENSION_Z_GRID = 2003;
constexpr int IDC_QP_SIDES_GRID = 2004;
constexpr int IDC_QP_SECTIONS_GRID = 2005;
constexpr int IDC_QP_FORCES_GRID = 2006;
constexpr int IDC_QP_MINIMUM_GRID = 2132;
// The caption of the shear reinforcement view, and the print tree.
constexpr int IDC_QP_SHEAR_CAPTION = 2131;
constexpr int IDC_QP_PRINT_TREE = 2133;
// The print dialog's buttons.
constexpr int IDC_QP_PRINT_ALL = 3;
constexpr int IDC_QP_PRINT_NONE = 4;
// The headings of the tension and forces forms.
constexpr int IDC_QP_TENSION_X_LABEL = 2121;
constexpr int IDC_QP_TENSION_Z_LABEL = 2122;
constexpr int IDC_QP_SHEAR_DATA_LABEL = 2123;
// The labels of the grid columns of the forces sketch: N, Mx, Mz, p.
constexpr int IDC_QP_N_COLUMN = 1364;
constexpr int IDC_QP_MX_COLUMN = 1368;
constexpr int IDC_QP_MZ_COLUMN = 1372;
constexpr int IDC_QP_P_COLUMN = 1376;

// The buttons of a tool bar (IDR_MAINFRAME or IDR_GRAPHICS_TOOLBAR), gaps
// as ID_SEPARATOR, and their count.
const UINT* PunchToolBarButtons(UINT toolBarId, int& count);

// The program's own window message: a form shows its values and controls
// again after the records it watches changed (posted once for a burst of
// changes).
constexpr UINT WM_QP_RELOADFORM = 0x8066;
