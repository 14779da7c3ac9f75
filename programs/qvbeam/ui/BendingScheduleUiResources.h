// The resources of the bending-schedule options: dialog 342 "Data for
// bøyeliste", the ids of its controls, and the pictures of the shapes its
// radio buttons show.
#pragma once

#include "platform/base/WinTypes.h"

class CBitmap;

// Registers the template (once; later calls do nothing).
void RegisterBendingScheduleUiResources();
// Registers the texts (the program's list does).
void RegisterBendingScheduleUiTexts();

constexpr UINT IDD_QB_BENDING_SCHEDULE = 342;

// The buttons besides OK and Avbryt.
constexpr int IDC_QB_LOAD_STANDARD = 3; // "Hent standard"
constexpr int IDC_QB_SAVE_STANDARD = 4; // "Sett standard"

// The radio groups: stirrups (six), main bars (three), hairpins (four).
constexpr int IDC_QB_STIRRUP_FIRST = 2118;
constexpr int IDC_QB_STIRRUP_LAST = 2123;
constexpr int IDC_QB_MAIN_BAR_FIRST = 2125;
constexpr int IDC_QB_MAIN_BAR_LAST = 2127;
constexpr int IDC_QB_HAIRPIN_FIRST = 2128;
constexpr int IDC_QB_HAIRPIN_LAST = 2131;

// The steel grades, the hairpin limit and the slab width, with their labels.
constexpr int IDC_QB_STIRRUP_GRADE = 4320;
constexpr int IDC_QB_MAIN_BAR_GRADE = 4324;
constexpr int IDC_QB_HAIRPIN_GRADE = 4328;
constexpr int IDC_QB_STIRRUP_GRADE_LABEL = 4319;
constexpr int IDC_QB_MAIN_BAR_GRADE_LABEL = 4323;
constexpr int IDC_QB_HAIRPIN_GRADE_LABEL = 4327;
constexpr int IDC_QB_HAIRPIN_LIMIT = 4344;
constexpr int IDC_QB_HAIRPIN_LIMIT_LABEL = 4343;
constexpr int IDC_QB_SLAB_WIDTH = 4348;
constexpr int IDC_QB_SLAB_WIDTH_LABEL = 4347;
// The bending angles of the end hooks: kept, never shown.
constexpr int IDC_QB_STIRRUP_ANGLE = 4332;
constexpr int IDC_QB_MAIN_BAR_ANGLE = 4336;
constexpr int IDC_QB_HAIRPIN_ANGLE = 4340;
constexpr int IDC_QB_STIRRUP_ANGLE_LABEL = 4331;
constexpr int IDC_QB_MAIN_BAR_ANGLE_LABEL = 4335;
constexpr int IDC_QB_HAIRPIN_ANGLE_LABEL = 4339;

// The pictures of the shapes: 346 to 351 the six stirrups, 352 to 354 the
// three main bars, 355 to 358 the four hairpins.
constexpr UINT IDI_QB_SHAPE_FIRST = 346;
constexpr UINT IDI_QB_SHAPE_LAST = 358;
// Draws the picture of the id on a new bitmap; false for another id.
bool MakeShapePicture(CBitmap& bitmap, UINT iconId);
