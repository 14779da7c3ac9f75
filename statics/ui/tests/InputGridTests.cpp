// The grids of the statics input as the user sees them: for every table its
// columns (layout column, help text, header, width, cell type), its choices
// and the height of its header row; the design model's columns beside the
// statics'.
#include "TableProgram.h"

#include "framework/ui/CQvStringMap.h"
#include "platform/dialog/CComboBox.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CKnuteOpplKBSpreadControl.h"
#include "statics/ui/CKombKBSpreadControl.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsTableViews.h"

namespace {

using Texts = std::vector<CString>;

// The cell types expected in the tables below. The row header, column 0, has 0 in their place.
constexpr long kEdit = SS_CELL_EDIT;
constexpr long kCombo = SS_CELL_COMBOBOX;
constexpr long kStatic = SS_CELL_STATICTEXT;

// Each row gives the grid column, the layout column behind it (-1 for the row header), the help
// id, the header, the width and the cell type. The help ids are the numbers the help sketches
// light by, such as 1052 for X(mm). The last two columns belong to the design model, so the
// statics' test takes only the first five rows.
const ExpectedColumn kSupportColumns[] = {
    {0, -1, 0, "Oppl.", 4.6, 0},
    {1, 0, 1052, "X(mm)", 6.2, kEdit},
    {2, 1, 1040, "Oppl.type", 13.3, kCombo},
    {3, 2, 1096, "idU", 6.2, kCombo},
    {4, 3, 1100, "idO", 6.2, kCombo},
    {5, 4, 1056, "Xb(mm)", 6.2, kEdit},
    {6, 5, 1060, "Avvik(mm)", 7.0, kEdit},
};

// The order on screen is not that of the layout: grid column 2 shows layout column 3, and grid
// column 4 shows layout column 1. Code that goes from one to the other must not assume a fixed
// distance.
const ExpectedColumn kSpanColumns[] = {
    {0, -1, 0, "Felt", 3.27, 0},
    {1, 0, 1036, "L(mm)", 6.54, kEdit},
    {2, 3, 1084, "S(mm)", 6.54, kEdit},
    {3, 2, 1080, "id", 8.17, kCombo},
    {4, 1, 1068, "Ttype", 8.17, kCombo},
};

// Two pairs are swapped against the layout: Felt and Ltype, and q1 and x2. Grid column 1 shows
// layout column 1, but grid column 2 shows layout column 0.
const ExpectedColumn kLoadColumns[] = {
    {0, -1, 0, nullptr, 3.27, 0},
    {1, 1, 1120, "Felt", 6.54, kEdit},
    {2, 0, 1124, "Ltype", 9.4, kCombo},
    {3, 2, 1132, "x1 (mm)", 6.54, kEdit},
    {4, 4, 1136, "q1/P/M", 6.54, kEdit},
    {5, 3, 1144, "x2 (mm)", 6.54, kEdit},
    {6, 5, 1148, "q2(kN/m)", 6.54, kEdit},
};

// The last two columns appear only in a design model, so they must stay at the end: the statics'
// test compares the first six rows.
const ExpectedColumn kEntryColumns[] = {
    {0, -1, 0, nullptr, 3.27, 0},
    {1, 0, 1192, "LTnavn", 19.62, kCombo},
    {2, 2, 1196, "Ltype", 11.44, kCombo},
    {3, 1, 1200, "Max gamma", 6.54, kCombo},
    {4, 3, 1204, "Min gamma", 6.54, kCombo},
    {5, 4, 1208, "Psi", 6.54, kCombo},
    {6, 5, 1012, "QL/Q", 6.54, kEdit},
    {7, 6, 1016, "Rissdel", 6.54, kEdit},
};

// The value and text of each choice of a coded column.
std::vector<std::pair<int, CString>> ChoicesOf(CSpreadControl& grid, int column)
{
    std::vector<std::pair<int, CString>> choices;
    // Grid columns count from 1 here, with 0 as the row header, while GetColData counts from 0, so
    // column 2 reads entry 1. A column without a string map gives an empty list, which is how a
    // test tells a typed factor from a coded choice.
    const CQvStringMap* map = grid.GetColData(column - 1)->m_pStringMap;
    for (int i = 0; map && i < map->GetCount(); ++i)
        choices.emplace_back(map->ValueAt(i), map->TextAt(i));
    return choices;
}

class InputGrids : public TableProgram {
protected:
    CKnuteOpplKBAlfaView* ShowMainGeometry()
    {
        Command(ID_BJ_MAIN_GEOMETRY);
        // The view is fetched after the command has put it in place. The tests check the pointer
        // before they use it, since the lookup also depends on the class of the view shown.
        return Upper<CKnuteOpplKBAlfaView>();
    }
};

} // namespace

