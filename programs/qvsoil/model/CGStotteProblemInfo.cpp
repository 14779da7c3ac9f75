#include "programs/qvsoil/model/CGStotteProblemInfo.h"

#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

namespace {

// Binds columns 0 to count - 1 to the fields from 1 on of the root's
// problem when it is of the class.
template <class Problem>
void BindProblem(CQvSpreadInfo& layout, CQvDataSource* root, int count)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    auto* problem = run ? dynamic_cast<Problem*>(run->GetProblem()) : nullptr;
    layout.UnbindAllColumns();
    layout.SetSource(problem);
    if (!problem)
        return;
    for (int column = 0; column < count; ++column)
        layout.SetColumn(column, column + 1);
}

} // namespace

void CGStotteProblemInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    BindProblem<CGStotteProblem>(*this, root, GS_BACKFILL_SLOPE);
}

void CGStripeProblemInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    BindProblem<CGStripeProblem>(*this, root, SF_THICKNESS);
}
