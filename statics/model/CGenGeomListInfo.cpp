/*
 * Shows the section geometries of a run and controls how new rows are made. InsertRow settles the
 * kind first, then lets the base class insert the row.
 */
#include "statics/model/CGenGeomListInfo.h"

#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNAMIC(CGenGeomListInfo, CQvSpreadInfo)

void CGenGeomListInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
    SetSource(run ? run->GetSectionGeometries() : nullptr);
    if (!run || GetColumnCount() > 0)
        return;
    SetColumn(0, TG_NAME);
    SetColumn(1, TG_KIND);
}

int CGenGeomListInfo::InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender)
{
    auto* geometries = dynamic_cast<CTverrGeomKBList*>(GetSource());
    if (!geometries)
        return CQvSpreadInfo::InsertRow(flags, row, record, sender);
    // The kind is asked for only when no record is supplied. A refusal inserts nothing and returns
    // 0.
    if (!record && !geometries->ChooseNewKind()) {
        geometries->SetPendingKind(-1);
        return 0;
    }
    const int inserted = CQvSpreadInfo::InsertRow(flags, row, record, sender);
    // The pending kind is cleared on this path as on the cancelled one, so a choice applies to one
    // insertion only.
    geometries->SetPendingKind(-1);
    return inserted;
}
