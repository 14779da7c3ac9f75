#include "statics/model/CTverrGeomKBList.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/GeometryClipboard.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"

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

COleDataSource* CTverrGeomKBList::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kAllSectionGeometries, [this](CArchive& ar) {
        const std::vector<CTGeomQvRec*> geometries = RecordsOf<CTGeomQvRec>(this);
        ar << static_cast<int>(geometries.size());
        for (CTGeomQvRec* geometry : geometries)
            WriteGeometryRecord(ar, geometry);
    });
}

QvPasteResult CTverrGeomKBList::Paste(const COleDataObject& data)
{
    if (IsStaticsDataAvailable(data, StaticsFormat::kAllSectionGeometries)) {
        return PasteStaticsData(GetDocument(), data, StaticsFormat::kAllSectionGeometries, [this](CArchive& ar) {
            int count = 0;
            ar >> count;
            if (count < 0 || static_cast<DWORD>(count) > ar.GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::badIndex);
            if (GetCount() > 0)
                RemoveAll();
            for (int i = 0; i < count; ++i)
                ReadGeometryRecord(ar, this);
        });
    }
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneSectionGeometry,
                            [this](CArchive& ar) { ReadGeometryRecord(ar, this); });
}

void CTverrGeomKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

int CTverrGeomKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(17, -1) : CQvRecordList::GetCalcStateVirtual();
}
