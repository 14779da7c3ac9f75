#include "statics/model/CLastKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CLastKBRec.h"

IMPLEMENT_DYNAMIC(CLastKBInfo, CQvSpreadInfo)

void CLastKBInfo::BindRecord(CQvRecord* loadCase)
{
    SetSource(loadCase);
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, LCF_NAME);
    SetColumn(1, LK_KEPT);
}
