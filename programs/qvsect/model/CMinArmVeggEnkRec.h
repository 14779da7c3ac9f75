// The minimum reinforcement of a single-reinforced wall geometry (type
// 299, the first record of the geometry's list 295): the required area of
// the layer in tension, its centre distance and the bar diameter, and the
// basic area with its centre distance.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids of the single wall's minimum records (types 299 and 308).
enum MinArmVeggEnkField : int {
    WE_AREA = 0,         // float, A_min, mm2/m
    WE_SPACING = 1,      // float, its centre distance, mm
    WE_DIAMETER = 2,     // float, Ø, mm
    WE_BASIC = 3,        // float, A_0, mm2/m
    WE_BASIC_SPACING = 4 // float, its centre distance, mm
};

class CMinArmVeggEnkRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmVeggEnkRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 5;

    CMinArmVeggEnkRec() = default;

    // The layer in tension with its diameter (field 2); the values are
    // stored without notification.
    void Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material);

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[kFieldCount] = {};
};
