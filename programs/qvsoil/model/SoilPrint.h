// The record groups of the geotechnics printout: one line per layout
// column with its description, its symbol and its unit (string ids), and
// the texts of a choice from a base id on.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvSpreadInfo;
class CVrkPrintFile;

struct SoilPrintLine {
    int column;
    UINT text;
    UINT symbol;
    UINT unit = 0;
    int choices = 0; // string id of the text of value 0; 0 for a number
};

// One group of the layout's record with the lines; the layout lets go of
// its source afterwards. True when the layout had a record to print.
bool PrintSoilGroup(CVrkPrintFile& file, CQvSpreadInfo& layout, const std::vector<SoilPrintLine>& lines,
                    UINT title = 0);
