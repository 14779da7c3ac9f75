/*
 * Shows section forces and results in spreadsheet grids, one form view per sort of calculation.
 * Each constructor hands the base a layout object owned by the view and a ResultGridSetup built by
 * one of the helper functions or written in place. When a view is first updated, the views whose
 * schematic depends on the section's kind choose it and then pass on to their base. UpdateForm
 * ties the layout to the document, binds the grid's columns to the layout's, and calls SetUpGrid
 * for widths, cell types and headings. SetUpGrid moves the grid's current cell while it works and
 * puts it back at the end.
 */
#include "programs/qvsect/ui/SectResultViews.h"

#include "framework/model/CQvRecord.h"

#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewSupport.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

// The three classes with IMPLEMENT_DYNAMIC have no default constructor and serve only as bases;
// the others can be created by the framework from their runtime class, which needs a constructor
// without arguments.
IMPLEMENT_DYNAMIC(CSectGridView, CVrkAlfaFormView)
IMPLEMENT_DYNAMIC(CBKapB1ResView, CSectGridView)
IMPLEMENT_DYNAMIC(CBRisB1ResView, CSectGridView)
IMPLEMENT_DYNCREATE(CBKapBDB1ResView, CBKapB1ResView)
IMPLEMENT_DYNCREATE(CBKapSB1ResView, CBKapB1ResView)
IMPLEMENT_DYNCREATE(CBKapVB1ResView, CBKapB1ResView)
IMPLEMENT_DYNCREATE(CBRisBDB1ResView, CBRisB1ResView)
IMPLEMENT_DYNCREATE(CBRisSB1ResView, CBRisB1ResView)
IMPLEMENT_DYNCREATE(CBTorBDB1ResView, CSectGridView)
IMPLEMENT_DYNCREATE(CBNMB1ResView, CSectGridView)
IMPLEMENT_DYNCREATE(CBStivB1ResView, CSectGridView)
IMPLEMENT_DYNCREATE(CMinMangelB1View, CSectGridView)

