/*
 * Makes each section of a slab bar a slab section.
 */
#include "concrete/members/CBDekStav.h"

#include "concrete/members/CBDekkeTverr.h"

IMPLEMENT_SERIAL(CBDekStav, CBDeBjStavQvElem, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBDekStav::CreateSection()
{
    return new CBDekkeTverr;
}
