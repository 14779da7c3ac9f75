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

using namespace DialogItems;

// The marks beside the calculation steps are drawn by the dialog.
constexpr const char* kMarkClass = "BjBeregningMerke";

// 303 and 359: the data to the left, one row each; the six options to the
// right in two columns, each its question above its grid.
constexpr short kDataLeft = 7;
constexpr short kDataTop = 7;
constexpr short kDataWidth = 170;
constexpr short kRow = 16;
constexpr short kFirstRow = 14;
// The columns of a data row follow from each other: label at 14 with 28 units of width, value from
// 43 to 93, unit at 97. A longer label needs kValueX moved, or it runs under the value.
constexpr short kLabelX = kDataLeft + 7;
constexpr short kValueX = kDataLeft + 36;
constexpr short kValueWidth = 50;
constexpr short kUnitX = kValueX + kValueWidth + 4;
// The options start where the data group ends plus a gap of 7, that is at 184, so widening the
// data moves the options and widens the form with them.
constexpr short kOptionsLeft = kDataLeft + kDataWidth + 7;
constexpr short kOptionWidth = 200;
constexpr short kOptionHeight = 78;
constexpr short kOptionGridWidth = 100;
constexpr short kOptionGridHeight = 56;
constexpr short kOptionsWidth = 2 * kOptionWidth + 14;
// Three rows of options, 3 * 78 + 12 = 246. With the margins this gives a form of 605 by 260
// units, used for slab and beam alike. The 3 here and the 2 in the width are fixed, so they do not
// follow the length of kProposalOptions.
constexpr short kOptionsHeight = 3 * kOptionHeight + 12;
constexpr short kFormWidth = kOptionsLeft + kOptionsWidth + 7;
constexpr short kFormHeight = kDataTop + kOptionsHeight + 7;

// Top of a row of the data group, counted from 0: row 0 lies at 7 + 14 = 21 and row 3 at 69. The
// cast brings the int sum back to the short used for dialog coordinates.
constexpr short RowY(int row)
{
    return static_cast<short>(kDataTop + kFirstRow + row * kRow);
}

// One value of the data group; the flag list decides between a drop-down and an edit field, and
// the unit is mm for both.
struct DataRow {
    int id;
    const char* label;
    bool list; // a diameter list, else a number
    bool beamOnly;
};
// The order here is the order on the screen and of the controls in the template. The ids are
// written as numbers but have to equal the IDC_QB_ constants of the header, since the prompts in
// kTexts are registered under those. A row added here also needs the row count in GeneralDataItems
// raised.
constexpr DataRow kDataRows[] = {
    {3920, "ØU:", true, false},  {3924, "ØO:", true, false},  {3928, "Øb:", true, true},
    {3932, "CU:", false, false}, {3936, "CO:", false, false}, {3940, "CV:", false, true},
    {4416, "ØF:", true, true},   {4420, "CF:", false, true},
};
struct CheckRow {
    int id;
    const char* text;
};
// Shown for beams only, below the data rows and on the same row grid.
constexpr CheckRow kCheckRows[] = {
    {4424, "Spre OK-arm?"}, {4428, "Flensarmering?"}, {4432, "Flens ved riss?"}};

// Builds the items of both general data forms from the same tables, so that slab and beam keep
// equal control ids and differ only in the rows shown. One running row number places everything on
// the left; the options on the right are the same for both.
std::vector<DialogItemTemplate> GeneralDataItems(bool beam)
{
    std::vector<DialogItemTemplate> items;
    int row = 0;
    // Rows that the group box must enclose, counted by hand: a beam has 8 values, 3 check boxes
    // and 2 rows for the proposal mode, a slab 4 values and the same 2. The box becomes 14 + 13 *
    // 16 = 222 or 14 + 6 * 16 = 110 units high.
    const int rows = beam ? 13 : 6;
    items.push_back(Group("Armering", kDataLeft, kDataTop, kDataWidth, static_cast<short>(kFirstRow + rows * kRow)));
    for (const DataRow& each : kDataRows) {
        if (each.beamOnly && !beam)
            continue;
        // The row number advances only for rows that are shown, so a slab has no gaps: CU stands
        // in row 2 at 53 on a slab, but in row 3 at 69 on a beam, where Øb comes before it.
        const short y = RowY(row++);
        items.push_back(Label(IDC_STATIC, each.label, kLabelX, y, 28));
        items.push_back(each.list ? Drop(each.id, kValueX, y, kValueWidth) : Edit(each.id, kValueX, y, kValueWidth));
        items.push_back(Label(IDC_STATIC, "mm", kUnitX, y, 16));
    }
    if (beam) {
        for (const CheckRow& each : kCheckRows)
            items.push_back(Check(each.id, each.text, kLabelX, RowY(row++), 120));
    }
    // The proposal mode takes the next free row, 11 on a beam (197) and 4 on a slab (85). The row
    // number is not advanced any more; the row for the list below the label is already in the
    // count above.
    const short y = RowY(row);
    items.push_back(Label(IDC_STATIC, "Arm. forslag:", kLabelX, y, 150));
    items.push_back(List(IDC_QB_PROPOSAL_MODE, kLabelX, static_cast<short>(y + 13), 110, 60));

    items.push_back(Group("Armeringsforslag", kOptionsLeft, kDataTop, kOptionsWidth, kOptionsHeight));
    int index = 0;
    for (const ProposalOptionLook& option : kProposalOptions) {
        // The options fill the two columns from left to right, then downwards: index 3 is the
        // right column of the second row, at x = 184 + 7 + 200 = 391 and y = 7 + 12 + 78 = 97. A
        // seventh option would start at y = 253, right at the lower edge of the group, so it needs
        // a larger kOptionsHeight.
        const short x = static_cast<short>(kOptionsLeft + 7 + (index % 2) * kOptionWidth);
        const short top = static_cast<short>(kDataTop + 12 + (index / 2) * kOptionHeight);
        items.push_back(CheckBox(option.boxId, option.question, x, top, kOptionWidth - 7, 10));
        // The grid ends 13 + 56 = 69 units below the question's top, which leaves 9 of the 78
        // units before the next option.
        items.push_back(Grid(option.gridId, "MaxCols=2 MaxRows=1", x, static_cast<short>(top + 13), kOptionGridWidth,
                             kOptionGridHeight));
        ++index;
    }
    return items;
}

