/*
 * Lays out the dialog forms of the statics tables as constant data and registers each form under
 * its IDD_BJ_ id. One array per form lists the controls with their ids, captions and places, and
 * RegisterStaticsTableResources wraps each array in a form of a given size. Forms and ids are
 * paired only by their position in two parallel lists, so a new form needs its array, an entry in
 * both lists and the same place in each.
 */
#include "statics/ui/StaticsTableIds.h"

#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CObjectListView.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// The place of the navigation bar.
constexpr int kBar = IDC_QV_NAVIGATION_PLACE;
// The four list forms share this grid id, while the other tables give each grid an id of its own.
constexpr int kListGrid = IDC_QV_LIST_GRID;

const DialogItemTemplate kMaterialItems[] = {
    Label(IDC_STATIC, "E:", 7, 7, 28),
    Edit(IDC_BJ_MATERIAL_E, 38, 7, 60),
    Label(IDC_STATIC, "MPa", 102, 7, 40),
    Label(IDC_STATIC, "Rho:", 7, 24, 28),
    Edit(IDC_BJ_MATERIAL_RHO, 38, 24, 60),
    Label(IDC_STATIC, "kg/m3", 102, 24, 40),
};

// The two grids stand side by side: the first ends at 4 + 226 = 230 and the second starts at 234.
// That one ends at 234 + 178 = 412, which leaves a margin of 4 in the form's width of 416, so
// widening a grid means changing the form's size too.
const DialogItemTemplate kMainGeometryItems[] = {
    Grid(IDC_BJ_SUPPORT_GRID, "MaxCols=6 MaxRows=1", 4, 4, 226, 150),
    Grid(IDC_BJ_SPAN_GRID, "MaxCols=4 MaxRows=1", 234, 4, 178, 150),
};

// In a Windows dialog a letter marked with & moves the focus to the next control that can take it,
// so each label must stay directly before its field. The name takes kTextStyle, unlike the number
// fields.
const DialogItemTemplate kSectionItems[] = {
    BarPlace(kBar),
    Label(IDC_STATIC, "i&d:", 7, 24, 24),
    EditBox(IDC_BJ_SECTION_NAME, 34, 24, 120, 12, kTextStyle),
    Label(IDC_STATIC, "&I:", 7, 41, 24),
    Edit(IDC_BJ_SECTION_INERTIA, 34, 41, 70),
    Label(IDC_STATIC, "mm4", 108, 41, 30),
    Label(IDC_STATIC, "&A:", 7, 58, 24),
    Edit(IDC_BJ_SECTION_AREA, 34, 58, 70),
    Label(IDC_STATIC, "mm2", 108, 58, 30),
    Check(IDC_BJ_SECTION_STANDARD, "Bruk som standard", 34, 75, 120),
};

// The last two rows hold two sets of fields in the same places: depth and outer at 126, width and
// inner at 143. Only one set can be visible at a time, so these labels have ids of their own
// instead of IDC_STATIC. The two "mm" units serve either set.
const DialogItemTemplate kColumnItems[] = {
    BarPlace(kBar),
    Label(IDC_STATIC, "Navn:", 7, 24, 30),
    EditBox(IDC_BJ_COLUMN_NAME, 40, 24, 120, 12, kTextStyle),
    Label(IDC_STATIC, "S&type:", 7, 41, 30),
    List(IDC_BJ_COLUMN_KIND, 40, 41, 90),
    Label(IDC_STATIC, "&Ls:", 7, 58, 30),
    Edit(IDC_BJ_COLUMN_LENGTH, 40, 58, 70),
    Label(IDC_STATIC, "mm", 114, 58, 30),
    Label(IDC_STATIC, "I&s:", 7, 75, 30),
    Edit(IDC_BJ_COLUMN_INERTIA, 40, 75, 70),
    Label(IDC_STATIC, "mm4", 114, 75, 30),
    Label(IDC_STATIC, "&ks:", 7, 92, 30),
    Edit(IDC_BJ_COLUMN_FIXITY, 40, 92, 70),
    Label(IDC_STATIC, "&Es:", 7, 109, 30),
    Edit(IDC_BJ_COLUMN_E, 40, 109, 70),
    Label(IDC_STATIC, "MPa", 114, 109, 30),
    Label(IDC_BJ_COLUMN_DEPTH_LABEL, "&h:", 7, 126, 30),
    Edit(IDC_BJ_COLUMN_DEPTH, 40, 126, 70),
    Label(IDC_BJ_COLUMN_OUTER_LABEL, "dy:", 7, 126, 30),
    Edit(IDC_BJ_COLUMN_OUTER, 40, 126, 70),
    Label(IDC_BJ_COLUMN_DEPTH_UNIT, "mm", 114, 126, 30),
    Label(IDC_BJ_COLUMN_WIDTH_LABEL, "&b:", 7, 143, 30),
    Edit(IDC_BJ_COLUMN_WIDTH, 40, 143, 70),
    Label(IDC_BJ_COLUMN_INNER_LABEL, "di:", 7, 143, 30),
    Edit(IDC_BJ_COLUMN_INNER, 40, 143, 70),
    Label(IDC_BJ_COLUMN_WIDTH_UNIT, "mm", 114, 143, 30),
};

const DialogItemTemplate kLoadCaseItems[] = {
    BarPlace(kBar),
    Label(IDC_STATIC, "Navn:", 7, 24, 30),
    EditBox(IDC_BJ_LOAD_CASE_NAME, 40, 24, 150, 12, kTextStyle),
    Grid(IDC_BJ_LOAD_GRID, "MaxCols=6 MaxRows=1", 4, 42, 300, 110),
};

