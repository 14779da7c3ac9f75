// The numbers of rozezud's resources: frames, menus, tool bars, dialogs and
// their controls, the program's own commands and its texts.
#pragma once

#include "platform/base/WinTypes.h"

// The key of the profile below HKEY_CURRENT_USER\Software, with its
// trailing backslash.
constexpr const char* ROZEZUD_REGISTRY_KEY = "KLN\\VKALO\\KRNX\\";

// Element types of a document.
constexpr int ELEMENT_TYPE_CORBEL = 1;
constexpr int ELEMENT_TYPE_FRAME_CORNER = 2;

// Frames, menus, tool bars, icons.
constexpr UINT IDR_MAINFRAME = 128;       // main frame: title, menu, keys, icon, "Hoved" images
constexpr UINT IDR_ROZEZUD_TYPE = 129;    // the document template: strings, menu, keys
constexpr UINT IDR_PLOT_BAR = 139;        // "Plot" images
constexpr UINT IDR_TABLE_BAR = 142;       // "Tabell" images

// Tool bars (their window ids).
constexpr UINT ID_BAR_MAIN = 59392;  // "Hoved"
constexpr UINT ID_BAR_TABLE = 59397; // "Tabell"
constexpr UINT ID_BAR_PLOT = 59398;  // "Plot"

// The program's commands.
constexpr UINT ID_PLOT_ZOOM_OUT = 32774;
constexpr UINT ID_PLOT_PAN = 32775;
constexpr UINT ID_PLOT_ZOOM_AREA = 32776;
constexpr UINT ID_PLOT_MARK_AREA = 32777;
constexpr UINT ID_PLOT_ZOOM_IN = 32778;
constexpr UINT ID_PLOT_SHOW_ALL = 32780;
constexpr UINT ID_PLOT_GEOMETRY = 32781;
constexpr UINT ID_NEW_CORBEL = 32783;
constexpr UINT ID_NEW_FRAME_CORNER = 32784;
constexpr UINT ID_CALCULATE = 32787;
constexpr UINT ID_TABLE_MATERIAL = 32788;
constexpr UINT ID_TABLE_LOADS = 32789;
constexpr UINT ID_TABLE_CONCRETE = 32792;
constexpr UINT ID_TABLE_REPORT = 32793;
constexpr UINT ID_PLOT_REINFORCEMENT = 32795;
constexpr UINT ID_TABLE_GEOMETRY = 32796;
constexpr UINT ID_TABLE_REINFORCEMENT = 32797;
constexpr UINT ID_PLOT_STRESS_FIELD = 32798;
constexpr UINT ID_PLOT_LOADS = 32799;
constexpr UINT ID_HELP_THEORY = 32804;
constexpr UINT ID_CUSTOMIZE_TOOLBARS = 32822;
constexpr UINT ID_PROJECT = 32824;
constexpr UINT ID_PLOT_PRINT = 32825;
constexpr UINT ID_PLOT_PREVIEW = 32826;

// Texts.
constexpr UINT IDS_TOOLBAR_BUTTONS = 1000; // caption of the customising sheet's commands page
constexpr UINT IDS_CUSTOMIZE = 20538;      // caption of the customising sheet

// Dialogs.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_CORBEL_GEOMETRY = 143;
constexpr UINT IDD_CORBEL_MATERIAL = 144;
constexpr UINT IDD_CORBEL_REINFORCEMENT = 145;
constexpr UINT IDD_CORBEL_LOADS = 146;
constexpr UINT IDD_CORBEL_CALCULATION = 147;
constexpr UINT IDD_PROJECT = 157;
constexpr UINT IDD_FRAME_GEOMETRY = 158;
constexpr UINT IDD_FRAME_REINFORCEMENT = 159;
constexpr UINT IDD_FRAME_LOADS = 160;
constexpr UINT IDD_FRAME_CALCULATION = 161;
constexpr UINT IDD_FRAME_MATERIAL = 162;
constexpr UINT IDD_TOOLBARS_PAGE = 20508;
constexpr UINT IDD_TOOLBAR_COMMANDS_PAGE = 20509;

// Pictures of the reinforcement and frame-corner geometry pages.
constexpr UINT IDB_ANCHOR_PLATE = 154;
constexpr UINT IDB_ANCHOR_HOOP = 155;
constexpr UINT IDB_ANCHOR_LOOP = 156;
constexpr UINT IDB_ANCHOR_S_HOOP = 157;
constexpr UINT IDB_JOINT_L = 158;
constexpr UINT IDB_JOINT_T = 159;

