// The section minimum of a slab (type 263): besides the areas per metre,
// the largest spacings of the bottom and the top bars and the three largest
// spacings of the distribution bars.
#pragma once

#include "concrete/members/CBTMinArmDeBjeRec.h"

// Field ids (besides those of CBTMinArmDeBjeRec).
enum BTMinArmDekkeField : int {
    SM_BOTTOM_SPACING = 4,  // float, mm
    SM_TOP_SPACING = 5,     // float, mm
    SM_DISTRIBUTION_1 = 6,  // float, mm
    SM_DISTRIBUTION_2 = 7,
    SM_DISTRIBUTION_3 = 8
};

class CBTMinArmDekkeRec : public CBTMinArmDeBjeRec {
    DECLARE_SERIAL(CBTMinArmDekkeRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmDekkeRec() = default;

    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase) override;
    // The area per metre of the chosen bars at their spacing counts when
    // the spacing is at least 1 mm.
    double GoverningArea(bool bottom) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    float m_bottomSpacing = 0.0f;
    float m_topSpacing = 0.0f;
    float m_distribution[3] = {};
};
