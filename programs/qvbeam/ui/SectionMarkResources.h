// The resources of the views of the reinforcement sections: the table of
// all sections (365), the form of one section (364) and the table with the
// drawing of the chosen section (368).
#pragma once

#include "platform/base/WinTypes.h"

// Registers the templates once (RegisterBeamUiResources does).
void RegisterSectionMarkResources();
// Registers the texts (the program's list does).
void RegisterSectionMarkTexts();

constexpr UINT IDD_QB_SECTION_MARK = 364;
constexpr UINT IDD_QB_SECTION_MARKS = 365;
constexpr UINT IDD_QB_SECTION_MARKS_DRAWN = 368;

constexpr UINT IDS_QB_HELP_SECTION_MARKS = 4288;
constexpr UINT IDS_QB_HELP_SECTION_MARK = 4289;
constexpr UINT HID_QB_SECTION_MARKS = 0x2003D;
constexpr UINT HID_QB_SECTION_MARK = 0x2003E;

// The controls; the ids of the columns' help texts are those of the form's
// controls.
constexpr int IDC_QB_MARK_GRID = 23235;
constexpr int IDC_QB_MARK_NAME = 4452;
constexpr int IDC_QB_MARK_SPAN = 1480;
constexpr int IDC_QB_MARK_STATION = 4448;
constexpr int IDC_QB_MARK_STATION_SPIN = 4449;
constexpr int IDC_QB_MARK_DISTANCE = 1490;
constexpr int IDC_QB_MARK_DRAWN = 4456;
constexpr int IDC_QB_MARK_DRAWING = 2146;
constexpr int IDC_QB_MARK_NO_DATA = 2147;

// Headings and choices.
constexpr UINT IDS_QB_MARK_NAME = 4454;     // "Snitt"
constexpr UINT IDS_QB_MARK_SPAN = 1482;     // "Feltnr"
constexpr UINT IDS_QB_MARK_STATION = 4450;  // "Nr"
constexpr UINT IDS_QB_MARK_DISTANCE = 1492; // "x(mm)"
constexpr UINT IDS_QB_MARK_DRAWN = 4458;    // "Tegnes?"
constexpr UINT IDS_QB_YES = 27400;
constexpr UINT IDS_QB_NO = 27401;
