#include "statics/model/CMomentLastKBRec.h"

IMPLEMENT_SERIAL(CMomentLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CMomentLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}
