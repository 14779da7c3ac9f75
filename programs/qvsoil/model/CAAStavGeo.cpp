/*
 * Completes new members of a geotechnical model and chooses the classes of their child records and
 * lists. OnInitialize puts one null entry into an empty companion list, a request for a record
 * whose class CreateChild picks from the member's kind, and then adds a result slot for each
 * calculated load case of the run's problem. The kind counts only in the footing model, so members
 * of the other models get the slab strip's classes.
 */
#include "programs/qvsoil/model/CAAStavGeo.h"

#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CGeoEndKreftRec.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStatikkSoyleGeo.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAAStavGeo, CAppAdministrator)

namespace {

// The member's kind where the model tells kinds apart (the rectangular
// footing has columns and a punching plate); a slab strip elsewhere.
int FootingKindOf(const CQvRecord* member)
{
    // The 0 is neither a column nor a plate kind, so CreateChild falls to the last return of its
    // cases. A null member takes the same way.
    if (!member || CQvGeotekKjor::ModelOf(member) != GT_MODEL_FOOTING)
        return 0;
    return member->GetInt(SB_KIND);
}

bool IsColumnKind(int kind)
{
    return kind == CP_KIND_RECT_COLUMN || kind == CP_KIND_ROUND_COLUMN;
}

} // namespace

void CAAStavGeo::OnInitialize(CQvRecord* record, bool loading)
{
    CAppAdministrator::OnInitialize(record, loading);
    auto* member = dynamic_cast<CStavQvElem*>(record);
    if (loading || !member)
        return;
    // Only an empty list is filled, so a member that has its statics member gets no second one.
    // This comes before the problem is looked up: a member outside a run still gets it.
    if (CQvRecordList* statics = *member->GetChildList(ST_LIST_COMPANION); statics && statics->GetCount() == 0)
        statics->AddTail(nullptr);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(member);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    if (!problem)
        return;
    problem->ForEachCalculatedCase([member](CLastQvRec* loadCase) { member->AddLoadCase(loadCase, -1); });
}

CQvRecord* CAAStavGeo::CreateChild(int typeId, int, int)
{
    const int kind = FootingKindOf(m_pRecord);
    switch (typeId) {
    case ST_LIST_END_FORCES:
        if (IsColumnKind(kind))
            return new CGeoEndKreft2Rec;
        return new CGeoEndKreft1Rec;
    case ST_LIST_COMPANION:
        if (IsColumnKind(kind))
            return new CStatikkSoyleGeo;
        if (kind == CP_KIND_PLATE)
            return new CGeoPlateStatikk;
        return new CStatikkStavGeo;
    default:
        return nullptr;
    }
}

CQvRecordList* CAAStavGeo::CreateList(int typeId)
{
    switch (typeId) {
    case ST_LIST_STATIONS:
    case ST_LIST_END_FORCES:
    case ST_LIST_COMPANION:
        return new CQvRecordList;
    case CM_LIST_BOTTOM_BAR_DATA:
    case CM_LIST_TOP_BAR_DATA:
        return new CKLArmSQvListe;
    default:
        return nullptr;
    }
}
