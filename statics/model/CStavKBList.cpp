/*
 * Keeps the beam's spans and the loads on them in step, through the run record found at the root.
 * Spans are located by adding up lengths from the left. A span is converted by changing its kind
 * first and giving it the geometry afterwards, because the change of kind works on the span's
 * place in the list.
 */
#include "statics/model/CStavKBList.h"

#include "framework/model/CQvDataCell.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/StaticsStrings.h"

#include <vector>

IMPLEMENT_SERIAL(CStavKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

int CStavKBList::FindSpanAt(float x, float& local) const
{
    local = x;
    if (x < 0.0f || GetCount() == 0)
        return -1;
    float start = 0.0f;
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++index) {
        const float length = GetNextRecord(pos)->GetFloat(SB_LENGTH);
        // Both ends count, so a shared node belongs to the left span. With spans of 5000 and 6000,
        // x = 5000 gives span 0 and local 5000, x = 7000 gives span 1 and local 2000, and x =
        // 12000 gives -1 and local 1000.
        if (x >= start && x <= start + length) {
            local = x - start;
            return index;
        }
        start += length;
    }
    local = x - start;
    return -1;
}

void CStavKBList::OnListChanged(CQvRecord* record, bool inserted, UINT flags, CObject* sender)
{
    CQvRecordList::OnListChanged(record, inserted, flags, sender);
    if (flags & QV_CHANGE_UNDO)
        return;
    if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
        run->SetSelfWeightOnSpan(record, inserted ? 1 : 0);
}

bool CStavKBList::CanRemoveRecord(CQvRecord* record) const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // Asking already deals with the loads, so this is more than a query; without a run record the
    // base rule decides.
    return run ? run->RemoveLoadsOnSpan(record) != 0 : CQvRecordList::CanRemoveRecord(record);
}

bool CStavKBList::CanEditRow(int row, CQvDataCell* cell) const
{
    if (!cell || cell->GetSource() != this || !m_pRowList)
        return true;
    const CQvRecord* rowRecord = m_pRowList->GetAt(row);
    return rowRecord && rowRecord->GetInt(0) != 0;
}

int CStavKBList::OnSectionGeometryRemoved(CTGeomQvRec* geometry)
{
    // Collected before anything is removed, so that the walk does not run over a shrinking list.
    std::vector<CQvRecord*> users;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* span = dynamic_cast<CStavQvElem*>(GetNextRecord(pos));
        if (span && span->FindSectionAt(0.0f, false) == geometry)
            users.push_back(span);
    }
    if (users.empty())
        return 1;
    const int answer = AfxMessageBox(IDS_ST_GEOMETRY_IN_USE, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return 0;
    if (answer == IDYES) {
        for (CQvRecord* span : users) {
            // Looked up anew each time, since a removal moves the spans behind it.
            const int index = IndexOf(span);
            if (index >= 0)
                RemoveAtIndex(index);
        }
    }
    return 1;
}

CStavQvElem* CStavKBList::ConvertAndCopy(CStavQvElem* span, CTGeomQvRec* geometry)
{
    if (!span || !geometry)
        return span;
    const int index = IndexOf(span);
    const int kind = geometry->GetInt(TG_KIND);
    if (span->GetInt(SB_KIND) != kind) {
        CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
        CStatBjelkQvRec::ConversionScope converting(run);
        span->ChangeKind(kind, SB_KIND);
    }
    // Fetched by index, because the change of kind may have put another record in the span's
    // place.
    auto* converted = dynamic_cast<CStavQvElem*>(GetAt(index));
    if (converted)
        converted->SetSingleSegment(geometry, 1);
    return converted;
}

CStavQvElem* CStavKBList::ApplyToIndex(int index, CTGeomQvRec* geometry)
{
    return ConvertAndCopy(dynamic_cast<CStavQvElem*>(GetAt(index)), geometry);
}
