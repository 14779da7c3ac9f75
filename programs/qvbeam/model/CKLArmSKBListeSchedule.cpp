// The bar groups of a face in the bending schedule.
#include "programs/qvbeam/model/CKLArmSKBListe.h"

#include "programs/qvbeam/model/CKLArmSKBRec.h"

#include <algorithm>
#include <limits>

bool CKLArmSKBListe::WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode,
                                          int& mark) const
{
    bool written = true;
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The call stands before the && so that it runs also after an earlier failure. The mark is
        // passed on by reference, so each group continues where the last one stopped. An empty
        // list gives true.
        if (const auto* group = dynamic_cast<const CKLArmSKBRec*>(GetNextRecord(pos)))
            written = group->WriteBendingSchedule(ar, options, steelCode, mark) && written;
    }
    return written;
}

int CKLArmSKBListe::CountHairpins(float position, float limit, float stripWidth, bool atStart) const
{
    // Summed in a wider type and capped at the largest int, so that many large counts cannot
    // overflow the result.
    long long count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (const auto* group = dynamic_cast<const CKLArmSKBRec*>(GetNextRecord(pos)))
            count += group->CountHairpinBars(position, limit, stripWidth, atStart);
    }
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}
