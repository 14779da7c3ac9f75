// The minimum of a circular column geometry (type 297).
#pragma once

#include "concrete/plates/CMinArmSoyleRec.h"

// DefineFields is inherited and calls the protected overrides, so the field adjustment for the
// type still runs after the bars are declared.
class CMinArmSirkSoyleRec : public CMinArmSoyleRec {
    DECLARE_SERIAL(CMinArmSirkSoyleRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmSirkSoyleRec() = default;

    void Compute(CBetTGQvRec& geometry, CBMatQvRec& material) override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    // One set for the whole column, under the ids without _1.
    float m_area = 0.0f;
    float m_diameter = 0.0f;
    int m_bars = 0;
};
