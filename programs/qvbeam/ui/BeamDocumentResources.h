// The resources of the beam design program's document and its windows:
// the ids of the project tree's texts, pictures and context menu, of the
// document window's commands and the graphic tools, and of the model
// dialog "Beregningsmodell", whose template the views register.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the model dialog's template (once).
void RegisterBeamDocumentResources();
// Registers the texts of the project tree's concrete branches (the views'
// list does).
void RegisterBeamDocumentTexts();

// The program's module (documents ".qv3"), design code, flags and the
// version of its documents.
constexpr int QVB_MODULE_ID = 3;
constexpr int QVB_NORM_ID = 1;
constexpr int QVB_APP_FLAGS = 4;
constexpr int QVB_PROGRAM_VERSION = 622;

// Files up to this data version keep no minimum-reinforcement results.
constexpr int QVB_LAST_VERSION_WITHOUT_MINIMUM = 612;

// The project tree's pictures and context menu.
constexpr UINT IDB_QVB_TREE_IMAGES = 338;  // 16 x 16, mask colour 0x808000
constexpr UINT IDR_QVB_TREE_MENU = 339;    // "Tremenu"
constexpr COLORREF QVB_IMAGE_MASK = 0x808000;
constexpr int QVB_IMAGE_SIZE = 16;
constexpr int QVB_IMAGE_GROWTH = 4;
constexpr int QVB_TREE_IMAGE_COUNT = 90;

// The model dialog "Beregningsmodell".
constexpr UINT IDD_QVB_MODEL = 231;
constexpr int IDC_QVB_MODEL_STATICS = 2154;
constexpr int IDC_QVB_MODEL_BEAM = 2155;
constexpr int IDC_QVB_MODEL_SLAB = 2156;
constexpr int IDC_QVB_MODEL_CONTENT = 23222;

// The project tree's texts.
constexpr UINT IDS_QVB_REINFORCEMENT = 3260;          // "Armering"
constexpr UINT IDS_QVB_STIRRUPS = 3262;
constexpr UINT IDS_QVB_BOTTOM_BARS = 3263;
constexpr UINT IDS_QVB_TOP_BARS = 3264;
constexpr UINT IDS_QVB_GENERAL_DATA = 3265;
constexpr UINT IDS_QVB_FLANGE_BARS = 3266;
constexpr UINT IDS_QVB_MINIMUM_BARS = 3401;
constexpr UINT IDS_QVB_MINIMUM_STIRRUPS = 3402;
constexpr UINT IDS_QVB_ALL_SECTIONS = 1220;
constexpr UINT IDS_QVB_CAPACITY_CHECK = 3540;          // "Kapasitetskontroll"
constexpr UINT IDS_QVB_REQUIRED = 3360;
constexpr UINT IDS_QVB_CAPACITY_SUMMARY = 3541;
constexpr UINT IDS_QVB_MOMENT_CHECK = 3640;
constexpr UINT IDS_QVB_SHEAR_CHECK = 3641;
constexpr UINT IDS_QVB_CRACK_CHECK = 3680;
constexpr UINT IDS_QVB_UNMET = 3500;
constexpr UINT IDS_QVB_FLANGE_WIDTHS = 3248;
constexpr UINT IDS_QVB_QUANTITIES = 3760;

// Commands of the document.
constexpr UINT ID_QVB_BENDING_SCHEDULE = 32798; // "Generer &Bøyeliste"
// Commands of the document window ("Data" and "Resultater").
constexpr UINT ID_QVB_GENERAL_DATA = 32807;
constexpr UINT ID_QVB_BOTTOM_BARS = 32808;
constexpr UINT ID_QVB_TOP_BARS = 32809;
constexpr UINT ID_QVB_STIRRUPS = 32810;
constexpr UINT ID_QVB_DRAWN_SECTIONS = 32813;
constexpr UINT ID_QVB_FLANGE_WIDTHS = 32816;
constexpr UINT ID_QVB_REQUIRED = 32817;
constexpr UINT ID_QVB_MINIMUM_MAIN = 32819;
constexpr UINT ID_QVB_MINIMUM_STIRRUPS = 32820;
constexpr UINT ID_QVB_UNMET = 32821;
constexpr UINT ID_QVB_SUMMARY_1 = 32822;
constexpr UINT ID_QVB_SUMMARY_2 = 32823;
constexpr UINT ID_QVB_MOMENT_CHECK = 32825;
constexpr UINT ID_QVB_SHEAR_CHECK = 32826;
constexpr UINT ID_QVB_CRACK_CHECK = 32827;
// The tree's command.
constexpr UINT ID_QVB_NEW_DRAWN_SECTION = 32899; // "Nytt a&rmeringssnitt"
// The tools of the graphic windows.
constexpr UINT ID_QVB_TOOL_BARS = 2096;         // "Legg inn hovedarmering"
constexpr UINT ID_QVB_TOOL_SECTION = 2097;      // "Plasser nytt snitt"
constexpr UINT ID_QVB_TOOL_AUTO = 2098;         // "Automatisk beregning"
constexpr UINT ID_QVB_TOOL_NEW_POINT = 2100;    // "Sett inn nytt hjørnepunkt"
