/*
 * Binds a table's columns to the crack results of the run found from the main source; without a
 * run the table gets a null source.
 */
#include "programs/qvsoil/model/CGeoRisBDResultInfo.h"

#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

namespace {
constexpr int kColumns = 11;
} // namespace

void CGeoRisBDResultInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(source);
    // Earlier bindings go first, so no column keeps a field from before.
    UnbindAllColumns();
    SetSource(run ? run->GetResultList(GT_COMBINATION_CRACKS) : nullptr);
    // The cover ratio stands before the shrinkage, as the tables show them.
    for (int column = 0; column < kColumns; ++column)
        SetColumn(column, column == 9 ? GRB_COVER_RATIO : column == 10 ? GRB_SHRINKAGE : column);
}
