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
    for (const StaticsGridColumn& spec : columns) {
        if (spec.column > grid.GetMaxCols())
            continue;
        if (spec.column > 0) {
            grid.SetColBinding(spec.column, static_cast<int>(spec.helpId), spec.layoutColumn);
            grid.SetColCellType(spec.cellType, spec.column, TRUE);
        }
        if (spec.headerId != 0)
            grid.SetCellTextId(spec.headerId, spec.column, 0);
        grid.SetColWidthChars(spec.column, spec.width);
    }
    grid.SetRowHeight(0, headerHeight);
}

void FillRecordChoices(CSpreadControl& grid, int column, const CQvRecordList* list, int nameField)
{
    grid.ClearColChoices(column);
    grid.SetColChoice(column, TRUE);
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CQvRecord* record = list->GetAt(i);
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
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetStringProperty(SSP_COMBOLIST, items);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
}
