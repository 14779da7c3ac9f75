// The displacement envelope of a station: 1 the largest and 2 the smallest
// displacement over the serviceability combinations (mm).
#pragma once

#include "statics/model/CGenForskyRec.h"

class CTverrForskyExtKBRec : public CGenForskyRec {
    DECLARE_SERIAL(CTverrForskyExtKBRec)
    DECLARE_FIELD_MAP()
public:
    CTverrForskyExtKBRec() = default;

    // The value of field id (1 to 2).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    int Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[2] = {};
};
