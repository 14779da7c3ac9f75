// The printed blocks and tables of records in the report print file: a
// block of the fields of one record (label, symbol, value, unit) and a
// table of one row per record, both through a layout, at the first heading
// level.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvSpreadInfo;
class CVrkPrintFile;

// One printed row of a block: the layout column, the texts of its label,
// symbol and unit (0 for none), and for a value shown as a text the string
// id of the text of its value 0.
struct QvPrintBlockRow {
    int column;
    UINT label;
    UINT symbol;
    UINT unit;
    int choiceBase = 0;
};

// One printed column of a table: the layout column, its description, its
// head and unit (0 for none), and for a value shown as a text the string
// id of the text of its value 0.
struct QvPrintTableColumn {
    int column;
    UINT description;
    UINT head;
    UINT unit = 0;
    int choiceBase = 0;
};

// The block of the rows under the title (with the group flags of the
// print file, e.g. a numbered title), written at once.
void QvPrintRecordBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title,
                        const std::vector<QvPrintBlockRow>& rows, int groupFlags = 0);
// Registers the table of the layout's rows under the title (0: none), with
// row labels of the text and row numbers (row label 0: neither); the print
// file writes it with the next tables it writes.
void QvAddRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                      const std::vector<QvPrintTableColumn>& columns);
// The table as registered above, written at once.
void QvPrintRecordTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                        const std::vector<QvPrintTableColumn>& columns);
