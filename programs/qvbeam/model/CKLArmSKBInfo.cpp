/*
 * Connects a spreadsheet layout to one bar list of the beam and binds its columns to the record
 * fields.
 */
#include "programs/qvbeam/model/CKLArmSKBInfo.h"

#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"

IMPLEMENT_DYNAMIC(CKLArmSKBInfo, CQvSpreadInfo)

void CKLArmSKBInfo::Bind(CQvDataSource* source, bool bottom, bool flange, int modelKind)
{
    SetMainSource(source);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    CQvRecordList* list = nullptr;
    // The bottom face wins over the flange mark; without a root record the source becomes null.
    if (run)
        list = bottom ? run->GetBottomBars() : flange ? run->GetFlangeBars() : run->GetTopBars();
    SetSource(list);
    // A layout bound before keeps the columns of its first model kind; only the list is exchanged.
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, LA_DIAMETER);
    if (modelKind == QB_MODEL_SLAB)
        SetColumn(3, LA_SPACING);
    else
        SetColumn(1, LA_BARS);
    SetColumn(2, LA_DEPTH);
    // Works because these field ids follow each other and equal their column numbers.
    for (int field = LA_START; field <= LA_LAYER; ++field)
        SetColumn(field, field);
}
