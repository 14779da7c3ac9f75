// The displacements of a span (list 145): the envelope first, then one
// record per serviceability combination, linked by pointer field 0. The
// link is not found again from a file: the next displacement computation
// builds the list again.
#pragma once

#include "framework/model/CQvRecord.h"

// The data version up to which files lack the link of a span displacement.
constexpr int GF_VERSION_WITHOUT_LINK = 610;

class CGenForskyFeltRec : public CQvRecord {
    DECLARE_SERIAL(CGenForskyFeltRec)
    DECLARE_FIELD_MAP()
public:
    CGenForskyFeltRec() = default;

    // The combination the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    virtual int ResetExtremes() { return 1; }
    virtual int MergeExtremes(CQvRecord* stationRecord) { (void)stationRecord; return 1; }

    // Files up to data version 610 lack the link.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: none, whatever the index.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