// 312, 314, 315 and 316: the grid alone.
const DialogItemTemplate kMinimumBeamItems[] = {
    Grid(IDC_QB_MINIMUM_BEAM_GRID, "MaxCols=9 MaxRows=1", 4, 4, 380, 128)};
const DialogItemTemplate kMinimumSlabItems[] = {
    Grid(IDC_QB_MINIMUM_SLAB_GRID, "MaxCols=9 MaxRows=1", 4, 4, 380, 128)};
// The four table forms share one grid size, 380 by 128 at (4, 4), fitted to the 390 by 136 given
// at registration; only the ids and column counts differ. A change of size has to be made in both
// places.
const DialogItemTemplate kMinimumStirrupItems[] = {
    Grid(IDC_QB_MINIMUM_STIRRUP_GRID, "MaxCols=5 MaxRows=1", 4, 4, 380, 128)};
const DialogItemTemplate kUnmetItems[] = {
    Grid(IDC_QB_UNMET_GRID, "MaxCols=4 MaxRows=1", 4, 4, 380, 128)};

// 326: the steps, each with its mark, the mode, OK and Avbryt.
constexpr short StepY(int row)
{
    return static_cast<short>(17 + row * 15);
}
// The item order is also the keyboard order. WS_GROUP on the first step, on "Beregne" and on OK
// starts a new group each time, so the two radio buttons form a group of their own; without it on
// OK, the button would belong to them. The underlined letters must stay different: M is taken by
// "Minimumsarmering", so "Mengdeberegning" answers to E.
const DialogItemTemplate kCalculationItems[] = {
    Group("Beregn", 7, 4, 130, 106),
    Mark(kMarkClass, IDC_QB_MARK_STATICS, 14, StepY(0)),
    CheckBox(IDC_QB_CALC_STATICS, "&Statikk", 28, StepY(0), 104, 10, kCheckStyle | WS_GROUP),
    Mark(kMarkClass, IDC_QB_MARK_MINIMUM, 14, StepY(1)),
    CheckBox(IDC_QB_CALC_MINIMUM, "&Minimumsarmering", 28, StepY(1), 104, 10),
    Mark(kMarkClass, IDC_QB_MARK_REQUIRED, 14, StepY(2)),
    CheckBox(IDC_QB_CALC_REQUIRED, "&Nødvendig armering", 28, StepY(2), 104, 10),
    Mark(kMarkClass, IDC_QB_MARK_CAPACITY, 14, StepY(3)),
    CheckBox(IDC_QB_CALC_CAPACITY, "&Kapasitetskontroll", 28, StepY(3), 104, 10),
    Mark(kMarkClass, IDC_QB_MARK_CRACKS, 14, StepY(4)),
    CheckBox(IDC_QB_CALC_CRACKS, "&Riss og forskyvning", 28, StepY(4), 104, 10),
    Mark(kMarkClass, IDC_QB_MARK_QUANTITIES, 14, StepY(5)),
    CheckBox(IDC_QB_CALC_QUANTITIES, "M&engdeberegning", 28, StepY(5), 104, 10),
    Group("Armering", 7, 114, 130, 42),
    Radio(IDC_QB_CALC_DESIGN, "Beregne", 28, 126, 100, 10, kRadioStyle | WS_GROUP | WS_TABSTOP),
    Radio(IDC_QB_CALC_CHECK, "Kontrollere", 28, 140, 100, 10),
    PushButton(IDOK, "OK", 145, 8, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 145, 26, 50, 14),
};

