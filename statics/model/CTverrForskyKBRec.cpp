#include "statics/model/CTverrForskyKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTverrForskyKBRec)

void CTverrForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CTverrForskyExtKBRec::DefineFields(dx);
    // The displacements of this record carry no format of their own.
    for (const int id : {1, 2})
        RedefineFloatField(dx, id, {.mask = ST_MASK_DISPLACEMENTS});
    for (int id = 3; id <= 9; ++id)
        DefineFloatField(dx, m_passValues[id - 3], id, {.mask = ST_MASK_DISPLACEMENTS});
}

int CTverrForskyKBRec::Reset()
{
    for (const int id : {1, 7, 2, 4, 6, 9})
        PutFloat(0.0f, id);
    return 1;
}
