// The displacements of a span (mm): 1 the largest of pass 1 and pass 3,
// 2 the smallest of pass 2 (permanent loads), 3 the smallest of pass 1 and
// pass 3. The first record of the span's list is the envelope over the
// serviceability combinations.
#pragma once

#include "statics/model/CGenForskyFeltRec.h"

class CForskyFeltKBRec : public CGenForskyFeltRec {
    DECLARE_SERIAL(CForskyFeltKBRec)
    DECLARE_FIELD_MAP()
public:
    CForskyFeltKBRec() = default;

    // The value of field id (1 to 3).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[3] = {};
};
