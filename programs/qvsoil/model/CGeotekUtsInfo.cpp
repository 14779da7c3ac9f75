/*
 * Binds the seventeen print choices to the columns of a layout; old columns are dropped first, so
 * binding another root starts from a clean set.
 */
#include "programs/qvsoil/model/CGeotekUtsInfo.h"

#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

IMPLEMENT_DYNAMIC(CGeotekUtsInfo, CQvSpreadInfo)

void CGeotekUtsInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(source);
    UnbindAllColumns();
    SetSource(run ? run->GetPrintContents() : nullptr);
    for (int field = 0; field < GU_FIELD_COUNT; ++field)
        SetColumn(field, field);
}
