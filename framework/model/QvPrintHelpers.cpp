/*
 * Turns lists of rows or columns into calls on the print file: a group or table is registered
 * first, its fields or columns are added under the number this returns, and a write call puts it
 * out.
 */
#include "framework/model/QvPrintHelpers.h"

#include "framework/model/CVrkPrintFile.h"

namespace {

// The heading level of the blocks and tables.
constexpr int kLevel = 1;

} // namespace

void QvPrintRecordBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title,
                        const std::vector<QvPrintBlockRow>& rows, int groupFlags)
{
    const int group = file.AddGroup(&layout, title, kLevel, 0, 0, 0, 0, groupFlags);
    for (const QvPrintBlockRow& row : rows)
        file.AddGroupField(group, row.column, row.label, row.symbol, row.unit, row.choiceBase);
    file.WriteGroups();
}

void QvAddRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                      const std::vector<QvPrintTableColumn>& columns)
{
    const int table = file.AddTable(&layout, title, kLevel, rowLabel, 0, 0, rowLabel ? TABLE_ROW_NUMBERS : 0);
    for (const QvPrintTableColumn& column : columns)
        file.AddTableColumn(table, column.column, column.description, column.head, column.unit, 0, 0,
                            column.choiceBase, 0);
}

void QvPrintRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                        const std::vector<QvPrintTableColumn>& columns)
{
    QvAddRecordTable(file, layout, title, rowLabel, columns);
    // The call names no table, so those registered earlier through QvAddRecordTable and still
    // waiting are written here as well, ahead of or along with this one.
    file.WriteTables();
}