TEST_F(InputGrids, TheMainGeometryOfTheStaticsShowsFourSupportColumns)
{
    // The section, the span and the column geometry are added before the view opens, so that its
    // combo boxes have records to offer.
    AddSection()->SetString("HE 200", kTyped, nullptr, TG_NAME);
    AddSpan(5000.0f);
    AppendRecord<CSoylOpplQvElem>(Run()->GetColumns())->SetString("S1", kTyped, nullptr, SO_NAME);
    CKnuteOpplKBAlfaView* view = ShowMainGeometry();
    ASSERT_NE(view, nullptr);
    CSpreadControl& supports = *GridOf(view, IDC_BJ_SUPPORT_GRID);
    CSpreadControl& spans = *GridOf(view, IDC_BJ_SPAN_GRID);
    EXPECT_NE(dynamic_cast<CKnuteOpplKBSpreadControl*>(&supports), nullptr);
    EXPECT_NE(dynamic_cast<CStavKBSpreadControl*>(&spans), nullptr);
    // Five rows are the header and the four support columns; the support width and the deviation
    // must be absent here.
    ExpectColumns(supports, std::span(kSupportColumns, 5), BJ_HEADER_HEIGHT);
    ExpectColumns(spans, kSpanColumns, BJ_SPAN_HEADER_HEIGHT);

    // A spring is not offered.
    const std::vector<std::pair<int, CString>> types = {
        {0, "Utkrager"}, {1, "Fri"}, {3, "Søyle under"}, {4, "Søyle over"}, {5, "Søyle under/over"}, {6, "Innspent"}};
    // The values are codes and not positions: they go from 1 to 3, since 2 is left out. ChoicesOf
    // checks the codes with their texts, and ComboItems checks that the cell's drop-down offers
    // the same texts in the same order.
    EXPECT_EQ(ChoicesOf(supports, 2), types);
    EXPECT_EQ(ComboItems(supports, 2), (Texts{"Utkrager", "Fri", "Søyle under", "Søyle over", "Søyle under/over",
                                             "Innspent"}));
    // The column geometries and the sections by name, from 1.
    for (const int column : {3, 4})
        EXPECT_EQ(ChoicesOf(supports, column), (std::vector<std::pair<int, CString>>{{1, "S1"}}));
    EXPECT_EQ(ChoicesOf(spans, 3), (std::vector<std::pair<int, CString>>{{1, "HE 200"}}));
    EXPECT_EQ(ChoicesOf(spans, 4), (std::vector<std::pair<int, CString>>{{0, "Generell"}}));
    // The cell is addressed by column first, then row. The new span already shows the name of the
    // one section and its type.
    EXPECT_EQ(spans.GetCellText(3, 1), "HE 200");
    EXPECT_EQ(spans.GetCellText(4, 1), "Generell");
}

TEST_F(InputGrids, TheMainGeometryOfADesignModelShowsTheSupportWidthAndDeviation)
{
    // The model is switched before the view is opened, and the same command then gives the grid
    // with its two further columns.
    StartDesignModel();
    CKnuteOpplKBAlfaView* view = ShowMainGeometry();
    ASSERT_NE(view, nullptr);
    ExpectColumns(*GridOf(view, IDC_BJ_SUPPORT_GRID), kSupportColumns, BJ_HEADER_HEIGHT);
}

