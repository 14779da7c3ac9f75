// The texts of the beam design program's model, by string-table id.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers every string table the model loads, in order: the tables of the
// libraries it stands on, then its own. The program's start-up list calls
// it, and so do the model's tests, fuzz targets and benchmarks; code that
// loads a text does not (registering a table again does nothing).
void RegisterBeamStrings();
// The model's own texts (in the program's block of ids).
std::span<const StringTableEntry> BeamOwnStrings();

// The block of the ids qvbeam chose itself: the model's texts from 30000,
// the tables' column texts from 30320 (as many as they hold), the report's
// at 30990, the concrete material view's help text at 30991.
constexpr StringIdRange kQvBeamOwnIds = OwnStringIds::kQvBeam;

// Texts of the program's string table.
constexpr UINT IDS_QB_MATERIAL_DATA = 1000;       // "Materialdata"
constexpr UINT IDS_QB_KIND_SLAB = 1903;           // "Dekke"
constexpr UINT IDS_QB_KIND_RECTANGLE = 1905;      // "Rekt. bjelke"
constexpr UINT IDS_QB_KIND_TBEAM = 1906;          // "T-bjelke"
constexpr UINT IDS_QB_KIND_ARBITRARY = 1907;      // "Vilk. bjelke"
constexpr UINT IDS_QB_GAMMA_C_TEXT = 3004;        // the long text of GammaC
constexpr UINT IDS_QB_GAMMA_S_TEXT = 3008;        // the long text of GammaS
constexpr UINT IDS_QB_STIRRUPS_TITLE = 3262;      // "Bøylearmering"
constexpr UINT IDS_QB_BOTTOM_BARS_TITLE = 3263;   // "Armering i underkant"
constexpr UINT IDS_QB_TOP_BARS_TITLE = 3264;      // "Armering i overkant"
constexpr UINT IDS_QB_FLANGE_BARS_TITLE = 3266;   // "Fordelingsarmering i flensen"
constexpr UINT IDS_QB_QUANTITIES_TITLE = 3760;    // "Mengder"
constexpr UINT IDS_QB_UNSET_REQUIREMENT = 4156;   // the text of a requirement code never set
constexpr UINT IDS_QB_MORE_INFO = 4157;           // "\nØnsker du mere info?" after a calculation error
// Calculation errors up to this id offer their details.
constexpr UINT kLastDetailedCalcError = 20019;
constexpr UINT IDS_QB_PROPOSAL_CONFLICT = 3999;   // no proposal chosen, yet generation asked for
constexpr UINT IDS_QB_OPTION_CONFLICT = 4000;     // contradictory spans and supports in the options
constexpr UINT IDS_QB_RANGE_BACKWARDS = 4001;     // a range that ends before it starts
constexpr UINT IDS_QB_NO_SUCH_SPAN = 4002;        // the beam has no such span or support
constexpr UINT IDS_QB_UNEQUAL_GEOMETRY = 4003;    // continuous bars need equal geometry
constexpr UINT IDS_QB_SECTION_FAILED = 4222;      // a section's reinforcement could not be computed
constexpr UINT IDS_QB_STATICS_FAILED = 4220;       // the calculation's messages, by step
constexpr UINT IDS_QB_FLANGES_FAILED = 4221;
constexpr UINT IDS_QB_ULS_FORCES_FAILED = 4223;
constexpr UINT IDS_QB_SLS_FORCES_FAILED = 4224;
constexpr UINT IDS_QB_REQUIRED_FAILED = 4225;
constexpr UINT IDS_QB_GENERATION_FAILED = 4226;
constexpr UINT IDS_QB_MINIMUM_FAILED = 4227;
constexpr UINT IDS_QB_ANCHORAGE_FAILED = 4228;
constexpr UINT IDS_QB_ULS_CHECK_FAILED = 4229;
constexpr UINT IDS_QB_CRACK_CHECK_FAILED = 4230;
constexpr UINT IDS_QB_DEFLECTIONS_FAILED = 4231;
constexpr UINT IDS_QB_SUMMARY_FAILED = 4232;
constexpr UINT IDS_QB_CRACK_PROBLEMS = 4233;
constexpr UINT IDS_QB_DEFLECTION_PROBLEMS = 4234;
constexpr UINT IDS_QB_NO_ULS_COMBINATIONS = 4235;
constexpr UINT IDS_QB_STIRRUP_GAPS = 4240;        // stirrups missing or doubled: correct them?
constexpr UINT IDS_QB_SPAN_WITHOUT_STIRRUPS = 4241; // a span has no stirrups
constexpr UINT IDS_QB_NO_LONGITUDINAL_BARS = 4242;  // no bars in the bottom or top face
constexpr UINT IDS_QB_SLAB_LAYERS = 4243;           // a slab needing more than one layer

