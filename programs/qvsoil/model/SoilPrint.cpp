/*
 * Prints one record through its layout as a single group, then leaves the layout unbound, so it
 * needs a new main source before the next print.
 */
#include "programs/qvsoil/model/SoilPrint.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CVrkPrintFile.h"

bool PrintSoilGroup(CVrkPrintFile& file, CQvSpreadInfo& layout, const std::vector<SoilPrintLine>& lines, UINT title)
{
    if (!layout.GetSource()) {
        layout.UnbindAllColumns();
        return false;
    }
    const int group = file.AddGroup(&layout, title, 1, 0, 0, 0, 0, 0);
    for (const SoilPrintLine& line : lines)
        file.AddGroupField(group, line.column, line.text, line.symbol, line.unit, line.choices);
    // The group refers to the layout, so writing comes before the unbinding.
    file.WriteGroups();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
    return true;
}
