/*
 * Leads the table of unmet requirements from the root record to its list. The binding is separate
 * so that a list can also be shown without a root record, as the report does.
 */
#include "programs/qvbeam/model/CMinMangelKBInfo.h"

#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"

IMPLEMENT_DYNAMIC(CMinMangelKBInfo, CQvSpreadInfo)

void CMinMangelKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    BindList(run ? run->GetUnmetRequirements() : nullptr);
}

void CMinMangelKBInfo::BindList(CQvDataSource* list)
{
    SetSource(list);
    // A second call only exchanges the list.
    if (GetColumnCount() > 0)
        return;
    for (const int column : {MM_SPAN, MM_POSITION, MM_REQUIREMENT, MM_VALUE})
        SetColumn(column, column);
}
