/*
 * Shows the beam's general reinforcement data, found from the root record or handed over directly
 * through BindData.
 */
#include "programs/qvbeam/model/CKGenArmKBInfo.h"

#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"

IMPLEMENT_DYNAMIC(CKGenArmKBInfo, CQvSpreadInfo)

void CKGenArmKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    // A source that is no beam clears the shown record, as null is passed on.
    BindData(run ? run->GetGenerationOptions() : nullptr);
}

void CKGenArmKBInfo::BindData(CKGenArmKBRec* data)
{
    SetSource(data);
    if (GetColumnCount() > 0)
        return;
    // Column 5 shows field 5, but column 6 shows field 7.
    for (int column = 0; column < GC_COLUMN_COUNT; ++column)
        SetColumn(column, FieldOfColumn(column));
}
