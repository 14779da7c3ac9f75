// The support forces of a node for one load case (list 137), linked to the
// load case by pointer field 0.
#pragma once

#include "framework/model/CQvRecord.h"

class COpplLKreftRec : public CQvRecord {
    DECLARE_SERIAL(COpplLKreftRec)
    DECLARE_FIELD_MAP()
public:
    COpplLKreftRec() = default;

    // The load case the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    virtual void Reset() {}
    // Adds an end row of a span with a row of factors.
    virtual int Accumulate(int kind, const double row[3], const double factors[3]);

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: load case number index of the load-case list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
