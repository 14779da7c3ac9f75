// The stirrups of a concrete section (lists 257 and 258): diameter, cover,
// spacing and legs.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTArmBField : int {
    BQ_DIAMETER = 0, // float, mm
    BQ_COVER = 1,    // float, concrete cover to the stirrup, mm
    BQ_SPACING = 2,  // float, mm
    BQ_LEGS = 3      // int
};

class CBTArmBQvRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmBQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmBQvRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_diameter = 0.0f;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    int m_legs = 0;
};
