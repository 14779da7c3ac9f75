// Stirrups of a span (list 301): diameter, legs, cover and spacing over a
// range of the span. They place themselves into the stirrup record of
// every section of their range.
#pragma once

#include "statics/model/CQvElemData.h"

// Field ids.
enum KLArmBField : int {
    LB_DIAMETER = 0, // float, mm
    LB_LEGS = 1,     // int
    LB_COVER = 2,    // float, cover to the stirrup, mm
    LB_SPACING = 3,  // float, mm
    LB_START = 4,    // float, mm from the span's left node
    LB_END = 5       // float, mm from the span's left node
};

class CKLArmBQvRec : public CQvElemData {
    DECLARE_SERIAL(CKLArmBQvRec)
    DECLARE_FIELD_MAP()
public:
    CKLArmBQvRec() = default;

    // The first stirrup record of every section from start to end takes
    // the values; answers 1.
    int PlaceInSections();

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_diameter = 0.0f;
    int m_legs = 0;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
};
