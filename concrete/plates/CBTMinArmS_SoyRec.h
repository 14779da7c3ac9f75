// The minimum reinforcement of a circular column section (type 268): the
// stirrups of the base and the longitudinal bars all round, their
// minimum area, diameter and number.
#pragma once

#include "concrete/plates/CBTMinArmSoyleRec.h"

class CBTMinArmS_SoyRec : public CBTMinArmSoyleRec {
    DECLARE_SERIAL(CBTMinArmS_SoyRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmS_SoyRec() = default;

    // Field 4, with notification.
    void SetBarDiameter(float diameter);
    // Field 4 for either side.
    double GetBarDiameter(int side) const override;
    double RequiredArea(int kind, int side) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;
    void ApplyRules(CBetTGQvRec& geometry, CBMatQvRec& material) override;

    float m_area = 0.0f;
    float m_diameter = 0.0f;
    int m_bars = 0;
};
