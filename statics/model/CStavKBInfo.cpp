/*
 * Ties the span table to a run record, one row per span. Setting the main source connects the rows
 * and, the first time, the columns. The link lookup then sends a cell to the record that holds its
 * value: the span's statics companion, the section geometry at its start, or what the base class
 * answers. New records and locks are decided by the same column numbers.
 */
#include "statics/model/CStavKBInfo.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNAMIC(CStavKBInfo, CQvSpreadInfo)

namespace {

bool IsSectionColumn(int column)
{
    return column == SKI_SECTION_KIND || column == SKI_SECTION_NAME || column == SKI_SECTION_INERTIA ||
           column == SKI_SECTION_AREA;
}

} // namespace

void CStavKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
    SetSource(run ? run->GetSpans() : nullptr);
    // A second source only exchanges the rows, since columns already set are kept.
    if (!run || GetColumnCount() > 0)
        return;
    SetColumn(SKI_LENGTH, SB_LENGTH);
    SetColumn(SKI_SECTION_KIND, -1, TG_KIND);
    SetColumn(SKI_SECTION_NAME, -1, TG_NAME);
    SetColumn(SKI_AXIS_DISTANCE, -1, SK_OFFSET);
    SetColumn(SKI_SECTION_INERTIA, -1, TG_INERTIA);
    SetColumn(SKI_SECTION_AREA, -1, TG_AREA);
}

CQvRecord* CStavKBInfo::GetLinkedRecord(int column, CQvRecord* rowRecord)
{
    auto* span = dynamic_cast<CStavQvElem*>(rowRecord);
    // The answer is null for a span without a section; the base class is not asked then.
    if (span && IsSectionColumn(column))
        return span->FindSectionAt(0.0f, false);
    if (span && column == SKI_AXIS_DISTANCE)
        return span->GetStaticsBar();
    return CQvSpreadInfo::GetLinkedRecord(column, rowRecord);
}

CQvRecord* CStavKBInfo::CreateRowRecord(int column)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(GetMainSource()));
    if (!run)
        return nullptr;
    if (IsSectionColumn(column))
        return run->GetSectionGeometries()->CreateRecord(0, TG_KIND);
    if (column == SKI_AXIS_DISTANCE)
        return new CStatikkStavKB;
    return run->GetSpans()->CreateRecord();
}

int CStavKBInfo::IsCellLocked(int column, int)
{
    // The length, the section's name and the axis distance stay open.
    return column == SKI_SECTION_KIND || column == SKI_SECTION_INERTIA || column == SKI_SECTION_AREA ? 1 : 0;
}
