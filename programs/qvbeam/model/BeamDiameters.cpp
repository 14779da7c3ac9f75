#include "programs/qvbeam/model/BeamDiameters.h"

#include "concrete/members/CKGenArmBjeQvRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"

float BeamBarDiameter(const CQvRecord& record, BeamBarKind kind)
{
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(&record);
    if (!run)
        return 0.0f;
    CQvRecordList* list = nullptr;
    int listField = LA_DIAMETER;
    int dataField = GA_BOTTOM_DIAMETER;
    switch (kind) {
    case BeamBarKind::kBottom:
        list = run->GetBottomBars();
        break;
    case BeamBarKind::kTop:
        list = run->GetTopBars();
        dataField = GA_TOP_DIAMETER;
        break;
    case BeamBarKind::kFlange:
        list = run->GetFlangeBars();
        dataField = GA_FLANGE_DIAMETER;
        break;
    case BeamBarKind::kStirrup:
        list = run->GetStirrups();
        listField = BO_DIAMETER;
        dataField = GA_STIRRUP_DIAMETER;
        break;
    }
    if (const CQvRecord* first = list ? list->GetAt(0) : nullptr)
        return first->GetFloat(listField);
    const CQvRecord* data = run->GetGeneralReinforcement();
    return data ? data->GetFloat(dataField) : 0.0f;
}
