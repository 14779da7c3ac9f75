// The statics result tables of a calculated beam of three spans: the set
// each shows and its title, the values cell for cell against the result
// records, and the way from one result to the next (spans, combinations,
// overviews) and from a combination's summary into one span.
#include "TableProgram.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsTableViews.h"

#include <map>

namespace {

// Root of the tree paths below. Items are looked up by the Norwegian texts they show, so a changed
// label in the program makes Select return false here.
constexpr const char* kModel = "Statikk for kontinuerlig bjelke";
// The titles tell the two sets of extremes apart on screen. In the records the same choice is an
// index into the supports' envelope list: 0 for the ultimate set, 1 for the serviceability set.
constexpr const char* kUlsTitle = "Ekstremverdier fra alle bruddkombinasjoner";
constexpr const char* kSlsTitle = "Ekstremverdier fra alle brukskombinasjoner";

// Grid column to result field, as the tables show them.
const std::map<int, int> kSpanForceFields = {{1, 1}, {2, 2}, {3, 4}, {4, 3}, {5, 6}, {6, 5}, {7, 7}};
// Starts at column 2 because column 1, the position, belongs to the station record and not to the
// result beside it; the spans' test compares that column in a loop of its own. Column 2, "V1(kN)",
// is thus checked against field 5 of the result.
const std::map<int, int> kStationFields = {{2, 5}, {3, 4}, {4, 2}, {5, 1}, {6, 7}, {7, 8}, {8, 10}, {9, 11}};
// Column and field order differ: column 1 reads field 2 and column 3 reads field 1.
const std::map<int, int> kDisplacementFields = {{1, 2}, {2, 3}, {3, 1}};
// Serves both the envelopes and a single combination's support results, so the two kinds of record
// must keep the same field numbers.
const std::map<int, int> kSupportForceFields = {{1, 11}, {2, 14}, {3, 15}, {4, 16}, {5, 19}, {6, 20},
                                                 {7, 7},  {8, 9},  {9, 10}, {10, 2}, {11, 4}, {12, 5}};

// Builds the expected text through the data cell's own formatting, so that a comparison concerns
// which field is shown and not how a float is rounded. The cell takes a non-const record, hence
// the cast.
CString Formatted(const CQvRecord* record, int fieldId)
{
    // Stays empty when there is no record.
    CString text;
    // As the screen shows it: a number that rounds to zero has no sign.
    if (record)
        CQvDataCell(const_cast<CQvRecord*>(record), fieldId, 0).FormatField(text, 0, 0);
    return text;
}

// Null both when the record has no slot for the type and when the slot holds no list. The callers
// use the result at once, so pass only a type that the calculated record carries.
CQvRecordList* ChildList(CQvRecord* record, int typeId)
{
    CQvRecordList** slot = record->GetChildList(typeId);
    return slot ? *slot : nullptr;
}

// Every row's cells are the fields of the row's result record.
template <class ResultOf>
void ExpectCells(CSpreadControl& grid, const std::map<int, int>& fields, int rows, ResultOf resultOf)
{
    // An ASSERT leaves only this helper and not the test that called it. Here it keeps the loop
    // from reading rows the grid doesn't have; the test itself goes on with its next statement.
    ASSERT_EQ(grid.GetMaxRows(), rows);
    for (int row = 1; row <= rows; ++row) {
        // Grid rows count from 1 and records from 0: row 3 asks for result 2.
        const CQvRecord* result = resultOf(row - 1);
        ASSERT_NE(result, nullptr) << row;
        // Columns missing from the map go unchecked, among them the row header in column 0.
        for (const auto& [column, field] : fields)
            EXPECT_EQ(grid.GetCellText(column, row), Formatted(result, field)) << row << " " << column;
    }
}

// Fixture for the result tables: selects a tree item, takes the view that opens in the upper pane
// and compares its grid with the records of the run. Spans and combinations are fetched from the
// run at each call and not kept.
class ResultTables : public TableProgram {
protected:
    CString TitleOf(CWnd* view) const
    {
        CString title;
        view->GetDlgItemText(IDC_BJ_RESULT_TITLE, title);
        return title;
    }
    // False when the path doesn't lead to an item, which the tests assert on. Process comes after
    // the selection and before the return, so that callers can ask for the opened view straight
    // away.
    bool Select(std::initializer_list<const char*> path)
    {
        const CTreeItemRef item = Find(path);
        if (item.IsNull())
            return false;
        CTreeItemRef(item).Select();
        Process();
        return true;
    }
    // Zero-based, while the screen numbers spans from 1: Span(2) is the one shown as "3".
    CStavQvElem* Span(int index) const { return static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(index)); }
    // The record returned also serves as the search key for a combination's own results, so it is
    // its identity that counts and not its name.
    CQvRecord* Combination(int index) const { return Run()->GetCombinations()->GetAt(index); }

