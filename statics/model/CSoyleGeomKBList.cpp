/*
 * Manages the list of column geometries, with the run record consulted on removals and on the
 * list's calculation state. Copying writes a count and then lets each column write itself; pasting
 * reads that order back in place of the present columns, or appends a single column. Both ways of
 * pasting build their records through AppendRead, which reports a failure by throwing an archive
 * exception.
 */
#include "statics/model/CSoyleGeomKBList.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"

IMPLEMENT_SERIAL(CSoyleGeomKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

bool CSoyleGeomKBList::CanRemoveRecord(CQvRecord* record) const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // A refusal by the run record is final; without a run record the base class decides alone.
    if (run && !run->OnColumnRemoved(record))
        return false;
    return CQvRecordList::CanRemoveRecord(record);
}

COleDataSource* CSoyleGeomKBList::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kAllColumnGeometries, [this](CArchive& ar) {
        const std::vector<CSoylOpplQvElem*> columns = RecordsOf<CSoylOpplQvElem>(this);
        ar << static_cast<int>(columns.size());
        for (CSoylOpplQvElem* column : columns)
            column->WriteToArchive(ar);
    });
}

namespace {

// A new column at the end of the list that reads its values.
void AppendRead(CQvRecordList* list, CArchive& ar)
{
    // The null argument leaves the making of the record to the list, so its type is checked before
    // it is used.
    auto* column = dynamic_cast<CSoylOpplQvElem*>(list->GetRecordAt(list->AddTail(nullptr)));
    if (!column)
        AfxThrowArchiveException(CArchiveException::generic);
    column->ReadFromArchive(ar);
}

} // namespace

QvPasteResult CSoyleGeomKBList::Paste(const COleDataObject& data)
{
    if (IsStaticsDataAvailable(data, StaticsFormat::kAllColumnGeometries)) {
        return PasteStaticsData(GetDocument(), data, StaticsFormat::kAllColumnGeometries, [this](CArchive& ar) {
            int count = 0;
            ar >> count;
            // A column takes at least one byte, so a count above the bytes left cannot be right.
            // The test stands before RemoveAll so that a bad count is caught while the present
            // columns are still there.
            if (count < 0 || static_cast<DWORD>(count) > ar.GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::badIndex);
            if (GetCount() > 0)
                RemoveAll();
            for (int i = 0; i < count; ++i)
                AppendRead(this, ar);
        });
    }
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneColumnGeometry,
                            [this](CArchive& ar) { AppendRead(this, ar); });
}

void CSoyleGeomKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

int CSoyleGeomKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(23, -1) : CQvRecordList::GetCalcStateVirtual();
}
