// The minimum stirrups of a beam geometry (list 292): the area per metre,
// the largest spacing, the section height, and the spacing that stirrups of
// the chosen diameter need for the area.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids.
enum MinArmBoyField : int {
    BY_STIRRUP_AREA = 0,       // float, mm2 per metre
    BY_MAX_SPACING = 1,        // float, mm
    BY_HEIGHT = 2,             // float, mm
    BY_STIRRUP_DIAMETER = 3,   // float, mm (set before computing)
    BY_DIAMETER_SPACING = 4    // float, mm
};

class CMinArmBoyRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmBoyRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmBoyRec() = default;

    void SetStirrupDiameter(float diameter) { m_diameter = diameter; }
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material);

    void DefineFields(CQvDataExchange& dx) override;

protected:
    virtual void RefreshStirrupDiameter() {}

    float m_area = 0.0f;
    float m_maxSpacing = 0.0f;
    float m_height = 0.0f;
    float m_diameter = 0.0f;
    float m_diameterSpacing = 0.0f;
};
