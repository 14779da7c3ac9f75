// The forms and grids of the section program as the tree shows them: for
// every element kind each item's view with its template, help context,
// information text and schematic; the grids of bar groups; the T-beam's
// flange data; the material's editions; the result grids.
#include "SectUiProgram.h"

#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/ui/CBMatDataB1View.h"
#include "concrete/ui/CConcreteMaterialView.h"
#include "concrete/ui/tests/ConcreteMaterialViewTests.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/model/CBMatB1Info.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"

#include <set>

namespace {

// One expected row of the tree: the item's text as SelectTreeItem looks it up, and the values that
// CheckItem compares with the form then standing in the upper pane.
struct ItemView {
    const char* item;
    const char* view;
    UINT templateId;
    UINT helpId;
    UINT infoId;
    const char* sketch; // null: none
};

// The class name of the form's schematic. Null comes back both for a pane that is no CQvFormView
// and for a form without drawing information, so CheckItem makes sure of the form before it asks.
const char* SketchOf(CWnd* pane)
{
    auto* form = dynamic_cast<CQvFormView*>(pane);
    CTegneInfo* info = form ? form->GetDrawingInfo() : nullptr;
    return info ? info->GetRuntimeClass()->m_lpszClassName : nullptr;
}

// A std::string must not be built from a null pointer, so a missing schematic becomes the word
// "(ingen)". Two missing ones then compare equal, a missing and a present one differ, and the
// failure message stays readable. Turning both sides into strings also compares the texts instead
// of the pointers.
std::string OrNone(const char* text)
{
    return text ? text : "(ingen)";
}

// The state of the grid's cell property (column and row from 1).
long CellProperty(CSpreadControl* grid, int property, long column, long row)
{
    // The grid gives a property for its current cell, so the cell asked for is made current for
    // the reading and the old one is put back afterwards. Without that, a check would leave the
    // grid at another cell for the steps that follow.
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    grid->SetCol(column);
    grid->SetRow(row);
    const long value = grid->GetLongProperty(property);
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
    return value;
}

// A rectangular beam, its material view open.
class SectMaterial : public SectProgram {
public:
    // The crack data are typed in the exposure class "XSA" alone.
    static constexpr bool kCrackDataByExposureOnly = true;

protected:
    // Starts the program here, as this fixture has no SetUp of its own to do it. Null tells the
    // caller that the start, the document or the view failed. The selection is checked with EXPECT
    // because an ASSERT cannot stand in a function that returns a value; if it fails, the cast
    // below decides what is returned.
    CConcreteMaterialView* OpenView()
    {
        if (!Start() || !NewDocument(SK_RECT_BEAM))
            return nullptr;
        EXPECT_TRUE(SelectTreeItem("Materialdata"));
        // Upper casts dynamically, so the result is null when another form stands in the pane.
        return Upper<CBUtvMatB1View>();
    }
    // To be called after OpenView has succeeded: neither the active document nor its run record is
    // tested for null here.
    CBMatQvRec* Material() { return ActiveDocument()->GetRunRecord()->GetMaterial(); }
};

} // namespace

// Runs the shared, type-parameterised tests of the concrete material form against this program.
// SectMaterial is their way in: it opens the view, hands out the material record and states
// through kCrackDataByExposureOnly which rule for the crack data holds here.
INSTANTIATE_TYPED_TEST_SUITE_P(QvSect, ConcreteMaterialView, SectMaterial);

// The fixture of the tests below. A test begins with a started program and makes its own document,
// because the tree, the panes and the grids are all found through the active document window.
class SectViews : public SectProgram {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests need not check the
    // start again.
    void SetUp() override { ASSERT_TRUE(Start()); }
    // Shows the item's view; checks the view's class, template, help
    // context, information text and schematic.
    void CheckItem(const ItemView& expected)
    {
        // The trace puts the item's name into the failure messages, which would otherwise look
        // alike for all rows of a table.
        SCOPED_TRACE(expected.item);
        // A failed ASSERT leaves this method alone, not the test that called it, so the remaining
        // items of the kind are still checked.
        ASSERT_TRUE(SelectTreeItem(expected.item));
        auto* form = dynamic_cast<CQvFormView*>(UpperPane());
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->GetRuntimeClass()->m_lpszClassName, expected.view);
        EXPECT_EQ(form->m_nIDTemplate, expected.templateId);
        EXPECT_EQ(form->GetHelpContextId(), expected.helpId);
        // The expected id is cast because GetDrawingTitleId is compared as a signed number.
        EXPECT_EQ(form->GetDrawingTitleId(), static_cast<int>(expected.infoId));
        EXPECT_EQ(OrNone(SketchOf(form)), OrNone(expected.sketch));
    }
};