    // The result table the tree item opens shows the columns given, every
    // cell static text, under a header row of 12.5 points.
    template <class View>
    void ExpectResultColumns(std::initializer_list<const char*> path, int gridId,
                             std::span<const ExpectedColumn> columns)
    {
        // A failed ASSERT here returns to the test, so the tests make this call their last
        // statement.
        ASSERT_TRUE(Select(path));
        // Asking for the view by class also checks that the item opens the right kind of table.
        auto* view = Upper<View>();
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = GridOf(view, gridId);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->IsReadOnly());
        ExpectColumns(*grid, columns, 12.5);
    }
};

// Expected of the data columns; the header column 0 is listed with 0 instead.
constexpr long kStatic = SS_CELL_STATICTEXT;

} // namespace

TEST_F(ResultTables, TheSummaryShowsTheSpanForcesColumnByColumn)
{
    // The first flag gives the beam ultimate combinations and the second serviceability
    // combinations.
    BuildThreeSpanBeam(true, false);
    // In this table the second figure of each data column equals its field in kSpanForceFields,
    // for example 4 for column 3. The other tables don't follow that pattern.
    const ExpectedColumn columns[] = {
        {0, -1, 0, "Felt", 3.27, 0},
        {1, 1, 1424, "x(mm)", 6.54, kStatic},
        {2, 2, 1428, "Mf(kNm)", 6.54, kStatic},
        {3, 4, 1432, "Vv(kN)", 6.54, kStatic},
        {4, 3, 1436, "Mv(kNm)", 6.54, kStatic},
        {5, 6, 1440, "Vh(kN)", 6.54, kStatic},
        {6, 5, 1444, "Mh(kNm)", 6.54, kStatic},
        {7, 7, 1448, "Mmin i kant", 7.76, kStatic},
    };
    ExpectResultColumns<CFeltKreftKBAlfaView>({kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter"},
                                              IDC_BJ_SPAN_FORCE_GRID, columns);
}

TEST_F(ResultTables, ASpansSectionForcesShowTheirColumnsWithoutRowHeaders)
{
    BuildThreeSpanBeam(true, false);
    // Column 0 has no heading and width 0: rows are told apart by the position in column 1. The
    // second figures simply run from 0 to 8 and are not the fields of kStationFields.
    const ExpectedColumn columns[] = {
        {0, -1, 0, nullptr, 0.0, 0},
        {1, 0, 1490, "x(mm)", 6.54, kStatic},
        {2, 1, 1494, "V1(kN)", 6.54, kStatic},
        {3, 2, 1498, "M1(kNm)", 6.54, kStatic},
        {4, 3, 1502, "V2(kN)", 6.54, kStatic},
        {5, 4, 1506, "M2(kNm)", 6.54, kStatic},
        {6, 5, 1510, "V3(kN)", 6.54, kStatic},
        {7, 6, 1514, "M3(kNm)", 6.54, kStatic},
        {8, 7, 1518, "V4(kN)", 6.54, kStatic},
        {9, 8, 1522, "M4(kNm)", 6.54, kStatic},
    };
    ExpectResultColumns<CTKombKBSnittAlfaView>(
        {kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 1"}, IDC_BJ_SECTION_FORCE_GRID,
        columns);
}

TEST_F(ResultTables, TheDisplacementsShowTheirColumns)
{
    // Only serviceability combinations are needed, as the displacements come from them.
    BuildThreeSpanBeam(false, true);
    const ExpectedColumn columns[] = {
        {0, -1, 0, "Felt", 3.27, 0},
        {1, 0, 1260, "fg(mm)", 6.54, kStatic},
        {2, 1, 1264, "fmax(mm)", 6.54, kStatic},
        {3, 2, 1268, "fmin(mm)", 6.54, kStatic},
    };
    ExpectResultColumns<CForskyFeltKBAlfaView>({kModel, "Statikkresultater", "Ekstremverdier", "Forskyvning"},
                                               IDC_BJ_DISPLACEMENT_GRID, columns);
}

TEST_F(ResultTables, TheSupportForcesShowTheirColumns)
{
    BuildThreeSpanBeam(true, false);
    // The second figures don't follow the column order throughout: columns 7 to 9 have 9 to 11,
    // and columns 10 to 12 have 6 to 8. Sorting them would break the match.
    const ExpectedColumn columns[] = {
        {0, -1, 0, "Oppl", 4.09, 0},
        {1, 0, 1332, "N1", 5.52, kStatic},   {2, 1, 1336, "M1U", 5.52, kStatic},  {3, 2, 1340, "M1O", 5.52, kStatic},
        {4, 3, 1344, "N2", 5.52, kStatic},   {5, 4, 1348, "M2U", 5.52, kStatic},  {6, 5, 1352, "M2O", 5.52, kStatic},
        {7, 9, 1356, "N3", 5.52, kStatic},   {8, 10, 1360, "M3U", 5.52, kStatic}, {9, 11, 1364, "M3O", 5.52, kStatic},
        {10, 6, 1368, "N4", 5.52, kStatic},  {11, 7, 1372, "M4U", 5.52, kStatic}, {12, 8, 1376, "M4O", 5.52, kStatic},
    };
    ExpectResultColumns<COpplKKreftKBAlfaView>(
        {kModel, "Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"},
        IDC_BJ_SUPPORT_FORCE_GRID, columns);
}

TEST_F(ResultTables, WithUltimateCombinationsOnlyTheExtremesAreTheUltimate)
{
    BuildThreeSpanBeam(true, false);
    // Compared for equality, so a displacement bit set without serviceability combinations would
    // fail the test as well.
    ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS);
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"}));
    auto* supports = Upper<COpplKKreftKBAlfaView>();
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(TitleOf(supports), kUlsTitle);
    // Four rows, since three spans rest on four supports. Envelope 0 of each node is the ultimate
    // one.
    ExpectCells(*GridOf(supports, IDC_BJ_SUPPORT_FORCE_GRID), kSupportForceFields, 4, [&](int row) {
        return ChildList(Run()->GetNodes()->GetAt(row), ST_LIST_SUPPORT_ENVELOPES)->GetAt(0);
    });

    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter"}));
    auto* summary = Upper<CFeltKreftKBAlfaView>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(TitleOf(summary), kUlsTitle);
    ExpectCells(*GridOf(summary, IDC_BJ_SPAN_FORCE_GRID), kSpanForceFields, 3,
                [&](int row) { return Span(row)->GetSpanForces()->GetAt(0); });
}

TEST_F(ResultTables, TheDisplacementsAreThoseOfTheServiceabilityCombinations)
{
    BuildThreeSpanBeam(true, true);
    ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Ekstremverdier", "Forskyvning"}));
    auto* displacements = Upper<CForskyFeltKBAlfaView>();
    ASSERT_NE(displacements, nullptr);
    EXPECT_EQ(TitleOf(displacements), kSlsTitle);
    // Unlike the supports' envelopes, the serviceability extremes are at index 0 here, even though
    // the beam has ultimate combinations too.
    ExpectCells(*GridOf(displacements, IDC_BJ_DISPLACEMENT_GRID), kDisplacementFields, 3,
                [&](int row) { return ChildList(Span(row), ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0); });

    // The serviceability support forces, and one combination's.
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Ekstremverdier", "Oppleggskrefter Brukskombinasjoner"}));
    auto* supports = Upper<COpplKKreftKBAlfaView>();
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(TitleOf(supports), kSlsTitle);
    ExpectCells(*GridOf(supports, IDC_BJ_SUPPORT_FORCE_GRID), kSupportForceFields, 4, [&](int row) {
        return ChildList(Run()->GetNodes()->GetAt(row), ST_LIST_SUPPORT_ENVELOPES)->GetAt(1);
    });
    // A combination's results show once its item is.
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Enkeltkombinasjoner", "Bruks 1"}));
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Enkeltkombinasjoner", "Bruks 1", "Oppleggskrefter"}));
    supports = Upper<COpplKKreftKBAlfaView>();
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(TitleOf(supports), "Bruks 1");
    // A single combination's result is found by the combination it refers to in field 0 and not by
    // its place in the list. The search starts from the head of each node's own list, so the
    // position is taken anew for every row.
    ExpectCells(*GridOf(supports, IDC_BJ_SUPPORT_FORCE_GRID), kSupportForceFields, 4, [&](int row) {
        CQvRecordList* supports = ChildList(Run()->GetNodes()->GetAt(row), ST_LIST_COMBINATION_SUPPORTS);
        POSITION position = supports->GetHeadPosition();
        return supports->FindNextByRecordPtr(0, Combination(1), position);
    });
}

TEST_F(ResultTables, ASpansSectionForcesLeadToTheNeighbouringSpans)
{
    BuildThreeSpanBeam(true, true);
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 1"}));
    auto* sections = Upper<CTKombKBSnittAlfaView>();
    ASSERT_NE(sections, nullptr);
    // Reads the control at each call, so the same lambda shows where the navigation has led.
    const auto number = [&] {
        CString text;
        sections->GetDlgItemText(IDC_BJ_SPAN_NUMBER, text);
        return text;
    };
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(TitleOf(sections), kUlsTitle);
    // Span 1 has no predecessor. Edit and New stay disabled because extremes belong to no single
    // combination that could be edited.
    EXPECT_FALSE(Enabled(ID_QV_NAV_PREVIOUS));
    EXPECT_TRUE(Enabled(ID_QV_NAV_NEXT));
    EXPECT_TRUE(Enabled(ID_QV_NAV_OVERVIEW));
    EXPECT_FALSE(Enabled(ID_QV_NAV_EDIT));
    EXPECT_FALSE(Enabled(ID_QV_NAV_NEW));
    // Two steps lead from span 1 to span 3, the last. The view is kept through both: `sections` is
    // still read afterwards, so stepping must change the span inside the view and not replace it.
    Command(ID_QV_NAV_NEXT);
    Command(ID_QV_NAV_NEXT);
    EXPECT_EQ(number(), "3");
    EXPECT_TRUE(Enabled(ID_QV_NAV_PREVIOUS));
    EXPECT_FALSE(Enabled(ID_QV_NAV_NEXT));
    CString length;
    sections->GetDlgItemText(IDC_BJ_SPAN_LENGTH, length);
    EXPECT_EQ(length, Formatted(Span(2), SB_LENGTH));
    // The row count comes from the model, so a table that left out a station would fail.
    const int stations = Span(2)->GetStations()->GetCount();
    ExpectCells(*GridOf(sections, IDC_BJ_SECTION_FORCE_GRID), kStationFields, stations, [&](int row) {
        return static_cast<CQvTverrElem*>(Span(2)->GetStations()->GetAt(row))->GetEnvelopes()->GetAt(0);
    });
    // The position is field 0 of the station itself, which is why ExpectCells could not cover it.
    for (int row = 1; row <= stations; ++row)
        EXPECT_EQ(GridOf(sections, IDC_BJ_SECTION_FORCE_GRID)->GetCellText(1, row),
                  Formatted(Span(2)->GetStations()->GetAt(row - 1), 0));
    // The overview: the summary of the extremes.
    Command(ID_QV_NAV_OVERVIEW);
    EXPECT_NE(Upper<CFeltKreftKBAlfaView>(), nullptr);
}

TEST_F(ResultTables, ASpanOfACombinationsSummaryOpensWithThatCombination)
{
    BuildThreeSpanBeam(true, true);
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Enkeltkombinasjoner", "Brudd 1"}));
    auto* summary = Upper<CFeltKreftKBAlfaView>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(TitleOf(summary), "Brudd 1");
    // The title proves only the text; this proves that the view holds the very record.
    EXPECT_EQ(summary->GetCombination(), Combination(0));
    CSpreadControl& grid = *GridOf(summary, IDC_BJ_SPAN_FORCE_GRID);
    ExpectCells(grid, kSpanForceFields, 3, [&](int row) {
        POSITION position = Span(row)->GetSpanForces()->GetHeadPosition();
        return Span(row)->GetSpanForces()->FindNextByRecordPtr(0, Combination(0), position);
    });
    // Between the combinations.
    EXPECT_FALSE(Enabled(ID_QV_NAV_PREVIOUS));
    // With one combination of each kind, "Brudd 1" is the first and "Bruks 1" the last, so one
    // step reaches the end. Edit is enabled here, unlike for the extremes, since a single
    // combination is shown.
    EXPECT_TRUE(Enabled(ID_QV_NAV_NEXT));
    EXPECT_TRUE(Enabled(ID_QV_NAV_EDIT));
    EXPECT_FALSE(Enabled(ID_QV_NAV_NEW));
    Command(ID_QV_NAV_NEXT);
    EXPECT_EQ(TitleOf(summary), "Bruks 1");
    EXPECT_FALSE(Enabled(ID_QV_NAV_NEXT));
    // Back to the ultimate combination, which the double click below must carry over to the span's
    // table.
    Command(ID_QV_NAV_PREVIOUS);
    EXPECT_EQ(TitleOf(summary), "Brudd 1");

    // Row 2 is the second span, Span(1) in the records. The span's table takes over the pane, so
    // `summary` and `grid` must not be used after this.
    DoubleClick(grid, 2, 2);
    auto* sections = Upper<CTKombKBSnittAlfaView>();
    ASSERT_NE(sections, nullptr);
    CString number;
    sections->GetDlgItemText(IDC_BJ_SPAN_NUMBER, number);
    EXPECT_EQ(number, "2");
    EXPECT_EQ(TitleOf(sections), "Brudd 1");
    EXPECT_EQ(sections->GetCombination(), Combination(0));
    ExpectCells(*GridOf(sections, IDC_BJ_SECTION_FORCE_GRID), kStationFields, Span(1)->GetStations()->GetCount(),
                [&](int row) {
                    // The stations keep their single combinations' results in a list apart from
                    // the envelopes, searched by the same reference in field 0.
                    CQvRecordList* results =
                        static_cast<CQvTverrElem*>(Span(1)->GetStations()->GetAt(row))->GetCombinationResults();
                    POSITION position = results->GetHeadPosition();
                    return results->FindNextByRecordPtr(0, Combination(0), position);
                });
    // Its overview is the combination's section forces (in a summary made
    // anew: the span's table took the pane of the first).
    Command(ID_QV_NAV_OVERVIEW);
    auto* overview = Upper<CFeltKreftKBAlfaView>();
    ASSERT_NE(overview, nullptr);
    // Shows that the way back keeps the combination and doesn't fall back to the extremes.
    EXPECT_EQ(overview->GetCombination(), Combination(0));
    EXPECT_EQ(TitleOf(overview), "Brudd 1");
}

TEST_F(ResultTables, TheCombinationsAsResultsOpenTheirSectionForces)
{
    BuildThreeSpanBeam(true, true);
    ASSERT_TRUE(Select({kModel, "Statikkresultater", "Enkeltkombinasjoner"}));
    auto* list = Upper<CKombResultKBListView>();
    ASSERT_NE(list, nullptr);
    // This list shows results, so combinations can be neither added nor deleted from it.
    EXPECT_FALSE(Enabled(ID_QV_NAV_NEW));
    EXPECT_FALSE(Enabled(ID_QV_NAV_DELETE));
    CSpreadControl& grid = *list->GetListGrid();
    // Makes sure of what row 2 holds before it is double-clicked, so that a wrong title below
    // points to the opening and not to the order of the list.
    EXPECT_EQ(grid.GetCellText(1, 2), "Bruks 1");
    DoubleClick(grid, 1, 2);
    auto* summary = Upper<CFeltKreftKBAlfaView>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(TitleOf(summary), "Bruks 1");
}
