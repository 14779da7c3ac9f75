// The printed tables and blocks of the punching program: a block of the
// fields of one record (label, symbol, value, unit) and a table of one row
// per record, both through a layout, in the report print file.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvSpreadInfo;
class CVrkPrintFile;

// One printed row of a block: the layout column, the texts of its label,
// symbol and unit (0 for none), and for a value shown as a text the string
// id of the text of its value 0.
struct PunchBlockRow {
    int column;
    UINT label;
    UINT symbol;
    UINT unit;
    int choiceBase = 0;
};

// One printed column of a table: the layout column, its description, its
// head and unit, and for a value shown as a text the string id of the text
// of its value 0.
struct PunchTableColumn {
    int column;
    UINT description;
    UINT head;
    UINT unit;
    int choiceBase = 0;
};

// The block of the rows under the title, written at once.
void PrintPunchBlock(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, const std::vector<PunchBlockRow>& rows);
// The table of the layout's rows under the title (0: none), with row
// labels of the text (0: none) and numbers, written at once.
void PrintPunchTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, UINT rowLabel,
                     const std::vector<PunchTableColumn>& columns);
