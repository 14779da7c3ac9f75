/*
 * Gives the rectangular column member its section, a new CBRSoylTverr.
 */
#include "concrete/plates/CBRSoyStav.h"

#include "concrete/plates/CBRSoylTverr.h"

IMPLEMENT_SERIAL(CBRSoyStav, CBSoyStavQvElem, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBRSoyStav::CreateSection()
{
    return new CBRSoylTverr;
}
