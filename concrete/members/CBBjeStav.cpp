/*
 * Extends the slab-beam bar for beams: the sections become beam sections, and one further child
 * list is announced, located and given its record class here. The three overrides must agree on
 * the same list type and pass every other type to the base class.
 */
#include "concrete/members/CBBjeStav.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBBjeStav, CBDeBjStavQvElem, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBBjeStav::CreateSection()
{
    return new CBBjelkeTverr;
}

std::vector<int> CBBjeStav::GetOwnListTypes() const
{
    std::vector<int> types = CBDeBjStavQvElem::GetOwnListTypes();
    types.push_back(CM_LIST_STIRRUP_DATA);
    return types;
}

CQvRecordList** CBBjeStav::GetChildList(int typeId)
{
    return typeId == CM_LIST_STIRRUP_DATA ? &m_stirrupData : CBDeBjStavQvElem::GetChildList(typeId);
}

CQvRecord* CBBjeStav::CreateOwnChild(int typeId)
{
    return typeId == CM_LIST_STIRRUP_DATA ? new CKLArmBQvRec : CBDeBjStavQvElem::CreateOwnChild(typeId);
}
