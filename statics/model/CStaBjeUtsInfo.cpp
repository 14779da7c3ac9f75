/*
 * Shows the print options of the root record as a single row, binding the plain fields first and
 * then one column per span choice.
 */
#include "statics/model/CStaBjeUtsInfo.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CStaBjeUtsInfo, CQvSpreadInfo)

void CStaBjeUtsInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const auto* run = dynamic_cast<const CStatBjelkQvRec*>(source);
    CStaBjeUtsRec* contents = run ? run->GetPrintOptions() : nullptr;
    SetSource(contents);
    for (int field = PU_MATERIAL; field <= PU_SLS_REACTIONS; ++field)
        SetColumn(field, field);
    const CQvRecordList* spans = contents ? contents->GetSpanChoices() : nullptr;
    // With only one row, each span column can be tied directly to its record: span choice 2 is
    // shown in column 20.
    for (int i = 0; spans && i < spans->GetCount(); ++i)
        SetColumnInSource(PU_FIRST_SPAN_COLUMN + i, 0, spans->GetAt(i));
}
