/*
 * Points each layout at its result list when the main source changes, with column i showing field
 * i. The base class takes the source first; without a run the list is null.
 */
#include "programs/qvsoil/model/CGeoKapBDResultInfo.h"

#include "programs/qvsoil/model/CQvGeotekKjor.h"

namespace {

void BindFields(CQvSpreadInfo& layout, CQvRecordList* list, int count)
{
    // Old bindings go first, so none outlives the change of list.
    layout.UnbindAllColumns();
    layout.SetSource(list);
    for (int column = 0; column < count; ++column)
        layout.SetColumn(column, column);
}

} // namespace

void CGeoKapBDResultInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(source);
    BindFields(*this, run ? run->GetResultList(0) : nullptr, 11);
}

void CGeoKapSResultInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(source);
    BindFields(*this, run ? run->GetCapacityList() : nullptr, 9);
}
