#include "framework/model/CBlankeRecord.h"

IMPLEMENT_SERIAL(CBlankeRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBlankeRecord)

void CBlankeRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // The layout of a report does not touch any result.
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineIntField(dx, m_count, BL_COUNT);
}
