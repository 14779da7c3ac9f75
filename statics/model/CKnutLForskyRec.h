// The displacement of a node for one load case (list 139), linked to the
// load case by pointer field 0.
#pragma once

#include "framework/model/CQvRecord.h"

class CKnutLForskyRec : public CQvRecord {
    DECLARE_SERIAL(CKnutLForskyRec)
    DECLARE_FIELD_MAP()
public:
    CKnutLForskyRec() = default;

    // The load case the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    virtual void Reset() {}

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: load case number index of the load-case list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
