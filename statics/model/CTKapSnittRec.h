// The base of the capacity results of a concrete section, linked to its
// combination by pointer field 0; int field 1 belongs to the concrete
// records.
#pragma once

#include "framework/model/CQvRecord.h"

class CTKapSnittRec : public CQvRecord {
    DECLARE_SERIAL(CTKapSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKapSnittRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: combination number index of the combination list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
    int m_value1 = 0;
};
