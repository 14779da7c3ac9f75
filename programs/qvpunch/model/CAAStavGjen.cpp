/*
 * Completes a plate newly added to the run and decides which lists and records a plate can hold.
 * OnInitialize leaves alone a plate that is being loaded, since its contents come from elsewhere,
 * and in each case ends in the base class. The factories handle the ids they know.
 */
#include "programs/qvpunch/model/CAAStavGjen.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAAStavGjen, CAppAdministrator)

void CAAStavGjen::OnInitialize(CQvRecord* record, bool loading)
{
    auto* plate = dynamic_cast<CStavQvElem*>(record);
    if (plate && !loading) {
        if (const CQvGjennomKjor* run = CQvGjennomKjor::Of(plate))
            plate->PutRecordPtr(run->GetMaterial(), SB_MATERIAL);
        // The count test keeps a plate from getting a second model object; the null asks the list
        // to make its own record.
        CQvRecordList* models = *plate->GetChildList(ST_LIST_COMPANION);
        if (models && models->GetCount() == 0)
            models->AddTail(nullptr);
    }
    CAppAdministrator::OnInitialize(record, loading);
}

CQvRecord* CAAStavGjen::CreateChild(int typeId, int kind, int fieldId)
{
    if (typeId == ST_LIST_COMPANION)
        return new CStatGjenPlate;
    return CAppAdministrator::CreateChild(typeId, kind, fieldId);
}

CQvRecordList* CAAStavGjen::CreateList(int typeId)
{
    if (typeId == ST_LIST_STATIONS || typeId == ST_LIST_COMPANION)
        return new CQvRecordList;
    return CAppAdministrator::CreateList(typeId);
}