namespace {

constexpr int kHeaderProperty = 280;

// Columns whose help text and head follow each other by four ids.
std::vector<ResultGridColumn> SteppedColumns(int count, int firstHelp)
{
    // With firstHelp 1524, i = 2 gives grid column 3, layout column 2, help text 1532 and head
    // 1534. The grid counts from 1 and the layout from 0.
    std::vector<ResultGridColumn> columns;
    for (int i = 0; i < count; ++i)
        columns.push_back({i + 1, i, firstHelp + 4 * i, static_cast<UINT>(firstHelp + 4 * i + 2)});
    return columns;
}

// The first five columns take input and the seven after them show results. Grid and layout columns
// run in step here, and the widths in the second list are keyed by grid column.
ResultGridSetup CapacitySetup()
{
    return {IDC_QS_CAPACITY_GRID,
            {{1, 0, 1316, 1318},
             {2, 1, 1360, 1362},
             {3, 2, 1320, 1322},
             {4, 3, 1324, 1326},
             {5, 4, 1328, 1330},
             {6, 5, 1332, 1334},
             {7, 6, 1400, 1402},
             {8, 7, 1336, 1338},
             {9, 8, 1340, 1342},
             {10, 9, 1344, 1346},
             {11, 10, 1348, 1350},
             {12, 11, 1352, 1354}},
            5,
            6.54,
            {{1, 7.76}, {2, 7.76}, {7, 7.76}, {10, 8.17}},
            IDS_QS_CASE_ROW};
}

// The capacity of columns, and of walls (the columns' without the shear).
ResultGridSetup ColumnCapacitySetup(bool wall)
{
    // The full list for columns, in layout order. Its first six entries are the input columns, and
    // the wall variant below is derived from it, so a change here reaches both grids.
    const std::vector<ResultGridColumn> all = {
        {1, 0, 1364, 1366},   {2, 1, 1368, 1370},   {3, 2, 1372, 1374},   {4, 3, 1376, 1378},   {5, 4, 1320, 1322},
        {6, 5, 1064, 1066},   {7, 6, 1380, 1382},   {8, 7, 1384, 1386},   {9, 8, 1388, 1390},   {10, 9, 1392, 1394},
        {11, 10, 1396, 1398}, {12, 11, 1344, 1346}, {13, 12, 1348, 1350}, {14, 13, 1352, 1354}};
    // A column section uses the list as it stands: six inputs, and the wider utilisation column at
    // grid column 9.
    if (!wall)
        return {IDC_QS_COLUMN_CAPACITY_GRID, all, 6, 6.54, {{1, 7.36}, {2, 7.36}, {9, 9.4}}, IDS_QS_CASE_ROW};
    std::vector<ResultGridColumn> columns;
    for (const ResultGridColumn& column : all) {
        // Layout column 4 is the shear force the user types, and 11 to 13 are the shear
        // reinforcement and the two shear utilisations. Ten of the fourteen columns remain.
        if (column.layoutColumn == 4 || column.layoutColumn > 10)
            continue; // no shear in a wall
        columns.push_back(column);
        // Closes the gaps in the grid's numbering while the layout column keeps its value. Layout
        // column 5, which is grid column 6 for columns, becomes grid column 5 for walls, because
        // four entries were kept before it.
        columns.back().gridColumn = static_cast<int>(columns.size());
    }
    // Dropping the typed shear leaves five inputs instead of six, and moves the utilisation in
    // layout column 8 from grid column 9 to 8. Both numbers must follow if the filter changes.
    return {IDC_QS_WALL_CAPACITY_GRID, columns, 5, 6.54, {{1, 7.36}, {2, 7.36}, {8, 9.4}}, IDS_QS_CASE_ROW};
}

// From grid column 8 the order differs from the layout's: grid columns 8, 9 and 10 show layout
// columns 9, 8 and 6. The utilisation wk/wd thus stands after the crack widths it compares, so the
// two numbers of an entry cannot be derived from each other.
ResultGridSetup CrackSetup()
{
    return {IDC_QS_CRACK_GRID,
            {{1, 0, 1460, 1462},
             {2, 1, 1464, 1466},
             {3, 2, 1064, 1066},
             {4, 3, 1108, 1110},
             {5, 4, 1468, 1470},
             {6, 5, 1472, 1474},
             {7, 7, 1480, 1482},
             {8, 9, 1456, 1458},
             {9, 8, 1484, 1486},
             {10, 6, 1476, 1478},
             {11, 10, 1488, 1490}},
            4,
            6.54,
            {{1, 6.95}, {2, 6.95}},
            IDS_QS_CASE_ROW};
}

// Two more inputs than for slabs and beams, as the normal forces are typed too. Here also the late
// columns are rearranged: grid columns 10, 11 and 12 show layout columns 11, 10 and 8.
ResultGridSetup ColumnCrackSetup()
{
    return {IDC_QS_COLUMN_CRACK_GRID,
            {{1, 0, 1492, 1494},
             {2, 1, 1496, 1498},
             {3, 2, 1500, 1502},
             {4, 3, 1504, 1506},
             {5, 4, 1064, 1066},
             {6, 5, 1108, 1110},
             {7, 6, 1508, 1510},
             {8, 7, 1512, 1514},
             {9, 9, 1480, 1482},
             {10, 11, 1456, 1458},
             {11, 10, 1484, 1486},
             {12, 8, 1516, 1518},
             {13, 12, 1488, 1490}},
            6,
            6.54,
            {{1, 7.36}, {2, 7.36}},
            IDS_QS_CASE_ROW};
}

// Only the first column takes input, and the closing false turns line editing off.
ResultGridSetup TorsionSetup()
{
    // Nine columns follow the regular step, with help texts 1412 to 1444. The tenth breaks it by
    // using 1356 and 1358, and the eleventh resumes at 1448, so these two are added by hand.
    std::vector<ResultGridColumn> columns = SteppedColumns(9, 1412);
    columns.push_back({10, 9, 1356, 1358});
    columns.push_back({11, 10, 1448, 1450});
    return {IDC_QS_TORSION_GRID, columns, 1, 6.54, {{3, 7.36}, {10, 8.58}, {11, 8.58}}, IDS_QS_CASE_ROW, false};
}

// The forces' schematics of the kinds.
const std::initializer_list<std::pair<int, CRuntimeClass*>> kBeamForces = {
    {SK_SLAB, RUNTIME_CLASS(CBetanTegneInfoDekKrefter)},
    {SK_RECT_BEAM, RUNTIME_CLASS(CBetanTegneInfoRBKrefter)},
    {SK_T_BEAM, RUNTIME_CLASS(CBetanTegneInfoTBKrefter)},
    {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBetanTegneInfoVBKrefter)}};

} // namespace

