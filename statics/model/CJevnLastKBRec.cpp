/*
 * A uniform load over the whole span, expressed through the shared load formulas. Q1 is the only
 * intensity it uses, and results are added to the records passed in.
 */
#include "statics/model/CJevnLastKBRec.h"

#include "statics/model/LoadFormulas.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CJevnLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    // Position, length and right-edge intensity have no meaning for a full-span load, so they are
    // zeroed after the copy.
    TakeOverLoad(other, {EL_X1, EL_LENGTH, EL_Q2});
}

int CJevnLastKBRec::FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces)
{
    AddEndForces(endForces, UniformEndForces(Q1(), L, SpanEndsOf(endCodes)));
    return 1;
}

SectionLoad CJevnLastKBRec::SectionLoadOf() const
{
    // The uniform load covers the whole span.
    return SectionLoad::Of(SectionLoad::Kind::Uniform, Q1());
}

int CJevnLastKBRec::SectionForcesAt(int, float, float x, CTLastSnittRec* record)
{
    // Goes through SectionLoadOf so that a walk over the stations and a single station use the
    // same load.
    AddSectionForces(record, SectionLoadOf().At(x));
    return 1;
}

int CJevnLastKBRec::ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record)
{
    AddDeductibleShear(record, UniformDeductibleShear(Q1(), x, ZonesAt(record, endCodes, L)));
    return 1;
}

int CJevnLastKBRec::Check()
{
    // False because the load is not placed at x1; the span and Q1 are still checked.
    return CheckSpanAndPosition(false);
}
