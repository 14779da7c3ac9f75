#include "statics/model/CTrapesLastKBRec.h"

IMPLEMENT_SERIAL(CTrapesLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CTrapesLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {}); // a trapezoid uses every field
}
