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
};
