/*
 * Sets up the grids and combo boxes of the forms and dialogs and ties them to their data. A grid
 * is first bound to its layout by SetUpPunchGrid, and the functions for choices and common values
 * then work on the grid it returns. Controls are looked up by id, and one that is missing is
 * passed over, so forms with different controls can share these functions.
 */
#include "programs/qvpunch/ui/PunchForms.h"

#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CQvFormData.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"

namespace {

// The font of the grids, and the height of a header of two lines.
constexpr float kGridFontSize = 8.0f;
constexpr double kHeaderHeight = 22.0;

const char* const kBarDiameters[] = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};

} // namespace

CSpreadControl* SetUpPunchGrid(CQvFormData& form, int gridId, CQvSpreadInfo& layout,
                               std::initializer_list<PunchGridColumn> columns, bool readOnly)
{
    // A missing control and one of another class both end as null here, before anything is
    // changed, so callers have to test the result.
    auto* grid = dynamic_cast<CSpreadControl*>(form.FindEventTarget(gridId));
    if (!grid)
        return nullptr;
    grid->SetSpreadInfo(&layout);
    for (const PunchGridColumn& column : columns) {
        grid->SetColBinding(column.gridColumn, static_cast<int>(column.label), column.layoutColumn);
        if (column.hasUnit)
            grid->SetCellTextPair(column.label + 2, column.label + 3, column.gridColumn, 0);
        else
            grid->SetCellTextId(column.label + 2, column.gridColumn, 0);
    }
    grid->SetSheetFont(nullptr, kGridFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    grid->SetRowHeight(0, kHeaderHeight);
    if (readOnly) {
        // Cells of static text only: the grid makes itself read-only.
        grid->SetColCellType(SS_CELL_STATICTEXT, -1, TRUE);
        // Without line editing the user gets no line to add records in.
        grid->SetLineEditing(FALSE);
    }
    grid->SetColWidthChars(-1, -1.0);
    return grid;
}

void SetGridChoices(CSpreadControl& grid, int column, UINT firstText, int count)
{
    grid.SetColCellType(SS_CELL_COMBOBOX, column, TRUE);
    for (int value = 0; value < count; ++value)
        grid.AddColChoice(column, value, firstText + static_cast<UINT>(value));
    grid.ApplyColChoices(column);
}

void SetGridCommonValues(CSpreadControl& grid, int column, std::span<const char* const> texts)
{
    grid.SetColCellType(SS_CELL_COMBOBOX, column, TRUE);
    CString items;
    for (const char* text : texts) {
        // A tab goes between the texts but not before the first: "6", "8", "10" become "6\t8\t10".
        if (!items.IsEmpty())
            items += '\t';
        items += text;
    }
    // The properties below act on the grid's current cell, so its position is saved and put back
    // afterwards; row -1 stands for the whole column.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetStringProperty(SSP_COMBOLIST, items);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
}

void SetComboChoices(CWnd& form, int id, UINT firstText, int count)
{
    auto* combo = dynamic_cast<CQvComboBox*>(form.GetDlgItem(id));
    if (!combo)
        return;
    for (int value = 0; value < count; ++value)
        combo->AddChoice(value, LoadStringText(firstText + static_cast<UINT>(value)));
    // Adds the index mode to the options already set instead of replacing them.
    combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
}

void SetComboCommonValues(CWnd& form, int id, std::span<const char* const> texts)
{
    if (CWnd* combo = form.GetDlgItem(id)) {
        for (const char* text : texts)
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
}

std::span<const char* const> PunchBarDiameters()
{
    return kBarDiameters;
}

void WatchSources(CQvSpreadInfo& watch, CWnd* window, std::initializer_list<CQvDataSource*> sources)
{
    // Every field of a source.
    constexpr int kAllFields = 0x7fffffff;
    // Drops the bindings of an earlier call, so the window can call again when its sources change.
    watch.UnbindAllColumns();
    int column = 0;
    for (CQvDataSource* source : sources) {
        if (source) {
            // The first source is the row, so that a record replaced by one
            // of another kind passes the watch on.
            if (column == 0) {
                watch.SetSource(source);
                watch.SetColumn(column, kAllFields);
            } else {
                watch.SetColumnInSource(column, kAllFields, source);
            }
            watch.SetColumnDestination(column, new CQvWndDestination(window, column));
        }
        // Counted for a null source too, so a column keeps its source's place in the list: of {a,
        // null, c}, c reports as column 2.
        ++column;
    }
}

void ShowPunchControls(CWnd& form, std::initializer_list<int> ids, bool show)
{
    for (const int id : ids) {
        if (CWnd* control = form.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void EnablePunchControls(CWnd& form, std::initializer_list<int> ids, bool enable)
{
    for (const int id : ids) {
        // EnableWindow takes a BOOL, hence the conversion.
        if (CWnd* control = form.GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
    }
}
