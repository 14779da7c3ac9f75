/*
 * Finds one reinforcement option from the root record and shows its "used" field in a single
 * column.
 */
#include "programs/qvbeam/model/CKArmForsKBInfo.h"

#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"

IMPLEMENT_DYNAMIC(CKArmForsKBInfo, CQvSpreadInfo)

CKArmForsKBRec* CKArmForsKBInfo::FindOption(CQvDataSource* root, int kind)
{
    // Each step passes null on, so a root that is no beam or has no general data yields null.
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(root);
    const CKGenArmKBRec* data = run ? run->GetGenerationOptions() : nullptr;
    return data ? data->GetOption(kind) : nullptr;
}

void CKArmForsKBInfo::Bind(CQvDataSource* root, int kind)
{
    m_kind = kind;
    SetMainSource(root);
    // The source is replaced on every call, while the column is set just once.
    SetSource(FindOption(root, kind));
    if (GetColumnCount() == 0)
        SetColumn(0, AO_ACTIVE);
}
