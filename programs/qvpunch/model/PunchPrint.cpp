/*
 * Describes a block or table to the print file, one entry for each row or column the caller lists,
 * and then has it written.
 */
#include "programs/qvpunch/model/PunchPrint.h"

#include "framework/model/CVrkPrintFile.h"

namespace {

// The heading level of the program's tables and blocks.
constexpr int kLevel = 1;

} // namespace

void PrintPunchBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, const std::vector<PunchBlockRow>& rows)
{
    // The returned index ties the fields below to this group, so the group has to be added first.
    const int group = file.AddGroup(&layout, title, kLevel, 0, 0, 0, 0, 0);
    for (const PunchBlockRow& row : rows)
        file.AddGroupField(group, row.column, row.label, row.symbol, row.unit, row.choiceBase);
    file.WriteGroups();
}

void PrintPunchTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                     const std::vector<PunchTableColumn>& columns)
{
    // Row numbers are requested only along with a row label; a rowLabel of 0 drops both.
    const int table = file.AddTable(&layout, title, kLevel, rowLabel, 0, 0, rowLabel ? TABLE_ROW_NUMBERS : 0);
    for (const PunchTableColumn& column : columns)
        file.AddTableColumn(table, column.column, column.description, column.head, column.unit, 0, 0,
                            column.choiceBase, 0);
    file.WriteTables();
}
