/*
 * Turns a point load into its effects on a span: fixed-end forces, section forces at a station and
 * deductible shear. Each method computes from the load's force and position and adds the result to
 * the record it is given, so the effects of several loads can be summed there.
 */
#include "statics/model/CPunktLastKBRec.h"

#include "statics/model/LoadFormulas.h"

IMPLEMENT_SERIAL(CPunktLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CPunktLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}

int CPunktLastKBRec::FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces)
{
    AddEndForces(endForces, PointEndForces(Force(), A(), L, SpanEndsOf(endCodes)));
    return 1;
}

SectionLoad CPunktLastKBRec::SectionLoadOf() const
{
    return SectionLoad::Of(SectionLoad::Kind::Point, Force(), A());
}

int CPunktLastKBRec::SectionForcesAt(int, float, float x, CTLastSnittRec* record)
{
    AddSectionForces(record, SectionLoadOf().At(x));
    return 1;
}

int CPunktLastKBRec::ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record)
{
    AddDeductibleShear(record, PointDeductibleShear(Force(), A(), x, ZonesAt(record, endCodes, L)));
    return 1;
}

int CPunktLastKBRec::Check()
{
    return CheckSpanAndPosition(true);
}
