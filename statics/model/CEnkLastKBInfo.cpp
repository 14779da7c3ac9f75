/*
 * Connects a load list to the six columns that show it, with the span column looking up the run's
 * span list.
 */
#include "statics/model/CEnkLastKBInfo.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"

IMPLEMENT_DYNAMIC(CEnkLastKBInfo, CQvSpreadInfo)

void CEnkLastKBInfo::BindLoads(CQvRecordList* loads)
{
    SetSource(loads);
    // The columns are laid out once; later calls only change the source.
    if (GetColumnCount() > 0)
        return;
    CStatBjelkQvRec* run = loads ? CStatBjelkQvRec::AsStatBjelkRec(loads->GetRootRecord()) : nullptr;
    SetColumn(0, EL_TYPE);
    SetColumn(1, EL_SPAN, -1, run ? run->GetSpans() : nullptr);
    SetColumn(2, EL_X1);
    SetColumn(3, EL_LENGTH);
    SetColumn(4, EL_Q1);
    SetColumn(5, EL_Q2);
}
