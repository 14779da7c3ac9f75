// The section forces of one combination at a station, in kN and kNm:
// the largest moment (1 key, 2 shear, 3 deductible shear), the smallest
// moment (4, 5, 6), the largest shear (7 key, 8 moment, 9), the smallest
// shear (10, 11, 12), the always-acting part (13 moment, 14 shear) and the
// long-term share and crack-load coefficient of the largest-moment set (15,
// 16) and of the smallest-moment set (17, 18; files from data version 607).
// Moments are shown with the opposite sign.
#pragma once

#include "statics/model/CTKombSnittRec.h"

class CTKombKBSnittRec : public CTKombSnittRec {
    DECLARE_SERIAL(CTKombKBSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKombKBSnittRec() = default;

    // The value of field id (1 to 18).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 606 lack fields 15 to 18.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    float m_values[18] = {};
};
