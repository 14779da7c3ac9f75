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

    // Field 1 to -1e20, fields 2 and 3 to 1e20.
    int ResetExtremes() override;
    // Takes the extremes of a station's displacement record of a
    // combination: 1 the largest of its passes 1 and 3, 2 the smallest of
    // its pass 2, 3 the smallest of its passes 1 and 3. 0 for a record that
    // is none.
    int MergeExtremes(CQvRecord* stationRecord) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[3] = {};
};
