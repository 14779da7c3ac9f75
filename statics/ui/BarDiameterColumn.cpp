/*
 * Gives one column its tab-separated list by moving the grid's current cell there and then back;
 * without a grid it does nothing.
 */
#include "statics/ui/BarDiameterColumn.h"

#include "framework/ui/CSpreadControl.h"

void FillBarDiameterColumn(CSpreadControl* grid, int column)
{
    if (!grid)
        return;
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    grid->SetCol(column);
    grid->SetRow(-1);
    grid->SetStringProperty(SSP_COMBOLIST, "6\t8\t10\t12\t14\t16\t20\t25\t32\t40");
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
}
