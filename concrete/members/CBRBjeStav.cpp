/*
 * Makes the bar of kind 5 create CBRBjeTverr sections.
 */
#include "concrete/members/CBRBjeStav.h"

#include "concrete/members/CBRBjeTverr.h"

IMPLEMENT_SERIAL(CBRBjeStav, CBBjeStav, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBRBjeStav::CreateSection()
{
    return new CBRBjeTverr;
}
