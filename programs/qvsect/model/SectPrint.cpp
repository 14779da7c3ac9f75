/*
 * Turns rows and columns described by plain structs into calls on the print file. The index that
 * AddGroup or AddTable returns ties the entries to their title, so it has to be obtained before
 * the first entry is added.
 */
#include "programs/qvsect/model/SectPrint.h"

#include "framework/model/CVrkPrintFile.h"

namespace {

// The heading level of the section program's tables.
constexpr int kLevel = 1;

} // namespace

void PrintRecordBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, const std::vector<SectBlockRow>& rows)
{
    const int group = file.AddGroup(&layout, title, kLevel, 0, 0, 0, 0, 0);
    for (const SectBlockRow& row : rows)
        file.AddGroupField(group, row.column, row.label, row.symbol, row.unit, row.choiceBase);
    file.WriteGroups();
}

void AddRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                    const std::vector<SectTableColumn>& columns)
{
    // No write follows here, so the layout must outlive this call.
    const int table = file.AddTable(&layout, title, kLevel, rowLabel, 0, 0, TABLE_ROW_NUMBERS);
    for (const SectTableColumn& column : columns)
        file.AddTableColumn(table, column.column, column.description, column.head, 0, 0, 0, 0, 0);
}
