/*
 * Watches the geometry field of a beam segment on both sides of a change. The first pass notes the
 * kind of the present section, the second clears it and has the run record make the span's self
 * weight again.
 */
#include "statics/model/CStavAvsPrismKBRec.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"

IMPLEMENT_SERIAL(CStavAvsPrismKBRec, CStavAvsPrismRec, 510 | VERSIONABLE_SCHEMA)

bool CStavAvsPrismKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (fieldId == SP_GEOMETRY) {
        if (flags & QV_CHANGE_VALIDATE) {
            CTGeomQvRec* present = GetSection(0.0f);
            m_previousKind = present ? present->GetInt(TG_KIND) : -1;
        } else if (flags & QV_CHANGE_POST_HOOK) {
            m_previousKind = -1;
            // The span's self weight follows its new section.
            CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
            // A segment outside a beam or a span has no load to renew.
            if (run && GetParentRecord())
                run->UpdateSelfWeightForSpan(GetParentRecord());
        }
    }
    return CStavAvsPrismRec::OnChanged(value, flags, sender, fieldId);
}
