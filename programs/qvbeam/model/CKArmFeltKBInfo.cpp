/*
 * Binds a layout to the entries of one reinforcement option, which it finds through
 * CKArmForsKBInfo.
 */
#include "programs/qvbeam/model/CKArmFeltKBInfo.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKArmForsKBInfo.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"

IMPLEMENT_DYNAMIC(CKArmFeltKBInfo, CQvSpreadInfo)

void CKArmFeltKBInfo::Bind(CQvDataSource* root, int kind)
{
    m_kind = kind;
    SetMainSource(root);
    CKArmForsKBRec* option = CKArmForsKBInfo::FindOption(root, kind);
    SetSource(option ? option->GetEntries() : nullptr);
    // Later calls change only the sources; the kind of the first call decides whether column 1
    // exists.
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, AF_FROM);
    if (CKArmForsKBRec::HoldsRanges(kind))
        SetColumn(1, AF_TO);
}
