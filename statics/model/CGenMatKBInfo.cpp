/*
 * Binds a material to a two-column layout, setting the columns once and only the source on later
 * calls.
 */
#include "statics/model/CGenMatKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CGenMatQvRec.h"

IMPLEMENT_DYNAMIC(CGenMatKBInfo, CQvSpreadInfo)

void CGenMatKBInfo::BindRecord(CQvRecord* material)
{
    SetSource(material);
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, GM_E);
    SetColumn(1, GM_WEIGHT);
}
