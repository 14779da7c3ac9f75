#include "statics/model/CJevnLastKBRec.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CJevnLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {EL_X1, EL_LENGTH, EL_Q2});
}
