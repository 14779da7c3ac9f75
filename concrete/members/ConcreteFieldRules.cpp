/*
 * Checks number fields against their limits, and creates and fills the child lists of concrete
 * records. The run record comes first: it may supply its own list for an id, and the switch of
 * default classes serves only when it gives none. Filling is a separate step that appends records
 * through the list itself.
 */
#include "concrete/members/ConcreteFieldRules.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFieldRules.h"

bool PassesFieldLimits(const CQvRecord& record, UINT flags, int fieldId, const void* value)
{
    // Without the validate flag the limits are not consulted at all.
    return (flags & QV_CHANGE_VALIDATE) == 0 || IsWithinFieldLimits(record, fieldId, value);
}

CQvRecordList* CreateConcreteList(int typeId)
{
    switch (typeId) {
    case CM_LIST_BOTTOM_BAR_DATA:
    case CM_LIST_TOP_BAR_DATA:
    case CM_LIST_FLANGE_BAR_DATA:
        return new CKLArmSQvListe;
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_REQUIRED_FLANGE:
        return new CBTArmNodvStrekk;
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CM_LIST_GIVEN_FLANGE:
        return new CBTArmStrekk;
    case CM_LIST_REQUIRED_STIRRUPS:
        return new CBTArmNodvBoyle;
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBoyleRec;
    default:
        return new CQvRecordList;
    }
}

CQvRecordList* MakeConcreteList(CQvRecord& owner, int typeId)
{
    // The slot is checked before anything is created, so an id without one leaves no list behind.
    CQvRecordList** slot = owner.GetChildList(typeId);
    if (!slot)
        return nullptr;
    CTekKjoringRec* run = CTekKjoringRec::Of(&owner);
    CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
    // The default also serves when a run record exists but returns null for this id.
    if (!list)
        list = CreateConcreteList(typeId);
    list->SetOwned(true);
    owner.AddChildList(list);
    *slot = list;
    return list;
}

void AdjustFieldsForType(CQvDataExchange& dx, CQvRecord& record, int typeId)
{
    if (CTekKjoringRec* run = CTekKjoringRec::Of(&record))
        run->DefineChildFields(dx, &record, typeId);
}

bool FillConcreteList(CQvRecordList* list, int count)
{
    // An undo or redo brings back the records the list held by its own
    // steps: records put in meanwhile would stand beside them.
    if (!list || list->GetCount() >= count || CQvDataSource::GetDocumentOperation() == QV_DOCOP_UNDO_REDO)
        return false;
    // Only the shortage is added: a list of 1 with count 3 gets two records, and a longer list is
    // never cut.
    while (list->GetCount() < count) {
        if (!list->AddTail(nullptr))
            break; // the list makes no records
    }
    // True even if the list refused a record and is still short.
    return true;
}
