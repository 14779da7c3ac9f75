// The standard bar diameters that the reinforcement tables of the concrete
// programs offer in the drop-down list of a diameter column.
#pragma once

class CSpreadControl;

// The diameters 6, 8, 10, 12, 14, 16, 20, 25, 32 and 40 (mm), in this order,
// as the list of the grid's column (from 1).
void FillBarDiameterColumn(CSpreadControl* grid, int column);