// The base.

CSectGridView::CSectGridView(UINT templateId, UINT helpId, UINT infoId, CSectResultInfo& layout,
                             ResultGridSetup setup)
    : CVrkAlfaFormView(templateId), m_layout(layout), m_setup(std::move(setup))
{
    // The layout passed in is a member of the derived view and is not constructed until this
    // constructor has returned. Here it may be kept as a reference, but nothing may be read from
    // it or called on it.
    SetHelpId(helpId);
    SetDrawingTitleId(static_cast<int>(infoId));
}

// Gives null when the form has no control with the set-up's id or when that control is not a
// spreadsheet, so callers must test the result.
CSpreadControl* CSectGridView::GetGrid()
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(m_setup.gridId));
}

void CSectGridView::UpdateForm()
{
    // The layout gets its document before the grid is looked up, so it is connected even when
    // there is no grid and the function returns early.
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetGrid();
    if (!grid)
        return;
    // The grid must know its layout before columns are bound, since the bindings name columns of
    // that layout.
    grid->SetSpreadInfo(&m_layout);
    // Line editing is only switched off here, never on; a set-up that allows it leaves the grid's
    // own setting alone.
    if (!m_setup.lineEditing)
        grid->SetLineEditing(FALSE);
    for (const ResultGridColumn& column : m_setup.columns)
        grid->SetColBinding(column.gridColumn, column.help, column.layoutColumn);
    // Formatting comes last, on columns that are already bound.
    SetUpGrid(grid, m_setup);
}

