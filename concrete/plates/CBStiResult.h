// A point of the table of cracked stiffnesses of a column section (list
// 272): the axial force and moment of serviceability, the strains and the
// curvature they give, and the stiffness EI = M / curvature.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BStiResultField : int {
    SP_AXIAL = 0,           // float, N, kN
    SP_MOMENT = 1,          // float, M, kNm
    SP_STEEL_STRAIN = 2,    // float, tension-steel strain, per mille
    SP_CONCRETE_STRAIN = 3, // float, compression-face strain, per mille
    SP_CURVATURE = 4,       // float, |curvature| x 10^6, 1/km
    SP_STIFFNESS = 5        // float, EI, kNm2; 0 without curvature
};

class CBStiResult : public CQvRecord {
    DECLARE_SERIAL(CBStiResult)
    DECLARE_FIELD_MAP()
public:
    CBStiResult() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[6] = {};
};
