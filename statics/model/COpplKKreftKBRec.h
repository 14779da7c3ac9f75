// The support forces of a node for one combination, in kN and kNm: the
// largest moment (1 key, 2 reaction, 3 to 5 the moment shares), the
// smallest moment (6 to 10), the largest reaction (11 key, 12 moment, 13 to
// 15) and the smallest reaction (16 to 20). Moments are shown with the
// opposite sign.
#pragma once

#include "statics/model/COpplKKreftRec.h"

class COpplKKreftKBRec : public COpplKKreftRec {
    DECLARE_SERIAL(COpplKKreftKBRec)
    DECLARE_FIELD_MAP()
public:
    COpplKKreftKBRec() = default;

    // The value of field id (1 to 20).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[20] = {};
};
