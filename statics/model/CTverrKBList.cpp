/*
 * Editing is refused only for this list's own cells, where the row has no station or its
 * TV_GENERATED is 0.
 */
#include "statics/model/CTverrKBList.h"

#include "framework/model/CQvDataCell.h"
#include "statics/model/CQvTverrElem.h"

IMPLEMENT_SERIAL(CTverrKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

bool CTverrKBList::CanEditRow(int row, CQvDataCell* cell) const
{
    if (!cell || cell->GetSource() != this)
        return true;
    const CQvRecord* station = GetAt(row);
    return station && station->GetInt(TV_GENERATED) != 0;
}
