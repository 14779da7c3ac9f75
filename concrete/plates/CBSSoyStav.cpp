/*
 * Gives the circular column member its section, a new CBSSoylTverr.
 */
#include "concrete/plates/CBSSoyStav.h"

#include "concrete/plates/CBSSoylTverr.h"

IMPLEMENT_SERIAL(CBSSoyStav, CBSoyStavQvElem, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBSSoyStav::CreateSection()
{
    return new CBSSoylTverr;
}
