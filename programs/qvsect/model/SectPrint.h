// The printed tables and blocks of the section program's records: a block
// of the fields of one record (label, symbol, value, unit) and a table of
// one row per record, both through a layout, in the report print file.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvSpreadInfo;
class CVrkPrintFile;

// One printed row of a block: the layout column, the texts of its
// description, symbol and unit (0 for none), and for a value that is a
// choice the string id before the text of its first value.
struct SectBlockRow {
    int column;
    UINT label;
    UINT symbol;
    UINT unit;
    int choiceBase = 0;
};

// One printed column of a table: the layout column, its description and
// its head.
struct SectTableColumn {
    int column;
    UINT description;
    UINT head;
};

// The block of the rows under the title, written at once.
void PrintRecordBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, const std::vector<SectBlockRow>& rows);
// Registers the table of the layout's rows (title 0: none) with its row
// label column and its columns; the print file writes it with the next
// tables it writes.
void AddRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                    const std::vector<SectTableColumn>& columns);
