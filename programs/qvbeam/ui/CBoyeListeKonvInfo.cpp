/*
 * Ties the eight option columns to their record fields, through a table whose order the dialog's
 * control table must follow.
 */
#include "programs/qvbeam/ui/CBoyeListeKonvInfo.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"

namespace {

constexpr int kFields[CBoyeListeKonvInfo::kColumns] = {
    BL_STIRRUP_SHAPE, BL_MAIN_BAR_SHAPE, BL_HAIRPIN_SHAPE,  BL_HAIRPIN_LIMIT,
    BL_SLAB_WIDTH,    BL_STIRRUP_GRADE,  BL_MAIN_BAR_GRADE, BL_HAIRPIN_GRADE,
};

} // namespace

CBoyeListeKonvInfo::CBoyeListeKonvInfo(CStatBjelkQvRec* run)
{
    SetMainSource(run);
    // Without a beam record or its options no source is set here, yet the columns still get their
    // field ids.
    if (CBetBjelkeQvRec* beam = CBetBjelkeQvRec::AsBeamRecord(run)) {
        if (CBoyeListeKonvRec* options = beam->GetBendingOptions())
            SetSource(options);
    }
    for (int column = 0; column < kColumns; ++column)
        SetColumn(column, kFields[column]);
}

int CBoyeListeKonvInfo::FieldOf(int column)
{
    return column >= 0 && column < kColumns ? kFields[column] : -1;
}
