/*
 * Sets up and supplies a station's child lists. CreateList decides which list ids a station owns,
 * and CreateChild gives the record class that belongs in each, so the two switches must name the
 * same ids. OnInitialize depends on both: it asks the station for its companion list and puts the
 * first record there.
 */
#include "statics/model/CAppAdmKBTverr.h"

#include "statics/model/CQvElemData.h"
#include "statics/model/CStatikkTverr.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/CTverrForskyExtKBRec.h"
#include "statics/model/CTverrForskyKBRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAppAdmKBTverr, CAppAdministrator)

void CAppAdmKBTverr::OnInitialize(CQvRecord* record, bool loading)
{
    CAppAdministrator::OnInitialize(record, loading);
    auto* station = RecordCast<CQvElemData>(record);
    if (loading || !station)
        return;
    // Filled only while empty, so initialising the same station again adds no second companion. A
    // station that is being loaded has already left the method above.
    if (CQvRecordList* companion = station->GetList(ST_LIST_COMPANION); companion && companion->GetCount() == 0)
        companion->AddTail(nullptr);
}

CQvRecord* CAppAdmKBTverr::CreateChild(int typeId, int, int)
{
    switch (typeId) {
    case ST_LIST_LOAD_CASE_SECTIONS:
        return new CTLastKBSnittRec;
    case ST_LIST_COMBINATION_SECTIONS:
        return new CTKombKBSnittRec;
    case ST_LIST_SECTION_ENVELOPES:
        return new CTExtrKBSnittRec;
    case ST_LIST_STATION_DISPLACEMENTS:
        return new CTverrForskyKBRec;
    case ST_LIST_COMPANION:
        return new CStatikkTverr;
    case ST_LIST_STATION_ENVELOPE:
        return new CTverrForskyExtKBRec;
    // Null leaves the choice of record to the station itself.
    default:
        return nullptr;
    }
}

CQvRecordList* CAppAdmKBTverr::CreateList(int typeId)
{
    switch (typeId) {
    case ST_LIST_LOAD_CASE_SECTIONS:
    case ST_LIST_COMBINATION_SECTIONS:
    case ST_LIST_SECTION_ENVELOPES:
    case ST_LIST_STATION_DISPLACEMENTS:
    case ST_LIST_COMPANION:
    case ST_LIST_STATION_ENVELOPE:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}
