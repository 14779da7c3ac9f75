/*
 * Binds the stirrup columns of a grid to the fields of the beam's stirrup records and points the
 * layout at the root record's stirrup list.
 */
#include "programs/qvbeam/model/CKLArmBKBInfo.h"

#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "statics/model/CStavKBList.h"

IMPLEMENT_DYNAMIC(CKLArmBKBInfo, CQvSpreadInfo)

void CKLArmBKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    SetSource(run ? run->GetStirrups() : nullptr);
    // A call without a beam record leaves the columns unbound, so a later call with one still
    // binds them.
    if (GetColumnCount() > 0 || !run)
        return;
    // The span as its number in the span list, which the column follows.
    SetColumn(0, BO_SPAN, QV_LIST_CHOICE, run->GetSpans());
    SetColumn(1, BO_DIAMETER);
    SetColumn(2, BO_LEGS);
    SetColumn(3, BO_SPACING);
    SetColumn(4, BO_COVER);
    SetColumn(5, BO_START);
    SetColumn(6, BO_END);
}
