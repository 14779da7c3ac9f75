/*
 * Holds what the soils share: the kind, material factor and unit weight, the check on the factor
 * and the copying of values when a record is replaced by one of another kind. Derived classes call
 * DefineFields first and add their own fields after it.
 */
#include "programs/qvsoil/model/CGJordMatRec.h"

#include "platform/base/MessageBox.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_SERIAL(CGJordMatRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGJordMatRec)

void CGJordMatRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    DefineIntField(dx, m_kind, GJ_KIND, {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_KIND, .format = "%i"});
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER |
                             QV_FIELD_HAS_USER_UPPER;
    DefineFloatField(dx, m_materialFactor, GJ_MATERIAL_FACTOR,
                     {.flags = limited, .format = "%.2f", .initial = 1.4f, .userUpper = 2.0f});
    DefineFloatField(dx, m_unitWeight, GJ_UNIT_WEIGHT,
                     {.flags = limited, .format = "%.1f", .initial = 20.0f, .lower = 1.0f, .upper = 60.0f,
                      .userLower = 10.0f, .userUpper = 30.0f});
}

bool CGJordMatRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The material factor divides the strength of the soil: 0 has no
    // meaning, whatever the limits of the field allow.
    if (fieldId == GJ_MATERIAL_FACTOR && (flags & QV_CHANGE_VALIDATE) && value &&
        !(*static_cast<const float*>(value) > 0.0f)) {
        // The comparison is negated so that a NaN is refused too; returning here keeps the value
        // from reaching the base class.
        AfxMessageBox(IDS_GT_FACTOR_NOT_POSITIVE, MB_OK | MB_ICONSTOP, static_cast<UINT>(-1));
        return false;
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

void CGJordMatRec::CopyFrom(CQvRecord* other)
{
    CQvRecord::CopyFrom(other);
    // Another sort of record, or none, gets only the base class's copy, since its field ids need
    // not mean the same.
    if (dynamic_cast<CGJordMatRec*>(other))
        CopyFieldsFrom(other, GJ_FIELDS_KEPT, false);
}

bool CGJordMatRec::Print(CVrkPrintFile&, bool)
{
    // The base has no table, so it reports that nothing was printed.
    return false;
}
