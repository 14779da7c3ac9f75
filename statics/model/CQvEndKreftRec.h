// The end forces of a span for one load case (list 132), linked to the
// load case by pointer field 0. The beam statics' record keeps its 2 x 3
// matrix (CQvKEndKreftRec).
#pragma once

#include "framework/model/CQvRecord.h"

class CQvMatrise;

class CQvEndKreftRec : public CQvRecord {
    DECLARE_SERIAL(CQvEndKreftRec)
    DECLARE_FIELD_MAP()
public:
    CQvEndKreftRec() = default;

    // The load case the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }

    virtual void Reset() {}
    // Adds a matrix of the kind.
    virtual void Add(int kind, const CQvMatrise& matrix) { (void)kind; (void)matrix; }
    virtual CQvMatrise* GetMatrix() { return nullptr; }

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: load case number index of the load-case list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
