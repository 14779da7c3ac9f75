// Writes a record table of the report from a layout and the columns of one
// of the beam's printed tables.
#pragma once

#include "platform/base/WinTypes.h"

class CQvSpreadInfo;
class CVrkPrintFile;
enum class BeamTable;

void WriteBeamTable(CVrkPrintFile& file, CQvSpreadInfo& layout, BeamTable table, UINT title, int level,
                    UINT rowLabel, int flags);
