#include "statics/model/CTverrGeomKBList.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"

IMPLEMENT_SERIAL(CTverrGeomKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

CTGeomQvRec* CTverrGeomKBList::FindFirstOfKind(int kind) const
{
    POSITION pos = GetHeadPosition();
    return dynamic_cast<CTGeomQvRec*>(FindNextByInt(TG_KIND, kind, pos));
}

CQvRecord* CTverrGeomKBList::CreateRecord(int kind, int fieldId)
{
    if (kind == -1 && m_nPendingKind != -1)
        return CQvRecordList::CreateRecord(m_nPendingKind, TG_KIND);
    return CQvRecordList::CreateRecord(kind, fieldId);
}

bool CTverrGeomKBList::CanRemoveRecord(CQvRecord* record) const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    auto* geometry = dynamic_cast<CTGeomQvRec*>(record);
    if (run && geometry && !run->OnSectionGeometryRemoved(geometry))
        return false;
    return CQvRecordList::CanRemoveRecord(record);
}