// Texts of the model's own (30000 on): section printouts.
constexpr UINT IDS_QB_SLAB_SECTION = 30000;        // "Dekketverrsnitt"
constexpr UINT IDS_QB_RECTANGLE_SECTION = 30001;   // "Rektangulært bjelketverrsnitt"
constexpr UINT IDS_QB_TBEAM_SECTION = 30002;       // "T-formet bjelketverrsnitt"
constexpr UINT IDS_QB_ARBITRARY_SECTION = 30003;   // "Vilkårlig bjelketverrsnitt"
constexpr UINT IDS_QB_SLAB_THICKNESS = 30004;      // "Dekketykkelse"
constexpr UINT IDS_QB_SYMBOL_T = 30005;            // "t"
constexpr UINT IDS_QB_UNIT_MM = 30006;             // "mm"
constexpr UINT IDS_QB_NOTIONAL_SIZE = 30007;       // "Effektiv tverrsnittstykkelse"
constexpr UINT IDS_QB_SYMBOL_H0 = 30008;           // "h0"
constexpr UINT IDS_QB_BEAM_HEIGHT = 30009;         // "Bjelkehøyde"
constexpr UINT IDS_QB_SYMBOL_H = 30010;            // "h"
constexpr UINT IDS_QB_BEAM_WIDTH = 30011;          // "Bjelkebredde"
constexpr UINT IDS_QB_SYMBOL_B = 30012;            // "b"
constexpr UINT IDS_QB_LEFT_FLANGE = 30013;         // "Flensbredde til venstre"
constexpr UINT IDS_QB_SYMBOL_BFV = 30014;          // "bfv"
constexpr UINT IDS_QB_RIGHT_FLANGE = 30015;        // "Flensbredde til høyre"
constexpr UINT IDS_QB_SYMBOL_BFH = 30016;          // "bfh"
constexpr UINT IDS_QB_WEB_WIDTH = 30017;           // "Stegbredde for skjærkontroll"
constexpr UINT IDS_QB_SYMBOL_BW = 30018;           // "bw"
constexpr UINT IDS_QB_CORNER = 30019;              // "Hjørne"
constexpr UINT IDS_QB_CORNER_Z = 30020;            // "Z-koordinat for hjørne "
constexpr UINT IDS_QB_CORNER_Z_HEADING = 30021;    // "z (mm)"
constexpr UINT IDS_QB_CORNER_Y = 30022;            // "Y-koordinat for hjørne"
constexpr UINT IDS_QB_CORNER_Y_HEADING = 30023;    // "y (mm)"

