// The resources of the beam design program's views: their form templates,
// the ids of their controls and labels, their help texts and help context
// ids.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>

class CWnd;

// Registers the templates (once) and the view classes by name, so that the
// model's tree places find them.
void RegisterBeamUiResources();
// Registers the views' own texts (the program's list does).
void RegisterBeamViewTexts();

// Form templates.
constexpr UINT IDD_QB_SLAB_SECTION = 204;
constexpr UINT IDD_QB_RECTANGLE_SECTION = 205;
constexpr UINT IDD_QB_STIRRUPS = 309;
constexpr UINT IDD_QB_QUANTITIES_SLAB = 323;
constexpr UINT IDD_QB_QUANTITIES_BEAM = 324;
constexpr UINT IDD_QB_MATERIAL = 329;

// Help-pane texts. The concrete material's stands in the program's own
// block: 1875 is the statics' general material view's.
constexpr UINT IDS_QB_HELP_MATERIAL = 30991;
constexpr UINT IDS_QB_HELP_QUANTITIES = 3760;
constexpr UINT IDS_QB_HELP_SECTION = 4282;
constexpr UINT IDS_QB_HELP_STIRRUPS = 4283;

// Help context ids.
constexpr UINT HID_QB_MATERIAL = 0x2001F;
constexpr UINT HID_QB_STIRRUPS = 0x20028;
constexpr UINT HID_QB_QUANTITIES_SLAB = 0x20034;
constexpr UINT HID_QB_QUANTITIES_BEAM = 0x20035;
constexpr UINT HID_QB_SLAB_SECTION = 0x20037;
constexpr UINT HID_QB_RECTANGLE_SECTION = 0x20038;

// The section forms.
constexpr int IDC_QB_SECTION_NAME = 1871;
constexpr int IDC_QB_SECTION_STANDARD = 1772;
constexpr int IDC_QB_SLAB_THICKNESS = 3152;
constexpr int IDC_QB_NOTIONAL_SIZE = 3156;
constexpr int IDC_QB_BEAM_HEIGHT = 3160;
constexpr int IDC_QB_BEAM_WIDTH = 3164;

// The material: the input.
constexpr int IDC_QB_GAMMA_C = 3004;
constexpr int IDC_QB_GAMMA_S = 3008;
constexpr int IDC_QB_C_CLASS = 3012;
constexpr int IDC_QB_DENSITY = 3016;
constexpr int IDC_QB_FSK = 3020;
constexpr int IDC_QB_FSK_SPIN = 3021;
constexpr int IDC_QB_FSKB = 3024;
constexpr int IDC_QB_FSKB_SPIN = 3025;
constexpr int IDC_QB_HUMIDITY = 3028;
constexpr int IDC_QB_AGE = 3032;
constexpr int IDC_QB_ENVIRONMENT = 3036;
constexpr int IDC_QB_CORROSION = 3044;
constexpr int IDC_QB_STEEL = 3052;
constexpr int IDC_QB_TOLERANCE = 3100;
constexpr int IDC_QB_REDUCTION = 3132;
constexpr int IDC_QB_LONG_TERM = 1012;
constexpr int IDC_QB_NEW_EDITION = 4460;
constexpr int IDC_QB_B_CLASS = 4464;
constexpr int IDC_QB_EXPOSURE = 4468;
constexpr int IDC_QB_LIFE = 4492;
// The derived values and the crack data.
constexpr int IDC_QB_ECK = 3064;
constexpr int IDC_QB_ECN = 3068;
constexpr int IDC_QB_EPS_CN = 3072;
constexpr int IDC_QB_EPS_C0 = 3076;
constexpr int IDC_QB_EPS_CU = 3080;
constexpr int IDC_QB_FTK = 3084;
constexpr int IDC_QB_FTN = 3088;
constexpr int IDC_QB_FCN = 3092;
constexpr int IDC_QB_CRACK_LOAD = 1016;
constexpr int IDC_QB_CRACK_WIDTH = 4400;
constexpr int IDC_QB_CRACK_FACTOR = 4404;
constexpr int IDC_QB_MIN_COVER = 4408;
// The per-section long-term values.
constexpr int IDC_QB_SECTION_MATERIAL_GRID = 2081;
// The labels of one edition or the other.
constexpr int IDC_QB_C_LABEL = 4470;
constexpr int IDC_QB_ENVIRONMENT_LABEL = 4471;
constexpr int IDC_QB_B_LABEL = 4472;
constexpr int IDC_QB_LB_LABEL = 4473;
constexpr int IDC_QB_EXPOSURE_LABEL = 4474;
constexpr int IDC_QB_LIFE_LABEL = 4475;
constexpr int IDC_QB_LIFE_UNIT = 4476;

// The quantities.
constexpr int IDC_QB_VOLUME = 3764;
constexpr int IDC_QB_WEB_VOLUME = 3770;
constexpr int IDC_QB_FLANGE_VOLUME = 3776;
constexpr int IDC_QB_BAR_WEIGHT = 3782;
constexpr int IDC_QB_STIRRUP_WEIGHT = 3788;

// The stirrups.
constexpr int IDC_QB_STIRRUP_GRID = 2087;

// The T-beam and arbitrary section forms, the tension-bar tables and
// their sketches: registered with the other resources.
void RegisterBeamFormResources();
void RegisterBeamFormTexts();

