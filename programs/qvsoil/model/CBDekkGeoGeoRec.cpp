/*
 * Adds the section's level to the slab geometry and supplies the minimum reinforcement record of
 * these models; every other child comes from the base class.
 */
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvsoil/model/CMinArmGeoRec.h"

IMPLEMENT_SERIAL(CBDekkGeoGeoRec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBDekkGeoGeoRec)

void CBDekkGeoGeoRec::DefineFields(CQvDataExchange& dx)
{
    CBDekkTGQvRec::DefineFields(dx);
    // Only the user limits have an upper bound, 10000 mm; the general limit is just the lower one,
    // 0.
    DefineFloatField(dx, m_level, DG_LEVEL,
                     {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER |
                               QV_FIELD_HAS_USER_UPPER,
                      .format = "%.0f", .initial = 0.0f, .lower = 0.0f, .userLower = 0.0f, .userUpper = 10000.0f});
}

CQvRecord* CBDekkGeoGeoRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_SLAB_MINIMUM)
        return new CMinArmGeoRec;
    return CBDekkTGQvRec::CreateChild(list, kind, fieldId);
}