const DialogItemTemplate kCombinationItems[] = {
    BarPlace(kBar),
    Label(IDC_STATIC, "Navn:", 7, 24, 30),
    EditBox(IDC_BJ_COMBINATION_NAME, 40, 24, 150, 12, kTextStyle),
    Label(IDC_STATIC, "Type:", 200, 24, 24),
    List(IDC_BJ_COMBINATION_KIND, 226, 24, 90),
    Grid(IDC_BJ_TERM_GRID, "MaxCols=7 MaxRows=1", 4, 42, 330, 110),
};

// The button stands to the right of the bar and ends at 3 + 14 = 17, above the grid that starts at
// 22.
const DialogItemTemplate kCombinationListItems[] = {
    BarPlace(kBar),
    PushButton(IDC_BJ_GENERATE, "Generer kombinasjoner", 130, 3, 100, 14),
    Grid(kListGrid, "MaxCols=1 MaxRows=1", 4, 22, 200, 110),
};

// The caption is the same text as IDS_BJ_CALCULATE_SELF_WEIGHT, so a change to one needs the other
// changed as well.
const DialogItemTemplate kLoadCaseListItems[] = {
    BarPlace(kBar),
    PushButton(IDC_BJ_SELF_WEIGHT, "Beregne egenvekt", 130, 3, 100, 14),
    Grid(kListGrid, "MaxCols=1 MaxRows=1", 4, 22, 200, 110),
};

const DialogItemTemplate kColumnListItems[] = {
    BarPlace(kBar),
    Grid(kListGrid, "MaxCols=1 MaxRows=1", 4, 22, 200, 110),
};

const DialogItemTemplate kSectionListItems[] = {
    BarPlace(kBar),
    Grid(kListGrid, "MaxCols=2 MaxRows=1", 4, 22, 260, 110),
};

// The title is empty here because it depends on the result set shown.
const DialogItemTemplate kSpanForceItems[] = {
    BarPlace(kBar),
    Static(IDC_BJ_RESULT_TITLE, "", 130, 6, 250, 9),
    Grid(IDC_BJ_SPAN_FORCE_GRID, "MaxCols=7 MaxRows=1", 4, 22, 330, 110),
};

// The span's number and length use Shown instead of Edit, since the results are read-only.
const DialogItemTemplate kSpanSectionItems[] = {
    BarPlace(kBar),
    Static(IDC_BJ_RESULT_TITLE, "", 130, 6, 250, 9),
    Label(IDC_STATIC, "Felt Nummer", 7, 24, 46),
    Shown(IDC_BJ_SPAN_NUMBER, 56, 24, 30),
    Label(IDC_STATIC, "Spennvidde", 96, 24, 44),
    Shown(IDC_BJ_SPAN_LENGTH, 142, 24, 50),
    Label(IDC_STATIC, "mm", 196, 24, 20),
    Grid(IDC_BJ_SECTION_FORCE_GRID, "MaxCols=9 MaxRows=1", 4, 42, 370, 110),
};

// Without a navigation bar the title moves to the left edge and the grid starts at 20 instead of
// 22.
const DialogItemTemplate kDisplacementItems[] = {
    Static(IDC_BJ_RESULT_TITLE, "", 7, 6, 250, 9),
    Grid(IDC_BJ_DISPLACEMENT_GRID, "MaxCols=3 MaxRows=1", 4, 20, 200, 110),
};

const DialogItemTemplate kSupportForceItems[] = {
    Static(IDC_BJ_RESULT_TITLE, "", 7, 6, 250, 9),
    Grid(IDC_BJ_SUPPORT_FORCE_GRID, "MaxCols=12 MaxRows=1", 4, 20, 420, 110),
};

} // namespace

void RegisterStaticsTableResources()
{
    // The initialiser of a local static runs once, on the first call, so later calls register
    // nothing again.
    static const bool registered = [] {
        // Static storage keeps the forms valid after the call returns, as the item arrays are. The
        // order must match ids below.
        static const DialogTemplate forms[] = {
            Form(150, 45, kMaterialItems),       Form(416, 158, kMainGeometryItems),
            Form(170, 92, kSectionItems),        Form(170, 162, kColumnItems),
            Form(310, 156, kLoadCaseItems),      Form(340, 156, kCombinationItems),
            Form(240, 136, kCombinationListItems), Form(240, 136, kLoadCaseListItems),
            Form(210, 136, kColumnListItems),    Form(270, 136, kSectionListItems),
            Form(340, 136, kSpanForceItems),     Form(380, 156, kSpanSectionItems),
            Form(210, 134, kDisplacementItems),  Form(428, 134, kSupportForceItems),
        };
        const UINT ids[] = {IDD_BJ_MATERIAL,         IDD_BJ_MAIN_GEOMETRY,  IDD_BJ_SECTION,      IDD_BJ_COLUMN,
                            IDD_BJ_LOAD_CASE,        IDD_BJ_COMBINATION,    IDD_BJ_COMBINATION_LIST,
                            IDD_BJ_LOAD_CASE_LIST,   IDD_BJ_COLUMN_LIST,    IDD_BJ_SECTION_LIST,
                            IDD_BJ_SPAN_FORCES,      IDD_BJ_SPAN_SECTIONS,  IDD_BJ_DISPLACEMENTS,
                            IDD_BJ_SUPPORT_FORCES};
        // Catches an entry missing from one list, but not two entries swapped, which would give a
        // form another form's id.
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}
