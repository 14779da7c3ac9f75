// The dialog templates of the soil and material views, in dialog units of
// "MS Sans Serif" 8. Controls that only one soil kind or one edition of the
// concrete standard uses share a row with those of the other, since a view
// never shows both.
#include "programs/qvsoil/ui/SoilViewResources.h"

#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "programs/qvsoil/ui/CGJordStotteView.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// A soil group: labels 104 wide, the value 36 wide after them, its unit.
constexpr short kSoilLabel = 7;
constexpr short kSoilLabelWidth = 104;
constexpr short kSoilValue = 113;
constexpr short kSoilValueWidth = 36;
constexpr short kSoilUnit = 153;
constexpr short kSoilUnitWidth = 26;
constexpr short kSoilGroupWidth = 186;
constexpr short kSoilGroupHeight = 112;
constexpr short kSoilKindWidth = 66;
constexpr short kTop = 7;

constexpr short X(short group, short offset)
{
    return static_cast<short>(group + offset);
}

// 200: the soils of the retaining wall, the backfill to the left and the
// soil under the base to the right.
constexpr short kBack = 7;
constexpr short kUnder = 200;
const DialogItemTemplate kWallItems[] = {
    Group("Materiale bak muren", kBack, kTop, kSoilGroupWidth, kSoilGroupHeight),
    Label(IDC_STATIC, "Materiale:", X(kBack, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_BACKFILL_KIND, X(kBack, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_STATIC, "Egenvekt:", X(kBack, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_BACKFILL_WEIGHT, X(kBack, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_STATIC, "kN/m3", X(kBack, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_STATIC, "Materialkoeffisient:", X(kBack, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_BACKFILL_FACTOR, X(kBack, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_BACKFILL_FRICTION_LABEL, "Friksjon tg(fi):", X(kBack, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_BACKFILL_FRICTION, X(kBack, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_BACKFILL_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kBack, kSoilLabel), RowY(kTop, 3),
          kSoilLabelWidth),
    Edit(IDC_BACKFILL_SHEAR, X(kBack, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_BACKFILL_SHEAR_UNIT, "kN/m2", X(kBack, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_BACKFILL_ROUGHNESS_LABEL, "Ruhet mot muren:", X(kBack, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_BACKFILL_ROUGHNESS, X(kBack, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Check(IDC_BACKFILL_PASSIVE, "Passivt jordtrykk foran muren", X(kBack, kSoilLabel), RowY(kTop, 5), 170),

    Group("Materiale under sålen", kUnder, kTop, kSoilGroupWidth, kSoilGroupHeight),
    Label(IDC_STATIC, "Materiale:", X(kUnder, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_UNDER_KIND, X(kUnder, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_UNDER_WEIGHT_LABEL, "Egenvekt:", X(kUnder, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_UNDER_WEIGHT, X(kUnder, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_UNDER_WEIGHT_UNIT, "kN/m3", X(kUnder, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_UNDER_SAFETY_LABEL, "Sikkerhetsfaktor mot velting:", X(kUnder, kSoilLabel), RowY(kTop, 1),
          kSoilLabelWidth),
    Edit(IDC_UNDER_SAFETY, X(kUnder, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_UNDER_FACTOR_LABEL, "Materialkoeffisient:", X(kUnder, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_UNDER_FACTOR, X(kUnder, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_UNDER_FRICTION_LABEL, "Friksjon tg(fi):", X(kUnder, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_UNDER_FRICTION, X(kUnder, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_UNDER_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kUnder, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_UNDER_SHEAR, X(kUnder, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_UNDER_SHEAR_UNIT, "kN/m2", X(kUnder, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_UNDER_ATTRACTION_LABEL, "Attraksjon:", X(kUnder, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_UNDER_ATTRACTION, X(kUnder, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Label(IDC_UNDER_ATTRACTION_UNIT, "kN/m2", X(kUnder, kSoilUnit), RowY(kTop, 4), kSoilUnitWidth),
    Label(IDC_UNDER_ROUGHNESS_LABEL, "Største mobiliserte ruhet:", X(kUnder, kSoilLabel), RowY(kTop, 5),
          kSoilLabelWidth),
    Edit(IDC_UNDER_ROUGHNESS, X(kUnder, kSoilValue), RowY(kTop, 5), kSoilValueWidth),
};

// 201: the soil under a footing.
constexpr short kFooting = 7;
const DialogItemTemplate kFootingItems[] = {
    Group("Materiale under fundamentet", kFooting, kTop, kSoilGroupWidth, kSoilGroupHeight - kRow),
    Label(IDC_STATIC, "Materiale:", X(kFooting, kSoilLabel), RowY(kTop, 0), kSoilLabelWidth),
    List(IDC_FOOTING_KIND, X(kFooting, kSoilValue), RowY(kTop, 0), kSoilKindWidth),
    Label(IDC_STATIC, "Egenvekt:", X(kFooting, kSoilLabel), RowY(kTop, 1), kSoilLabelWidth),
    Edit(IDC_FOOTING_WEIGHT, X(kFooting, kSoilValue), RowY(kTop, 1), kSoilValueWidth),
    Label(IDC_STATIC, "kN/m3", X(kFooting, kSoilUnit), RowY(kTop, 1), kSoilUnitWidth),
    Label(IDC_STATIC, "Materialkoeffisient:", X(kFooting, kSoilLabel), RowY(kTop, 2), kSoilLabelWidth),
    Edit(IDC_FOOTING_FACTOR, X(kFooting, kSoilValue), RowY(kTop, 2), kSoilValueWidth),
    Label(IDC_FOOTING_FRICTION_LABEL, "Friksjon tg(fi):", X(kFooting, kSoilLabel), RowY(kTop, 3), kSoilLabelWidth),
    Edit(IDC_FOOTING_FRICTION, X(kFooting, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_FOOTING_SHEAR_LABEL, "Udrenert skjærfasthet:", X(kFooting, kSoilLabel), RowY(kTop, 3),
          kSoilLabelWidth),
    Edit(IDC_FOOTING_SHEAR, X(kFooting, kSoilValue), RowY(kTop, 3), kSoilValueWidth),
    Label(IDC_FOOTING_SHEAR_UNIT, "kN/m2", X(kFooting, kSoilUnit), RowY(kTop, 3), kSoilUnitWidth),
    Label(IDC_FOOTING_ATTRACTION_LABEL, "Attraksjon:", X(kFooting, kSoilLabel), RowY(kTop, 4), kSoilLabelWidth),
    Edit(IDC_FOOTING_ATTRACTION, X(kFooting, kSoilValue), RowY(kTop, 4), kSoilValueWidth),
    Label(IDC_FOOTING_ATTRACTION_UNIT, "kN/m2", X(kFooting, kSoilUnit), RowY(kTop, 4), kSoilUnitWidth),
    Label(IDC_FOOTING_ROUGHNESS_LABEL, "Største mobiliserte ruhet:", X(kFooting, kSoilLabel), RowY(kTop, 5),
          kSoilLabelWidth),
    Edit(IDC_FOOTING_ROUGHNESS, X(kFooting, kSoilValue), RowY(kTop, 5), kSoilValueWidth),
};

// 102: the concrete material; its input to the left, the derived values
// and the crack data to the right.
constexpr short kInput = 7;
constexpr short kInputLabelWidth = 96;
constexpr short kInputValue = 107;
constexpr short kInputValueWidth = 50;
constexpr short kInputEditWidth = 40;
constexpr short kInputUnit = 161;
constexpr short kInputUnitWidth = 28;
constexpr short kInputGroupWidth = 196;
constexpr short kInputRows = 15;
// A second label of a row, between its lead and its value.
constexpr short kInputSubLabel = 68;
constexpr short kInputSubLabelWidth = 38;
// The wide choice lists start there.
constexpr short kInputWide = 60;
constexpr short kInputWideWidth = 129;

constexpr short kDerived = 210;
constexpr short kDerivedLabelWidth = 84;
constexpr short kDerivedValue = 94;
constexpr short kDerivedValueWidth = 40;
constexpr short kDerivedUnit = 137;
constexpr short kDerivedUnitWidth = 30;
constexpr short kDerivedGroupWidth = 170;
constexpr short kDerivedRows = 9;
constexpr short kCrackTop = kTop + kFirstRow + kDerivedRows * kRow + 4 + 6;

constexpr short GroupHeight(int rows)
{
    return static_cast<short>(kFirstRow + rows * kRow + 4);
}

constexpr DialogItemTemplate InputLabel(int id, const char* text, int row)
{
    return Label(id, text, X(kInput, 7), RowY(kTop, row), kInputLabelWidth);
}
constexpr DialogItemTemplate InputEdit(int id, int row)
{
    return Edit(id, X(kInput, kInputValue), RowY(kTop, row), kInputEditWidth);
}
constexpr DialogItemTemplate InputUnit(int id, const char* text, int row)
{
    return Label(id, text, X(kInput, kInputUnit), RowY(kTop, row), kInputUnitWidth);
}
constexpr DialogItemTemplate DerivedLabel(const char* text, short top, int row)
{
    return Label(IDC_STATIC, text, X(kDerived, 7), RowY(top, row), kDerivedLabelWidth);
}
constexpr DialogItemTemplate DerivedEdit(int id, short top, int row)
{
    return Edit(id, X(kDerived, kDerivedValue), RowY(top, row), kDerivedValueWidth);
}
constexpr DialogItemTemplate DerivedUnit(const char* text, short top, int row)
{
    return Label(IDC_STATIC, text, X(kDerived, kDerivedUnit), RowY(top, row), kDerivedUnitWidth);
}

const DialogItemTemplate kMaterialItems[] = {
    Group("Materialdata", kInput, kTop, kInputGroupWidth, GroupHeight(kInputRows)),
    InputLabel(IDC_STATIC, "Materialfaktor zavuda:", 0),
    InputEdit(IDC_MAT_GAMMA_C, 0),
    InputLabel(IDC_STATIC, "Materialfaktor stål:", 1),
    InputEdit(IDC_MAT_GAMMA_S, 1),
    Label(IDC_STATIC, "Zavudakvalitet", X(kInput, 7), RowY(kTop, 2), 60),
    Label(IDC_MAT_C_LABEL, "C:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Drop(IDC_MAT_C_CLASS, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth),
    Label(IDC_MAT_B_LABEL, "B:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Label(IDC_MAT_LB_LABEL, "LB:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Drop(IDC_MAT_B_CLASS, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth),
    InputUnit(IDC_STATIC, "MPa", 2),
    InputLabel(IDC_STATIC, "Spesifikk tyngde:", 3),
    InputEdit(IDC_MAT_DENSITY, 3),
    InputUnit(IDC_STATIC, "kg/m3", 3),
    InputLabel(IDC_STATIC, "Flytegrense fsk:", 4),
    InputEdit(IDC_MAT_FSK, 4),
    Spin(IDC_MAT_FSK_SPIN, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 4)),
    InputUnit(IDC_STATIC, "MPa", 4),
    InputLabel(IDC_STATIC, "Flytegrense bøyler fskb:", 5),
    InputEdit(IDC_MAT_FSKB, 5),
    Spin(IDC_MAT_FSKB_SPIN, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 5)),
    InputUnit(IDC_STATIC, "MPa", 5),
    InputLabel(IDC_STATIC, "Toleranse vertikalt:", 6),
    InputEdit(IDC_MAT_TOLERANCE, 6),
    InputUnit(IDC_STATIC, "mm", 6),
    InputLabel(IDC_STATIC, "Relativ fuktighet:", 7),
    Drop(IDC_MAT_HUMIDITY, X(kInput, kInputValue), RowY(kTop, 7), kInputValueWidth),
    InputUnit(IDC_STATIC, "%", 7),
    InputLabel(IDC_STATIC, "Alder ved pålastning:", 8),
    InputEdit(IDC_MAT_AGE, 8),
    InputUnit(IDC_STATIC, "døgn", 8),
    Label(IDC_STATIC, "Klasse", X(kInput, 7), RowY(kTop, 9), 60),
    Label(IDC_MAT_ENVIRONMENT_LABEL, "Miljø:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth),
    List(IDC_MAT_ENVIRONMENT, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth),
    Label(IDC_MAT_EXPOSURE_LABEL, "Eksponer:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth),
    List(IDC_MAT_EXPOSURE, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth),
    InputLabel(IDC_STATIC, "Korrosjon:", 10),
    List(IDC_MAT_CORROSION, X(kInput, kInputWide), RowY(kTop, 10), kInputWideWidth),
    InputLabel(IDC_STATIC, "Ståltype:", 11),
    List(IDC_MAT_STEEL, X(kInput, kInputWide), RowY(kTop, 11), kInputWideWidth),
    InputLabel(IDC_STATIC, "Langtidsandel QL/Q:", 12),
    InputEdit(IDC_MAT_LONG_TERM, 12),
    InputLabel(IDC_MAT_LIFE_LABEL, "Levetid", 13),
    Drop(IDC_MAT_LIFE, X(kInput, kInputValue), RowY(kTop, 13), kInputValueWidth),
    InputUnit(IDC_MAT_LIFE_UNIT, "år", 13),
    Check(IDC_MAT_SIXTH, "Bruk 6. utg. av NS3473?", X(kInput, 7), RowY(kTop, 14), 150),

    Group("Beregnete materialdata", kDerived, kTop, kDerivedGroupWidth, GroupHeight(kDerivedRows)),
    DerivedLabel("Korttids E-modul Eck:", kTop, 0),
    DerivedEdit(IDC_MAT_ECK, kTop, 0),
    DerivedUnit("MPa", kTop, 0),
    DerivedLabel("E-modul Ecn:", kTop, 1),
    DerivedEdit(IDC_MAT_ECN, kTop, 1),
    DerivedUnit("MPa", kTop, 1),
    DerivedLabel("Grensetøyning Eps.cn:", kTop, 2),
    DerivedEdit(IDC_MAT_EPS_CN, kTop, 2),
    DerivedUnit("promille", kTop, 2),
    DerivedLabel("Tøyning Eps.c0:", kTop, 3),
    DerivedEdit(IDC_MAT_EPS_CO, kTop, 3),
    DerivedUnit("promille", kTop, 3),
    DerivedLabel("Bruddtøyning Eps.cu:", kTop, 4),
    DerivedEdit(IDC_MAT_EPS_CU, kTop, 4),
    DerivedUnit("promille", kTop, 4),
    DerivedLabel("Strekkfasthet ftk:", kTop, 5),
    DerivedEdit(IDC_MAT_FTK, kTop, 5),
    DerivedUnit("MPa", kTop, 5),
    DerivedLabel("Strekkfasthet ftn:", kTop, 6),
    DerivedEdit(IDC_MAT_FTN, kTop, 6),
    DerivedUnit("MPa", kTop, 6),
    DerivedLabel("Trykkfasthet fcn:", kTop, 7),
    DerivedEdit(IDC_MAT_FCN, kTop, 7),
    DerivedUnit("MPa", kTop, 7),
    DerivedLabel("Risslastkoeffisient:", kTop, 8),
    DerivedEdit(IDC_MAT_CRACK_LOAD, kTop, 8),

    Group("Rissdata", kDerived, kCrackTop, kDerivedGroupWidth, GroupHeight(3)),
    DerivedLabel("Rissvidde wd:", kCrackTop, 0),
    DerivedEdit(IDC_MAT_CRACK_WIDTH, kCrackTop, 0),
    DerivedUnit("mm", kCrackTop, 0),
    DerivedLabel("Faktor kt:", kCrackTop, 1),
    DerivedEdit(IDC_MAT_CRACK_FACTOR, kCrackTop, 1),
    DerivedLabel("Min. overdekning Minc:", kCrackTop, 2),
    DerivedEdit(IDC_MAT_MIN_COVER, kCrackTop, 2),
    DerivedUnit("mm", kCrackTop, 2),
};

constexpr short kWallWidth = kUnder + kSoilGroupWidth + 7;
constexpr short kSoilHeight = kTop + kSoilGroupHeight + 7;
constexpr short kMaterialWidth = kDerived + kDerivedGroupWidth + 7;
constexpr short kMaterialHeight = kTop + GroupHeight(kInputRows) + 7;

const DialogTemplate kWallForm{kFormStyle, 0, 0, kWallWidth, kSoilHeight, "", kFont, kPointSize, kWallItems,
                               std::size(kWallItems)};
const DialogTemplate kFootingForm{kFormStyle, 0, 0, kFooting + kSoilGroupWidth + 7, kSoilHeight - kRow, "", kFont,
                                  kPointSize, kFootingItems, std::size(kFootingItems)};
const DialogTemplate kMaterialForm{kFormStyle, 0, 0, kMaterialWidth, kMaterialHeight, "", kFont, kPointSize,
                                   kMaterialItems, std::size(kMaterialItems)};

const StringTableEntry kViewTexts[] = {
    {IDS_GT_MATERIAL_HELP, "\tMaterialdata\n\nDu kan skrive over beregnete materialdata, men programmet beregner dem "
                           "påny hvis du endrer forutsetningene."},
    {IDS_GT_SOIL_HELP, "\tMaterialdata for jord\n\nValg av materialparametre forutsetter at du kjenner disse. "
                       "Programmets defaultverdier er oftest langt på sikre siden."},
};

} // namespace

void RegisterSoilViewResources()
{
    static const bool registered = [] {
        RegisterSoilStrings();
        CStringTableRegistry::RegisterProgram(kViewTexts);
        RegisterDialogResource(IDD_SOIL_WALL, kWallForm);
        RegisterDialogResource(IDD_SOIL_FOOTING, kFootingForm);
        RegisterDialogResource(IDD_MATERIAL, kMaterialForm);
        // The model finds the views by name: each class is looked up by its
        // name here, which keeps it in every program that registers the
        // resources (a class named only by name is left out of the program).
        for (const CRuntimeClass* view : {RUNTIME_CLASS(CGJordStotteView), RUNTIME_CLASS(CGJordFundView),
                                          RUNTIME_CLASS(CBMat2GeotView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        return true;
    }();
    (void)registered;
}

void ShowFormControls(CWnd& form, std::span<const int> ids, bool show)
{
    for (const int id : ids) {
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}