// The tables of the reinforcement lists.
constexpr UINT IDS_QB_BAR_DIAMETER = 30040;        // "Diameter for armering"
constexpr UINT IDS_QB_BAR_DIAMETER_HEADING = 30041; // "Ø (mm)"
constexpr UINT IDS_QB_SPAN_NUMBER = 30042;         // "Feltnummer"
constexpr UINT IDS_QB_SPAN_HEADING = 30043;        // "Felt"
constexpr UINT IDS_QB_LEG_COUNT = 30044;           // "Antall bøylesnitt"
constexpr UINT IDS_QB_LEG_COUNT_HEADING = 30045;   // "ns"
constexpr UINT IDS_QB_SPACING = 30046;             // "Senteravstand"
constexpr UINT IDS_QB_SPACING_HEADING = 30047;     // "cc (mm)"
constexpr UINT IDS_QB_COVER = 30048;               // "Overdekning"
constexpr UINT IDS_QB_C_HEADING = 30049;           // "c (mm)"
constexpr UINT IDS_QB_SPAN_START = 30050;          // "Startpunkt for armering i feltet"
constexpr UINT IDS_QB_SPAN_START_HEADING = 30051;  // "x1 (mm)"
constexpr UINT IDS_QB_SPAN_END = 30052;            // "Sluttpunkt for armering i feltet"
constexpr UINT IDS_QB_SPAN_END_HEADING = 30053;    // "x2 (mm)"
constexpr UINT IDS_QB_BAR_COUNT = 30054;           // "Antall jern"
constexpr UINT IDS_QB_BAR_COUNT_HEADING = 30055;   // "n (st)"
constexpr UINT IDS_QB_AXIS_DISTANCE = 30056;       // "Avstand til akse"
constexpr UINT IDS_QB_BAR_START = 30057;           // "Startpunkt for armering"
constexpr UINT IDS_QB_BAR_START_HEADING = 30058;   // "X1 (mm)"
constexpr UINT IDS_QB_BAR_END = 30059;             // "Sluttpunkt for armering"
constexpr UINT IDS_QB_BAR_END_HEADING = 30060;     // "X2 (mm)"
constexpr UINT IDS_QB_BAR_LENGTH = 30061;          // "Armeringslengde"
constexpr UINT IDS_QB_BAR_LENGTH_HEADING = 30062;  // "X3 (mm)"
constexpr UINT IDS_QB_ANCHORAGE_START = 30063;     // "Forankringsfaktor i startpunktet"
constexpr UINT IDS_QB_ANCHORAGE_START_HEADING = 30064; // "F1"
constexpr UINT IDS_QB_ANCHORAGE_END = 30065;       // "Forankringsfaktor i sluttpunktet"
constexpr UINT IDS_QB_ANCHORAGE_END_HEADING = 30066; // "F2"

// The quantities: long text, short text and unit of each field.
constexpr UINT IDS_QB_VOLUME = 30080;              // "Zavudavolum"
constexpr UINT IDS_QB_VOLUME_SHORT = 30081;        // "Bvolum"
constexpr UINT IDS_QB_UNIT_M3 = 30082;             // "m3"
constexpr UINT IDS_QB_WEB_VOLUME = 30083;          // "Zavudavolum for steg (under dekke)"
constexpr UINT IDS_QB_WEB_VOLUME_SHORT = 30084;    // "BvolumS"
constexpr UINT IDS_QB_FLANGE_VOLUME = 30085;       // "Zavudavolum for flens (dekkedel)"
constexpr UINT IDS_QB_FLANGE_VOLUME_SHORT = 30086; // "BvolumF"
constexpr UINT IDS_QB_MAIN_WEIGHT = 30087;         // "Vekt hovedarmering"
constexpr UINT IDS_QB_MAIN_WEIGHT_SHORT = 30088;   // "Harmer"
constexpr UINT IDS_QB_UNIT_KG = 30089;             // "kg"
constexpr UINT IDS_QB_STIRRUP_WEIGHT = 30090;      // "Vekt bøylearmering"
constexpr UINT IDS_QB_STIRRUP_WEIGHT_SHORT = 30091; // "Barmer"

