// A load combination of the beam statics: besides its kind and name
// whether a generator made it (field 2, from data version 617).
#pragma once

#include "statics/model/CKombQvRec.h"

// Field id of the generated mark.
constexpr int KB_GENERATED = 2;

// Answers of CheckEntries besides 0: an entry without its load case or with
// contrary factors (shown as message 1813), or, in a concrete model, a
// serviceability entry whose long-term share exceeds its psi.
constexpr int KB_CHECK_ENTRIES = 1159;
constexpr int KB_CHECK_LONG_TERM = 1816;

class CKombKBRec : public CKombQvRec {
    DECLARE_SERIAL(CKombKBRec)
    DECLARE_FIELD_MAP()
public:
    CKombKBRec() = default;

    // No entries: 1159. Else the code of the last entry that reported a
    // fault: 1159 for a missing load case or a smallest factor above the
    // largest; 1816 for a long-term share above psi in a serviceability
    // combination (kinds 1, 7, 8) of a concrete model; 0 when all pass.
    int CheckEntries() override;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    int m_generated = 0;
};
