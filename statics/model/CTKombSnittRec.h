// The section forces of one combination at a station (list 134), linked to
// the combination by pointer field 0.
#pragma once

#include "framework/model/CQvRecord.h"
#include "statics/model/CQvCombinationResult.h"

class CTKombSnittRec : public CQvRecord, public CQvCombinationResult {
    DECLARE_SERIAL(CTKombSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKombSnittRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    // Resets the record when the flag is set.
    virtual int UpdateIf(int flag);

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: combination number index of the combination list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
