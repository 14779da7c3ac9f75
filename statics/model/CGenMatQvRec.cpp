#include "statics/model/CGenMatQvRec.h"

#include "statics/model/StaticsFieldRules.h"

IMPLEMENT_SERIAL(CGenMatQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGenMatQvRec)

void CGenMatQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER;
    DefineStringField(dx, m_name, GM_NAME, 0, 0, nullptr);
    DefineFloatField(dx, m_e, GM_E, limited, 0, "%.0f", 20000.0f, 1.0f, 1000000.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_weight, GM_WEIGHT, limited, 0, "%.0f", 2500.0f, 100.0f, 9000.0f, 0.0f, 0.0f);
}

bool CGenMatQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if ((flags & QV_CHANGE_VALIDATE) && !IsWithinFieldLimits(*this, fieldId, value))
        return false;
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}
