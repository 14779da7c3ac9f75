/*
 * Registers CBVBjeStav for serialization and makes its new sections CBVBjeTverr objects.
 */
#include "concrete/members/CBVBjeStav.h"

#include "concrete/members/CBVBjeTverr.h"

IMPLEMENT_SERIAL(CBVBjeStav, CBBjeStav, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBVBjeStav::CreateSection()
{
    return new CBVBjeTverr;
}
