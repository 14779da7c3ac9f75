/*
 * Binds the fields of a load case and of its loads to table columns, which serve the clipboard as
 * well as the views. CLastKBInfo shows the load case itself as the source, while CEnkLastKBInfo
 * shows the list of loads inside it. The source must be set before rows are copied, pasted or
 * tested for locked cells.
 */
#include "statics/model/CLastKBInfo.h"

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"

void CLastKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    SetSource(source);
    SetColumn(0, LCF_NAME);
    SetColumn(1, LK_CATEGORY);
    SetColumn(2, LK_DOMINANT);
}

CQvRecord* CLastKBInfo::CreateRowRecord(int)
{
    return new CLastKBRec;
}

void CEnkLastKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    auto* loadCase = dynamic_cast<CLastQvRec*>(source);
    SetSource(loadCase ? loadCase->GetLoads() : nullptr);
    // Columns are bound once; a later call only changes the list of loads, and the span choices
    // stay those of the first run.
    if (GetColumnCount() > 0)
        return;
    CStatBjelkQvRec* run = loadCase ? CStatBjelkQvRec::AsStatBjelkRec(loadCase->GetRootRecord()) : nullptr;
    // The columns are bound in this order, which is the reverse of the
    // order of a load's values on the clipboard.
    SetColumn(ELI_TYPE, EL_TYPE);
    if (run)
        SetColumn(ELI_SPAN, EL_SPAN, QV_LIST_CHOICE, run->GetSpans());
    else
        SetColumn(ELI_SPAN, EL_SPAN);
    SetColumn(ELI_X1, EL_X1);
    SetColumn(ELI_Q1, EL_Q1);
    SetColumn(ELI_EXTENT, EL_LENGTH);
    SetColumn(ELI_Q2, EL_Q2);
}

CQvRecord* CEnkLastKBInfo::CreateRowRecord(int)
{
    // A row added by hand starts as a uniform load, so its x1, extent and q2 stay locked until the
    // type is changed.
    return CreateLoadOfType(LT_UNIFORM);
}

int CEnkLastKBInfo::IsCellLocked(int column, int row)
{
    const CQvRecord* load = GetSource() ? GetSource()->GetAt(row) : nullptr;
    if (!load)
        return 0;
    const int type = load->GetInt(EL_TYPE);
    switch (column) {
    case ELI_X1:
        return type == LT_UNIFORM ? 1 : 0;
    case ELI_EXTENT:
    case ELI_Q2:
        return type == LT_TRAPEZOID ? 0 : 1;
    case ELI_TYPE:
    case ELI_Q1:
        return load->GetRecordPtr(EL_SPAN) ? 0 : 1;
    default:
        return 0;
    }
}
