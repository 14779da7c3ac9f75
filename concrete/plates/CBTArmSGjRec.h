// A bar group of a plate section (lists 252 and 255, type 321): a slab bar
// group with the smallest centre spacing at which its bars may lie (field
// 7), which bounds the bar area a punching check may add.
#pragma once

#include "concrete/members/CBTArmSQvRec.h"

// Field ids (besides those of CBTArmSQvRec).
enum BTArmSGjField : int {
    PB_SMALLEST_SPACING = 7 // float, mm; 0: none given
};

class CBTArmSGjRec : public CBTArmSQvRec {
    DECLARE_SERIAL(CBTArmSGjRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmSGjRec() = default;

    // pi/4 d^2 x 1000 / the smallest spacing, mm2 per metre; 0 without one.
    double AreaPerMetreAtSmallestSpacing() const;
    // Added area never lays the bars closer than the smallest spacing
    // given, nor than the smallest centre distance.
    double SmallestSpacing(const CBMatQvRec* material) const override;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_smallestSpacing = 0.0f;
};
