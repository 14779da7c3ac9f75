// The help sketches of the beam's tables: which sketch a table shows in the
// help pane, and the help texts of its columns that the sketch lights (the
// sketch's own string ids; the other columns keep the model's).
#pragma once

#include "platform/base/WinTypes.h"

class CTegneInfo;
enum class BeamTable;

// Registers the columns' help texts (the program's list does).
void RegisterTableSketchTexts();
// A new sketch for the table's view (a plain description for a table
// without one).
CTegneInfo* NewTableSketch(BeamTable table);
// The help text of the table's column at the position (the order of
// BeamTableColumns): the sketch's where the sketch lights the column, else
// the model's.
UINT TableColumnHelpId(BeamTable table, int position, UINT modelHelpId);
