// The resources of the framework's user interface: the templates of its
// dialogs, and its classes that the model names by class name; and the ids
// of its texts (their table: FrameworkUiStrings.h).
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterFrameworkUiResources();

// The calculation progress dialog: the text beside which the state of the
// calculation shows.
constexpr UINT IDD_QV_CALC_DIALOG = 917;
constexpr UINT IDC_QV_CALC_TEXT = 23248;

// Status prompts of the standard buttons OK (1) to No (7): IDS_QV_BUTTON_PROMPT + id - 1.
constexpr UINT IDS_QV_BUTTON_PROMPT = 27062;
// Typed input.
constexpr UINT IDS_QV_CANNOT_CONVERT = 27137; // "Kan ikke konvertere "%s" til %s."
constexpr UINT IDS_QV_WHOLE_NUMBER = 27138;   // "heltall"
constexpr UINT IDS_QV_REAL_NUMBER = 27139;    // "flyttall"
// The limits of a field ("Grensene for gyldige verdier er %s og %s.") are
// the core's IDS_QV_LIMITS_ARE.
constexpr UINT IDS_QV_CHANGE_LIMITS_QUESTION = 27153;
constexpr UINT IDS_QV_CANNOT_CHANGE_LIMITS = 27154;
// The grid's context menu: "Kopier" beside the action names of the model.
constexpr UINT IDS_QV_MENU_COPY = 27454;
// The checks of the change-limits dialog, in the order it makes them.
constexpr UINT IDS_QV_FIXED_LOWER_ABOVE_UPPER = 27155;
constexpr UINT IDS_QV_USER_LOWER_ABOVE_UPPER = 27156;
constexpr UINT IDS_QV_USER_LOWER_BELOW_FIXED = 27157;
constexpr UINT IDS_QV_USER_UPPER_ABOVE_FIXED = 27158;
constexpr UINT IDS_QV_DEFAULT_OUTSIDE_LIMITS = 27159;

// The change-limits dialog: per limit a check box and an edit.
constexpr UINT IDD_QV_LIMITS_DIALOG = 908;
constexpr int IDC_QV_FIXED_LOWER_BOX = 23120;
constexpr int IDC_QV_FIXED_LOWER = 23121;
constexpr int IDC_QV_FIXED_UPPER_BOX = 23122;
constexpr int IDC_QV_FIXED_UPPER = 23123;
constexpr int IDC_QV_USER_LOWER_BOX = 23124;
constexpr int IDC_QV_USER_LOWER = 23125;
constexpr int IDC_QV_USER_UPPER_BOX = 23126;
constexpr int IDC_QV_USER_UPPER = 23127;
constexpr int IDC_QV_DEFAULT_BOX = 23128;
constexpr int IDC_QV_DEFAULT = 23129;

// The document-information dialog.
constexpr UINT IDD_QV_DOCUMENT_INFO = 913;
constexpr int IDC_QV_DOC_CONTENTS = 23222;
constexpr int IDC_QV_DOC_MODULE = 23224;
constexpr int IDC_QV_DOC_CREATED = 23225;
constexpr int IDC_QV_DOC_SAVED = 23226;
constexpr int IDC_QV_DOC_LANGUAGE = 23227;
constexpr int IDC_QV_DOC_NORM = 23228;

// The About box: the program's strings it shows and their controls.
constexpr UINT IDD_QV_ABOUT = 900;
constexpr UINT IDB_QV_PRODUCT = 108;
constexpr UINT IDS_QV_ABOUT_PRODUCT = 27008;  // "V-KALO Zavuda "
constexpr UINT IDS_QV_ABOUT_PROGRAM = 27009;  // title and version
constexpr UINT IDS_QV_ABOUT_PURPOSE = 27010;  // what the program does
constexpr UINT IDS_QV_ABOUT_MODULE = 27014;   // "Modul nummer %i"
constexpr int IDC_QV_ABOUT_ICON = 23152;
constexpr int IDC_QV_ABOUT_PRODUCT = 23153;
constexpr int IDC_QV_ABOUT_PROGRAM = 23154;
constexpr int IDC_QV_ABOUT_PURPOSE = 23155;
constexpr int IDC_QV_ABOUT_MODULE = 23156;
constexpr int IDC_QV_ABOUT_LANGUAGE = 23157;
constexpr int IDC_QV_ABOUT_NORM = 23158;

// "Firmaopplysninger": the five fields of the firm.
constexpr UINT IDD_QV_COMPANY_DATA = 920;
constexpr int IDC_QV_COMPANY_NAME = 23138;
constexpr int IDC_QV_COMPANY_ADDRESS = 23139;
constexpr int IDC_QV_COMPANY_PLACE = 23140;
constexpr int IDC_QV_COMPANY_PHONE = 23141;
constexpr int IDC_QV_COMPANY_FAX = 23142;
