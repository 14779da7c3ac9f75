/*
 * Leads the quantities table from the root record to its quantities record and lays the fixed
 * columns over it.
 */
#include "programs/qvbeam/model/CKMengdeKBInfo.h"

#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"

IMPLEMENT_DYNAMIC(CKMengdeKBInfo, CQvSpreadInfo)

void CKMengdeKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    SetSource(run ? run->GetQuantities() : nullptr);
    BindColumns();
}

void CKMengdeKBInfo::BindColumns()
{
    // Bound columns stay when another root record is shown; only the source changes.
    if (GetColumnCount() > 0)
        return;
    for (int id = QM_VOLUME; id <= QM_STIRRUP_WEIGHT; ++id)
        SetColumn(id, id);
}
