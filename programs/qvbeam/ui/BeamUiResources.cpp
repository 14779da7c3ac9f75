// The form templates of the beam program's views, in dialog units of
// "MS Sans Serif" 8. Controls that only one edition of the concrete
// standard uses share a row with those of the other, since the view never
// shows both.

#include "framework/ui/CListOrItemView.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBDekkAlfaView.h"
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"
#include "programs/qvbeam/ui/CBVilkAlfaView.h"
#include "programs/qvbeam/ui/CBeamReport.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "programs/qvbeam/ui/CFeilDialogTrelk.h"
#include "programs/qvbeam/ui/CGeomGraphView.h"
#include "programs/qvbeam/ui/CKGenArmKBView.h"
#include "programs/qvbeam/ui/CKLArmBKBView.h"
#include "programs/qvbeam/ui/CKLArmSKBView.h"
#include "programs/qvbeam/ui/CKMengdeBjeView.h"
#include "programs/qvbeam/ui/CMinArBjeKBView.h"
#include "programs/qvbeam/ui/CMinMangelKBView.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvbeam/ui/CArmSnittView.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

namespace {

using namespace DialogItems;

constexpr short kTop = 7;

constexpr short X(short group, short offset)
{
    return static_cast<short>(group + offset);
}
constexpr short GroupHeight(int rows)
{
    return static_cast<short>(kFirstRow + rows * kRow + 4);
}

constexpr DialogItemTemplate NavigationPlace()
{
    return {"Button", "", IDC_QV_NAVIGATION_PLACE, BS_GROUPBOX, 4, 2, 120, 16};
}

// 204 and 205: a section; the name, the measures with their unit, the
// standard mark.
constexpr short kSectionLabel = 7;
constexpr short kSectionValue = 34;
constexpr short kSectionUnit = 98;
constexpr short kSectionTop = 24;

constexpr short SectionY(int row)
{
    return static_cast<short>(kSectionTop + row * 17);
}

const DialogItemTemplate kSlabSectionItems[] = {
    NavigationPlace(),
    Label(IDC_STATIC, "i&d:", kSectionLabel, SectionY(0), 24),
    {"Edit", nullptr, IDC_QB_SECTION_NAME, kTextStyle, kSectionValue, SectionY(0), 120, kEditHeight},
    Label(IDC_STATIC, "&t:", kSectionLabel, SectionY(1), 24),
    Edit(IDC_QB_SLAB_THICKNESS, kSectionValue, SectionY(1), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(1), 20),
    Label(IDC_STATIC, "&h0:", kSectionLabel, SectionY(2), 24),
    Edit(IDC_QB_NOTIONAL_SIZE, kSectionValue, SectionY(2), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(2), 20),
    Check(IDC_QB_SECTION_STANDARD, "Bruk som standard", kSectionValue, SectionY(3), 120),
};

const DialogItemTemplate kRectangleSectionItems[] = {
    NavigationPlace(),
    Label(IDC_STATIC, "i&d:", kSectionLabel, SectionY(0), 24),
    {"Edit", nullptr, IDC_QB_SECTION_NAME, kTextStyle, kSectionValue, SectionY(0), 120, kEditHeight},
    Label(IDC_STATIC, "&h:", kSectionLabel, SectionY(1), 24),
    Edit(IDC_QB_BEAM_HEIGHT, kSectionValue, SectionY(1), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(1), 20),
    Label(IDC_STATIC, "&b:", kSectionLabel, SectionY(2), 24),
    Edit(IDC_QB_BEAM_WIDTH, kSectionValue, SectionY(2), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(2), 20),
    Label(IDC_STATIC, "h&0:", kSectionLabel, SectionY(3), 24),
    Edit(IDC_QB_NOTIONAL_SIZE, kSectionValue, SectionY(3), 60),
    Label(IDC_STATIC, "mm", kSectionUnit, SectionY(3), 20),
    Check(IDC_QB_SECTION_STANDARD, "Bruk som standard", kSectionValue, SectionY(4), 120),
};

// 329: the material; its input to the left, the derived values and the
// crack data in the middle, the long-term values of the sections to the
// right.
constexpr short kInput = 7;
constexpr short kInputLabelWidth = 96;
constexpr short kInputValue = 107;
constexpr short kInputValueWidth = 50;
constexpr short kInputEditWidth = 40;
constexpr short kInputUnit = 161;
constexpr short kInputUnitWidth = 28;
constexpr short kInputGroupWidth = 196;
constexpr short kInputRows = 16;
constexpr short kInputSubLabel = 68;
constexpr short kInputSubLabelWidth = 38;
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
constexpr short kGrid = kDerived + kDerivedGroupWidth + 7;
constexpr short kGridWidth = 132;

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
    InputLabel(IDC_STATIC, "GammaC:", 0),
    InputEdit(IDC_QB_GAMMA_C, 0),
    InputLabel(IDC_STATIC, "GammaS:", 1),
    InputEdit(IDC_QB_GAMMA_S, 1),
    Label(IDC_STATIC, "Zavudakvalitet", X(kInput, 7), RowY(kTop, 2), 60),
    Label(IDC_QB_C_LABEL, "C:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Drop(IDC_QB_C_CLASS, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth),
    Label(IDC_QB_B_LABEL, "B:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Label(IDC_QB_LB_LABEL, "LB:", X(kInput, kInputSubLabel), RowY(kTop, 2), kInputSubLabelWidth),
    Drop(IDC_QB_B_CLASS, X(kInput, kInputValue), RowY(kTop, 2), kInputValueWidth),
    InputUnit(IDC_STATIC, "MPa", 2),
    InputLabel(IDC_STATIC, "Spesifikk tyngde:", 3),
    InputEdit(IDC_QB_DENSITY, 3),
    InputUnit(IDC_STATIC, "kg/m3", 3),
    InputLabel(IDC_STATIC, "Flytegrense fsk:", 4),
    InputEdit(IDC_QB_FSK, 4),
    Spin(IDC_QB_FSK_SPIN, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 4)),
    InputUnit(IDC_STATIC, "MPa", 4),
    InputLabel(IDC_STATIC, "Flytegrense bøyler fskb:", 5),
    InputEdit(IDC_QB_FSKB, 5),
    Spin(IDC_QB_FSKB_SPIN, X(kInput, kInputValue + kInputEditWidth), RowY(kTop, 5)),
    InputUnit(IDC_STATIC, "MPa", 5),
    InputLabel(IDC_STATIC, "Toleranse:", 6),
    InputEdit(IDC_QB_TOLERANCE, 6),
    InputUnit(IDC_STATIC, "mm", 6),
    InputLabel(IDC_STATIC, "Relativ fuktighet RH:", 7),
    Drop(IDC_QB_HUMIDITY, X(kInput, kInputValue), RowY(kTop, 7), kInputValueWidth),
    InputUnit(IDC_STATIC, "%", 7),
    InputLabel(IDC_STATIC, "Alder ved pålasting t0:", 8),
    InputEdit(IDC_QB_AGE, 8),
    InputUnit(IDC_STATIC, "døgn", 8),
    Label(IDC_STATIC, "Klasse", X(kInput, 7), RowY(kTop, 9), 60),
    Label(IDC_QB_ENVIRONMENT_LABEL, "Miljø:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth),
    List(IDC_QB_ENVIRONMENT, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth),
    Label(IDC_QB_EXPOSURE_LABEL, "Eksponer:", X(kInput, kInputSubLabel), RowY(kTop, 9), kInputSubLabelWidth),
    List(IDC_QB_EXPOSURE, X(kInput, kInputValue), RowY(kTop, 9), kInputValueWidth),
    InputLabel(IDC_STATIC, "Korrosjon:", 10),
    List(IDC_QB_CORROSION, X(kInput, kInputWide), RowY(kTop, 10), kInputWideWidth),
    InputLabel(IDC_STATIC, "Ståltype:", 11),
    List(IDC_QB_STEEL, X(kInput, kInputWide), RowY(kTop, 11), kInputWideWidth),
    InputLabel(IDC_STATIC, "Langtidsandel QL/Q:", 12),
    InputEdit(IDC_QB_LONG_TERM, 12),
    InputLabel(IDC_STATIC, "Red. av støttemoment:", 13),
    InputEdit(IDC_QB_REDUCTION, 13),
    InputLabel(IDC_QB_LIFE_LABEL, "Levetid", 14),
    Drop(IDC_QB_LIFE, X(kInput, kInputValue), RowY(kTop, 14), kInputValueWidth),
    InputUnit(IDC_QB_LIFE_UNIT, "år", 14),
    Check(IDC_QB_NEW_EDITION, "Bruk 6. utg. av NS3473?", X(kInput, 7), RowY(kTop, 15), 150),

    Group("Beregnete materialdata", kDerived, kTop, kDerivedGroupWidth, GroupHeight(kDerivedRows)),
    DerivedLabel("Korttids E-modul Eck:", kTop, 0),
    DerivedEdit(IDC_QB_ECK, kTop, 0),
    DerivedUnit("MPa", kTop, 0),
    DerivedLabel("Bjelkens E-modul Ecn:", kTop, 1),
    DerivedEdit(IDC_QB_ECN, kTop, 1),
    DerivedUnit("MPa", kTop, 1),
    DerivedLabel("Grensetøyning Eps.cn:", kTop, 2),
    DerivedEdit(IDC_QB_EPS_CN, kTop, 2),
    DerivedUnit("promille", kTop, 2),
    DerivedLabel("Tøyning Eps.c0:", kTop, 3),
    DerivedEdit(IDC_QB_EPS_C0, kTop, 3),
    DerivedUnit("promille", kTop, 3),
    DerivedLabel("Bruddtøyning Eps.cu:", kTop, 4),
    DerivedEdit(IDC_QB_EPS_CU, kTop, 4),
    DerivedUnit("promille", kTop, 4),
    DerivedLabel("Strekkfasthet ftk:", kTop, 5),
    DerivedEdit(IDC_QB_FTK, kTop, 5),
    DerivedUnit("MPa", kTop, 5),
    DerivedLabel("Strekkfasthet ftn:", kTop, 6),
    DerivedEdit(IDC_QB_FTN, kTop, 6),
    DerivedUnit("MPa", kTop, 6),
    DerivedLabel("Trykkfasthet fcn:", kTop, 7),
    DerivedEdit(IDC_QB_FCN, kTop, 7),
    DerivedUnit("MPa", kTop, 7),
    DerivedLabel("Rissdel:", kTop, 8),
    DerivedEdit(IDC_QB_CRACK_LOAD, kTop, 8),

    Group("Rissdata", kDerived, kCrackTop, kDerivedGroupWidth, GroupHeight(3)),
    DerivedLabel("Rissvidde wd:", kCrackTop, 0),
    Shown(IDC_QB_CRACK_WIDTH, X(kDerived, kDerivedValue), RowY(kCrackTop, 0), kDerivedValueWidth),
    DerivedUnit("mm", kCrackTop, 0),
    DerivedLabel("Faktor kt:", kCrackTop, 1),
    Shown(IDC_QB_CRACK_FACTOR, X(kDerived, kDerivedValue), RowY(kCrackTop, 1), kDerivedValueWidth),
    DerivedLabel("Min. overdekning Minc:", kCrackTop, 2),
    Shown(IDC_QB_MIN_COVER, X(kDerived, kDerivedValue), RowY(kCrackTop, 2), kDerivedValueWidth),
    DerivedUnit("mm", kCrackTop, 2),

    Label(IDC_STATIC, "Langtidsverdier per tverrsnitt:", kGrid, kTop, kGridWidth),
    {SPREADSHEET_CLASS, "MaxCols=3 MaxRows=1", IDC_QB_SECTION_MATERIAL_GRID, kGridStyle, kGrid,
     static_cast<short>(kTop + 12), kGridWidth, 150},
};

// 323 and 324: the quantities, read-only.
constexpr short kQuantityLabel = 7;
constexpr short kQuantityValue = 50;
constexpr short kQuantityUnit = 104;

constexpr DialogItemTemplate QuantityLabel(const char* text, int row)
{
    return Label(IDC_STATIC, text, kQuantityLabel, RowY(kTop, row), 40);
}
constexpr DialogItemTemplate QuantityValue(int id, int row)
{
    return Shown(id, kQuantityValue, RowY(kTop, row), 50);
}
constexpr DialogItemTemplate QuantityUnit(const char* text, int row)
{
    return Label(IDC_STATIC, text, kQuantityUnit, RowY(kTop, row), 20);
}

const DialogItemTemplate kBeamQuantityItems[] = {
    Group("Mengder", 4, kTop, 128, GroupHeight(4)),
    QuantityLabel("BvolumS:", 0), QuantityValue(IDC_QB_WEB_VOLUME, 0),     QuantityUnit("m3", 0),
    QuantityLabel("BvolumF:", 1), QuantityValue(IDC_QB_FLANGE_VOLUME, 1),  QuantityUnit("m3", 1),
    QuantityLabel("Harmer:", 2),  QuantityValue(IDC_QB_BAR_WEIGHT, 2),     QuantityUnit("kg", 2),
    QuantityLabel("Barmer:", 3),  QuantityValue(IDC_QB_STIRRUP_WEIGHT, 3), QuantityUnit("kg", 3),
};

const DialogItemTemplate kSlabQuantityItems[] = {
    Group("Mengder", 4, kTop, 128, GroupHeight(3)),
    QuantityLabel("Bvolum:", 0), QuantityValue(IDC_QB_VOLUME, 0),         QuantityUnit("m3", 0),
    QuantityLabel("Harmer:", 1), QuantityValue(IDC_QB_BAR_WEIGHT, 1),     QuantityUnit("kg", 1),
    QuantityLabel("Barmer:", 2), QuantityValue(IDC_QB_STIRRUP_WEIGHT, 2), QuantityUnit("kg", 2),
};

// 309: the stirrups.
const DialogItemTemplate kStirrupItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=7 MaxRows=1", IDC_QB_STIRRUP_GRID, kGridStyle, 4, 4, 300, 150},
};

const StringTableEntry kViewTexts[] = {
    // The status panes of the section editor.
    {ID_QV_COOR_X_LABEL, "Z-koord:"},
    {ID_QV_COOR_X_VALUE, "000000"},
    {ID_QV_COOR_Y_LABEL, "Y-koord:"},
    {ID_QV_COOR_Y_VALUE, "000000"},
    {IDS_QB_HELP_MATERIAL, "\tMaterialdata\n\nSpesifikk tyngde blir benyttet ved beregning av egenvekt."},
    {IDS_QB_HELP_SECTION, "\tTverrsnittsgeometri\n\nHer velger du navn og definerer tverrsnittet."},
    {IDS_QB_HELP_STIRRUPS, "\tBøylearmering\n\nHer gir du inn bøylearmeringen i de forskjellige feltene. Hvis "
                           "noen avsnitt overlapper eller mangler prøver programmet å korrigere dette."},
};

} // namespace