// Static and driven only by its arguments, so it can format a grid outside this class. General
// settings are made first and exceptions after them; the reverse order would overwrite the
// exceptions.
void CSectGridView::SetUpGrid(CSpreadControl* grid, const ResultGridSetup& setup)
{
    grid->SetSheetFont("MS Sans Serif", 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    // The calls below select cells by moving the current column and row, so the user's position is
    // kept here and restored at the end.
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    grid->SetRow(-1);
    // Column -1 stands for all columns. The row heading, column 0, is given the same width by its
    // own call, and the wider columns then replace the general value.
    grid->SetColWidthChars(-1, setup.width);
    grid->SetColWidthChars(0, setup.width);
    for (const auto& [column, width] : setup.wider)
        grid->SetColWidthChars(column, width);
    grid->SetCol(-1);
    grid->SetLongProperty(SSP_TYPEKEPT, 1);
    // Every column is made read-only text first, then the input columns are made editable. With
    // inputColumns 0 the loop below does not run and the whole grid only shows values.
    grid->SetColCellType(SS_CELL_STATICTEXT, -1, TRUE);
    for (int column = 1; column <= setup.inputColumns; ++column)
        grid->SetColCellType(SS_CELL_EDIT, column, TRUE);
    grid->SetRowHeight(0, 12.5);
    grid->SetRow(0);
    grid->SetCol(-1);
    grid->SetLongProperty(kHeaderProperty, 2);
    // Row 0 is the heading row. The heads must be written before the widths are fitted below,
    // because that step depends on their text.
    for (const ResultGridColumn& column : setup.columns)
        grid->SetCellTextId(column.head, column.gridColumn, 0);
    // A rowHead of 0 leaves the corner cell untouched, as for the N-M points, the stiffnesses and
    // the unmet requirements.
    if (setup.rowHead)
        grid->SetCellTextId(setup.rowHead, 0, 0);
    // A heading longer than its column's width ("ATb (mm2/m)") widens it.
    for (const ResultGridColumn& column : setup.columns) {
        // Finds the column's intended width again, so that fitting the heading starts from it. In
        // the torsion grid column 9 gets the general 6.54 and column 10 its own 8.58. If a column
        // were listed twice, the last entry would win, as it does in the first pass.
        double width = setup.width;
        for (const auto& [wider, given] : setup.wider) {
            if (wider == column.gridColumn)
                width = given;
        }
        grid->SetColWidthAtLeastText(column.gridColumn, width);
    }
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
}

// The views.

CBKapBDB1ResView::CBKapBDB1ResView()
    : CBKapB1ResView(IDD_QS_CAPACITY_RESULTS, 0x20018, IDS_QS_INFO_CAPACITY, m_sections, CapacitySetup())
{
}

// The schematic depends on the section's kind, which belongs to the document, so it is chosen here
// and not in the constructor. It is set before the base's first update runs; the other views with
// this override keep the same order.
void CBKapBDB1ResView::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, kBeamForces);
    CBKapB1ResView::OnInitialUpdate();
}

CBKapSB1ResView::CBKapSB1ResView()
    : CBKapB1ResView(IDD_QS_COLUMN_CAPACITY_RESULTS, 0x20019, IDS_QS_INFO_COLUMN_CAPACITY, m_sections,
                     ColumnCapacitySetup(false))
{
}

void CBKapSB1ResView::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, {{SK_RECT_COLUMN, RUNTIME_CLASS(CBetanTegneInfoRSKrefter)},
                                 {SK_ROUND_COLUMN, RUNTIME_CLASS(CBetanTegneInfoSSKrefter)}});
    CBKapB1ResView::OnInitialUpdate();
}

// Walls share the layout class, help id and information text with columns. Only the form template
// and the reduced column set differ.
CBKapVB1ResView::CBKapVB1ResView()
    : CBKapB1ResView(IDD_QS_WALL_CAPACITY_RESULTS, 0x20019, IDS_QS_INFO_COLUMN_CAPACITY, m_sections,
                     ColumnCapacitySetup(true))
{
}

void CBKapVB1ResView::OnInitialUpdate()
{
    // Both wall kinds use the same schematic, but each needs its own entry because the list is
    // keyed by kind.
    SetDrawingInfoOfKind(*this, {{SK_DOUBLE_WALL, RUNTIME_CLASS(CBetanTegneInfoVeggKrefter)},
                                 {SK_SINGLE_WALL, RUNTIME_CLASS(CBetanTegneInfoVeggKrefter)}});
    CBKapB1ResView::OnInitialUpdate();
}

CBRisBDB1ResView::CBRisBDB1ResView()
    : CBRisB1ResView(IDD_QS_CRACK_RESULTS, 0x2001B, IDS_QS_INFO_CRACK, m_sections, CrackSetup())
{
}

void CBRisBDB1ResView::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, kBeamForces);
    CBRisB1ResView::OnInitialUpdate();
}

CBRisSB1ResView::CBRisSB1ResView()
    : CBRisB1ResView(IDD_QS_COLUMN_CRACK_RESULTS, 0x2001C, IDS_QS_INFO_COLUMN_CRACK, m_sections, ColumnCrackSetup())
{
}

