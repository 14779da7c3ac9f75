// How the statics table views set up their grids: a table of columns (grid
// column, layout column, help text, header, width in characters, cell
// type), the sheet's font, the header row's height, and the choices of a
// column that names the records of a list.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>

class CQvRecordList;
class CQvSpreadInfo;
class CSpreadControl;

// One grid column. Column 0 is the row headers: it takes only its header
// and its width.
struct StaticsGridColumn {
    int column;
    int layoutColumn; // -1: not bound
    UINT helpId;
    UINT headerId;
    double width;     // characters
    long cellType;    // SS_CELL_ type
};

// Binds the grid to the layout and sets its columns up: the default sheet
// font (8 points), each column's binding, header, width and cell type (the
// grid property 168 is 1 while the cell types change), then the header
// row's height.
void SetUpStaticsGrid(CSpreadControl& grid, CQvSpreadInfo* layout, std::span<const StaticsGridColumn> columns,
                      double headerHeight);
// The column's choices are the records of the list in list order, valued 1,
// 2, 3 ... and named by their name field; the column becomes a coded
// choice whose combo box lists those names.
void FillRecordChoices(CSpreadControl& grid, int column, const CQvRecordList* list, int nameField);
// A combo-box column that takes typed text and offers the numbers as
// texts, formatted with the user's decimal separator (decimals per number).
struct StaticsNumberChoice {
    double value;
    int decimals;
};
void SetNumberChoices(CSpreadControl& grid, int column, std::span<const StaticsNumberChoice> choices);
