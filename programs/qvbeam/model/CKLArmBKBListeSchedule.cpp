// The stirrups of the beam in the bending schedule.
#include "programs/qvbeam/model/CKLArmBKBListe.h"

#include "programs/qvbeam/model/CKLArmBKBRec.h"

bool CKLArmBKBListe::WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode,
                                          int& mark) const
{
    bool written = true;
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (const auto* stirrups = dynamic_cast<const CKLArmBKBRec*>(GetNextRecord(pos)))
            written = stirrups->WriteBendingSchedule(ar, options, steelCode, mark) && written;
    }
    return written;
}
