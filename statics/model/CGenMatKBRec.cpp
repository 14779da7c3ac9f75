#include "statics/model/CGenMatKBRec.h"

#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatQvRec, 510 | VERSIONABLE_SCHEMA)

bool CGenMatKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CGenMatQvRec::OnChanged(value, flags, sender, fieldId))
        return false;
    if (fieldId == GM_WEIGHT && (flags & QV_CHANGE_POST_HOOK)) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
            run->UpdateSelfWeight();
    }
    return true;
}
