#include "statics/model/CPunktLastKBRec.h"

IMPLEMENT_SERIAL(CPunktLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CPunktLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {EL_LENGTH, EL_Q2});
}
