/*
 * Maps one support node to the columns that carry it on the clipboard; binding another node keeps
 * the columns laid out the first time.
 */
#include "statics/model/CKnuteOpplVKBClipInfo.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CKnuteOpplKBElem.h"

IMPLEMENT_DYNAMIC(CKnuteOpplVKBClipInfo, CQvSpreadInfo)

void CKnuteOpplVKBClipInfo::BindRecord(CQvRecord* node, CQvRecordList* columns)
{
    SetSource(node);
    if (GetColumnCount() > 0)
        return;
    SetColumn(1, KO_TYPE);
    SetColumn(4, KO_WIDTH);
    SetColumn(5, KO_OFFSET);
    SetColumn(7, KO_COLUMN_BELOW, -1, columns);
    SetColumn(8, KO_COLUMN_ABOVE, -1, columns);
}
