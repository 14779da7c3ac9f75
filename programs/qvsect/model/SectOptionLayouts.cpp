/*
 * Points a dialog layout at one record below the run. The base class takes the root first, then
 * earlier columns are dropped, the record becomes the source, and its fields are bound to columns
 * of the same numbers.
 */
#include "programs/qvsect/model/SectOptionLayouts.h"

#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_DYNAMIC(CBetBerDekkInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBetUtsDekkInfo, CQvSpreadInfo)

void CBetBerDekkInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(source);
    UnbindAllColumns();
    // A root that is no CZavudaa1QvRec gives a null source, though the columns are still bound.
    SetSource(run ? run->GetOptions() : nullptr);
    for (int field = BB_MINIMUM; field <= BB_MODE; ++field)
        SetColumn(field, field);
}

void CBetUtsDekkInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(source);
    UnbindAllColumns();
    SetSource(run ? run->GetPrintContents() : nullptr);
    for (int field = 0; field < CBetUtsRec::kFieldCount; ++field) {
        if (field != BU_RESERVED)
            SetColumn(field, field);
    }
}
