/*
 * Recomputes the section values, then the strip table; answers 0 on failure.
 */
#include "programs/qvbeam/model/CBDekkTGKBRec.h"

IMPLEMENT_SERIAL(CBDekkTGKBRec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)

int CBDekkTGKBRec::Recompute()
{
    if (!ComputeProperties(0))
        return 0;
    return ComputeStripTable();
}
