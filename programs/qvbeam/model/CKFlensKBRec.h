// The effective flange width of a span of the concrete beam (the first
// record of the span's list 333): the acting flange parts on both sides of
// the web, from the longest stretch of the span over which the moment is
// negative.
#pragma once

#include "concrete/members/CKFlensQvRec.h"

class CStavQvElem;

class CKFlensKBRec : public CKFlensQvRec {
    DECLARE_SERIAL(CKFlensKBRec)
public:
    CKFlensKBRec() = default;

    // Stores the width (0 for a span that is not a T-section or a model
    // without combinations); true in every case.
    virtual bool Calculate();

    // The longest stretch of the span's sections over which the moment of
    // the envelope is negative, mm.
    static float LongestNegativeZone(const CStavQvElem& span, int envelope);
    // The effective width of flange parts bl and br of thickness t over a
    // negative-moment stretch L0.
    static float EffectiveWidth(float left, float right, float thickness, float zone);

private:
    CStavQvElem* GetSpan() const;
};
