/*
 * Declares the two coordinates of a section vertex with their limits and display format, and
 * filters changes to them. DefineFields sets the rules that OnChanged then applies before the base
 * class handles a change.
 */
#include "concrete/members/CBTGPunktQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBTGPunktQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTGPunktQvRec)

void CBTGPunktQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    constexpr WORD userLimits = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineFloatField(dx, m_z, PT_Z, {.flags = userLimits, .format = "%.0f", .userLower = -10000.0f,
                                     .userUpper = 10000.0f});
    DefineFloatField(dx, m_y, PT_Y, {.flags = userLimits, .format = "%.0f", .userLower = -10000.0f,
                                     .userUpper = 10000.0f});
    SetRecordInfoFlags(dx, QV_INFO_VALIDATE_PARENTS);
    // Comes last because it works on the fields defined above.
    AdjustFieldsForType(dx, *this, CM_LIST_POLYGON_POINTS);
}

bool CBTGPunktQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // A value that fails its limits is refused here and does not reach the base class.
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}
