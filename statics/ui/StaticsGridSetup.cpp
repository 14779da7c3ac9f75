/*
 * Applies a table of columns to a statics grid and fills the combo box of one column, from the
 * records of a list or from a set of numbers. The functions keep no state of their own: what they
 * set lives in the grid that the caller passes in.
 */
#include "statics/ui/StaticsGridSetup.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"

namespace {

constexpr float kFontSize = 8.0f;
// While the cell types change, the grid keeps this.
constexpr long kTypeKept = 1;

} // namespace

void SetUpStaticsGrid(CSpreadControl& grid, CQvSpreadInfo* layout, std::span<const StaticsGridColumn> columns,
                      double headerHeight)
{
    grid.SetSpreadInfo(layout);
    grid.SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    grid.SetLongProperty(SSP_TYPEKEPT, kTypeKept);
    for (const StaticsGridColumn& entry : columns) {
        // An entry beyond the grid's last column is skipped whole, header and width included.
        if (entry.column > grid.GetMaxCols())
            continue;
        if (entry.column > 0) {
            grid.SetColBinding(entry.column, static_cast<int>(entry.helpId), entry.layoutColumn);
            grid.SetColCellType(entry.cellType, entry.column, TRUE);
        }
        // Header id 0 leaves the header cell as it is, so an entry {0, -1, 0, 0, 0.0} sets nothing
        // but a width of 0.
        if (entry.headerId != 0)
            grid.SetCellTextId(entry.headerId, entry.column, 0);
        grid.SetColWidthChars(entry.column, entry.width);
    }
    grid.SetRowHeight(0, headerHeight);
}

void FillRecordChoices(CSpreadControl& grid, int column, const CQvRecordList* list, int nameField)
{
    grid.ClearColChoices(column);
    grid.SetColChoice(column, TRUE);
    // A null list counts as empty; the old choices are cleared all the same.
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CQvRecord* record = list->GetAt(i);
        // A null record keeps its place with an empty text, so the values after it still follow
        // the list order.
        grid.AddColChoiceText(column, i + 1, record ? record->GetString(nameField) : CString());
    }
    grid.ApplyColChoices(column);
}

void SetNumberChoices(CSpreadControl& grid, int column, std::span<const StaticsNumberChoice> choices)
{
    CString items;
    for (const StaticsNumberChoice& choice : choices) {
        CString text;
        CQvCountrySettings::Instance().FormatDouble(choice.value, text, nullptr, false, choice.decimals);
        if (!items.IsEmpty())
            items += '\t';
        items += text;
    }
    // The column and row properties name the cells that the next properties act on, and row -1
    // means the whole column. The old position is put back for code that relies on it.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetStringProperty(SSP_COMBOLIST, items);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
}
