/*
 * Registers the record for serialization and binds each stored float to the field whose id is its
 * index.
 */
#include "programs/qvsoil/model/CBTArmSkGeoRec.h"

IMPLEMENT_SERIAL(CBTArmSkGeoRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmSkGeoRec)

void CBTArmSkGeoRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    for (int id = 0; id < kFieldCount; ++id)
        DefineFloatField(dx, m_values[id], id, {.format = "%f"});
}
