/*
 * Builds a table over a run's support nodes whose rows also show data from the span to the right
 * of the node. SetMainSource binds the node list as rows and maps the columns; where a value does
 * not hang on a node field, GetLinkedRecord walks from the node to its span and on to the section
 * or the statics bar. The remaining overrides set the editing rules, which lean on the shared
 * support lock test and on the node list held as the source.
 */
#include "statics/model/CKnuteOpplKBInfo.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNAMIC(CKnuteOpplKBInfo, CQvSpreadInfo)

namespace {

// The values up to kOffset go unchanged to IsSupportCellLocked, so they have to match the KOV_
// columns there.
enum Column : int {
    kSpanLength = 0,
    kType = 1,
    kColumnBelow = 2,
    kColumnAbove = 3,
    kWidth = 4,
    kOffset = 5,
    kSectionKind = 6,
    kSectionName = 7,
    kAxisDistance = 8,
    kSectionInertia = 9,
    kSectionArea = 10,
    kSpan = 11,
    kColumnBelowRecord = 12,
    kColumnAboveRecord = 13,
};

// Column 8 lies between the section columns but is read from the statics bar, so a plain range
// test from 6 to 10 would be wrong.
bool IsSectionColumn(int column)
{
    return column == kSectionKind || column == kSectionName || column == kSectionInertia || column == kSectionArea;
}

// The section of the span's first segment.
CQvRecord* SectionOf(const CStavQvElem* span)
{
    const CQvRecordList* segments = span ? span->GetSegments() : nullptr;
    const CQvRecord* first = segments && segments->GetCount() > 0 ? segments->GetAt(0) : nullptr;
    return first ? first->GetRecordPtr(0) : nullptr;
}

} // namespace

CStatBjelkQvRec* CKnuteOpplKBInfo::Run() const
{
    return CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(GetMainSource()));
}

void CKnuteOpplKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = Run();
    SetSource(run ? run->GetNodes() : nullptr);
    // Without a run the columns stay unset, so a later call that brings one can still lay them
    // out.
    if (!run || GetColumnCount() > 0)
        return;
    SetColumn(kSpanLength, KO_SPAN_RIGHT, SB_LENGTH, run->GetSpans());
    SetColumn(kType, KO_TYPE);
    SetColumn(kColumnBelow, KO_COLUMN_BELOW, SO_NAME, run->GetColumns());
    SetColumn(kColumnAbove, KO_COLUMN_ABOVE, SO_NAME, run->GetColumns());
    SetColumn(kWidth, KO_WIDTH);
    SetColumn(kOffset, KO_OFFSET);
    // Field -1 names no node field; GetLinkedRecord supplies the record these columns read.
    SetColumn(kSectionKind, -1, TG_KIND);
    SetColumn(kSectionName, -1, TG_NAME);
    SetColumn(kAxisDistance, -1, SK_OFFSET);
    SetColumn(kSectionInertia, -1, TG_INERTIA);
    SetColumn(kSectionArea, -1, TG_AREA);
    SetColumn(kSpan, KO_SPAN_RIGHT);
    SetColumn(kColumnBelowRecord, KO_COLUMN_BELOW);
    SetColumn(kColumnAboveRecord, KO_COLUMN_ABOVE);
}

CQvRecord* CKnuteOpplKBInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    const auto* span = rowRecord ? dynamic_cast<CStavQvElem*>(rowRecord->GetRecordPtr(KO_SPAN_RIGHT)) : nullptr;
    if (IsSectionColumn(column))
        return SectionOf(span);
    if (column == kAxisDistance)
        return span ? span->GetStaticsBar() : nullptr;
    return CQvSpreadInfo::GetLinkedRecord(column, rowRecord);
}

CQvRecord* CKnuteOpplKBInfo::CreateRowRecord(int column)
{
    CStatBjelkQvRec* run = Run();
    if (!run)
        return nullptr;
    if (column == kSpanLength)
        return run->GetSpans()->CreateRecord();
    if (column == kColumnBelow || column == kColumnAbove)
        return run->GetColumns()->CreateRecord();
    if (IsSectionColumn(column))
        return run->GetSectionGeometries()->CreateRecord(0, TG_KIND);
    if (column == kAxisDistance)
        return new CStatikkStavKB;
    return run->GetNodes()->CreateRecord();
}

int CKnuteOpplKBInfo::IsCellLocked(int column, int row)
{
    // Column 0 is judged as KOV_POSITION, so the span length is locked on every row that has a
    // node.
    return column <= kOffset ? IsSupportCellLocked(GetSource(), column, row) : 0;
}

bool CKnuteOpplKBInfo::CanRemoveRow(int index)
{
    const CQvDataSource* nodes = GetSource();
    // With four nodes index 3 is refused and 0 to 2 are left to the base class.
    return nodes && index != nodes->GetCount() - 1 && CQvSpreadInfo::CanRemoveRow(index);
}

void CKnuteOpplKBInfo::OnListChanged(CQvRecordList* list, int kind)
{
    CQvSpreadInfo::OnListChanged(list, kind);
    if (!list || list != GetSource() || list->GetCount() > 0)
        return;
    // Not while an undo or redo step puts the nodes back.
    CQvRecordDocument* document = list->GetDocument();
    const CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo && undo->GetState() != CQvUndoList::kIdle)
        return;
    // A further notice caused by this addition ends at the count test above, as the list then
    // holds a node.
    list->AddTail(nullptr, 0, nullptr);
}