// Opens a document of each of the eight kinds in turn and walks the listed items of its tree. The
// tables are a selection, so a missing row does not mean a missing item: "Minimumskrav som ikke er
// oppfylt" stands under the slab alone, though another test selects it for the rectangular beam. A
// new form belongs here with its class, template, help context, information text and schematic.
TEST_F(SectViews, EachKindsItemsShowTheirForms)
{
    // The same row serves the slab and the rectangular beam. The help context is listed because it
    // does not follow from the template by one rule: template 185 is 0xB9 and has 0x200B9, but
    // template 102 is 0x66 and has 0x20005.
    const ItemView material{"Materialdata", "CBUtvMatB1View", 102, 0x20005, 1650, "CTegneInfo"};
    const struct {
        int kind;
        std::vector<ItemView> items;
    } kinds[] = {
        {SK_SLAB,
         {material,
          {"Dekketverrsnitt", "CBDekkTGB1View", 103, 0x20006, 1651, "CBetanTegneInfoDekGeom"},
          {"Generelle armeringsdata", "CDekkGenArmView", 185, 0x200B9, 1649, "CBetanTegneInfoDekArmer"},
          {"Armering", "CBTArmDekkOB1View", 109, 0x20010, 1652, "CBetanTegneInfoDekArmer"},
          {"Minimumsarmering", "CBTMinArmDekkB1View", 114, 0x20016, 1653, "CBetanTegneInfoDekArmer"},
          {"Kapasitetskontroll", "CBKapBDB1ResView", 117, 0x20018, 1654, "CBetanTegneInfoDekKrefter"},
          {"Risskontroll", "CBRisBDB1ResView", 120, 0x2001B, 1656, "CBetanTegneInfoDekKrefter"},
          {"Minimumskrav som ikke er oppfylt", "CMinMangelB1View", 207, 0x200CF, 1821, "CTegneInfo"}}},
        {SK_RECT_BEAM,
         {material,
          {"Rektangulært bjelketverrsnitt", "CBRBjeTGB1View", 104, 0x20007, 1651, "CBetanTegneInfoRBGeom"},
          {"Generelle armeringsdata", "CBjelkGenArmView", 187, 0x200BB, 1649, "CBetanTegneInfoRBArmer"},
          {"Armering", "CBTArmBjeOB1View", 112, 0x20011, 1652, "CBetanTegneInfoRBArmer"},
          {"Minimumsarmering", "CBTMinArmBjeB1View", 115, 0x20015, 1653, "CBetanTegneInfoRBArmer"},
          {"Kapasitetskontroll", "CBKapBDB1ResView", 117, 0x20018, 1654, "CBetanTegneInfoRBKrefter"},
          {"Torsjonskontroll", "CBTorBDB1ResView", 119, 0x2001A, 1660, "CBetanTegneInfoRBKrefter"},
          {"Risskontroll", "CBRisBDB1ResView", 120, 0x2001B, 1656, "CBetanTegneInfoRBKrefter"}}},
        {SK_T_BEAM,
         {{"T-formet bjelketverrsnitt", "CBTBjeTGB1View", 105, 0x20008, 1651, "CBetanTegneInfoTBGeom"},
          {"Generelle armeringsdata", "CBjelkGenArmTBjeView", 191, 0x200BF, 1649, "CBetanTegneInfoTBArmer"},
          {"Armering", "CBTArmBjeOB1View", 112, 0x20011, 1652, "CBetanTegneInfoTBArmer"},
          {"Flensarmering", "CBTArmBjeFB1View", 194, 0x200C2, 1652, "CBetanTegneInfoTBArmer"},
          {"Minimumsarmering", "CBTMinArmTBjeB1View", 193, 0x200C1, 1653, "CBetanTegneInfoTBArmer"},
          {"Torsjonskontroll", "CBTorBDB1ResView", 119, 0x2001A, 1660, "CBetanTegneInfoTBKrefter"}}},
        {SK_ARBITRARY_BEAM,
         {{"Vilkårlig bjelketverrsnitt", "CBVBjeTGB1View", 106, 0x20009, 1651, "CBetanTegneInfoVBGeom"},
          {"Armering", "CBTArmBjeOB1View", 112, 0x20011, 1652, "CBetanTegneInfoVBArmer"},
          {"Minimumsarmering", "CBTMinArmBjeB1View", 115, 0x20015, 1653, "CBetanTegneInfoVBArmer"},
          {"Kapasitetskontroll", "CBKapBDB1ResView", 117, 0x20018, 1654, "CBetanTegneInfoVBKrefter"}}},
        {SK_RECT_COLUMN,
         {{"Rektangulært søyletverrsnitt", "CBRSoyTGB1View", 107, 0x2000A, 1651, "CBetanTegneInfoRSGeom"},
          {"Generelle armeringsdata", "CRSoylGenArmView", 188, 0x200BC, 1649, "CBetanTegneInfoRSArmer"},
          {"Armering", "CBTArmRSoyOB1View", 180, 0x20013, 1652, "CBetanTegneInfoRSArmer"},
          {"Minimumsarmering", "CBTMinArmRSoyB1View", 192, 0x20015, 1653, "CBetanTegneInfoRSArmer"},
          {"Kapasitetskontroll", "CBKapSB1ResView", 118, 0x20019, 1655, "CBetanTegneInfoRSKrefter"},
          {"Risskontroll", "CBRisSB1ResView", 121, 0x2001C, 1657, "CBetanTegneInfoRSKrefter"},
          {"N/M-diagram", "CBNMB1ResView", 122, 0x2001D, 1658, "CBetanTegneInfoRSKrefter"},
          {"Søylestivheter", "CBStivB1ResView", 123, 0x2001F, 1659, "CBetanTegneInfoRSKrefter"}}},
        {SK_ROUND_COLUMN,
         {{"Sirkulært søyletverrsnitt", "CBSSoyTGB1View", 108, 0x2000B, 1651, "CBetanTegneInfoSSGeom"},
          {"Generelle armeringsdata", "CSSoylGenArmView", 189, 0x200BD, 1649, "CBetanTegneInfoSSArmer"},
          {"Armering", "CBTArmSSoyLB1View", 182, 0x20014, 1652, "CBetanTegneInfoSSArmer"},
          {"Minimumsarmering", "CBTMinArmSSoyB1View", 116, 0x20017, 1653, "CBetanTegneInfoSSArmer"},
          {"Kapasitetskontroll", "CBKapSB1ResView", 118, 0x20019, 1655, "CBetanTegneInfoSSKrefter"}}},
        {SK_DOUBLE_WALL,
         {{"Dobbeltarmert vegg", "CBVeggTGB1View", 196, 0x20020, 1651, "CBetanTegneInfoVeggGeom"},
          {"Generelle armeringsdata", "CDVeggGenArmView", 197, 0x200C5, 1649, "CBetanTegneInfoDVeggArmer"},
          {"Armering", "CBTArmDobbVeggView", 199, 0x20010, 1652, "CBetanTegneInfoDVeggArmer"},
          {"Minimumsarmering", "CBTMinArmDVeggB1View", 203, 0x20016, 1653, "CBetanTegneInfoDVeggArmer"},
          {"Kapasitetskontroll", "CBKapVB1ResView", 205, 0x20019, 1655, "CBetanTegneInfoVeggKrefter"},
          {"Risskontroll", "CBRisSB1ResView", 121, 0x2001C, 1657, "CBetanTegneInfoVeggKrefter"}}},
        {SK_SINGLE_WALL,
         {{"Enkeltarmert vegg", "CBVeggTGB1View", 196, 0x20020, 1651, "CBetanTegneInfoVeggGeom"},
          {"Generelle armeringsdata", "CEVeggGenArmView", 198, 0x200C6, 1649, "CBetanTegneInfoRSArmer"},
          {"Armering", "CBTArmEnkVeggView", 201, 0x20010, 1652, "CBetanTegneInfoDekArmer"},
          {"Minimumsarmering", "CBTMinArmEVeggB1View", 204, 0x20016, 1653, "CBetanTegneInfoDekArmer"},
          {"Kapasitetskontroll", "CBKapVB1ResView", 205, 0x20019, 1655, "CBetanTegneInfoVeggKrefter"}}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        // The new document becomes the active one, and CheckItem searches the tree of the active
        // window. This ASSERT stands in the test body itself, so a document that does not come
        // ends the whole test.
        ASSERT_NE(NewDocument(kind.kind), nullptr);
        for (const ItemView& item : kind.items)
            CheckItem(item);
    }
}

// Checks how the columns of the minimum form are tied to the fields of the minimum record. The
// order on the screen is not the order in the record: for the slab, column 1 shows field 4 and
// column 2 shows field 1. A field moved in the record or a column moved in the layout therefore
// has to be followed in this table.
TEST_F(SectViews, EachMinimumFormOwnsTheLayoutOfItsKind)
{
    // The layout of the kind's minimum record and the record's field each
    // of its columns shows (-1: a column left empty).
    const struct {
        int kind;
        const char* layout;
        // The position in the list is the layout's column, counted from 0, and the number is the
        // field. The T-beam has 15 columns for fields 0 to 12, as columns 1 and 5 are left empty.
        // The rectangular and the arbitrary beam share one layout and so have the same list.
        std::vector<int> fields;
    } cases[] = {
        {SK_SLAB, "CBTMinArmDekkeB1Info", {0, 4, 1, 2, 5, 3, 6, 7, 8}},
        {SK_RECT_BEAM, "CBTMinArmBjelkeB1Info", {0, 1, 4, 2, 3, 5, 6, 7, 8, 9}},
        {SK_T_BEAM, "CBTMinArmT_BjeB1Info", {0, -1, 1, 4, 2, -1, 3, 5, 6, 7, 8, 10, 9, 11, 12}},
        {SK_ARBITRARY_BEAM, "CBTMinArmBjelkeB1Info", {0, 1, 4, 2, 3, 5, 6, 7, 8, 9}},
        {SK_RECT_COLUMN, "CBTMinArmR_SoyB1Info", {3, 4, 5, 6, 7, 8, 0, 1, 2}},
        {SK_ROUND_COLUMN, "CBTMinArmS_SoyB1Info", {3, 4, 5, 0, 1, 2}},
        {SK_DOUBLE_WALL, "CBTMinArmDVeggB1Info", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {SK_SINGLE_WALL, "CBTMinArmEVeggB1Info", {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_NE(NewDocument(c.kind), nullptr);
        ASSERT_TRUE(SelectTreeItem("Minimumsarmering"));
        // The cast goes to CVrkAlfaFormView because the form's layout is asked for through that
        // class.
        auto* form = dynamic_cast<CVrkAlfaFormView*>(UpperPane());
        ASSERT_NE(form, nullptr);
        CQvSpreadInfo* layout = form->GetSpreadInfo();
        ASSERT_NE(layout, nullptr);
        EXPECT_STREQ(layout->GetRuntimeClass()->m_lpszClassName, c.layout);
        // Fetched anew for each document, as the comparison below is one of pointers: the layout
        // must lead to this very record and not to an equal one of a document opened earlier.
        CQvRecord* minimum = Run()->GetMinimumReinforcement();
        for (int column = 0; column < static_cast<int>(c.fields.size()); ++column) {
            SCOPED_TRACE(column);
            // Set back for each column, so that a field number left from the column before cannot
            // pass for an answer.
            int field = -1;
            CQvRecord* record = layout->GetCellRecord(column, 0, field);
            // An empty column is known by its null record alone; the field number is then not
            // looked at.
            if (c.fields[column] < 0) {
                EXPECT_EQ(record, nullptr);
                continue;
            }
            EXPECT_EQ(record, minimum);
            EXPECT_EQ(field, c.fields[column]);
        }
    }
}

// The grids of given bars look alike for all kinds but for column 2, which holds a spacing in
// slabs and walls and a number of bars in beams and columns. The test checks headings, cell types
// and limits, then that the columns fit the grid's width, and last whether the form has a stirrup
// diameter.
TEST_F(SectViews, TheGridsOfBarGroupsCountBySpacingInSlabsAndWallsElseByNumber)
{
    const struct {
        int kind;
        std::vector<int> grids;
        bool spacing;
        bool stirrups;
    } cases[] = {{SK_SLAB, {2001, 2002}, true, false},         {SK_RECT_BEAM, {2002, 2003}, false, true},
                 {SK_RECT_COLUMN, {2056, 2057}, false, true},  {SK_ROUND_COLUMN, {2058}, false, true},
                 {SK_DOUBLE_WALL, {2001, 2002}, true, false},  {SK_SINGLE_WALL, {2001}, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        NewDocument(c.kind);
        ASSERT_TRUE(SelectTreeItem("Armering"));
        // The branch passes its selection on to its list.
        ASSERT_TRUE(SelectTreeItem("Armering"));
        // More groups than the grids show at once: their vertical scroll
        // bars take their room too.
        for (const int type : {static_cast<int>(CM_LIST_GIVEN_BOTTOM), static_cast<int>(CM_LIST_GIVEN_TOP),
                               static_cast<int>(CP_LIST_GIVEN_BARS)}) {
            // Null means that the section has no list of this type, so the same three types can be
            // tried for all kinds.
            if (CQvRecordList* list = Run()->GetSectionList(type)) {
                for (int i = 0; i < 8; ++i)
                    list->AddTail(nullptr);
            }
        }
        // The events are handled before anything is measured, so that the grids have followed
        // their longer lists.
        Process();
        for (const int id : c.grids) {
            SCOPED_TRACE(id);
            CSpreadControl* grid = Grid(id);
            ASSERT_NE(grid, nullptr);
            // Row 0 holds the column headings and column 0 the row headings; the cells with data
            // begin at column 1, row 1.
            EXPECT_EQ(grid->GetCellText(0, 0), "Arm.grp.");
            EXPECT_EQ(grid->GetCellText(1, 0), "Ø (mm)");
            EXPECT_EQ(grid->GetCellText(2, 0), c.spacing ? "cc (mm)" : "n (stk)");
            EXPECT_EQ(grid->GetCellText(3, 0), "n/b (stk)");
            EXPECT_EQ(grid->GetCellText(4, 0), "c (mm)");
            EXPECT_EQ(CellProperty(grid, SSP_CELLTYPE, 1, 1), SS_CELL_COMBOBOX);
            EXPECT_EQ(CellProperty(grid, SSP_COMBOEDITABLE, 1, 1), TRUE);
            // Ten entries here, while the diameter lists that are controls of a form, such as the
            // stirrups' below, have nine.
            EXPECT_EQ(CellProperty(grid, SSP_COMBOCOUNT, 1, 1), 10);
            EXPECT_EQ(CellProperty(grid, SSP_CELLTYPE, 2, 1), SS_CELL_INTEGER);
            EXPECT_EQ(CellProperty(grid, SSP_INTEGERMIN, 2, 1), 0);
            // The upper limit follows the meaning of the column: a slab's spacing may go to 2000
            // mm, a beam's number of bars to 200. Both begin at 0, unlike column 3, which runs
            // from 1 to 4.
            EXPECT_EQ(CellProperty(grid, SSP_INTEGERMAX, 2, 1), c.spacing ? 2000 : 200);
            EXPECT_EQ(CellProperty(grid, SSP_INTEGERMIN, 3, 1), 1);
            EXPECT_EQ(CellProperty(grid, SSP_INTEGERMAX, 3, 1), 4);
            EXPECT_EQ(CellProperty(grid, SSP_CELLTYPE, 4, 1), SS_CELL_EDIT);
            EXPECT_EQ(TestGridHeadingsCut(grid->m_hWnd), std::vector<std::string>{});
            // The grid is wide enough for all its columns: the last one shows
            // whole, and bringing it into view scrolls nothing.
            CRect first;
            CRect last;
            CRect client;
            grid->GetClientRect(&client);
            ASSERT_TRUE(grid->GetCellRect(1, 0, first));
            ASSERT_TRUE(grid->GetCellRect(4, 0, last));
            // Both edges are counted in the grid's client area, which leaves out a vertical scroll
            // bar. The rows added above thus make this the narrow case.
            EXPECT_LE(last.right, client.right) << client.Width();
            ScrollTestGridTo(grid->m_hWnd, 4, 1);
            CRect after;
            ASSERT_TRUE(grid->GetCellRect(1, 0, after));
            // Had column 4 been partly hidden, the grid would have scrolled sideways to show it
            // and column 1 would have moved to the left.
            EXPECT_EQ(after.left, first.left);
        }
        // Here a missing control is a result and not an error: the slab and the walls are expected
        // to have none, and the count of its entries is checked just where it exists.
        CWnd* stirrup = UpperPane()->GetDlgItem(IDC_QS_STIRRUP_DIAMETER);
        EXPECT_EQ(stirrup != nullptr, c.stirrups);
        if (stirrup) {
            EXPECT_EQ(stirrup->SendMessage(CB_GETCOUNT), 9);
        }
    }
}

// The T-beam's form is used because it holds the flange's diameter list beside the other three, so
// one form covers the four lists.
TEST_F(SectViews, TheDiameterListsOfTheGeneralReinforcementData)
{
    NewDocument(SK_T_BEAM);
    ASSERT_TRUE(SelectTreeItem("Generelle armeringsdata"));
    for (const int id : {1600, 1604, 1616, IDC_QS_FLANGE_DIAMETER}) {
        CWnd* combo = UpperPane()->GetDlgItem(id);
        ASSERT_NE(combo, nullptr) << id;
        EXPECT_EQ(combo->SendMessage(CB_GETCOUNT), 9) << id;
    }
}

// The flange's diameter and cover can be edited just while the flange bars are wanted. The test
// turns the box both ways by clicks and then once by an undo, since the enabling must follow the
// stored value and not the click.
TEST_F(SectViews, TheTBeamsFlangeDataFollowFlensarmering)
{
    NewDocument(SK_T_BEAM);
    ASSERT_TRUE(SelectTreeItem("Generelle armeringsdata"));
    CWnd* form = UpperPane();
    CWnd* box = form->GetDlgItem(IDC_QS_FLANGE_BARS_WANTED);
    ASSERT_NE(box, nullptr);
    // Reads both controls afresh at each call. The captured form stays the right one as long as no
    // other tree item is selected, which this test does not do.
    const auto enabled = [form] {
        return std::pair{form->GetDlgItem(IDC_QS_FLANGE_DIAMETER)->IsWindowEnabled() != FALSE,
                         form->GetDlgItem(IDC_QS_FLANGE_COVER)->IsWindowEnabled() != FALSE};
    };
    // The starting state is read and not assumed, so the test holds whichever way a new document
    // sets the box.
    const bool checked = form->IsDlgButtonChecked(IDC_QS_FLANGE_BARS_WANTED) != 0;
    EXPECT_EQ(enabled(), std::pair(checked, checked));
    ClickTestWindow(box->m_hWnd);
    Process();
    EXPECT_EQ(enabled(), std::pair(!checked, !checked));
    ClickTestWindow(box->m_hWnd);
    Process();
    EXPECT_EQ(enabled(), std::pair(checked, checked));
    // After an undo of the check too.
    ClickTestWindow(box->m_hWnd);
    Process();
    // The third click left the box opposite to its start, so the controls can get back to the
    // first state through the undo alone, with no click on the box.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(enabled(), std::pair(checked, checked));
}

// Follows the form through both editions and checks two things at each step: which of the controls
// that change with the edition are visible, and whether the crack data can be typed. The steps
// build on each other, with the exposure class and the density carried on, so their order matters.
TEST_F(SectViews, TheMaterialShowsTheControlsOfItsEdition)
{
    NewDocument(SK_RECT_BEAM);
    ASSERT_TRUE(SelectTreeItem("Materialdata"));
    auto* view = Upper<CBUtvMatB1View>();
    ASSERT_NE(view, nullptr);
    // Gives the ids that are visible out of those asked for. A control that does not exist counts
    // as hidden, and as a set the answer does not depend on the order of the ids.
    const auto shown = [view](std::initializer_list<int> ids) {
        std::set<int> visible;
        for (const int id : ids)
            if (view->GetDlgItem(id) && view->GetDlgItem(id)->IsWindowVisible())
                visible.insert(id);
        return visible;
    };
    // One flag each for the crack width, the crack factor and the minimum cover, in this order;
    // true means that the field shows a derived value and cannot be typed into.
    const auto readOnly = [view] {
        std::vector<bool> flags;
        for (const int id : {IDC_QS_CRACK_WIDTH, IDC_QS_CRACK_FACTOR, IDC_QS_MINIMUM_COVER})
            flags.push_back((view->GetDlgItem(id)->GetStyle() & ES_READONLY) != 0);
        return flags;
    };
    // The controls of both editions together, so that one left showing from the other edition
    // makes the sets differ. The label for light-weight concrete is among them but in neither set
    // below, and must therefore be hidden at first.
    const std::initializer_list<int> pairs = {IDC_QS_C_LABEL,  IDC_QS_C_CLASS,    IDC_QS_ENVIRONMENT_LABEL,
                                              IDC_QS_ENVIRONMENT, IDC_QS_B_LABEL, IDC_QS_LB_LABEL,
                                              IDC_QS_B_CLASS,  IDC_QS_EXPOSURE_LABEL, IDC_QS_EXPOSURE,
                                              IDC_QS_LIFE_LABEL, IDC_QS_LIFE_UNIT, IDC_QS_LIFE};
    const std::set<int> fifth = {IDC_QS_C_LABEL, IDC_QS_C_CLASS, IDC_QS_ENVIRONMENT_LABEL, IDC_QS_ENVIRONMENT};
    const std::set<int> sixth = {IDC_QS_B_LABEL,    IDC_QS_B_CLASS,   IDC_QS_EXPOSURE_LABEL, IDC_QS_EXPOSURE,
                                 IDC_QS_LIFE_LABEL, IDC_QS_LIFE_UNIT, IDC_QS_LIFE};
    // The click on the edition's box toggles it, so the stored value is looked at first and the
    // box is clicked just when the sixth edition is on. From here the test knows that it stands in
    // the fifth.
    int edition = 0;
    view->GetMaterialLayout().GetIntCell(edition, MC_SIXTH_EDITION, 0);
    if (edition) {
        ClickTestWindow(view->GetDlgItem(IDC_QS_SIXTH_EDITION)->m_hWnd);
        Process();
    }
    EXPECT_EQ(shown(pairs), fifth);
    EXPECT_EQ(readOnly(), std::vector<bool>({true, true, true}));
    ClickTestWindow(view->GetDlgItem(IDC_QS_SIXTH_EDITION)->m_hWnd);
    Process();
    EXPECT_EQ(shown(pairs), sixth);
    EXPECT_EQ(readOnly(), std::vector<bool>({true, true, true}));
    // The exposure class "XSA": the crack data are typed.
    ASSERT_TRUE(ChooseTestComboItem(view->GetDlgItem(IDC_QS_EXPOSURE)->m_hWnd, 19));
    Process();
    EXPECT_EQ(readOnly(), std::vector<bool>({false, false, false}));
    // The entry next to XSA takes the typing away again, which shows that the rule works in both
    // directions.
    ASSERT_TRUE(ChooseTestComboItem(view->GetDlgItem(IDC_QS_EXPOSURE)->m_hWnd, 18));
    Process();
    EXPECT_EQ(readOnly(), std::vector<bool>({true, true, true}));
    // Light-weight concrete: "LB:".
    TypeInto(IDC_QS_DENSITY, "1800");
    // Taken from the sixth edition's set with one label exchanged for the other: the class box and
    // the controls for exposure and life stay as they were.
    std::set<int> light = sixth;
    light.erase(IDC_QS_B_LABEL);
    light.insert(IDC_QS_LB_LABEL);
    EXPECT_EQ(shown(pairs), light);
    // Back to the 5th edition: XSA or not, the crack data are derived.
    ASSERT_TRUE(ChooseTestComboItem(view->GetDlgItem(IDC_QS_EXPOSURE)->m_hWnd, 19));
    // XSA was chosen again just before this click. With another class the fields would be
    // read-only already, and the check after the change would not show that the fifth edition
    // overrides XSA.
    ClickTestWindow(view->GetDlgItem(IDC_QS_SIXTH_EDITION)->m_hWnd);
    Process();
    EXPECT_EQ(shown(pairs), fifth);
    EXPECT_EQ(readOnly(), std::vector<bool>({true, true, true}));
}

// Checks what the section program sets itself in the form it shares with other programs: the ids
// of the controls, the spin step, the two further fields and the rule for typed crack data.
TEST_F(SectViews, TheMaterialIsTheSharedFormWithTheSectionsControlsAndCrackRule)
{
    NewDocument(SK_RECT_BEAM);
    ASSERT_TRUE(SelectTreeItem("Materialdata"));
    auto* view = Upper<CBUtvMatB1View>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CConcreteMaterialView)));
    // IsKindOf is also true for a class derived further, so the name is compared as well to pin
    // the class itself.
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CBUtvMatB1View");
    const ConcreteMaterialForm& form = view->GetForm();
    // The controls carry the ids of their fields' texts.
    EXPECT_EQ(form.controls.gammaC, 1004);
    EXPECT_EQ(form.controls.eck, 1068);
    EXPECT_EQ(form.controls.tolerance, 1112);
    EXPECT_EQ(form.spinStep, 100.0);
    EXPECT_FALSE(form.commonValuesInFieldFormat);
    // The creep number and the long-term modulus are the section's own.
    EXPECT_EQ((std::vector<std::pair<int, int>>(form.otherFields.begin(), form.otherFields.end())),
              (std::vector<std::pair<int, int>>{{1104, MC_CREEP}, {1076, MC_LONG_TERM_E}}));
    // The environment class "SA" of the 5th edition types no crack data
    // here (it does in the soil and beam programs).
    int edition = 1;
    view->GetMaterialLayout().GetIntCell(edition, MC_SIXTH_EDITION, 0);
    // The environment class belongs to the fifth edition, and its control is hidden in the sixth,
    // so the fifth is set before a class is chosen.
    if (edition) {
        ClickTestWindow(view->GetDlgItem(IDC_QS_SIXTH_EDITION)->m_hWnd);
        Process();
    }
    ASSERT_TRUE(ChooseTestComboItem(view->GetDlgItem(IDC_QS_ENVIRONMENT)->m_hWnd, 3));
    Process();
    int environment = 0;
    // Makes sure that the choice has reached the material's data. The two checks after it expect
    // that nothing becomes typed, and they would pass as well if the choice had had no effect.
    ASSERT_TRUE(view->GetMaterialLayout().GetIntCell(environment, MC_ENVIRONMENT, 0));
    EXPECT_EQ(environment, 3);
    EXPECT_FALSE(view->CrackDataTyped());
    EXPECT_NE(view->GetDlgItem(IDC_QS_CRACK_WIDTH)->GetStyle() & ES_READONLY, 0u);
}

// Goes through the result grids of a column, a wall, a beam's torsion and a round column. In the
// first three, the last typed column and the first calculated one are checked as a pair of
// neighbours, which fixes where input ends.
TEST_F(SectViews, TheResultGridsOfColumnsWallsAndTorsion)
{
    NewDocument(SK_RECT_COLUMN);
    ASSERT_TRUE(SelectTreeItem("Kapasitetskontroll"));
    CSpreadControl* column = Grid(IDC_QS_COLUMN_CAPACITY_GRID);
    ASSERT_NE(column, nullptr);
    // The heading column 0 is not in the count: the headings run from 0 to 14 while the grid has
    // 14 columns.
    EXPECT_EQ(column->GetColumnCount(), 14);
    EXPECT_EQ(column->GetCellText(0, 0), "Tilf.");
    EXPECT_EQ(column->GetCellText(5, 0), "Vtilh (kN)");
    EXPECT_EQ(column->GetCellText(14, 0), "Vf/Vdt");
    // Columns up to 6 take input and 7 is the first result. In the wall's grid the change lies
    // between 5 and 6, in the torsion's between 1 and 2.
    EXPECT_EQ(CellProperty(column, SSP_CELLTYPE, 6, 1), SS_CELL_EDIT);
    EXPECT_EQ(CellProperty(column, SSP_CELLTYPE, 7, 1), SS_CELL_STATICTEXT);

    NewDocument(SK_DOUBLE_WALL);
    ASSERT_TRUE(SelectTreeItem("Kapasitetskontroll"));
    CSpreadControl* wall = Grid(IDC_QS_WALL_CAPACITY_GRID);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetColumnCount(), 10);
    // Entry i of the list is the heading of column i + 1, as column 0 belongs to the row headings.
    const char* const heads[] = {"Mfg (kNm)", "Mfp (kNm)", "Nfg (kN)", "Nfp (kN)", "QL/Q",
                                 "Me",        "Mt",        "Mf,Nf/Md,Nd", "Eps.s", "Eps.c"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(wall->GetCellText(i + 1, 0), heads[i]) << i;
    EXPECT_EQ(CellProperty(wall, SSP_CELLTYPE, 5, 1), SS_CELL_EDIT);
    EXPECT_EQ(CellProperty(wall, SSP_CELLTYPE, 6, 1), SS_CELL_STATICTEXT);
    EXPECT_EQ(TestGridHeadingsCut(wall->m_hWnd), std::vector<std::string>{});

    // Torsion: one input column, and no row inserted or deleted here.
    NewDocument(SK_RECT_BEAM);
    ASSERT_TRUE(SelectTreeItem("Torsjonskontroll"));
    CSpreadControl* torsion = Grid(IDC_QS_TORSION_GRID);
    ASSERT_NE(torsion, nullptr);
    EXPECT_EQ(torsion->GetColumnCount(), 11);
    EXPECT_FALSE(torsion->TestOption(QV_GRID_LINE_EDITING));
    EXPECT_EQ(CellProperty(torsion, SSP_CELLTYPE, 1, 1), SS_CELL_EDIT);
    EXPECT_EQ(CellProperty(torsion, SSP_CELLTYPE, 2, 1), SS_CELL_STATICTEXT);
    // The grid gets the focus before the commands are asked about. With the focus elsewhere, their
    // being disabled would say nothing about this grid.
    torsion->SetFocus();
    Process();
    EXPECT_FALSE(IsEnabled(ID_QV_INSERT_LINE));
    EXPECT_FALSE(IsEnabled(ID_QV_DELETE_LINE));
    // The N-M and stiffness grids have no head in column 0.
    NewDocument(SK_ROUND_COLUMN);
    for (const auto& [item, id] : {std::pair{"N/M-diagram", IDC_QS_NM_GRID}, {"Søylestivheter", IDC_QS_STIFFNESS_GRID}}) {
        ASSERT_TRUE(SelectTreeItem(item));
        ASSERT_NE(Grid(id), nullptr);
        EXPECT_EQ(Grid(id)->GetCellText(0, 0), "");
        EXPECT_EQ(Grid(id)->GetColumnCount(), 6);
        EXPECT_EQ(TestGridHeadingsCut(Grid(id)->m_hWnd), std::vector<std::string>{});
    }
}

// The crack grids of beams and of columns: the crack-load coefficient's
// column, its heading and the help text of the column.
TEST_F(SectViews, TheCrackGridsNameTheCrackLoadCoefficientOfTheVariableLoad)
{
    // The coefficient stands in column 4 for beams and in column 6 for columns.
    const struct {
        int kind;
        int grid;
        int column;
    } cases[] = {{SK_RECT_BEAM, IDC_QS_CRACK_GRID, 4}, {SK_RECT_COLUMN, IDC_QS_COLUMN_CRACK_GRID, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        NewDocument(c.kind);
        ASSERT_TRUE(SelectTreeItem("Risskontroll"));
        CSpreadControl* grid = Grid(c.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetCellText(c.column, 0), "Rissdel");
        // GetColData counts the columns from 0, while GetCellText has the row heading at 0 and the
        // first data column at 1. Column 4 of the beam's grid is therefore number 3 here.
        const CSpreadControlColData* data = grid->GetColData(c.column - 1);
        ASSERT_NE(data, nullptr);
        // The text is compared and not the id, so the test fails too when the id stays but its
        // string changes.
        EXPECT_EQ(LoadStringText(static_cast<UINT>(data->m_nHelpId)), "Risslastkoeffisient for variabel last");
    }
}

// Opens each grid at the size of a new window and asks for the headings that are cut. The
// comparison is with an empty list, so a failure names the headings at fault.
TEST_F(SectViews, NoResultGridCutsAHeading)
{
    // "Ab (mm2/m)" of the columns' capacity and "ATb (mm2/m)" of the
    // torsion among them: each heading whole in its column.
    const struct {
        int kind;
        const char* item;
        int grid;
    } cases[] = {{SK_RECT_BEAM, "Kapasitetskontroll", IDC_QS_CAPACITY_GRID},
                 {SK_RECT_BEAM, "Torsjonskontroll", IDC_QS_TORSION_GRID},
                 {SK_RECT_BEAM, "Risskontroll", IDC_QS_CRACK_GRID},
                 {SK_RECT_BEAM, "Minimumskrav som ikke er oppfylt", IDC_QS_UNMET_GRID},
                 {SK_RECT_COLUMN, "Kapasitetskontroll", IDC_QS_COLUMN_CAPACITY_GRID},
                 {SK_RECT_COLUMN, "Risskontroll", IDC_QS_COLUMN_CRACK_GRID},
                 {SK_RECT_COLUMN, "N/M-diagram", IDC_QS_NM_GRID},
                 {SK_RECT_COLUMN, "Søylestivheter", IDC_QS_STIFFNESS_GRID},
                 {SK_DOUBLE_WALL, "Kapasitetskontroll", IDC_QS_WALL_CAPACITY_GRID}};
    // A new document is made just when the kind changes, so the nine rows need three documents as
    // long as the rows of a kind stand together. The starting value 0 must differ from the kind of
    // the first row, or no document would be opened for it.
    int kind = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.kind != kind)
            NewDocument(kind = c.kind);
        ASSERT_TRUE(SelectTreeItem(c.item));
        CSpreadControl* grid = Grid(c.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(TestGridHeadingsCut(grid->m_hWnd), std::vector<std::string>{});
    }
}

TEST_F(SectViews, AFormsScrollBarsFollowThePanesSize)
{
    // A form whose pane is lower than the form can be scrolled by just the
    // part that lies outside, from the moment it is shown; one that fits
    // cannot be scrolled: the geometry shown with a new window, the bars
    // of a beam (with the stirrups' rows) shown from the tree, in a low
    // and then in a maximised window.
    const auto expectLimit = [](CWnd* pane) -> LONG {
        auto* form = dynamic_cast<CQvFormView*>(pane);
        EXPECT_NE(form, nullptr);
        if (!form)
            return -1;
        CRect client;
        form->GetClientRect(&client);
        int mapMode = 0;
        CSize total;
        CSize page;
        CSize line;
        // The size is asked for in device units so that it can be set against the client area,
        // which is in pixels.
        form->GetDeviceScrollSizes(mapMode, total, page, line);
        // The part of the form below the pane: a form 500 high in a pane of 300 gives 200, and one
        // 250 high gives 0 and not -50. The client height already leaves out a horizontal scroll
        // bar that is showing.
        const LONG limit = std::max<LONG>(0, total.cy - client.Height());
        EXPECT_EQ(form->GetScrollLimit(SB_VERT), limit)
            << form->GetRuntimeClass()->m_lpszClassName << " " << total.cy << " " << client.Height();
        // The bar on the screen: shown when there is something to scroll
        // to (a click on its upper arrow at the top moves nothing).
        EXPECT_EQ(ClickTestScrollBar(form->m_hWnd, SB_VERT, TestScrollPart::LineUp), limit > 0)
            << form->GetRuntimeClass()->m_lpszClassName << " " << total.cy << " " << client.Height();
        return limit;
    };
    NewDocument(SK_RECT_BEAM);
    // A new window shows the section's geometry, and at its first size this has to fit.
    EXPECT_EQ(expectLimit(UpperPane()), 0);
    ActiveFrame()->MoveWindow(0, 0, 700, 300);
    Process();
    // Just the agreement of range and size is checked here, whether or not this form fits the low
    // window.
    expectLimit(UpperPane());
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    // The reinforcement form must be higher than the low pane. This makes sure that the scrolling
    // case has been met at least once and that the limits were not all 0.
    EXPECT_GT(expectLimit(UpperPane()), 0);
    Maximise();
    expectLimit(UpperPane());
    // Opened while the first document's window is maximised, so that the bars are also checked for
    // forms first shown in that state and not resized into it.
    NewDocument(SK_RECT_BEAM);
    expectLimit(UpperPane());
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    expectLimit(UpperPane());
}
