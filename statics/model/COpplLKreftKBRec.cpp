#include "statics/model/COpplLKreftKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplLKreftKBRec)

void COpplLKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    COpplLKreftRec::DefineFields(dx);
    for (int id = 1; id <= 5; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void COpplLKreftKBRec::Reset()
{
    for (int id = 1; id <= 5; ++id)
        PutFloat(0.0f, id);
}
