/*
 * Rebinds the sheet whenever its root is set: old column bindings go first, then the run's problem
 * supplies the combinations, or null when there is none.
 */
#include "programs/qvsoil/model/CKomberGeoInfo.h"

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/model/CKombQvRec.h"

void CKomberGeoInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    UnbindAllColumns();
    SetSource(problem ? problem->GetCombinations() : nullptr);
    SetColumn(0, KB_NAME);
}
