// A trapezoidal load ("Trapeslast"): left edge x1 (field 4, mm), length
// (field 5, mm) and the intensities at the left and right edge (fields 6
// and 7, kN/m). It may run past the end of its span.
#pragma once

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLoadTypes.h"

class CTrapesLastKBRec : public CEnkLastQvRec {
    DECLARE_SERIAL(CTrapesLastKBRec)
public:
    CTrapesLastKBRec() { m_nTypeCode = LT_TRAPEZOID; }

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
    // Cut at the end of its span when it runs past it: the pieces go to the
    // load case's split list, each on its own span, the intensity at a cut
    // interpolated. With copy set the load itself stays as it is and both
    // pieces are new; without it the load is the first piece.
    void SplitAtSpanEnd(float L, CEnkLastQvRec*& first, int copy) override;
};
