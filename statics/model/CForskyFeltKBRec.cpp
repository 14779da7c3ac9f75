#include "statics/model/CForskyFeltKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CForskyFeltKBRec, CGenForskyFeltRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CForskyFeltKBRec)

void CForskyFeltKBRec::DefineFields(CQvDataExchange& dx)
{
    CGenForskyFeltRec::DefineFields(dx);
    for (int id = 1; id <= 3; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = QV_FIELD_NEGATED, .mask = ST_MASK_DISPLACEMENTS,
                                                    .format = "%.1f"});
}
