/*
 * Makes the records and lists that belong to a beam section, chosen by list type id, and leaves
 * the ids it does not handle to the base administrator.
 */
#include "programs/qvbeam/model/CAppAdmKBetTverr.h"

#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBTMinArmKBRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/model/CTverrForskyKBetRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAppAdmKBetTverr, CAppAdmKBTverr)

namespace {

// The minimum record of the section's kind.
CQvRecord* CreateSectionMinimum(const CQvRecord* section)
{
    const auto* element = dynamic_cast<const CQvTverrElem*>(section);
    // A null record, or one that is not a CQvTverrElem, counts as kind 0; a kind without a case of
    // its own gets the general CBTMinArmKBRec.
    switch (element ? element->GetKindCode() : 0) {
    case QB_KIND_SLAB:
        return new CBTMinArmDekkeKBRec;
    case QB_KIND_RECTANGLE:
    case QB_KIND_ARBITRARY:
        return new CBTMinArmBjelkeKBRec;
    case QB_KIND_TBEAM:
        return new CBTMinArmT_BjeKBRec;
    default:
        return new CBTMinArmKBRec;
    }
}

} // namespace

CQvRecord* CAppAdmKBetTverr::CreateChild(int typeId, int kind, int fieldId)
{
    switch (typeId) {
    case ST_LIST_STATION_DISPLACEMENTS:
        return new CTverrForskyKBetRec;
    case ST_LIST_COMPANION:
        return new CStatikkBetTverrKB;
    case CM_LIST_SECTION_MINIMUM:
        // The kind is read from the section itself, not from the kind argument, at the moment of
        // creation; a record already made is not exchanged here if the section's kind changes
        // later.
        return CreateSectionMinimum(m_pRecord);
    default:
        return CAppAdmKBTverr::CreateChild(typeId, kind, fieldId);
    }
}

CQvRecordList* CAppAdmKBetTverr::CreateList(int typeId)
{
    if (typeId == ST_LIST_STATION_DISPLACEMENTS)
        return new CQvRecordList;
    return CAppAdmKBTverr::CreateList(typeId);
}
