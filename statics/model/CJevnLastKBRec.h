// A uniform load ("Jevn last") over the whole span: intensity q (field 6,
// kN/m).
#pragma once

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLoadTypes.h"

class CJevnLastKBRec : public CEnkLastQvRec {
    DECLARE_SERIAL(CJevnLastKBRec)
public:
    CJevnLastKBRec() { m_nTypeCode = LT_UNIFORM; }

    // The values of the load whose type changed, without those this type
    // does not use.
    void CopyFrom(CQvRecord* other) override;

    int FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces) override;
    // The stations' walk reads the load as SectionForcesAt adds it: the two
    // change together or not at all.
    int SectionForcesAt(int endCodes, float L, float x, CTLastSnittRec* record) final;
    SectionLoad SectionLoadOf() const final;
    int ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record) override;
    int Check() override;
};
