/*
 * Counts load case cells in rows 1 to GetRecordCount() as record cells, leaving others to the base
 * class.
 */
#include "statics/ui/CKombKBSpreadControl.h"

IMPLEMENT_DYNAMIC(CKombKBSpreadControl, CSpreadControl)

BOOL CKombKBSpreadControl::HasRecordCell(int column, int row)
{
    if (column == kLoadCaseColumn && IsBound() && row >= 1 && row <= GetRecordCount())
        return TRUE;
    return CSpreadControl::HasRecordCell(column, row);
}
