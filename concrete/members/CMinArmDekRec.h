// The minimum reinforcement of a slab geometry (list 293): area per metre
// and largest spacing of the bottom and the top bars of the chosen
// diameters, and the three largest spacings of the distribution bars.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids.
enum MinArmDekField : int {
    MD_BOTTOM_AREA = 0,     // float, mm2 per metre
    MD_BOTTOM_SPACING = 1,  // float, mm
    MD_BOTTOM_DIAMETER = 2, // float, mm (set before computing)
    MD_TOP_AREA = 3,        // float, mm2 per metre
    MD_TOP_SPACING = 4,     // float, mm
    MD_TOP_DIAMETER = 5,    // float, mm (set before computing)
    MD_DISTRIBUTION_1 = 6,  // float, mm: min(2h, 300)
    MD_DISTRIBUTION_2 = 7,  // float, mm: min(4h, 600)
    MD_DISTRIBUTION_3 = 8   // float, mm: min(3h, 500)
};

class CMinArmDekRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmDekRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmDekRec() = default;

    void SetBottomBarDiameter(float diameter) { m_bottomDiameter = diameter; }
    void SetTopBarDiameter(float diameter) { m_topDiameter = diameter; }
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material);

    void DefineFields(CQvDataExchange& dx) override;

protected:
    virtual void RefreshBottomDiameter() {}
    virtual void RefreshTopDiameter() {}

    float m_bottomArea = 0.0f;
    float m_bottomSpacing = 0.0f;
    float m_bottomDiameter = 0.0f;
    float m_topArea = 0.0f;
    float m_topSpacing = 0.0f;
    float m_topDiameter = 0.0f;
    float m_distribution[3] = {};
};
