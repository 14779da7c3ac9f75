/*
 * Defines the material values with their limits and guards them twice: OnChanged refuses a bad
 * value during the validation call, and Check tests the values already stored.
 */
#include "statics/model/CGenMatQvRec.h"

#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CGenMatQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGenMatQvRec)

void CGenMatQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER;
    DefineStringField(dx, m_name, GM_NAME);
    DefineFloatField(dx, m_e, GM_E, {.flags = limited, .format = "%.0f", .initial = 20000.0f, .lower = 1.0f,
                                     .upper = 1000000.0f});
    DefineFloatField(dx, m_weight, GM_WEIGHT, {.flags = limited, .format = "%.0f", .initial = 2500.0f, .lower = 100.0f,
                                               .upper = 9000.0f});
}

bool CGenMatQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The limits are tested only in calls carrying QV_CHANGE_VALIDATE. A weight of 50 is refused
    // there, below the lower limit of 100, and the base class does not see the change.
    if ((flags & QV_CHANGE_VALIDATE) && !IsWithinFieldLimits(*this, fieldId, value))
        return false;
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

void CGenMatQvRec::Print(CVrkPrintFile&) {}

int CGenMatQvRec::Check()
{
    return HoldValidNumbers(*this, {GM_E, GM_WEIGHT}) ? 0 : static_cast<int>(IDS_ST_MISSING_MATERIAL);
}
