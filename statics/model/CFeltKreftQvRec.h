// The span forces of one combination or envelope (list 124), linked to
// the combination by pointer field 0 (none for an envelope).
#pragma once

#include "framework/model/CQvRecord.h"

class CFeltKreftQvRec : public CQvRecord {
    DECLARE_SERIAL(CFeltKreftQvRec)
    DECLARE_FIELD_MAP()
public:
    CFeltKreftQvRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    virtual int Reset() { return 1; }
    // Takes the section result of station index of count at the position.
    virtual int AddStation(CQvRecord* stationRecord, int index, int count, float position);

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: combination number index of the combination list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
