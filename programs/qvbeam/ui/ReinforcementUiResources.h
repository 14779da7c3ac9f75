// The resources of the beam program's reinforcement forms and dialogs: the
// general reinforcement data with the options of the proposal, the minimum
// reinforcement tables, the table of unmet requirements, the calculation
// dialog and the details of a calculation error.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the templates once (RegisterBeamUiResources does).
void RegisterReinforcementUiResources();
// Registers the texts (the program's list does).
void RegisterReinforcementUiTexts();

// Form and dialog templates.
constexpr UINT IDD_QB_GENERAL_DATA_SLAB = 303;
constexpr UINT IDD_QB_GENERAL_DATA_BEAM = 359;
constexpr UINT IDD_QB_MINIMUM_BEAM = 312;
constexpr UINT IDD_QB_MINIMUM_SLAB = 314;
constexpr UINT IDD_QB_MINIMUM_STIRRUPS = 315;
constexpr UINT IDD_QB_UNMET = 316;
constexpr UINT IDD_QB_CALCULATION = 326;
constexpr UINT IDD_QB_ERROR_DETAILS = 363;

// Help-pane texts and help context ids.
constexpr UINT IDS_QB_HELP_GENERAL_DATA = 4286;
constexpr UINT IDS_QB_HELP_MINIMUM = 4285;
constexpr UINT IDS_QB_HELP_UNMET = 3500;
constexpr UINT HID_QB_GENERAL_DATA = 0x20029;
constexpr UINT HID_QB_UNMET = 0x2002A;
constexpr UINT HID_QB_MINIMUM_BEAM = 0x2002B;
constexpr UINT HID_QB_MINIMUM_STIRRUPS = 0x2002C;
constexpr UINT HID_QB_MINIMUM_SLAB = 0x2002D;

// The proposal modes' texts.
constexpr UINT IDS_QB_PROPOSE = 4160;
constexpr UINT IDS_QB_NO_PROPOSAL = 4162;
// The headings of the options' grids.
constexpr UINT IDS_QB_FROM = 2101;
constexpr UINT IDS_QB_TO = 2102;
constexpr UINT IDS_QB_SPAN = 2103;
constexpr UINT IDS_QB_SUPPORT = 2104;

// The general reinforcement data.
constexpr int IDC_QB_BOTTOM_DIAMETER = 3920;
constexpr int IDC_QB_TOP_DIAMETER = 3924;
constexpr int IDC_QB_STIRRUP_DIAMETER = 3928;
constexpr int IDC_QB_BOTTOM_COVER = 3932;
constexpr int IDC_QB_TOP_COVER = 3936;
constexpr int IDC_QB_SIDE_COVER = 3940;
constexpr int IDC_QB_PROPOSAL_MODE = 3944;
constexpr int IDC_QB_FLANGE_DIAMETER = 4416;
constexpr int IDC_QB_FLANGE_COVER = 4420;
constexpr int IDC_QB_SPREAD_TOP_BARS = 4424;
constexpr int IDC_QB_FLANGE_BARS = 4428;
constexpr int IDC_QB_FLANGE_IN_CRACKS = 4432;

// One option of the proposal: its kind, check box, grid, question and the
// help texts of the box (set; cleared is two above) and of its columns.
struct ProposalOptionLook {
    int kind;
    int boxId;
    int gridId;
    const char* question;
    UINT firstColumnHelp;
    UINT secondColumnHelp; // 0: one column
    bool supports;
};
constexpr ProposalOptionLook kProposalOptions[] = {
    {1, 3950, 2077, "Skal UK-armering spenne over flere felt?", 3954, 3956, false},
    {2, 3958, 2071, "Skal UK-armering avkortes i felt?", 3962, 0, false},
    {3, 3964, 2074, "Skal UK-armering forskyves i lange felt?", 3968, 0, false},
    {4, 3970, 2068, "Skal ekstra OK-armering legges over opplegg?", 3974, 0, true},
    {5, 3976, 2065, "Skal ekstra OK-armering spenne over flere opplegg?", 3980, 3982, true},
    {6, 3984, 2080, "Skal OK-armering ha omfaringsskjøt?", 3988, 0, false},
};
constexpr int IDC_QB_FIRST_OPTION_BOX = 3950;
constexpr int IDC_QB_LAST_OPTION_BOX = 3984;

// The minimum reinforcement tables and the unmet requirements.
constexpr int IDC_QB_MINIMUM_BEAM_GRID = 2072;
constexpr int IDC_QB_MINIMUM_SLAB_GRID = 2073;
constexpr int IDC_QB_MINIMUM_STIRRUP_GRID = 2082;
constexpr int IDC_QB_UNMET_GRID = 2083;

// The calculation dialog: the steps, the mode and the marks beside them.
constexpr int IDC_QB_CALC_STATICS = 1664;
constexpr int IDC_QB_CALC_CRACKS = 4076;
constexpr int IDC_QB_CALC_MINIMUM = 4060;
constexpr int IDC_QB_CALC_REQUIRED = 4064;
constexpr int IDC_QB_CALC_CAPACITY = 4072;
constexpr int IDC_QB_CALC_QUANTITIES = 4080;
constexpr int IDC_QB_CALC_DESIGN = 2112;
constexpr int IDC_QB_CALC_CHECK = 2113;
constexpr int IDC_QB_MARK_STATICS = 2158;
constexpr int IDC_QB_MARK_MINIMUM = 2115;
constexpr int IDC_QB_MARK_REQUIRED = 2116;
constexpr int IDC_QB_MARK_CAPACITY = 2117;
constexpr int IDC_QB_MARK_CRACKS = 2118;
constexpr int IDC_QB_MARK_QUANTITIES = 2119;

// The details of a calculation error.
constexpr int IDC_QB_ERROR_SPAN = 1480;
constexpr int IDC_QB_ERROR_POSITION = 1490;
constexpr int IDC_QB_ERROR_BOTTOM_AREA = 3372;
constexpr int IDC_QB_ERROR_BOTTOM_COVER = 3932;
constexpr int IDC_QB_ERROR_TOP_AREA = 3376;
constexpr int IDC_QB_ERROR_TOP_COVER = 3936;
