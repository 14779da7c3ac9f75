#include "statics/model/CTLastKBSnittRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTLastKBSnittRec)

void CTLastKBSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTLastSnittRec::DefineFields(dx);
    for (int id = 1; id <= 3; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void CTLastKBSnittRec::Reset()
{
    for (int id = 1; id <= 3; ++id)
        PutFloat(0.0f, id);
}
