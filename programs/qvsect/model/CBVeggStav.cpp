/*
 * Ties each wall member to its section class: the CreateSection overrides differ only in the class
 * they create, so a new wall kind needs an override of its own.
 */
#include "programs/qvsect/model/CBVeggStav.h"

#include "programs/qvsect/model/CBVeggTverr.h"

IMPLEMENT_SERIAL(CBVeggStav, CBSoyStavQvElem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggDobbelStav, CBVeggStav, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggEnkelStav, CBVeggStav, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBVeggStav::CreateSection()
{
    return new CBVeggTverr;
}

CQvTverrElem* CBVeggDobbelStav::CreateSection()
{
    return new CBVeggDobbelTverr;
}

CQvTverrElem* CBVeggEnkelStav::CreateSection()
{
    return new CBVeggEnkelTverr;
}
