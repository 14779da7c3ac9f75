// The process-wide store of records that were taken out of the model without
// an undo item to hold them (a record replaced by a kind change that undo did
// not take, records the engines replace by copies). It owns them; the
// application empties it in idle time.
#pragma once

#include "platform/base/CList.h"

class CQvRecord;
class CQvRecordDocument;

class CQvDeletedRecords : public CObList {
    DECLARE_DYNAMIC(CQvDeletedRecords)
public:
    static CQvDeletedRecords& Instance();
    ~CQvDeletedRecords() override;

    void Add(CQvRecord* record);
    // Closes and deletes every record.
    void DeleteAll();
    // Deletes the records of a document that goes away.
    void DeleteRecordsOf(const CQvRecordDocument* document);

private:
    CQvDeletedRecords() = default;
};
