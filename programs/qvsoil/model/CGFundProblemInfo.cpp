/*
 * Maps consecutive columns onto the geometry fields of the footing reached through the root's run
 * record.
 */
#include "programs/qvsoil/model/CGFundProblemInfo.h"

#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

void CGFundProblemInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    auto* footing = run ? dynamic_cast<CGFundProblem*>(run->GetProblem()) : nullptr;
    // Comes before the null test, so a root without a footing keeps no columns from an earlier
    // binding.
    UnbindAllColumns();
    SetSource(footing);
    if (!footing)
        return;
    for (int column = 0; column <= FD_THICKNESS - FD_WIDTH; ++column)
        SetColumn(column, column + FD_WIDTH);
}
