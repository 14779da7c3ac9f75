/*
 * Holds records taken out of the model until they are closed and deleted, all together or for one
 * document.
 */
#include "framework/model/CQvDeletedRecords.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvDeletedRecords, CObList)

CQvDeletedRecords& CQvDeletedRecords::Instance()
{
    // The record infos must outlive the records kept here.
    CQvRecordInfoMap::Instance();
    // Function statics die in reverse order of construction, so this store goes before the info
    // map.
    static CQvDeletedRecords store;
    return store;
}

CQvDeletedRecords::~CQvDeletedRecords()
{
    DeleteAll();
}

void CQvDeletedRecords::Add(CQvRecord* record)
{
    AddTail(record);
}

void CQvDeletedRecords::DeleteAll()
{
    // Testing afresh each time also catches records added while one closes.
    while (!IsEmpty()) {
        auto* record = static_cast<CQvRecord*>(RemoveHead());
        record->CloseOnce();
        delete record;
    }
}

void CQvDeletedRecords::DeleteRecordsOf(const CQvRecordDocument* document)
{
    // Unlinks first and closes afterwards, so no list position is held while CloseOnce runs.
    std::vector<CQvRecord*> gone;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* record = static_cast<CQvRecord*>(GetNext(pos));
        if (record->GetDocument() == document) {
            RemoveAt(at);
            gone.push_back(record);
        }
    }
    for (CQvRecord* record : gone) {
        record->CloseOnce();
        delete record;
    }
}
