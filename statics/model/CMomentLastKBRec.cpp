/*
 * Treats a load as a single moment at one position on its span. Its fixed-end forces and its
 * section forces are both added to the records passed in, so several loads can share a record.
 */
#include "statics/model/CMomentLastKBRec.h"

#include "statics/model/LoadFormulas.h"

IMPLEMENT_SERIAL(CMomentLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CMomentLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    // The braces name the fields left out.
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}

int CMomentLastKBRec::FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces)
{
    AddEndForces(endForces, MomentEndForces(Moment(), A(), L, SpanEndsOf(endCodes)));
    return 1;
}

SectionLoad CMomentLastKBRec::SectionLoadOf() const
{
    return SectionLoad::Of(SectionLoad::Kind::Moment, Moment(), A());
}

int CMomentLastKBRec::SectionForcesAt(int, float, float x, CTLastSnittRec* record)
{
    AddSectionForces(record, SectionLoadOf().At(x));
    return 1;
}

int CMomentLastKBRec::Check()
{
    return CheckSpanAndPosition(true);
}
