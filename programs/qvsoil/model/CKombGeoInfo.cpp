/*
 * Shows a single combination as a row of kind and name, either given directly or looked up by its
 * index in the root's problem. The lookup ends in the direct binding even when it finds nothing,
 * so a missing combination replaces an earlier one.
 */
#include "programs/qvsoil/model/CKombGeoInfo.h"

#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilStrings.h"

int CKombGeoInfo::BindRecord(CQvDataSource* root, CKombGeoRec* combination)
{
    SetMainSource(root);
    SetSource(combination);
    // Columns survive a rebinding; making them only when there are none keeps them from being set
    // again.
    if (GetColumnCount() == 0) {
        SetColumn(0, KB_KIND);
        SetColumn(1, KB_NAME);
    }
    return GetColumnCount();
}

int CKombGeoInfo::BindRecordAt(CQvDataSource* root, int index)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
    return BindRecord(root, combinations ? dynamic_cast<CKombGeoRec*>(combinations->GetAt(index)) : nullptr);
}

bool CKombGeoInfo::HasDefaultName() const
{
    const auto* combination = dynamic_cast<const CQvRecord*>(GetSource());
    // Compares with the text itself, so a user who types the default name gets true as well.
    return combination && combination->GetString(KB_NAME) == LoadStringText(IDS_GT_COMBINATION_NAME);
}

CQvRecord* CKombGeoInfo::CreateRowRecord(int)
{
    return new CKombGeoRec;
}
