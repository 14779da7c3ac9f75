// The displacement of a section of the concrete beam for one
// serviceability combination (list 144): besides the long-term values of
// the statics, the short-term curvatures and displacements, all from the
// curvatures of the cracked reinforced section under the combination's
// crack-check section forces.
//
// Passes 4 to 6 of the integration add and read the short-term values:
// 4 the largest moment (kind 0), 5 the permanent load, 6 the smallest
// moment (kind 1); -4 to -6 their end rotations, 260 to 262 their
// curvatures.
#pragma once

#include "statics/model/CTverrForskyKBRec.h"

class CTverrForskyKBetRec : public CTverrForskyKBRec {
    DECLARE_SERIAL(CTverrForskyKBetRec)
    DECLARE_FIELD_MAP()
public:
    CTverrForskyKBetRec() = default;

    // In a beam or slab model the curvatures of the section (the modulus is
    // not used): long term 3, 5, 8 and short term 10, 13, 16. Answers field
    // 3 with code 0 when every step ran; else 0 with the code of the step
    // that stopped.
    double ComputeCurvatures(float E, int& code) override;
    int Reset() override;
    int AddByType(double value, int type) override;
    double GetByType(int type, int swap) override;
    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_shortTerm[9] = {}; // fields 10 to 18
};
