/*
 * Makes plates and their lists, letting the program's run record supply a list before the
 * library's own class is used. MakePlateList checks that list against the class CreatePlateList
 * would give.
 */
#include "concrete/plates/PlateFactories.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/CTekKjoringRec.h"

CBetStavQvElem* CreatePlateMember(int kind)
{
    return kind == CP_KIND_PLATE ? new CBPlate : nullptr;
}

CQvRecordList* CreatePlateList(int typeId)
{
    switch (typeId) {
    case CP_LIST_PERIMETER_WORK:
    case CP_LIST_PERIMETER_GOVERNING:
    case CP_LIST_DIAGONAL_WORK:
    case CP_LIST_DIAGONAL_GOVERNING:
        return new CBGjenLinjeList;
    case CP_LIST_REQUIRED_PUNCHING:
        return new CBTArmNodvSkjaer;
    case CP_LIST_GIVEN_PUNCHING:
        return new CBTArmSkjaer;
    default:
        return nullptr;
    }
}

CQvRecordList* MakePlateList(CQvRecord& owner, int typeId)
{
    CQvRecordList** slot = owner.GetChildList(typeId);
    // No slot means the owner has no list of this id, so nothing is made.
    if (!slot)
        return nullptr;
    CQvRecordList* own = CreatePlateList(typeId);
    CTekKjoringRec* run = CTekKjoringRec::Of(&owner);
    CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
    // When the library has no class for the id, own is null and whatever list the run record makes
    // is accepted.
    if (list && own && !list->IsKindOf(own->GetRuntimeClass())) {
        delete list;
        list = nullptr;
    }
    // Just one of the two candidates survives; the spare is deleted here.
    if (list)
        delete own;
    else
        list = own ? own : new CQvRecordList;
    list->SetOwned(true);
    owner.AddChildList(list);
    *slot = list;
    return list;
}
