// The load combinations of the beam model (list 119), in the user's order.
// It generates the ultimate-limit-state and serviceability-limit-state
// combinations of NS 3490 from the load cases: each generator removes what
// it made before (the combinations of its kinds marked generated) and makes
// the common combination and one (ultimate) or two (characteristic and
// frequent) per load case marked dominant.
#pragma once

#include "framework/model/CQvRecordList.h"

class CKombKBRec;
class CLastKBRec;

class CKombinasjonerKBList : public CQvRecordList {
    DECLARE_SERIAL(CKombinasjonerKBList)
public:
    CKombinasjonerKBList() = default;

    // Each answers the number of combinations made.
    int GenerateUlsCombinations();
    int GenerateSlsCombinations();

    // The combination's position among those that are calculated (kind not
    // -2), and among the serviceability ones (kinds 1 and 8); -1 when absent.
    int CalculatedIndexOf(const CQvRecord* combination) const;
    int SlsIndexOf(const CQvRecord* combination) const;

    // Before a load case goes: one question for all combinations that hold
    // it; 0 when the user cancelled.
    int RemoveCaseFromCombinations(CQvRecord* loadCase);

private:
    // Removes the generated combinations of the kinds.
    void RemoveGenerated(bool serviceability);
    // A new combination at the tail, named, of the kind, marked generated;
    // its fields set with the flags.
    CKombKBRec* AppendGenerated(const CString& name, int kind, UINT flags);
};
