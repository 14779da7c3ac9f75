// The numbers a document file held that typing would refuse. After a file
// is read, every number field of every record of the model is looked at
// once: a number typed into the record (calculation mask 0) must be finite
// and lie within the limits typing gives it, as the field shows it; a
// result or a value the record derives must be finite. Each one that is not
// takes the value a new record of its class has (the field's default, else
// the nearest limit or 0), the calculation steps it invalidates are
// noted, and the message tells the user what was found and where.
#pragma once

#include "platform/base/CString.h"

#include <vector>

class CQvRecord;

class CQvNumberRepair {
public:
    // Walks the root and the records of its child lists, all the way down,
    // each record once.
    void Repair(CQvRecord* root);

    bool IsEmpty() const { return m_found.empty(); }
    // The calculation-state bits that stand after the repairs: a typed
    // value set anew keeps what a change of it keeps; a result set anew no
    // longer counts for its steps.
    int GetKeptCalcState() const { return m_kept; }
    // "Dokumentet inneholdt verdier ... standardverdien:" with a line for
    // each number found (the first few of many); empty without any.
    CString GetMessage() const;

    // One number set anew: where it was and what it held ("ikke et tall",
    // "uendelig" or the number as the field shows it).
    struct Found {
        CString record;
        int fieldId;
        CString value;
    };
    const std::vector<Found>& GetFound() const { return m_found; }

private:
    void RepairRecord(CQvRecord& record);
    void RepairField(CQvRecord& record, int fieldId);

    std::vector<Found> m_found;
    int m_kept = ~0;
};