// The material printout: short texts and units, then the long texts the
// program's forms do not name.
constexpr UINT IDS_QB_GAMMA_C = 30100;             // "GammaC"
constexpr UINT IDS_QB_GAMMA_S = 30101;             // "GammaS"
constexpr UINT IDS_QB_STRENGTH_CLASS = 30102;      // "Fasthetsklasse"
constexpr UINT IDS_QB_SYMBOL_LB = 30103;           // "LB"
constexpr UINT IDS_QB_SYMBOL_B_CLASS = 30104;      // "B"
constexpr UINT IDS_QB_CONCRETE_QUALITY = 30105;    // "Zavudakvalitet"
constexpr UINT IDS_QB_SYMBOL_C = 30106;            // "C"
constexpr UINT IDS_QB_UNIT_MPA = 30107;            // "MPa"
constexpr UINT IDS_QB_DENSITY = 30108;             // "Densitet"
constexpr UINT IDS_QB_SYMBOL_RHO = 30109;          // "Rho"
constexpr UINT IDS_QB_UNIT_DENSITY = 30110;        // "kg/m3"
constexpr UINT IDS_QB_FSK = 30111;                 // "Flytegrense for hovedarmering"
constexpr UINT IDS_QB_SYMBOL_FSK = 30112;          // "fsk"
constexpr UINT IDS_QB_FSKB = 30113;                // "Flytegrense for bøylearmering"
constexpr UINT IDS_QB_SYMBOL_FSKB = 30114;         // "fskb"
constexpr UINT IDS_QB_TOLERANCE = 30115;           // "Toleranse for plassering av armering"
constexpr UINT IDS_QB_SYMBOL_TOLERANCE = 30116;    // "Toleranse"
constexpr UINT IDS_QB_HUMIDITY = 30117;            // "Relativ fuktighet"
constexpr UINT IDS_QB_SYMBOL_RH = 30118;           // "RH"
constexpr UINT IDS_QB_UNIT_PERCENT = 30119;        // "%"
constexpr UINT IDS_QB_AGE = 30120;                 // "Zavudaens alder ved pålasting"
constexpr UINT IDS_QB_SYMBOL_T0 = 30121;           // "t0"
constexpr UINT IDS_QB_UNIT_DAYS = 30122;           // "døgn"
constexpr UINT IDS_QB_EXPOSURE = 30123;            // "Eksponeringsklasse"
constexpr UINT IDS_QB_SYMBOL_X = 30124;            // "X"
constexpr UINT IDS_QB_ENVIRONMENT = 30125;         // "Miljøklasse"
constexpr UINT IDS_QB_SYMBOL_ENVIRONMENT = 30126;  // "Miljø"
constexpr UINT IDS_QB_CORROSION = 30127;           // "Korrosjonsømfintlighet"
constexpr UINT IDS_QB_SYMBOL_CORROSION = 30128;    // "Korr"
constexpr UINT IDS_QB_STEEL_TYPE = 30129;          // "Ståltype"
constexpr UINT IDS_QB_SYMBOL_STEEL = 30130;        // "Stål"
constexpr UINT IDS_QB_DESIGN_LIFE = 30131;         // "Dimensjonerende levetid"
constexpr UINT IDS_QB_SYMBOL_LIFE = 30132;         // "Lvt"
constexpr UINT IDS_QB_UNIT_YEARS = 30133;          // "år"
constexpr UINT IDS_QB_LONG_TERM_SHARE = 30134;     // "Langtidsandel av variabel last"
constexpr UINT IDS_QB_SYMBOL_QLQ = 30135;          // "QL/Q"
constexpr UINT IDS_QB_SUPPORT_REDUCTION = 30136;   // "Reduksjon av støttemoment"
constexpr UINT IDS_QB_SYMBOL_REDUCTION = 30137;    // "Mreduksjon"
constexpr UINT IDS_QB_ECK = 30138;                 // "Korttids E-modul"
constexpr UINT IDS_QB_SYMBOL_ECK = 30139;          // "Eck"
constexpr UINT IDS_QB_ECN = 30140;                 // "Bjelkens E-modul"
constexpr UINT IDS_QB_SYMBOL_ECN = 30141;          // "Ecn"
constexpr UINT IDS_QB_EPS_CN = 30142;              // "Tøyning ved slutten av det lineære området"
constexpr UINT IDS_QB_SYMBOL_EPS_CN = 30143;       // "Eps.cn"
constexpr UINT IDS_QB_EPS_CO = 30144;              // "Tøyning ved største spenning"
constexpr UINT IDS_QB_SYMBOL_EPS_CO = 30145;       // "Eps.c0"
constexpr UINT IDS_QB_EPS_CU = 30146;              // "Bruddtøyning"
constexpr UINT IDS_QB_SYMBOL_EPS_CU = 30147;       // "Eps.cu"
constexpr UINT IDS_QB_FTK = 30148;                 // "Karakteristisk strekkfasthet"
constexpr UINT IDS_QB_SYMBOL_FTK = 30149;          // "ftk"
constexpr UINT IDS_QB_FTN = 30150;                 // "Strekkfasthet for dimensjonering"
constexpr UINT IDS_QB_SYMBOL_FTN = 30151;          // "ftn"
constexpr UINT IDS_QB_FCN = 30152;                 // "Trykkfasthet for dimensjonering"
constexpr UINT IDS_QB_SYMBOL_FCN = 30153;          // "fcn"
constexpr UINT IDS_QB_CRACK_SHARE = 30154;         // "Andel av variabel last i risskontrollen"
constexpr UINT IDS_QB_SYMBOL_CRACK_SHARE = 30155;  // "Rissdel"
constexpr UINT IDS_QB_SECTION_ID = 30156;          // "Id"
constexpr UINT IDS_QB_SECTION_ID_TEXT = 30157;     // "Identifikasjon som henviser til tverrsnittsdata"
constexpr UINT IDS_QB_LONG_TERM_MODULUS = 30158;   // "EcL (MPa)"
constexpr UINT IDS_QB_LONG_TERM_MODULUS_TEXT = 30159; // "Zavudaens langtids E-modul"
constexpr UINT IDS_QB_CREEP = 30160;               // "Fi"
constexpr UINT IDS_QB_CREEP_TEXT = 30161;          // "Kryptall"
constexpr UINT IDS_QB_UNIT_PER_MILLE = 30162;      // "o/oo"
// The texts of the choices, at base id + the stored value.
constexpr UINT IDS_QB_ENVIRONMENT_BASE = 30170;    // "LA", "NA", "MA", "SA"
constexpr UINT IDS_QB_EXPOSURE_BASE = 30180;       // "X0" to "XSA" (20)
constexpr UINT IDS_QB_CORROSION_BASE = 30200;      // the two corrosion sensitivities
constexpr UINT IDS_QB_STEEL_TYPE_BASE = 30210;     // the four steel types

