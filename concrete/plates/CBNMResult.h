// A point of the N-M interaction diagram of a column section (list 271):
// the axial force, the moment capacity there with its additional
// eccentricity and second-order parts, and the curvature.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BNMResultField : int {
    NM_AXIAL = 0,         // float, N, kN
    NM_MOMENT = 1,        // float, moment capacity M, kNm
    NM_ECCENTRICITY = 2,  // float, Ma, kNm
    NM_SECOND_ORDER = 3,  // float, second-order moment, kNm
    NM_SECTION_MOMENT = 4, // float, M + Ma + M2 signed as M, kNm
    NM_CURVATURE = 5      // float, |curvature| x 10^6, 1/km
};

class CBNMResult : public CQvRecord {
    DECLARE_SERIAL(CBNMResult)
    DECLARE_FIELD_MAP()
public:
    CBNMResult() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[6] = {};
};
