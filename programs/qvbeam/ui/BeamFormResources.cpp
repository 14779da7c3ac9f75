// The form templates and texts of the T-beam and arbitrary section forms
// and of the tension-bar tables, in dialog units of "MS Sans Serif" 8, and
// the texts of the sketches the help pane shows for them.
#include "framework/ui/CListOrItemView.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/ui/BeamUiResources.h"

#include <iterator>

namespace {

using namespace DialogItems;

// The rows of a section form, as in the other section forms.
constexpr short kLabelX = 7;
// Labels start at 7 and are 24 wide, so they end at 31, just before the fields at 34.
constexpr short kValueX = 34;
// A number field ends at 34 + 60 = 94, which leaves 4 units before its unit text.
constexpr short kUnitX = 98;
constexpr short kFirstRow = 24;
constexpr short kRowStep = 17;

// Gives the top of a row counted from 0: row 0 is at 24, row 4 at 24 + 4 * 17 = 92. The sum is an
// int, hence the cast back to the short of the template coordinates. The form heights below use it
// too, so a changed step moves the fields and resizes the forms together.
constexpr short RowY(int row)
{
    return static_cast<short>(kFirstRow + row * kRowStep);
}

// The qualified call is needed because this function hides the one of the same name in
// DialogItems. All labels share IDC_STATIC, so none can be addressed by its id. A label has to
// come directly before its field in the item list, since its access key moves the focus to the
// next control that can take it.
constexpr DialogItemTemplate Label(const char* text, short x, int row, short cx)
{
    return DialogItems::Label(IDC_STATIC, text, x, RowY(row), cx);
}

// Takes row 0 and is twice as wide as a number field. Both section forms use it with the same id,
// so code that reads the name need not know which form is open.
constexpr DialogItemTemplate Name()
{
    return EditBox(IDC_QB_SECTION_NAME, kValueX, RowY(0), 120, DialogItems::kEditHeight, kTextStyle);
}

// Qualified for the same reason as in Label: the two-argument version here hides the library's.
constexpr DialogItemTemplate Edit(int id, int row)
{
    return DialogItems::Edit(id, kValueX, RowY(row), 60);
}

// The row is a parameter because the check box follows the last field: row 7 in the T-beam form,
// row 3 in the arbitrary section's.
constexpr DialogItemTemplate Standard(int row)
{
    return DialogItems::Check(IDC_QB_SECTION_STANDARD, "Bruk som standard", kValueX, RowY(row), 120);
}

constexpr DialogItemTemplate NavigationPlace()
{
    return BarPlace(IDC_QV_NAVIGATION_PLACE);
}

// 206: the T-beam.
const DialogItemTemplate kTSectionItems[] = {
    NavigationPlace(),
    Label("i&d:", kLabelX, 0, 24),  Name(),
    Label("&h:", kLabelX, 1, 24),   Edit(IDC_QB_BEAM_HEIGHT, 1),      Label("mm", kUnitX, 1, 20),
    Label("&t:", kLabelX, 2, 24),   Edit(IDC_QB_FLANGE_THICKNESS, 2), Label("mm", kUnitX, 2, 20),
    Label("&b:", kLabelX, 3, 24),   Edit(IDC_QB_BEAM_WIDTH, 3),       Label("mm", kUnitX, 3, 20),
    Label("bf&v:", kLabelX, 4, 24), Edit(IDC_QB_FLANGE_LEFT, 4),      Label("mm", kUnitX, 4, 20),
    Label("bf&h:", kLabelX, 5, 24), Edit(IDC_QB_FLANGE_RIGHT, 5),     Label("mm", kUnitX, 5, 20),
    Label("h&0:", kLabelX, 6, 24),  Edit(IDC_QB_NOTIONAL_SIZE, 6),    Label("mm", kUnitX, 6, 20),
    Standard(7),
};

// 332: the arbitrary section; its corners below its fields.
constexpr short kCornerGridWidth = 170;
constexpr short kCornerGridHeight = 110;
// The grid starts at row 4, directly after the check box in row 3. It is placed at x = 4 rather
// than at the label column, which matches the 4 units left on its other sides by the form's size.
const DialogItemTemplate kArbitrarySectionItems[] = {
    NavigationPlace(),
    Label("i&d:", kLabelX, 0, 24), Name(),
    Label("&h0:", kLabelX, 1, 24), Edit(IDC_QB_NOTIONAL_SIZE, 1), Label("mm", kUnitX, 1, 20),
    Label("&bv:", kLabelX, 2, 24), Edit(IDC_QB_BEAM_WIDTH, 2),    Label("mm", kUnitX, 2, 20),
    Standard(3),
    Grid(IDC_QB_CORNER_GRID, "MaxCols=2 MaxRows=1", 4, RowY(4), kCornerGridWidth, kCornerGridHeight),
};

// 305 to 308 and 361: the grid over the whole form.
constexpr short kBarGridWidth = 262;
constexpr short kBarGridHeight = 150;
// Three forms are built from this list: top bars, bottom bars and flange bars of a beam. Their
// grids therefore have the same id, and only the form's id tells the tables apart.
const DialogItemTemplate kBeamBarItems[] = {
    Grid(IDC_QB_BAR_GRID_BEAM, "MaxCols=8 MaxRows=1", 4, 4, kBarGridWidth, kBarGridHeight),
};
// Differs from the beam list only in the grid's id; both slab forms share it.
const DialogItemTemplate kSlabBarItems[] = {
    Grid(IDC_QB_BAR_GRID_SLAB, "MaxCols=8 MaxRows=1", 4, 4, kBarGridWidth, kBarGridHeight),
};

// Most columns have two entries, a HELP text that describes the column and a HEAD text with its
// short heading. The sketches use some ids as well: the axis names are the first letters of the z
// and y labels, so those texts must go on starting with the coordinate's letter.
const StringTableEntry kFormTexts[] = {
    {IDS_QB_HELP_BARS, "\tStrekkarmering\n\nHer gir du inn strekkarmeringen. Merk at start og slutt måles fra "
                       "bjelkeende."},
    // The section sketches' labels and the corner grid's columns.
    {IDS_QB_LABEL_T, "t"},
    {IDS_QB_LABEL_H, "h"},
    {IDS_QB_LABEL_B, "b"},
    {IDS_QB_LABEL_BFV, "bfv"},
    {IDS_QB_LABEL_BFH, "bfh"},
    {IDS_QB_HELP_CORNER_Z, "Z-koordinat for hjørne "},
    {IDS_QB_LABEL_Z, "z (mm)"},
    {IDS_QB_HELP_CORNER_Y, "Y-koordinat for hjørne"},
    {IDS_QB_LABEL_Y, "y (mm)"},
    {IDS_QB_LABEL_BW, "bw"},
    // The tension-bar tables' columns.
    {IDS_QB_HELP_BAR_DEPTH, "Avstand til akse"},
    {IDS_QB_HEAD_BAR_DEPTH, "c (mm)"},
    {IDS_QB_HELP_BAR_START, "Startpunkt for armering"},
    {IDS_QB_HEAD_BAR_START, "X1 (mm)"},
    {IDS_QB_HELP_BAR_END, "Sluttpunkt for armering"},
    {IDS_QB_HEAD_BAR_END, "X2 (mm)"},
    {IDS_QB_HELP_BAR_LENGTH, "Armeringslengde"},
    {IDS_QB_HEAD_BAR_LENGTH, "X3 (mm)"},
    {IDS_QB_HELP_BAR_START_FACTOR, "Forankringsfaktor i startpunktet"},
    {IDS_QB_HEAD_BAR_START_FACTOR, "F1"},
    {IDS_QB_HELP_BAR_END_FACTOR, "Forankringsfaktor i sluttpunktet"},
    {IDS_QB_HEAD_BAR_END_FACTOR, "F2"},
    {IDS_QB_HELP_BOTTOM_COUNT, "Antall jern i underkant"},
    {IDS_QB_HEAD_BOTTOM_COUNT, "nU"},
    {IDS_QB_HELP_BOTTOM_DIAMETER, "Diameter for underkantarmering"},
    {IDS_QB_HEAD_BOTTOM_DIAMETER, "ØU (mm)"},
    {IDS_QB_HELP_BOTTOM_SPACING, "Senteravstand for jern i underkant"},
    {IDS_QB_HEAD_BOTTOM_SPACING, "ccU (mm)"},
    {IDS_QB_HELP_TOP_COUNT, "Antall jern i overkant"},
    {IDS_QB_HEAD_TOP_COUNT, "nO"},
    {IDS_QB_HELP_TOP_DIAMETER, "Diameter for overkantarmering"},
    {IDS_QB_HEAD_TOP_DIAMETER, "ØO (mm)"},
    {IDS_QB_HELP_TOP_SPACING, "Senteravstand for jern i overkant"},
    {IDS_QB_HEAD_TOP_SPACING, "ccO (mm)"},
    {IDS_QB_HELP_FLANGE_DIAMETER, "Diameter for fordelingsarmering i flensen"},
    {IDS_QB_HEAD_FLANGE_DIAMETER, "Øf (mm)"},
    {IDS_QB_HELP_FLANGE_COUNT, "Antall jern i fordelingsarmering i flensen"},
    {IDS_QB_HEAD_FLANGE_COUNT, "nf (mm)"},
    // The stirrup table's columns and the stirrup zone of its sketch.
    {IDS_QB_HELP_ZONE_SPAN, "Feltnummer"},
    {IDS_QB_HELP_ZONE_SPACING, "Senteravstand"},
    {IDS_QB_HELP_ZONE_START, "Startpunkt for armering i feltet"},
    {IDS_QB_HELP_ZONE_END, "Sluttpunkt for armering i feltet"},
    {IDS_QB_HEAD_ZONE_SPACING, "cc (mm)"},
    {IDS_QB_HEAD_ZONE_START, "x1 (mm)"},
    {IDS_QB_HEAD_ZONE_END, "x2 (mm)"},
};

} // namespace

