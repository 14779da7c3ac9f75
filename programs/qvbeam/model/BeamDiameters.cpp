/*
 * Finds the bar diameter of one kind by two routes: one starts from any record of a run, the other
 * from the section that owns a minimum reinforcement. Both choose a list and its fields by the
 * kind, prefer the first record of that list and fall back on the general reinforcement data.
 */
#include "programs/qvbeam/model/BeamDiameters.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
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
    // The start values are those of the bottom bars, so a case sets only what differs from them.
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
    // The first record decides even when its diameter is 0. The general data count only when the
    // list is absent or has no first record.
    if (const CQvRecord* first = list ? list->GetAt(0) : nullptr)
        return first->GetFloat(listField);
    const CQvRecord* data = run->GetGeneralReinforcement();
    return data ? data->GetFloat(dataField) : 0.0f;
}

float SectionBarDiameter(const CQvRecord& minimum, BeamBarKind kind)
{
    auto* section = dynamic_cast<CZavudaTverr*>(minimum.GetParentRecord());
    if (!section)
        return 0.0f;
    const CQvRecord* data = section->GetReinforcementData();
    int listType = CM_LIST_GIVEN_BOTTOM;
    int listField = BA_DIAMETER;
    int dataField = GA_BOTTOM_DIAMETER;
    switch (kind) {
    case BeamBarKind::kBottom:
        break;
    case BeamBarKind::kTop:
        listType = CM_LIST_GIVEN_TOP;
        dataField = GA_TOP_DIAMETER;
        break;
    case BeamBarKind::kFlange:
        // Tested before the groups, so a flange group with a diameter still gives 0 when the data
        // have no flange distribution.
        if (!data || !data->GetInt(GA_FLANGE_DISTRIBUTION))
            return 0.0f;
        listType = CM_LIST_GIVEN_FLANGE;
        dataField = GA_FLANGE_DIAMETER;
        break;
    case BeamBarKind::kStirrup:
        listType = CM_LIST_GIVEN_STIRRUPS;
        listField = BQ_DIAMETER;
        dataField = GA_STIRRUP_DIAMETER;
        break;
    }
    // The slot and the list in it can both be null; either counts as having no groups.
    CQvRecordList** slot = section->GetChildList(listType);
    const CQvRecord* first = slot && *slot ? (*slot)->GetAt(0) : nullptr;
    const float given = first ? first->GetFloat(listField) : 0.0f;
    // With a flange group of 0 and 12 in the data the answer is 12. For the other kinds a first
    // group with 0 gives 0.
    if (first && !(kind == BeamBarKind::kFlange && given < 1e-19f))
        return given;
    return data ? data->GetFloat(dataField) : 0.0f;
}