void CBRisSB1ResView::OnInitialUpdate()
{
    // One crack view serves columns and walls alike, so all four kinds are listed, whereas
    // capacity has a separate view for walls.
    SetDrawingInfoOfKind(*this, {{SK_RECT_COLUMN, RUNTIME_CLASS(CBetanTegneInfoRSKrefter)},
                                 {SK_ROUND_COLUMN, RUNTIME_CLASS(CBetanTegneInfoSSKrefter)},
                                 {SK_DOUBLE_WALL, RUNTIME_CLASS(CBetanTegneInfoVeggKrefter)},
                                 {SK_SINGLE_WALL, RUNTIME_CLASS(CBetanTegneInfoVeggKrefter)}});
    CBRisB1ResView::OnInitialUpdate();
}

CBTorBDB1ResView::CBTorBDB1ResView()
    : CSectGridView(IDD_QS_TORSION_RESULTS, 0x2001A, IDS_QS_INFO_TORSION, m_sections, TorsionSetup())
{
}

void CBTorBDB1ResView::OnInitialUpdate()
{
    // Slabs are left out of this list, in line with the slab calculation dialog, which has no
    // torsion step.
    SetDrawingInfoOfKind(*this, {{SK_RECT_BEAM, RUNTIME_CLASS(CBetanTegneInfoRBKrefter)},
                                 {SK_T_BEAM, RUNTIME_CLASS(CBetanTegneInfoTBKrefter)},
                                 {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBetanTegneInfoVBKrefter)}});
    CSectGridView::OnInitialUpdate();
}

namespace {

// Shared by the N-M and stiffness views, which list column kinds only. The array behind the list
// lives as long as this namespace-scope object, so it can be passed on whenever a view is opened.
const std::initializer_list<std::pair<int, CRuntimeClass*>> kColumnForces = {
    {SK_RECT_COLUMN, RUNTIME_CLASS(CBetanTegneInfoRSKrefter)},
    {SK_ROUND_COLUMN, RUNTIME_CLASS(CBetanTegneInfoSSKrefter)}};

} // namespace

// Six regular columns with help texts 1524 to 1544 and heads 1526 to 1546. No inputs, no wider
// columns and no row heading.
CBNMB1ResView::CBNMB1ResView()
    : CSectGridView(IDD_QS_NM_RESULTS, 0x2001D, IDS_QS_INFO_NM, m_points,
                    {IDC_QS_NM_GRID, SteppedColumns(6, 1524), 0, 8.17, {}, 0})
{
}

void CBNMB1ResView::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, kColumnForces);
    CSectGridView::OnInitialUpdate();
}

// Built like the N-M view, with help texts 1564 to 1584 and heads 1566 to 1586.
CBStivB1ResView::CBStivB1ResView()
    : CSectGridView(IDD_QS_STIFFNESS_RESULTS, 0x2001F, IDS_QS_INFO_STIFFNESS, m_points,
                    {IDC_QS_STIFFNESS_GRID, SteppedColumns(6, 1564), 0, 8.17, {}, 0})
{
}

void CBStivB1ResView::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, kColumnForces);
    CSectGridView::OnInitialUpdate();
}

// Shows layout columns 2 and 3 as grid columns 1 and 2; layout columns 0 and 1 are not bound. The
// help id is 0x20000 plus the form's id 207, which gives 0x200CF.
CMinMangelB1View::CMinMangelB1View()
    : CSectGridView(IDD_QS_UNMET_MINIMUM, 0x20000 + IDD_QS_UNMET_MINIMUM, IDS_QS_UNMET_DEFAULT, m_rows,
                    {IDC_QS_UNMET_GRID, {{1, 2, 1832, 1834}, {2, 3, 1836, 1838}}, 0, 6.54, {{1, 35.2}, {2, 11.85}}, 0})
{
    // The drawing is the same for every kind of section, so it is set once here and no
    // OnInitialUpdate is needed.
    SetDrawingInfo(new CTegneInfo);
}
