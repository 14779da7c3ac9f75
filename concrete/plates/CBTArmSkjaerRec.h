// A group of punching reinforcement of a plate section (lists 317 and 318,
// type 318): bars of a diameter at an angle, counted or at a spacing, with
// one or two legs. A new group takes its diameter, angle and legs from the
// section's punching reinforcement data. The single-leg flag is absent in
// files before data version 604.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTArmSkjaerField : int {
    SK_DIAMETER = 0,  // float, mm
    SK_ANGLE = 1,     // float, degrees
    SK_SPACING = 2,   // float, mm
    SK_COUNT = 3,     // int, bars (stirrups) per side
    SK_VALUE_4 = 4,   // float
    SK_VALUE_5 = 5,   // float
    SK_SINGLE_LEG = 6 // int, 1: one leg
};

class CBTArmSkjaerRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmSkjaerRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmSkjaerRec() = default;

    // pi/4 d^2, times 2 for two legs.
    double UnitArea() const;
    // count x UnitArea; for no count UnitArea x 1000 / spacing (per metre);
    // 0 without either.
    double Area() const;
    double ShearArea() const { return Area(); }

    void DefineFields(CQvDataExchange& dx) override;
    void ResetState(bool loading) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_diameter = 0.0f;
    float m_angle = 0.0f;
    float m_spacing = 0.0f;
    int m_count = 0;
    float m_value4 = 0.0f;
    float m_value5 = 0.0f;
    int m_singleLeg = 0;
};
