// The resources of the geotechnics program's input views of soils and
// concrete: their dialog templates, the ids of their controls and labels,
// and their help texts.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>

class CWnd;

// Registers the templates (once) and the view classes by name, so that the
// model's tree entries find them.
void RegisterSoilViewResources();
// Registers the views' help texts: the program's start-up list calls it.
void RegisterSoilViewTexts();

// Shows or hides the form's children of the ids.
void ShowFormControls(CWnd& form, std::span<const int> ids, bool show);

// Dialog templates.
constexpr UINT IDD_SOIL_WALL = 200;     // the soils of the retaining wall
constexpr UINT IDD_SOIL_FOOTING = 201;  // the soil under a footing
constexpr UINT IDD_MATERIAL = 102;      // the concrete material with its derived values

// The soils of the wall: backfill and foundation.
constexpr int IDC_BACKFILL_KIND = 1604;
constexpr int IDC_BACKFILL_WEIGHT = 1620;
constexpr int IDC_BACKFILL_FACTOR = 1624;
constexpr int IDC_BACKFILL_FRICTION = 1628;
constexpr int IDC_BACKFILL_SHEAR = 1632;
constexpr int IDC_BACKFILL_ROUGHNESS = 1636;
constexpr int IDC_BACKFILL_PASSIVE = 1664;
constexpr int IDC_UNDER_KIND = 1612;
constexpr int IDC_UNDER_WEIGHT = 1640;
constexpr int IDC_UNDER_FACTOR = 1644;
constexpr int IDC_UNDER_SAFETY = 1700;
constexpr int IDC_UNDER_FRICTION = 1648;
constexpr int IDC_UNDER_ATTRACTION = 1652;
constexpr int IDC_UNDER_SHEAR = 1656;
constexpr int IDC_UNDER_ROUGHNESS = 1660;
// Their labels and units.
constexpr int IDC_BACKFILL_FRICTION_LABEL = 2144;
constexpr int IDC_BACKFILL_SHEAR_LABEL = 2145;
constexpr int IDC_BACKFILL_SHEAR_UNIT = 2146;
constexpr int IDC_BACKFILL_ROUGHNESS_LABEL = 2186;
constexpr int IDC_UNDER_FRICTION_LABEL = 2147;
constexpr int IDC_UNDER_ATTRACTION_LABEL = 2148;
constexpr int IDC_UNDER_ATTRACTION_UNIT = 2149;
constexpr int IDC_UNDER_SHEAR_LABEL = 2150;
constexpr int IDC_UNDER_SHEAR_UNIT = 2151;
constexpr int IDC_UNDER_WEIGHT_LABEL = 2153;
constexpr int IDC_UNDER_WEIGHT_UNIT = 2154;
constexpr int IDC_UNDER_ROUGHNESS_LABEL = 2156;
constexpr int IDC_UNDER_FACTOR_LABEL = 2152;  // hidden with its edit on rock
constexpr int IDC_UNDER_SAFETY_LABEL = 2157;  // shown with its edit on rock

// The soil under a footing.
constexpr int IDC_FOOTING_KIND = 1672;
constexpr int IDC_FOOTING_WEIGHT = 1676;
constexpr int IDC_FOOTING_FACTOR = 1680;
constexpr int IDC_FOOTING_FRICTION = 1684;
constexpr int IDC_FOOTING_ATTRACTION = 1688;
constexpr int IDC_FOOTING_SHEAR = 1692;
constexpr int IDC_FOOTING_ROUGHNESS = 1696;
constexpr int IDC_FOOTING_FRICTION_LABEL = 2139;
constexpr int IDC_FOOTING_ATTRACTION_LABEL = 2140;
constexpr int IDC_FOOTING_ATTRACTION_UNIT = 2141;
constexpr int IDC_FOOTING_SHEAR_LABEL = 2142;
constexpr int IDC_FOOTING_SHEAR_UNIT = 2143;
constexpr int IDC_FOOTING_ROUGHNESS_LABEL = 2185;

// The concrete material.
constexpr int IDC_MAT_GAMMA_C = 1004;
constexpr int IDC_MAT_GAMMA_S = 1008;
constexpr int IDC_MAT_C_CLASS = 1012;
constexpr int IDC_MAT_DENSITY = 1016;
constexpr int IDC_MAT_FSK = 1020;
constexpr int IDC_MAT_FSK_SPIN = 1021;
constexpr int IDC_MAT_FSKB = 1024;
constexpr int IDC_MAT_FSKB_SPIN = 1025;
constexpr int IDC_MAT_HUMIDITY = 1028;
constexpr int IDC_MAT_AGE = 1032;
constexpr int IDC_MAT_ENVIRONMENT = 1036;
constexpr int IDC_MAT_CORROSION = 1044;
constexpr int IDC_MAT_STEEL = 1052;
constexpr int IDC_MAT_LONG_TERM = 1060;
constexpr int IDC_MAT_TOLERANCE = 1112;
constexpr int IDC_MAT_SIXTH = 3576;
constexpr int IDC_MAT_B_CLASS = 3580;
constexpr int IDC_MAT_EXPOSURE = 3584;
constexpr int IDC_MAT_LIFE = 3608;
constexpr int IDC_MAT_ECK = 1064;
constexpr int IDC_MAT_ECN = 1068;
constexpr int IDC_MAT_EPS_CN = 1076;
constexpr int IDC_MAT_EPS_CO = 1080;
constexpr int IDC_MAT_EPS_CU = 1084;
constexpr int IDC_MAT_FTK = 1088;
constexpr int IDC_MAT_FTN = 1092;
constexpr int IDC_MAT_FCN = 1096;
constexpr int IDC_MAT_CRACK_LOAD = 1104;
constexpr int IDC_MAT_CRACK_WIDTH = 1116;
constexpr int IDC_MAT_CRACK_FACTOR = 1120;
constexpr int IDC_MAT_MIN_COVER = 1124;
// The labels of one edition or the other.
constexpr int IDC_MAT_C_LABEL = 2039;
constexpr int IDC_MAT_ENVIRONMENT_LABEL = 2040;
constexpr int IDC_MAT_LIFE_LABEL = 2041;
constexpr int IDC_MAT_B_LABEL = 2042;
constexpr int IDC_MAT_LB_LABEL = 2043;
constexpr int IDC_MAT_EXPOSURE_LABEL = 2044;
constexpr int IDC_MAT_LIFE_UNIT = 2045;

// Help texts of the views.
constexpr UINT IDS_GT_MATERIAL_HELP = 3351;
constexpr UINT IDS_GT_SOIL_HELP = 3353;
