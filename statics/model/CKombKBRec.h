// A load combination of the beam statics: besides its kind and name
// whether a generator made it (field 2, from data version 617).
#pragma once

#include "statics/model/CKombQvRec.h"

// Field id of the generated mark.
constexpr int KB_GENERATED = 2;

class CKombKBRec : public CKombQvRec {
    DECLARE_SERIAL(CKombKBRec)
    DECLARE_FIELD_MAP()
public:
    CKombKBRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    int m_generated = 0;
};
