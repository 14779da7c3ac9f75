/*
 * Maps the columns of the minimum reinforcement sheet to record fields, with one row for each
 * record in the problem's geometry list. The first two columns read the row's record itself; the
 * other six read the record that GetLinkedRecord finds for that row.
 */
#include "programs/qvsoil/model/CMinArmInfo.h"

#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/model/CTGeomQvRec.h"

void CMinArmInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    UnbindAllColumns();
    // Without a run record or a problem the source is null, yet the columns are still set.
    SetSource(problem ? problem->GetGeometries() : nullptr);
    SetColumn(MAC_PART, TG_NAME);
    SetColumn(MAC_LEVEL, DG_LEVEL);
    const struct {
        int column;
        int fieldId;
    } linked[] = {{MAC_BOTTOM_DIAMETER, MD_BOTTOM_DIAMETER}, {MAC_BOTTOM_SPACING, MD_BOTTOM_SPACING},
                  {MAC_BOTTOM_AREA, MD_BOTTOM_AREA},         {MAC_TOP_DIAMETER, MD_TOP_DIAMETER},
                  {MAC_TOP_SPACING, MD_TOP_SPACING},         {MAC_TOP_AREA, MD_TOP_AREA}};
    // The -1 stands where the two columns above name a field of the row.
    for (const auto& column : linked)
        SetColumn(column.column, -1, column.fieldId);
}

CQvRecord* CMinArmInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    CQvRecordList* minimum = rowRecord ? *rowRecord->GetChildList(CM_LIST_SLAB_MINIMUM) : nullptr;
    return minimum ? minimum->GetAt(0) : nullptr;
}