TEST_F(InputGrids, TheLoadsOfALoadCase)
{
    AddSection();
    AddSpan(5000.0f);
    CLastKBRec* loadCase = AddLoadCase("Nyttelast", 10.0f);
    ASSERT_TRUE(Show(loadCase));
    auto* view = Upper<CLastKBAlfaView>();
    ASSERT_NE(view, nullptr);
    CSpreadControl& loads = *GridOf(view, IDC_BJ_LOAD_GRID);
    ExpectColumns(loads, kLoadColumns, BJ_HEADER_HEIGHT);
    // These codes run from 0 without a gap, unlike those of the supports.
    EXPECT_EQ(ChoicesOf(loads, 2),
              (std::vector<std::pair<int, CString>>{{0, "Jevn last"}, {1, "Punktlast"}, {2, "Momentlast"},
                                                    {3, "Trapeslast"}}));
    EXPECT_TRUE(view->IsEditable());
}

TEST_F(InputGrids, TheEntriesOfACombinationOfTheStaticsShowFiveColumns)
{
    BuildBeam({KB_KIND_ULS});
    ASSERT_TRUE(Show(Run()->GetCombinations()->GetAt(0)));
    auto* view = Upper<CKombKBAlfaView>();
    ASSERT_NE(view, nullptr);
    CSpreadControl& entries = *GridOf(view, IDC_BJ_TERM_GRID);
    EXPECT_NE(dynamic_cast<CKombKBSpreadControl*>(&entries), nullptr);
    // Six rows are the header and five columns; the two serviceability columns must be absent.
    ExpectColumns(entries, std::span(kEntryColumns, 6), BJ_TERM_HEADER_HEIGHT);
    EXPECT_EQ(ChoicesOf(entries, 1), (std::vector<std::pair<int, CString>>{{1, "Nyttelast"}}));
    EXPECT_EQ(ChoicesOf(entries, 2), (std::vector<std::pair<int, CString>>{
                                         {0, "Permanent"}, {1, "Variabel total"}, {2, "Variabel feltvis"}}));
    // The factors are typed or chosen, in the user's decimal separator.
    const Texts factors{"0", "0,9", "1,0", "1,2", "1,35", "1,5"};
    // Both gamma columns offer one list, while Psi has its own. The texts have a decimal comma,
    // and zero is written without decimals.
    EXPECT_EQ(ComboItems(entries, 3), factors);
    EXPECT_EQ(ComboItems(entries, 4), factors);
    EXPECT_EQ(ComboItems(entries, 5), (Texts{"0,4", "0,5", "0,6", "0,7", "0,9", "1,0"}));
    // The factors are plain texts in the drop-down with no code behind them, so the column has no
    // string map.
    EXPECT_TRUE(ChoicesOf(entries, 3).empty());
    // The kinds of the statics.
    auto* kinds = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_BJ_COMBINATION_KIND));
    ASSERT_NE(kinds, nullptr);
    Texts texts;
    for (int i = 0; i < kinds->GetCount(); ++i) {
        CString text;
        kinds->GetLBText(i, text);
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (Texts{"Brudd", "Bruks", "Beregnes ikke"}));
    // The ultimate limit state the beam was built with is the first kind in the list.
    EXPECT_EQ(kinds->GetCurSel(), 0);
}