void RegisterBeamUiResources()
{
    static const bool registered = [] {
        // The texts of the statics and the model first: the program's own
        // texts of the same ids are asked before theirs.
        RegisterStaticsUi();
        RegisterStaticsTableResources();
        RegisterStaticsGraphicWindows();
        RegisterBeamStrings();
        // The beam's report replaces the statics report the statics
        // resources registered.
        CBeamReport::Register();
        RegisterBeamReportFigures();
        CStringTableRegistry::RegisterProgram(kViewTexts);
        RegisterBeamFormResources();
        RegisterReinforcementUiResources();
        RegisterArmGrafResources();
        RegisterSectionMarkResources();
        RegisterTableSketchTexts();
        CFeilDialogTrelk::RegisterPresenter();
        static const DialogTemplate forms[] = {
            Form(170, 94, kSlabSectionItems),
            Form(170, 111, kRectangleSectionItems),
            Form(kGrid + kGridWidth + 7, kTop + GroupHeight(kInputRows) + 7, kMaterialItems),
            Form(140, kTop + GroupHeight(4) + 7, kBeamQuantityItems),
            Form(140, kTop + GroupHeight(3) + 7, kSlabQuantityItems),
            Form(310, 158, kStirrupItems),
        };
        const UINT ids[] = {IDD_QB_SLAB_SECTION,     IDD_QB_RECTANGLE_SECTION, IDD_QB_MATERIAL,
                            IDD_QB_QUANTITIES_BEAM,  IDD_QB_QUANTITIES_SLAB,   IDD_QB_STIRRUPS};
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        // The model finds the views by name: reading each class's name here
        // keeps it in every program that registers the resources (a loop
        // that only names them is dropped by an optimising compiler, and
        // the classes with it).
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CBDekkAlfaView), RUNTIME_CLASS(CBRBjeAlfaView), RUNTIME_CLASS(CBetMat2View),
              RUNTIME_CLASS(CKMengdeBjeView), RUNTIME_CLASS(CKMengdeDekView), RUNTIME_CLASS(CKLArmBKBView),
              RUNTIME_CLASS(CGeomGraphView), RUNTIME_CLASS(CArmGrafFrame), RUNTIME_CLASS(CBTBjeAlfaView),
              RUNTIME_CLASS(CBVilkAlfaView), RUNTIME_CLASS(CKLArmSKBboView), RUNTIME_CLASS(CKLArmSKBbuView),
              RUNTIME_CLASS(CKLArmSKBdoView), RUNTIME_CLASS(CKLArmSKBduView), RUNTIME_CLASS(CKLArmSKBflView),
              RUNTIME_CLASS(CKGenArmKBView), RUNTIME_CLASS(CKGenArmBjeKBView), RUNTIME_CLASS(CMinArBjeKBView),
              RUNTIME_CLASS(CMinArDekKBView), RUNTIME_CLASS(CMinArBoyKBView), RUNTIME_CLASS(CMinMangelKBView),
              RUNTIME_CLASS(CBetBjeUtsDial),
              RUNTIME_CLASS(CArmSnittView), RUNTIME_CLASS(CArmSnittListView), RUNTIME_CLASS(CArmSnittListViewNy),
              RUNTIME_CLASS(CBVBjeTGB1GrafFrame), RUNTIME_CLASS(CBVBjeTGB1GrafView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        return true;
    }();
    (void)registered;
}

void ShowBeamFormControls(CWnd& form, std::span<const int> ids, bool show)
{
    for (const int id : ids) {
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}