// 363: where the error arose, the reinforcement of that section and the
// hint.
constexpr short DetailY(int row)
{
    // Rows lie 16 units apart from 9; row 6, at 105, carries the hint, and the OK button and the
    // dialog's height are counted from it.
    return static_cast<short>(9 + row * 16);
}
// The two cover fields have the ids 3932 and 3936, the same numbers as the covers in the general
// data. That works because they are in different dialogs, but a text registered under such a
// number serves both.
const DialogItemTemplate kErrorItems[] = {
    Static(IDC_STATIC, "Feilen oppsto i felt", 7, DetailY(0), 196, 8),
    Shown(IDC_QB_ERROR_SPAN, 206, static_cast<short>(DetailY(0) - 2), 50),
    Static(IDC_STATIC, "Feilen oppsto i avstand fra opplegg", 7, DetailY(1), 196, 8),
    Shown(IDC_QB_ERROR_POSITION, 206, static_cast<short>(DetailY(1) - 2), 50),
    Static(IDC_STATIC, "Effektiv armeringsareal i underkant i dette snitt", 7, DetailY(2), 196, 8),
    Shown(IDC_QB_ERROR_BOTTOM_AREA, 206, static_cast<short>(DetailY(2) - 2), 50),
    Static(IDC_STATIC, "Overdekning i dette snitt", 7, DetailY(3), 196, 8),
    Shown(IDC_QB_ERROR_BOTTOM_COVER, 206, static_cast<short>(DetailY(3) - 2), 50),
    Static(IDC_STATIC, "Effektivt armeringsareal i overkant i dette snitt", 7, DetailY(4), 196, 8),
    Shown(IDC_QB_ERROR_TOP_AREA, 206, static_cast<short>(DetailY(4) - 2), 50),
    Static(IDC_STATIC, "Overdekning i dette snitt", 7, DetailY(5), 196, 8),
    Shown(IDC_QB_ERROR_TOP_COVER, 206, static_cast<short>(DetailY(5) - 2), 50),
    Static(IDC_STATIC,
           "Hvis du har brukt armeringsgenerering og får urimelig små armeringsarealer i enkelte snitt skyldes dette "
           "sannsynligvis at du ikke har gitt inn korrekte oppleggsbredder eller avvik i endeopplegg.",
           7, DetailY(6), 249, 40),
    PushButton(IDOK, "OK", 106, static_cast<short>(DetailY(6) + 46), 50, 14, kDefaultStyle | WS_GROUP),
};

// Help texts, headings and control prompts share one range of numbers, so a new id must not
// collide with any of them. From 3950 on, each option has its text for the set box, then two
// higher the one for the cleared box, then those of its grid columns: 3950, 3952, then 3954 and
// 3956 for the first option.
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
    // The initialiser of a local static runs once, on the first call; later calls find it done and
    // register nothing again. The value itself has no use beyond that.
    static const bool registered = [] {
        // Items and templates are static so that they outlive this call, since the dialogs are
        // created later from what is registered here.
        static const std::vector<DialogItemTemplate> slabData = GeneralDataItems(false);
        static const std::vector<DialogItemTemplate> beamData = GeneralDataItems(true);
        static const DialogTemplate slabForm = Form(kFormWidth, kFormHeight, slabData);
        static const DialogTemplate beamForm = Form(kFormWidth, kFormHeight, beamData);
        RegisterDialogResource(IDD_QB_GENERAL_DATA_SLAB, slabForm);
        RegisterDialogResource(IDD_QB_GENERAL_DATA_BEAM, beamForm);
        static const DialogTemplate tables[] = {
            Form(390, 136, kMinimumBeamItems),
            Form(390, 136, kMinimumSlabItems),
            Form(390, 136, kMinimumStirrupItems),
            Form(390, 136, kUnmetItems),
        };
        // Paired with the tables above by position. The assertion compares only the lengths, so
        // two ids in the wrong order would still compile and open the wrong grid.
        const UINT tableIds[] = {IDD_QB_MINIMUM_BEAM, IDD_QB_MINIMUM_SLAB, IDD_QB_MINIMUM_STIRRUPS, IDD_QB_UNMET};
        static_assert(std::size(tables) == std::size(tableIds));
        for (std::size_t i = 0; i < std::size(tables); ++i)
            RegisterDialogResource(tableIds[i], tables[i]);
        static const DialogTemplate calculation = Dialog(203, 162, "Beregning", kCalculationItems);
        RegisterDialogResource(IDD_QB_CALCULATION, calculation);
        // The height follows the rows: 105 + 66 = 171, while the OK button ends at 105 + 46 + 14 =
        // 165.
        static const DialogTemplate error =
            Dialog(263, static_cast<short>(DetailY(6) + 66), "Informasjon om feilmelding", kErrorItems);
        RegisterDialogResource(IDD_QB_ERROR_DETAILS, error);
        return true;
    }();
    (void)registered;
}
