/*
 * Shows the calculation choices as a table in which each column has the number of its field;
 * without a run the source is null.
 */
#include "programs/qvsoil/model/CGeotekBerInfo.h"

#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

void CGeotekBerInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    UnbindAllColumns();
    SetSource(run ? run->GetOptions() : nullptr);
    for (int column = GB_STABILITY; column <= GB_REINFORCEMENT_MODE; ++column)
        SetColumn(column, column);
}
