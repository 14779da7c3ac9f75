/*
 * Binds a one-row layout to the first stirrup record of the run record's section. The source is
 * null when the root is no run record or the section lacks the list.
 */
#include "programs/qvsect/model/CBTArmBB1Info.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_DYNAMIC(CBTArmBB1Info, CQvSpreadInfo)

void CBTArmBB1Info::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    CQvRecordList* stirrups = run ? run->GetSectionList(CM_LIST_GIVEN_STIRRUPS) : nullptr;
    SetSource(stirrups ? stirrups->GetAt(0) : nullptr);
    // The columns stay the same for a new root, so they are set once; the source above is renewed
    // each time.
    if (GetColumnCount() > 0)
        return;
    for (const int id : {BQ_DIAMETER, BQ_COVER, BQ_SPACING})
        SetColumn(id, id);
}
