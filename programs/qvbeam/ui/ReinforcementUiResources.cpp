// The templates of the reinforcement forms and dialogs, in dialog units of
// "MS Sans Serif" 8.
#include "programs/qvbeam/ui/ReinforcementUiResources.h"

#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"

#include <iterator>
#include <vector>

namespace {

using DialogItems::Form;
using DialogItems::kFont;
using DialogItems::kPointSize;

constexpr DWORD kLabel = DialogItems::kLabelStyle;
constexpr DWORD kNumber = DialogItems::kEditStyle;
constexpr DWORD kShown = DialogItems::kShownStyle;
constexpr DWORD kDrop = DialogItems::kDropStyle;
constexpr DWORD kDropList = DialogItems::kListStyle;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kGrid = DialogItems::kGridStyle;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kCancel = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// The marks beside the calculation steps are drawn by the dialog.
constexpr const char* kMarkClass = "BjBeregningMerke";

// 303 and 359: the data to the left, one row each; the six options to the
// right in two columns, each its question above its grid.
constexpr short kDataLeft = 7;
constexpr short kDataTop = 7;
constexpr short kDataWidth = 170;
constexpr short kRow = 16;
constexpr short kFirstRow = 14;
constexpr short kLabelX = kDataLeft + 7;
constexpr short kValueX = kDataLeft + 36;
constexpr short kValueWidth = 50;
constexpr short kUnitX = kValueX + kValueWidth + 4;
constexpr short kOptionsLeft = kDataLeft + kDataWidth + 7;
constexpr short kOptionWidth = 200;
constexpr short kOptionHeight = 78;
constexpr short kOptionGridWidth = 100;
constexpr short kOptionGridHeight = 56;
constexpr short kOptionsWidth = 2 * kOptionWidth + 14;
constexpr short kOptionsHeight = 3 * kOptionHeight + 12;
constexpr short kFormWidth = kOptionsLeft + kOptionsWidth + 7;
constexpr short kFormHeight = kDataTop + kOptionsHeight + 7;

constexpr short RowY(int row)
{
    return static_cast<short>(kDataTop + kFirstRow + row * kRow);
}

struct DataRow {
    int id;
    const char* label;
    bool list; // a diameter list, else a number
    bool beamOnly;
};
constexpr DataRow kDataRows[] = {
    {3920, "ØU:", true, false},  {3924, "ØO:", true, false},  {3928, "Øb:", true, true},
    {3932, "CU:", false, false}, {3936, "CO:", false, false}, {3940, "CV:", false, true},
    {4416, "ØF:", true, true},   {4420, "CF:", false, true},
};
struct CheckRow {
    int id;
    const char* text;
};
constexpr CheckRow kCheckRows[] = {
    {4424, "Spre OK-arm?"}, {4428, "Flensarmering?"}, {4432, "Flens ved riss?"}};

std::vector<DialogItemTemplate> GeneralDataItems(bool beam)
{
    std::vector<DialogItemTemplate> items;
    int row = 0;
    const int rows = beam ? 13 : 6;
    items.push_back({"Button", "Armering", IDC_STATIC, kGroup, kDataLeft, kDataTop, kDataWidth,
                     static_cast<short>(kFirstRow + rows * kRow)});
    for (const DataRow& each : kDataRows) {
        if (each.beamOnly && !beam)
            continue;
        const short y = RowY(row++);
        items.push_back({"Static", each.label, IDC_STATIC, kLabel, kLabelX, static_cast<short>(y + 2), 28, 8});
        items.push_back({each.list ? "ComboBox" : "Edit", nullptr, each.id, each.list ? kDrop : kNumber, kValueX, y,
                         kValueWidth, static_cast<short>(each.list ? 80 : 12)});
        items.push_back({"Static", "mm", IDC_STATIC, kLabel, kUnitX, static_cast<short>(y + 2), 16, 8});
    }
    if (beam) {
        for (const CheckRow& each : kCheckRows)
            items.push_back({"Button", each.text, each.id, kCheck, kLabelX, static_cast<short>(RowY(row++) + 1), 120, 10});
    }
    const short y = RowY(row);
    items.push_back({"Static", "Arm. forslag:", IDC_STATIC, kLabel, kLabelX, static_cast<short>(y + 2), 150, 8});
    items.push_back({"ComboBox", nullptr, IDC_QB_PROPOSAL_MODE, kDropList, kLabelX, static_cast<short>(y + 13), 110, 60});

    items.push_back({"Button", "Armeringsforslag", IDC_STATIC, kGroup, kOptionsLeft, kDataTop, kOptionsWidth,
                     kOptionsHeight});
    int index = 0;
    for (const ProposalOptionLook& option : kProposalOptions) {
        const short x = static_cast<short>(kOptionsLeft + 7 + (index % 2) * kOptionWidth);
        const short top = static_cast<short>(kDataTop + 12 + (index / 2) * kOptionHeight);
        items.push_back({"Button", option.question, option.boxId, kCheck, x, top, kOptionWidth - 7, 10});
        items.push_back({SPREADSHEET_CLASS, "MaxCols=2 MaxRows=1", option.gridId, kGrid, x,
                         static_cast<short>(top + 13), kOptionGridWidth, kOptionGridHeight});
        ++index;
    }
    return items;
}

// 312, 314, 315 and 316: the grid alone.
const DialogItemTemplate kMinimumBeamItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=9 MaxRows=1", IDC_QB_MINIMUM_BEAM_GRID, kGrid, 4, 4, 380, 128}};
const DialogItemTemplate kMinimumSlabItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=9 MaxRows=1", IDC_QB_MINIMUM_SLAB_GRID, kGrid, 4, 4, 380, 128}};
const DialogItemTemplate kMinimumStirrupItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=5 MaxRows=1", IDC_QB_MINIMUM_STIRRUP_GRID, kGrid, 4, 4, 380, 128}};
const DialogItemTemplate kUnmetItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=4 MaxRows=1", IDC_QB_UNMET_GRID, kGrid, 4, 4, 380, 128}};

// 326: the steps, each with its mark, the mode, OK and Avbryt.
constexpr short StepY(int row)
{
    return static_cast<short>(17 + row * 15);
}
const DialogItemTemplate kCalculationItems[] = {
    {"Button", "Beregn", IDC_STATIC, kGroup, 7, 4, 130, 106},
    {kMarkClass, nullptr, IDC_QB_MARK_STATICS, WS_VISIBLE, 14, StepY(0), 10, 10},
    {"Button", "&Statikk", IDC_QB_CALC_STATICS, kCheck | WS_GROUP, 28, StepY(0), 104, 10},
    {kMarkClass, nullptr, IDC_QB_MARK_MINIMUM, WS_VISIBLE, 14, StepY(1), 10, 10},
    {"Button", "&Minimumsarmering", IDC_QB_CALC_MINIMUM, kCheck, 28, StepY(1), 104, 10},
    {kMarkClass, nullptr, IDC_QB_MARK_REQUIRED, WS_VISIBLE, 14, StepY(2), 10, 10},
    {"Button", "&Nødvendig armering", IDC_QB_CALC_REQUIRED, kCheck, 28, StepY(2), 104, 10},
    {kMarkClass, nullptr, IDC_QB_MARK_CAPACITY, WS_VISIBLE, 14, StepY(3), 10, 10},
    {"Button", "&Kapasitetskontroll", IDC_QB_CALC_CAPACITY, kCheck, 28, StepY(3), 104, 10},
    {kMarkClass, nullptr, IDC_QB_MARK_CRACKS, WS_VISIBLE, 14, StepY(4), 10, 10},
    {"Button", "&Riss og forskyvning", IDC_QB_CALC_CRACKS, kCheck, 28, StepY(4), 104, 10},
    {kMarkClass, nullptr, IDC_QB_MARK_QUANTITIES, WS_VISIBLE, 14, StepY(5), 10, 10},
    {"Button", "M&engdeberegning", IDC_QB_CALC_QUANTITIES, kCheck, 28, StepY(5), 104, 10},
    {"Button", "Armering", IDC_STATIC, kGroup, 7, 114, 130, 42},
    {"Button", "Beregne", IDC_QB_CALC_DESIGN, kFirstRadio, 28, 126, 100, 10},
    {"Button", "Kontrollere", IDC_QB_CALC_CHECK, kRadio, 28, 140, 100, 10},
    {"Button", "OK", IDOK, kOk, 145, 8, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 145, 26, 50, 14},
};

// 363: where the error arose, the reinforcement of that section and the
// hint.
constexpr short DetailY(int row)
{
    return static_cast<short>(9 + row * 16);
}
const DialogItemTemplate kErrorItems[] = {
    {"Static", "Feilen oppsto i felt", IDC_STATIC, kLabel, 7, DetailY(0), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_SPAN, kShown, 206, static_cast<short>(DetailY(0) - 2), 50, 12},
    {"Static", "Feilen oppsto i avstand fra opplegg", IDC_STATIC, kLabel, 7, DetailY(1), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_POSITION, kShown, 206, static_cast<short>(DetailY(1) - 2), 50, 12},
    {"Static", "Effektiv armeringsareal i underkant i dette snitt", IDC_STATIC, kLabel, 7, DetailY(2), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_BOTTOM_AREA, kShown, 206, static_cast<short>(DetailY(2) - 2), 50, 12},
    {"Static", "Overdekning i dette snitt", IDC_STATIC, kLabel, 7, DetailY(3), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_BOTTOM_COVER, kShown, 206, static_cast<short>(DetailY(3) - 2), 50, 12},
    {"Static", "Effektivt armeringsareal i overkant i dette snitt", IDC_STATIC, kLabel, 7, DetailY(4), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_TOP_AREA, kShown, 206, static_cast<short>(DetailY(4) - 2), 50, 12},
    {"Static", "Overdekning i dette snitt", IDC_STATIC, kLabel, 7, DetailY(5), 196, 8},
    {"Edit", nullptr, IDC_QB_ERROR_TOP_COVER, kShown, 206, static_cast<short>(DetailY(5) - 2), 50, 12},
    {"Static",
     "Hvis du har brukt armeringsgenerering og får urimelig små armeringsarealer i enkelte snitt skyldes dette "
     "sannsynligvis at du ikke har gitt inn korrekte oppleggsbredder eller avvik i endeopplegg.",
     IDC_STATIC, kLabel, 7, DetailY(6), 249, 40},
    {"Button", "OK", IDOK, kOk, 106, static_cast<short>(DetailY(6) + 46), 50, 14},
};

const StringTableEntry kTexts[] = {
    {IDS_QB_HELP_GENERAL_DATA,
     "\tGenerelle armeringsdata\n\nHer velger du forutsetningene for automatisk armeringsgenerering."},
    {IDS_QB_HELP_MINIMUM, "\tMinimumsarmering\n\nHer kan du se nødvendig minimumsarmering."},
    {IDS_QB_HELP_UNMET, "Minimumskrav som ikke er oppfylt"},
    {IDS_QB_PROPOSE, "Aut. armeringsforslag"},
    {IDS_QB_NO_PROPOSAL, "Ikke armeringsforslag"},
    {IDS_QB_FROM, "Fra"},
    {IDS_QB_TO, "Til"},
    {IDS_QB_SPAN, "Felt"},
    {IDS_QB_SUPPORT, "Opplegg"},
    // The prompts of the general reinforcement data.
    {static_cast<UINT>(IDC_QB_BOTTOM_DIAMETER), "Diameter for underkantarmering."},
    {static_cast<UINT>(IDC_QB_TOP_DIAMETER), "Diameter for overkantarmering."},
    {static_cast<UINT>(IDC_QB_STIRRUP_DIAMETER), "Bøylediameter."},
    {static_cast<UINT>(IDC_QB_BOTTOM_COVER), "Overdekning for underkantarmering."},
    {static_cast<UINT>(IDC_QB_TOP_COVER), "Overdekning for overkantarmering."},
    {static_cast<UINT>(IDC_QB_SIDE_COVER), "Overdekning på sider."},
    {static_cast<UINT>(IDC_QB_FLANGE_DIAMETER), "Diameter for langsgående flensarmering"},
    {static_cast<UINT>(IDC_QB_FLANGE_COVER), "Overdekning for langsgående flensarmering"},
    {static_cast<UINT>(IDC_QB_SPREAD_TOP_BARS), "Skal overkantarmering sprees i overflensen?"},
    {static_cast<UINT>(IDC_QB_FLANGE_BARS), "Skal det legges langsgående fordelingsarmering i flensen?"},
    {static_cast<UINT>(IDC_QB_FLANGE_IN_CRACKS), "Skal zavuda og armering i flensen tas med i risskontrollen?"},
    {3950, "Underkantarmeringen skal spenne over flere felt."},
    {3952, "Underkantarmeringen skal ikke spenne over flere felt."},
    {3954, "Underkantarmeringen spenner fra og med felt."},
    {3956, "Underkantarmeringen spenner til og med felt."},
    {3958, "Underkantarmeringen skal avkortes i felt."},
    {3960, "Underkantarmeringen skal ikke avkortes i felt."},
    {3962, "Underkantarmeringen avkortes i følgende felt."},
    {3964, "Underkantarmeringen skal forskyves i lange felt."},
    {3966, "Underkantarmeringen skal ikke forskyves i lange felt."},
    {3968, "Underkantarmeringen forskyves i følgende felt."},
    {3970, "Ekstra overkantarmering skal legges over opplegg."},
    {3972, "Ekstra overkantarmering skal ikke legges over opplegg."},
    {3974, "Overkantarmeringen skal legges over følgende opplegg."},
    {3976, "Ekstra overkantarmering skal spenne over flere opplegg."},
    {3978, "Ekstra overkantarmering skal ikke spenne over flere opplegg."},
    {3980, "Overkantarmeringen skal legges fra og med opplegg."},
    {3982, "Overkantarmeringen skal legges til og med opplegg."},
    {3984, "Det skal være omfaringsskjøt av overkantarmering."},
    {3986, "Det skal ikke være omfaringsskjøt av overkantarmering."},
    {3988, "Omfaringsskjøten skal være i følgende felt."},
};

} // namespace

void RegisterReinforcementUiTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterReinforcementUiResources()
{
    static const bool registered = [] {
        static const std::vector<DialogItemTemplate> slabData = GeneralDataItems(false);
        static const std::vector<DialogItemTemplate> beamData = GeneralDataItems(true);
        static const DialogTemplate slabForm{WS_CHILD,   0,     0,          kFormWidth,      kFormHeight,
                                             "",         kFont, kPointSize, slabData.data(), slabData.size()};
        static const DialogTemplate beamForm{WS_CHILD,   0,     0,          kFormWidth,      kFormHeight,
                                             "",         kFont, kPointSize, beamData.data(), beamData.size()};
        RegisterDialogResource(IDD_QB_GENERAL_DATA_SLAB, slabForm);
        RegisterDialogResource(IDD_QB_GENERAL_DATA_BEAM, beamForm);
        static const DialogTemplate tables[] = {
            Form(390, 136, kMinimumBeamItems),
            Form(390, 136, kMinimumSlabItems),
            Form(390, 136, kMinimumStirrupItems),
            Form(390, 136, kUnmetItems),
        };
        const UINT tableIds[] = {IDD_QB_MINIMUM_BEAM, IDD_QB_MINIMUM_SLAB, IDD_QB_MINIMUM_STIRRUPS, IDD_QB_UNMET};
        static_assert(std::size(tables) == std::size(tableIds));
        for (std::size_t i = 0; i < std::size(tables); ++i)
            RegisterDialogResource(tableIds[i], tables[i]);
        static const DialogTemplate calculation{
            kDialog, 0, 0, 203, 162, "Beregning", kFont, kPointSize, kCalculationItems, std::size(kCalculationItems)};
        RegisterDialogResource(IDD_QB_CALCULATION, calculation);
        static const DialogTemplate error{kDialog,    0,          0, 263, static_cast<short>(DetailY(6) + 66),
                                          "Informasjon om feilmelding", kFont, kPointSize, kErrorItems,
                                          std::size(kErrorItems)};
        RegisterDialogResource(IDD_QB_ERROR_DETAILS, error);
        return true;
    }();
    (void)registered;
}
