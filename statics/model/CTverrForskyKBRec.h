// The displacement of a station for one serviceability combination: the
// displacements of the three passes of the conjugate-beam integration (1
// pass 1, 7 pass 2, 2 pass 3, mm), the curvatures they use (3, 5, 8, 1/mm)
// and the end rotations of the first and last station (4, 6, 9).
#pragma once

#include "statics/model/CTverrForskyExtKBRec.h"

class CTverrForskyKBRec : public CTverrForskyExtKBRec {
    DECLARE_SERIAL(CTverrForskyKBRec)
    DECLARE_FIELD_MAP()
public:
    CTverrForskyKBRec() = default;

    // The value of field id (3 to 9).
    float GetPassValue(int fieldId) const { return m_passValues[fieldId - 3]; }

    // The displacements and end rotations to 0.
    int Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_passValues[7] = {}; // fields 3 to 9
};
