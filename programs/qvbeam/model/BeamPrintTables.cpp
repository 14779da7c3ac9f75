/*
 * Passes a column table on to the print file: the table is added first, since its id ties each
 * column to it, and is written last.
 */
#include "programs/qvbeam/model/BeamPrintTables.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvbeam/model/BeamTableTexts.h"

void WriteBeamTable(CVrkPrintFile& file, CQvSpreadInfo& layout, BeamTable table, UINT title, int level,
                    UINT rowLabel, int flags)
{
    const int id = file.AddTable(&layout, title, level, rowLabel, 0, 0, flags);
    for (const BeamTableColumn& column : BeamTableColumns(table))
        file.AddTableColumn(id, column.column, column.explanation, column.heading, column.heading2, 0, 0, 0, 0);
    file.WriteTables();
}