TEST_F(InputGrids, TheEntriesOfACombinationOfADesignModelShowTheServiceabilityValues)
{
    // The design model must be in place before the beam is built, so that the beam and its
    // combination belong to it.
    StartDesignModel();
    BuildBeam({KB_KIND_SLS});
    ASSERT_TRUE(Show(Run()->GetCombinations()->GetAt(0)));
    auto* view = Upper<CKombKBAlfaView>();
    ASSERT_NE(view, nullptr);
    ExpectColumns(*GridOf(view, IDC_BJ_TERM_GRID), kEntryColumns, BJ_TERM_HEADER_HEIGHT);
    auto* kinds = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_BJ_COMBINATION_KIND));
    ASSERT_NE(kinds, nullptr);
    Texts texts;
    for (int i = 0; i < kinds->GetCount(); ++i) {
        CString text;
        kinds->GetLBText(i, text);
        texts.push_back(text);
    }
    // The design model adds two kinds after the statics' three and changes only the text of the
    // second. The serviceability kind therefore stays at index 1, which the selection confirms.
    EXPECT_EQ(texts, (Texts{"Brudd", "Bruks (riss+nedb.)", "Beregnes ikke", "Kun riss", "Kun nedbøyning"}));
    EXPECT_EQ(kinds->GetCurSel(), 1);
}

TEST_F(InputGrids, TheListsShowTheirRecordsByName)
{
    AddSection()->SetString("HE 200", kTyped, nullptr, TG_NAME);
    AddSpan(5000.0f);
    AddLoadCase("Nyttelast", 10.0f);
    AppendRecord<CSoylOpplQvElem>(Run()->GetColumns())->SetString("S1", kTyped, nullptr, SO_NAME);
    // Comes after AddLoadCase because the combination refers to the first load case, which has to
    // exist by then.
    AddCombination(KB_KIND_ULS, static_cast<CLastKBRec*>(Run()->GetLoadCases()->GetAt(0)))
        ->SetString("Brudd 1", kTyped, nullptr, KB_NAME);
    struct Case {
        UINT command;
        const char* viewClass;
        std::vector<ExpectedColumn> columns;
        Texts firstRow;
    };
    const Case cases[] = {
        {ID_BJ_SECTIONS,
         "CGenGeomListView",
         {{1, 0, 1871, "Navn på tverrsnittsgeometri", 30.0, kStatic}, {2, 1, 1068, "Ttype", 12.0, kStatic}},
         {"HE 200", "Generell"}},
        {ID_BJ_COLUMNS, "CSoylGeomListView", {{1, 0, 1870, "Navn på søyledata", 30.0, kStatic}}, {"S1"}},
        {ID_BJ_LOAD_CASES, "CLasterKBListView", {{1, 0, 1108, "Navn på lasttilfelle", 30.0, kStatic}}, {"Nyttelast"}},
        {ID_BJ_COMBINATIONS,
         "CKombinasjonerKBListView",
         {{1, 0, 1160, "Navn på lastkombinasjon", 30.0, kStatic}},
         {"Brudd 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewClass);
        Command(c.command);
        auto* view = Upper<CStaticsListView>();
        ASSERT_NE(view, nullptr);
        // The lookup by CStaticsListView would accept any of the four lists, so the name of the
        // runtime class shows that the command opened the right one.
        EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, c.viewClass);
        CSpreadControl& grid = *view->GetListGrid();
        EXPECT_NE(dynamic_cast<CNodeListControlStatic*>(&grid), nullptr);
        EXPECT_TRUE(grid.IsReadOnly());
        ExpectColumns(grid, c.columns, BJ_HEADER_HEIGHT);
        // The index counts from 0 and grid columns from 1, hence the added one. Row 1 is the first
        // record.
        for (std::size_t i = 0; i < c.firstRow.size(); ++i)
            EXPECT_EQ(grid.GetCellText(static_cast<long>(i) + 1, 1), c.firstRow[i]);
        // The grid fills the pane below the navigation bar.
        CRect bar;
        CRect shown;
        view->GetNavigationBar().GetWindowRect(&bar);
        grid.GetWindowRect(&shown);
        // GetWindowRect gives screen coordinates, so the client area of the pane is converted to
        // them below before the edges are compared. The right and bottom edges must match exactly,
        // while the top need only lie at or below the end of the bar.
        EXPECT_GE(shown.top, bar.bottom);
        CRect pane;
        view->GetClientRect(&pane);
        view->ClientToScreen(&pane);
        EXPECT_EQ(shown.right, pane.right);
        EXPECT_EQ(shown.bottom, pane.bottom);
    }
}
