// The minimum reinforcement of a rectangular column section (type 267):
// the stirrups of the base and, for each of its two sides (0 the bottom, 1
// the top), the minimum area, diameter and number of the bars.
#pragma once

#include "concrete/plates/CBTMinArmSoyleRec.h"

class CBTMinArmR_SoyRec : public CBTMinArmSoyleRec {
    DECLARE_SERIAL(CBTMinArmR_SoyRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmR_SoyRec() = default;

    // Field 4 (side 0) or field 7 (side 1), with notification.
    void SetBarDiameter(int side, float diameter);
    // Side 1: field 4, side 2: field 7, else 0.
    double GetBarDiameter(int side) const override;
    double RequiredArea(int kind, int side) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;
    void ApplyRules(CBetTGQvRec& geometry, CBMatQvRec& material) override;

    float m_area0 = 0.0f;
    float m_diameter0 = 0.0f;
    int m_bars0 = 0;
    float m_area1 = 0.0f;
    float m_diameter1 = 0.0f;
    int m_bars1 = 0;
};
