// One load on a load area (list 315, type 315): the load case or
// combination it belongs to (field 0, of the base), the force and the two
// moments at the area's centre and the distributed load of the plate.
#pragma once

#include "statics/model/COpplKKreftRec.h"

// Field ids (besides field 0 of COpplKKreftRec).
enum TGPLastField : int {
    PL_FORCE = 1,       // float, V, kN
    PL_MOMENT_X = 2,    // float, moment about the x axis (shear varies along z), kNm
    PL_MOMENT_Z = 3,    // float, moment about the z axis (shear varies along x), kNm
    PL_DISTRIBUTED = 4  // float, distributed load q, kN/m2, taken off inside a perimeter
};

class CTGPLastRec : public COpplKKreftRec {
    DECLARE_SERIAL(CTGPLastRec)
    DECLARE_FIELD_MAP()
public:
    CTGPLastRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[4] = {};
};
