// The displacement of a station for one serviceability combination: the
// displacements of the three passes of the conjugate-beam integration (1
// pass 1, 7 pass 2, 2 pass 3, mm), the curvatures they use (3, 5, 8, 1/mm)
// and the end rotations of the first and last station (4, 6, 9).
//
// Pass 1 integrates the curvature of the largest moment, pass 2 that of the
// always-acting part and pass 3 that of the smallest moment; in a span with
// a free cantilever end passes 1 and 3 exchange their curvatures.
#pragma once

#include "statics/model/CTverrForskyExtKBRec.h"

// The types by which the integration adds to and reads the record: pass p
// adds its displacement with type p and its end rotation with type -p, and
// reads its curvature with type 256 + p.
constexpr int TF_CURVATURE_TYPE = 256;

class CTverrForskyKBRec : public CTverrForskyExtKBRec {
    DECLARE_SERIAL(CTverrForskyKBRec)
    DECLARE_FIELD_MAP()
public:
    CTverrForskyKBRec() = default;

    // The value of field id (3 to 9).
    float GetPassValue(int fieldId) const { return m_passValues[fieldId - 3]; }

    // The curvatures M/EI (1/mm) of the station's section result of the
    // combination with the modulus E and the station's second moment of
    // area: 3 the largest moment, 8 the smallest, 5 the always-acting part
    // (3 and 8 exchanged in a span with a free end). Answers field 3; the
    // code is 0, or 1 when the station has no section result or no
    // stiffness.
    double ComputeCurvatures(float E, int& code) override;
    // The displacements and end rotations to 0.
    int Reset() override;
    // Adds to the field of the type: 1, 2, 3 the displacements of the
    // passes, -1, -2, -3 their end rotations; 0 for another type.
    int AddByType(double value, int type) override;
    // The field of the type (passes, end rotations, curvatures 257 to 259);
    // with swap the fields of passes 1 and 3 exchanged. 0 for another type.
    double GetByType(int type, int swap) override;
    // The curvature area of the segment from x to the other station that
    // falls on this station (half the segment), as the reactions of a simply
    // supported span of length L: answers the left one, gives the right one.
    double SegmentLoads(double& right, float L, float x, float xOther, int pass) override;
    // The moment at xC of a simply supported span whose loads lie between
    // xA and xB, from the reactions.
    double ConjugateMoment(float L, float xA, float xB, float xC, double left, double right) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_passValues[7] = {}; // fields 3 to 9
};