void RegisterBeamFormTexts()
{
    CStringTableRegistry::RegisterProgram(kFormTexts);
}

void RegisterBeamFormResources()
{
    static const bool registered = [] {
        // The sizes are derived from the item layout. The T-beam form is RowY(8) + 7 = 167 high,
        // which clears its last row at 143; another row needs a higher RowY here. The arbitrary
        // section form is 92 + 110 + 4 = 206 high, and the bar forms are 262 + 8 = 270 by 150 + 8
        // = 158, a margin of 4 on each side of the grid.
        static const DialogTemplate forms[] = {
            Form(170, RowY(8) + 7, kTSectionItems),
            Form(kCornerGridWidth + 8, RowY(4) + kCornerGridHeight + 4, kArbitrarySectionItems),
            Form(kBarGridWidth + 8, kBarGridHeight + 8, kBeamBarItems),
            Form(kBarGridWidth + 8, kBarGridHeight + 8, kBeamBarItems),
            Form(kBarGridWidth + 8, kBarGridHeight + 8, kBeamBarItems),
            Form(kBarGridWidth + 8, kBarGridHeight + 8, kSlabBarItems),
            Form(kBarGridWidth + 8, kBarGridHeight + 8, kSlabBarItems),
        };
        // Runs parallel to the templates above: the id at an index names the form at the same
        // index, so the order of both lists must be changed together.
        const UINT ids[] = {IDD_QB_TSECTION,         IDD_QB_ARBITRARY_SECTION, IDD_QB_BEAM_TOP_BARS,
                            IDD_QB_BEAM_BOTTOM_BARS, IDD_QB_FLANGE_BARS,       IDD_QB_SLAB_TOP_BARS,
                            IDD_QB_SLAB_BOTTOM_BARS};
        // Catches an entry added to one list only. Two entries swapped in one list still compile
        // and would open the wrong form.
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        return true;
    }();
    (void)registered;
}
