// The section forces of one load case at a station of the continuous beam:
// 1 moment (Nmm), 2 shear (N), 3 deductible shear near supports (N).
#pragma once

#include "statics/model/CTLastSnittRec.h"

class CTLastKBSnittRec : public CTLastSnittRec {
    DECLARE_SERIAL(CTLastKBSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTLastKBSnittRec() = default;

    // The value of field id (1 to 3).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[3] = {};
};
