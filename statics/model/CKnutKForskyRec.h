// The displacements of a node for one combination (list 140), linked to
// the combination by pointer field 0.
#pragma once

#include "framework/model/CQvRecord.h"
#include "statics/model/CQvCombinationResult.h"

class CKnutKForskyRec : public CQvRecord, public CQvCombinationResult {
    DECLARE_SERIAL(CKnutKForskyRec)
    DECLARE_FIELD_MAP()
public:
    CKnutKForskyRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: combination number index of the combination list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