// Controls of the corbel geometry page (143).
constexpr int IDC_GEO_H = 1000;
constexpr int IDC_GEO_H1 = 1002;
constexpr int IDC_GEO_L = 1003;
constexpr int IDC_GEO_B = 1004;
constexpr int IDC_GEO_T = 1005;
constexpr int IDC_GEO_L1 = 1006;
constexpr int IDC_GEO_L2 = 1007;
constexpr int IDC_GEO_LS = 1011;
constexpr int IDC_GEO_PICTURE = 1012;

// Controls of the material pages (144, 162).
constexpr int IDC_MAT_CONCRETE = 1009;
constexpr int IDC_MAT_STEEL = 1010;
constexpr int IDC_MAT_ECN = 1021;
constexpr int IDC_MAT_FCN = 1022;
constexpr int IDC_MAT_GMC = 1023;
constexpr int IDC_MAT_ECN_SLS = 1024;
constexpr int IDC_MAT_GMC_SLS = 1025;
constexpr int IDC_MAT_EPM = 1026;
constexpr int IDC_MAT_GMS = 1027;
constexpr int IDC_MAT_EPM_SLS = 1028;
constexpr int IDC_MAT_GMS_SLS = 1029;
constexpr int IDC_MAT_ENV_MA = 1030;
constexpr int IDC_MAT_ENV_NA = 1031;
constexpr int IDC_MAT_ENV_LA = 1032;
constexpr int IDC_MAT_FCN_LABEL = 1067;
constexpr int IDC_MAT_GN_NOTE = 1068;
constexpr int IDC_MAT_GN = 1069;
constexpr int IDC_MAT_GN_LABEL = 1070;
constexpr int IDC_MAT_GMC_LABEL = 1073;
constexpr int IDC_MAT_GMS_LABEL = 1074;

// Controls of the reinforcement pages (145, 159).
constexpr int IDC_ARM_HOOP = 1033;
constexpr int IDC_ARM_PLATE = 1034;
constexpr int IDC_ARM_LOOP = 1035;
constexpr int IDC_ARM_S_HOOP = 1036;
constexpr int IDC_ARM_PRIMARY = 1038;
constexpr int IDC_ARM_SECONDARY = 1039;
constexpr int IDC_ARM_COVER = 1040;

// Controls of the load pages (146, 160).
constexpr int IDC_LOAD_F = 1014;
constexpr int IDC_LOAD_H = 1015;
constexpr int IDC_LOAD_A = 1016;
constexpr int IDC_LOAD_FB = 1017;
constexpr int IDC_LOAD_E = 1018;
constexpr int IDC_LOAD_PICTURE = 1019;
constexpr int IDC_LOAD_HB = 1020;
constexpr int IDC_LOAD_M1 = 1059;
constexpr int IDC_LOAD_V1 = 1060;
constexpr int IDC_LOAD_N1 = 1061;
constexpr int IDC_LOAD_M1B = 1062;
constexpr int IDC_LOAD_V1B = 1063;
constexpr int IDC_LOAD_N1B = 1064;

// Controls of the calculation pages (147, 161).
constexpr int IDC_CALC_CRACK = 1042;
constexpr int IDC_CALC_THEORETICAL = 1043;
constexpr int IDC_CALC_SECTIONS = 1044;
constexpr int IDC_CALC_SPACING = 1045;
constexpr int IDC_CALC_NS3473 = 1065;
constexpr int IDC_CALC_BBK94 = 1066;

// Controls of the project dialog (157).
constexpr int IDC_PROJ_PROJECT = 1046;
constexpr int IDC_PROJ_DONE_BY = 1048;

// Controls of the frame-corner geometry page (158).
constexpr int IDC_FGEO_HX = 1051;
constexpr int IDC_FGEO_B = 1052;
constexpr int IDC_FGEO_PICTURE = 1053;
constexpr int IDC_FGEO_L_JOINT = 1054;
constexpr int IDC_FGEO_T_JOINT = 1055;
constexpr int IDC_FGEO_UNIT = 1056;
constexpr int IDC_FGEO_BS = 1057;
constexpr int IDC_FGEO_HY = 1058;

// Controls of the about box (100).
constexpr int IDC_ABOUT_ICON = 1100;

// Controls of the tool bar customising pages.
constexpr int IDC_BARS_FIRST_CHECK = 1200; // one check box per tool bar from here
constexpr int IDC_BARS_RESET = 1210;
constexpr int IDC_CMDS_GROUPS = 1220;
constexpr int IDC_CMDS_BUTTONS = 1221;
constexpr int IDC_CMDS_BAR = 1222;
constexpr int IDC_CMDS_BAR_BUTTONS = 1223;
constexpr int IDC_CMDS_ADD = 1224;
constexpr int IDC_CMDS_REMOVE = 1225;
