/*
 * Gives a form's grid its layout, bound columns, cell types, heads and widths, and supplies the
 * list of bar diameters. SetUpGeoGrid drives the work: it finds the grid by id, binds the columns,
 * lets a helper set the cells for the kind, then writes the heads and widens the columns to fit
 * them. The helpers select cells through the grid's current column and row, where -1 stands for
 * all, so SetUpGeoGrid saves that position and puts it back at the end. SetUpGeoListGrid is a
 * shorter path for a grid of names and moves no selection itself.
 */
#include "programs/qvsoil/ui/GeoGridSetup.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CQvFormData.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/ui/BarDiameterColumn.h"

namespace {

// Grid properties the set-up gives (their meaning is the grid's).
constexpr int kGridProperty25 = 25;
constexpr int kStepProperty = 171;
constexpr int kIntegerProperty = 180;
constexpr int kHeaderProperty = 280;

// The name column of a list grid.
constexpr double kListNameWidth = 30.0;

// The room a head gets beyond its text.
constexpr double kHeadRoom = 1.2;

const char* const kBarDiameters[] = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};

void SetIntegerColumn(CSpreadControl& grid, int column, long step, long lowest, long highest)
{
    grid.SetColCellType(SS_CELL_INTEGER, column, FALSE);
    // The property calls below act on the selected cells, so the column and all its rows are
    // selected first.
    grid.SetCol(column);
    grid.SetRow(-1);
    grid.SetBoolProperty(kIntegerProperty, TRUE);
    grid.SetLongProperty(kStepProperty, step);
    grid.SetLongProperty(SSP_INTEGERMIN, lowest);
    grid.SetLongProperty(SSP_INTEGERMAX, highest);
}

// Every column at least 8.17 characters wide, wider where its head needs
// it (a head of 9 characters or more would be cut at 8.17).
void SetColumnWidths(CSpreadControl& grid, double headerColumn)
{
    // The common width comes first, as -1 addresses all columns and would overwrite widths set
    // before it.
    grid.SetColWidthChars(-1, GEO_COLUMN_WIDTH);
    grid.SetColWidthChars(0, headerColumn);
    for (int column = 1; column <= grid.GetColumnCount(); ++column) {
        // A widest text of 7 needs 1.2 * 7 = 8.4 and widens the column; one of 6 needs 7.2 and
        // leaves it at 8.17.
        const double needed = kHeadRoom * grid.GetMaxTextColWidth(column);
        if (needed > GEO_COLUMN_WIDTH)
            grid.SetColWidthChars(column, needed);
    }
}

void SetUpResultCells(CSpreadControl& grid, double headerHeight)
{
    grid.SetRow(-1);
    grid.SetColWidthChars(-1, GEO_COLUMN_WIDTH);
    grid.SetColWidthChars(0, GEO_COLUMN_WIDTH);
    grid.SetCol(-1);
    // Shown only, keeping the kinds of the values.
    grid.SetLongProperty(SSP_TYPEKEPT, 1);
    grid.SetColCellType(SS_CELL_STATICTEXT, -1, TRUE);
    grid.SetBoolProperty(kGridProperty25, TRUE);
    grid.SetRowHeight(0, headerHeight);
}

void SetUpBarCells(CSpreadControl& grid, bool splice)
{
    grid.SetRow(-1);
    grid.SetColWidthChars(-1, GEO_COLUMN_WIDTH);
    grid.SetColWidthChars(0, GEO_HEADER_COLUMN_WIDTH);
    // The edit type goes to all columns first; column 1 then becomes a combo box and column 2 an
    // integer column. In the reverse order the edit type would replace both.
    grid.SetColCellType(SS_CELL_EDIT, -1, FALSE);
    grid.SetColCellType(SS_CELL_COMBOBOX, 1, FALSE);
    grid.SetCol(1);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    if (splice)
        SetIntegerColumn(grid, 2, 1, 0, 200);
    else
        SetIntegerColumn(grid, 2, 25, 0, 2000);
    grid.SetRowHeight(0, GEO_HEADER_HEIGHT);
}

} // namespace

std::span<const char* const> GeoBarDiameters()
{
    return kBarDiameters;
}

void SetGeoGridHeads(CSpreadControl& grid, std::span<const GeoGridColumn> columns)
{
    for (const GeoGridColumn& column : columns) {
        if (column.head2)
            grid.SetCellTextPair(column.head, column.head2, column.gridColumn, 0);
        else
            grid.SetCellTextId(column.head, column.gridColumn, 0);
    }
}

CSpreadControl* SetUpGeoGrid(CQvFormData& form, int gridId, CQvSpreadInfo& layout,
                             std::span<const GeoGridColumn> columns, GeoGridKind kind)
{
    // A missing id and a control of another type both end as null here, before any grid is
    // changed.
    auto* grid = dynamic_cast<CSpreadControl*>(form.FindEventTarget(gridId));
    if (!grid)
        return nullptr;
    grid->SetSpreadInfo(&layout);
    for (const GeoGridColumn& column : columns)
        grid->SetColBinding(column.gridColumn, static_cast<int>(column.help), column.layoutColumn);
    if (kind == GeoGridKind::Minimum)
        grid->SetLineEditing(FALSE);
    grid->SetSheetFont("MS Sans Serif", 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    switch (kind) {
    case GeoGridKind::TensionBars:
    case GeoGridKind::SpliceBars:
        SetUpBarCells(*grid, kind == GeoGridKind::SpliceBars);
        break;
    case GeoGridKind::PunchingResult:
        SetUpResultCells(*grid, GEO_PUNCHING_HEADER_HEIGHT);
        break;
    case GeoGridKind::Result:
    case GeoGridKind::Minimum:
        SetUpResultCells(*grid, GEO_HEADER_HEIGHT);
        break;
    }
    grid->SetRow(0);
    grid->SetCol(-1);
    grid->SetLongProperty(kHeaderProperty, 2);
    // The heads must be in row 0 before the widths are set, since SetColumnWidths measures the
    // texts it finds in the grid.
    SetGeoGridHeads(*grid, columns);
    SetColumnWidths(*grid, kind == GeoGridKind::TensionBars || kind == GeoGridKind::SpliceBars
                               ? GEO_HEADER_COLUMN_WIDTH
                               : GEO_COLUMN_WIDTH);
    if (kind == GeoGridKind::TensionBars || kind == GeoGridKind::SpliceBars)
        FillBarDiameterColumn(grid, 1);
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
    return grid;
}

void SetUpGeoListGrid(CSpreadControl& grid, CQvSpreadInfo& layout, UINT head)
{
    grid.SetSpreadInfo(&layout);
    grid.SetColBinding(1, static_cast<int>(head), 0);
    grid.SetColCellType(SS_CELL_STATICTEXT, 1, TRUE);
    grid.SetCellTextId(head, 1, 0);
    grid.SetColWidthChars(1, kListNameWidth);
    grid.SetRowHeight(0, GEO_HEADER_HEIGHT);
    // A layout without a source gives a record count of 0.
    const CQvDataSource* list = layout.GetSource();
    grid.SetLongProperty(QV_GRID_RECORD_COUNT, list ? list->GetCount() : 0);
}
