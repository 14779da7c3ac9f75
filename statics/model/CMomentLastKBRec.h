// A moment load ("Momentlast"): position x1 (field 4, mm) and moment M
// (field 6, kNm).
#pragma once

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLoadTypes.h"

class CMomentLastKBRec : public CEnkLastQvRec {
    DECLARE_SERIAL(CMomentLastKBRec)
public:
    CMomentLastKBRec() { m_nTypeCode = LT_MOMENT; }

    // The values of the load whose type changed, without those this type
    // does not use.
    void CopyFrom(CQvRecord* other) override;

    int FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces) override;
    // The stations' walk reads the load as SectionForcesAt adds it: the two
    // change together or not at all.
    int SectionForcesAt(int endCodes, float L, float x, CTLastSnittRec* record) final;
    SectionLoad SectionLoadOf() const final;
    int Check() override;
};
