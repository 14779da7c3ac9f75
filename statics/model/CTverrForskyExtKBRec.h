// The displacement envelope of a station: 1 the largest and 2 the smallest
// displacement over the serviceability combinations (mm).
#pragma once

#include "statics/model/CGenForskyRec.h"
#include "statics/model/CQvCombinationResult.h"

class CTverrForskyExtKBRec : public CGenForskyRec, public CQvEnvelopeResult {
    DECLARE_SERIAL(CTverrForskyExtKBRec)
    DECLARE_FIELD_MAP()
public:
    CTverrForskyExtKBRec() = default;

    // The value of field id (1 to 2).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    int Reset() override;
    // Field 1 takes the station record's field 1 when that is larger, field
    // 2 its field 2 when that is smaller; 1.
    int GatherEnvelope(CQvRecord* combinationRecord) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[2] = {};
};
