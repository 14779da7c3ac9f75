#include "concrete/members/CBBjelkeTverr.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBBjelkeTverr, CBDekBjeTverr, 510 | VERSIONABLE_SCHEMA)

std::vector<int> CBBjelkeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CBDekBjeTverr::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_REQUIRED_STIRRUPS, CM_LIST_GIVEN_STIRRUPS, CM_LIST_TORSION_RESULTS});
    return types;
}

CQvRecordList** CBBjelkeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_STIRRUPS:
        return &m_requiredStirrups;
    case CM_LIST_GIVEN_STIRRUPS:
        return &m_givenStirrups;
    case CM_LIST_TORSION_RESULTS:
        return &m_torsionResults;
    default:
        return CBDekBjeTverr::GetChildList(typeId);
    }
}

CQvRecord* CBBjelkeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    if (typeId == CM_LIST_REQUIRED_STIRRUPS || typeId == CM_LIST_GIVEN_STIRRUPS) {
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTArmBQvRec;
    }
    if (typeId == CM_LIST_TORSION_RESULTS) {
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTTorResult;
    }
    return CBDekBjeTverr::CreateChild(list, kind, fieldId);
}

CBTMinArmQvRec* CBBjelkeTverr::CreateMinimumRecord()
{
    return new CBTMinArmBjelkeRec;
}

void CBBjelkeTverr::ResetState(bool loading)
{
    CBDekBjeTverr::ResetState(loading);
    if (!loading) {
        FillConcreteList(m_requiredStirrups, 1);
        FillConcreteList(m_givenStirrups, 1);
    }
    if (!m_activeStirrups)
        m_activeStirrups = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups);
}

CQvRecord* CBBjelkeTverr::CreateCapacitySection()
{
    return new CTTorBDSnittRec;
}