constexpr UINT IDD_QB_TSECTION = 206;
constexpr UINT IDD_QB_ARBITRARY_SECTION = 332;
constexpr UINT IDD_QB_SLAB_BOTTOM_BARS = 305;
constexpr UINT IDD_QB_SLAB_TOP_BARS = 306;
constexpr UINT IDD_QB_BEAM_BOTTOM_BARS = 307;
constexpr UINT IDD_QB_BEAM_TOP_BARS = 308;
constexpr UINT IDD_QB_FLANGE_BARS = 361;

constexpr UINT HID_QB_TSECTION = 131129;
constexpr UINT HID_QB_ARBITRARY_SECTION = 131130;
constexpr UINT HID_QB_BEAM_TOP_BARS = 131108;
constexpr UINT HID_QB_SLAB_TOP_BARS = 131109;
constexpr UINT HID_QB_BEAM_BOTTOM_BARS = 131110;
constexpr UINT HID_QB_SLAB_BOTTOM_BARS = 131111;
constexpr UINT HID_QB_FLANGE_BARS = 131433;

constexpr UINT IDS_QB_HELP_BARS = 4284;

// The T-beam's flange and the arbitrary section's corners.
constexpr int IDC_QB_FLANGE_THICKNESS = 3152;
constexpr int IDC_QB_FLANGE_LEFT = 3168;
constexpr int IDC_QB_FLANGE_RIGHT = 3172;
constexpr int IDC_QB_CORNER_GRID = 2053;
constexpr UINT IDS_QB_HELP_CORNER_Z = 3180;
constexpr UINT IDS_QB_HELP_CORNER_Y = 3184;

// The labels of the section sketches.
constexpr UINT IDS_QB_LABEL_T = 3154;
constexpr UINT IDS_QB_LABEL_H = 3162;
constexpr UINT IDS_QB_LABEL_B = 3166;
constexpr UINT IDS_QB_LABEL_BFV = 3170;
constexpr UINT IDS_QB_LABEL_BFH = 3174;
constexpr UINT IDS_QB_LABEL_Z = 3182;
constexpr UINT IDS_QB_LABEL_Y = 3186;
constexpr UINT IDS_QB_LABEL_BW = 3190;

// The tension-bar tables of beams and of slabs.
constexpr int IDC_QB_BAR_GRID_BEAM = 2066;
constexpr int IDC_QB_BAR_GRID_SLAB = 2067;
// Their columns' help texts and headers, by face where they differ.
constexpr UINT IDS_QB_HELP_BAR_DEPTH = 3280;
constexpr UINT IDS_QB_HEAD_BAR_DEPTH = 3282;
constexpr UINT IDS_QB_HELP_BAR_START = 3284;
constexpr UINT IDS_QB_HEAD_BAR_START = 3286;
constexpr UINT IDS_QB_HELP_BAR_END = 3288;
constexpr UINT IDS_QB_HEAD_BAR_END = 3290;
constexpr UINT IDS_QB_HELP_BAR_LENGTH = 3292;
constexpr UINT IDS_QB_HEAD_BAR_LENGTH = 3294;
constexpr UINT IDS_QB_HELP_BAR_START_FACTOR = 3296;
constexpr UINT IDS_QB_HEAD_BAR_START_FACTOR = 3298;
constexpr UINT IDS_QB_HELP_BAR_END_FACTOR = 3300;
constexpr UINT IDS_QB_HEAD_BAR_END_FACTOR = 3302;
constexpr UINT IDS_QB_HELP_BOTTOM_COUNT = 3408;
constexpr UINT IDS_QB_HEAD_BOTTOM_COUNT = 3410;
constexpr UINT IDS_QB_HELP_BOTTOM_DIAMETER = 3412;
constexpr UINT IDS_QB_HEAD_BOTTOM_DIAMETER = 3414;
constexpr UINT IDS_QB_HELP_BOTTOM_SPACING = 3420;
constexpr UINT IDS_QB_HEAD_BOTTOM_SPACING = 3422;
constexpr UINT IDS_QB_HELP_TOP_COUNT = 3424;
constexpr UINT IDS_QB_HEAD_TOP_COUNT = 3426;
constexpr UINT IDS_QB_HELP_TOP_DIAMETER = 3428;
constexpr UINT IDS_QB_HEAD_TOP_DIAMETER = 3430;
constexpr UINT IDS_QB_HELP_TOP_SPACING = 3436;
constexpr UINT IDS_QB_HEAD_TOP_SPACING = 3438;
constexpr UINT IDS_QB_HELP_FLANGE_DIAMETER = 3440;
constexpr UINT IDS_QB_HEAD_FLANGE_DIAMETER = 3442;
constexpr UINT IDS_QB_HELP_FLANGE_COUNT = 3444;
constexpr UINT IDS_QB_HEAD_FLANGE_COUNT = 3446;

// The help texts of the stirrup table's span, spacing, start and end
// columns, and the labels of the stirrup zone in the stirrup sketch.
constexpr UINT IDS_QB_HELP_ZONE_SPAN = 3324;
constexpr UINT IDS_QB_HELP_ZONE_SPACING = 3332;
constexpr UINT IDS_QB_HELP_ZONE_START = 3340;
constexpr UINT IDS_QB_HELP_ZONE_END = 3344;
constexpr UINT IDS_QB_HEAD_ZONE_SPACING = 3334;
constexpr UINT IDS_QB_HEAD_ZONE_START = 3342;
constexpr UINT IDS_QB_HEAD_ZONE_END = 3346;
