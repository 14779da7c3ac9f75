/*
 * Points each of the name layouts at its list in the run record. SetMainSource first lets the base
 * class take the source, then hands BindNameList the name field and a lambda that picks the list.
 */
#include "statics/model/StaticsNameLists.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CSoyleGeomListInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CLasterKBListInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CKombinasjonerKBListInfo, CQvSpreadInfo)

namespace {

// Binds the layout to a list of the run record, with column 0 its records'
// name field.
template <class GetList>
void BindNameList(CQvSpreadInfo& layout, CQvDataSource* source, int nameField, GetList list)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
    // A source that is no beam statics run clears the list, so the layout does not go on showing
    // that of an earlier run.
    layout.SetSource(run ? list(*run) : nullptr);
    // Only a layout without columns gets the name column, so columns already set survive a change
    // of source.
    if (run && layout.GetColumnCount() == 0)
        layout.SetColumn(0, nameField);
}

} // namespace

void CSoyleGeomListInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    BindNameList(*this, source, SO_NAME, [](CStatBjelkQvRec& run) { return run.GetColumns(); });
}

void CLasterKBListInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    BindNameList(*this, source, LCF_NAME, [](CStatBjelkQvRec& run) { return run.GetLoadCases(); });
}

void CKombinasjonerKBListInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    BindNameList(*this, source, KB_NAME, [](CStatBjelkQvRec& run) { return run.GetCombinations(); });
}
