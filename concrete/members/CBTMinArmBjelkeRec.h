// The section minimum of a beam (type 264): besides the areas, the bars of
// each face, the minimum stirrups with their largest spacing and diameter,
// and the side reinforcement of deep webs.
#pragma once

#include "concrete/members/CBTMinArmDeBjeRec.h"

// Field ids (besides those of CBTMinArmDeBjeRec).
enum BTMinArmBjelkeField : int {
    SM_BOTTOM_BARS = 4,       // int
    SM_TOP_BARS = 5,          // int
    SM_STIRRUP_AREA = 6,      // float, mm2 per metre
    SM_STIRRUP_SPACING = 7,   // float, mm
    SM_STIRRUP_DIAMETER = 8,  // float, mm
    SM_SIDE = 9               // float, side reinforcement of the web
};

class CBTMinArmBjelkeRec : public CBTMinArmDeBjeRec {
    DECLARE_SERIAL(CBTMinArmBjelkeRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmBjelkeRec() = default;

    void SetStirrupDiameter(float diameter);

    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase) override;
    // The area of the chosen bars is count x d x d x pi / 4.
    double GoverningArea(bool bottom) const override;

protected:
    virtual void RefreshStirrupDiameter(int mode) { (void)mode; }
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    int m_bottomBars = 0;
    int m_topBars = 0;
    float m_stirrupArea = 0.0f;
    float m_stirrupSpacing = 0.0f;
    float m_stirrupDiameter = 0.0f;
    float m_side = 0.0f;
};
