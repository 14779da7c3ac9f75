// The minimum reinforcement of a double-reinforced wall geometry (type 298,
// the first record of the geometry's list 295): for each face, with both
// faces taken in tension, the required area, its centre distance and the
// bar diameter, and the basic area with its centre distance.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids of the double wall's minimum records (types 298 and 307).
enum MinArmVeggDobbField : int {
    WD_LEFT_AREA = 0,          // float, A_min of the left face, mm2/m
    WD_LEFT_SPACING = 1,       // float, its centre distance, mm
    WD_LEFT_DIAMETER = 2,      // float, Ø of the left face, mm
    WD_RIGHT_AREA = 3,         // float, A_min of the right face, mm2/m
    WD_RIGHT_SPACING = 4,      // float, its centre distance, mm
    WD_RIGHT_DIAMETER = 5,     // float, Ø of the right face, mm
    WD_LEFT_BASIC = 6,         // float, A_0 of the left face, mm2/m
    WD_LEFT_BASIC_SPACING = 7, // float, its centre distance, mm
    WD_RIGHT_BASIC = 8,        // float, A_0 of the right face, mm2/m
    WD_RIGHT_BASIC_SPACING = 9 // float, its centre distance, mm
};

class CMinArmVeggDobbRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmVeggDobbRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 10;

    CMinArmVeggDobbRec() = default;

    // Both faces in tension, each with its diameter (fields 2 and 5); the
    // values are stored without notification.
    void Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material);

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[kFieldCount] = {};
};