// The tables of the spans and their sections.
constexpr UINT IDS_QB_DISPLACEMENTS = 30300;       // "Forskyvninger"
constexpr UINT IDS_QB_ALL_SLS_DISPLACEMENTS = 30301; // "Forskyvninger fra alle bruksgrensekombinasjoner"
constexpr UINT IDS_QB_MINIMUM_LONGITUDINAL = 30302; // "Minimumsarmering, lengderetning"
constexpr UINT IDS_QB_MINIMUM_STIRRUPS = 30303;    // "Minimumsarmering, bøyler"
constexpr UINT IDS_QB_CAPACITY_SUMMARY = 30304;    // "Sammendrag av kapasitetskontroll"
constexpr UINT IDS_QB_FLANGE_WIDTHS = 30305;       // "Effektive flensbredder"
constexpr UINT IDS_QB_REQUIRED_AREAS = 30306;      // "Nødvendig armeringsareal"
constexpr UINT IDS_QB_EXTENDED_SUMMARY = 30307;    // "Sammendrag av kapasitetskontroll, utvidet"
constexpr UINT IDS_QB_MOMENT_CHECK = 30308;        // "Kapasitetskontroll for moment"
constexpr UINT IDS_QB_SHEAR_CHECK = 30309;         // "Kapasitetskontroll for skjærkraft"
constexpr UINT IDS_QB_CRACK_CHECK = 30310;         // "Kapasitetskontroll for riss"
// From 30320 on: the explanations and headings of their columns.
constexpr UINT IDS_QB_COLUMN_TEXTS = 30320;
