/*
 * Stores one section geometry as the segment's pointer field and gives it out for any position.
 * Setting it runs through the record's field setter, so that a derived segment can follow the
 * change in OnChanged.
 */
#include "statics/model/CStavAvsPrismRec.h"

#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordCast.h"

IMPLEMENT_SERIAL(CStavAvsPrismRec, CStavAvsnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStavAvsPrismRec)

void CStavAvsPrismRec::DefineFields(CQvDataExchange& dx)
{
    CStavAvsnittRec::DefineFields(dx);
    DefinePtrField(dx, m_geometry, SP_GEOMETRY);
}

int CStavAvsPrismRec::SetSection(CQvRecord* geometry)
{
    SetRecordPtr(geometry, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, SP_GEOMETRY);
    // The answer is 1 whatever the setter did.
    return 1;
}

CTGeomQvRec* CStavAvsPrismRec::GetSection(float)
{
    return RecordCast<CTGeomQvRec>(GetRecordPtr(SP_GEOMETRY));
}

CQvRecord* CStavAvsPrismRec::GetRelatedRecord(int kind, int index)
{
    if (kind == SP_GEOMETRY)
        return nullptr;
    return CStavAvsnittRec::GetRelatedRecord(kind, index);
}
