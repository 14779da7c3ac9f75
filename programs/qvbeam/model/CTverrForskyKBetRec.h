// The displacement of a section of the concrete beam for one
// serviceability combination (list 144); the cracked-section curvatures
// come with the deflection step.
#pragma once

#include "statics/model/CTverrForskyKBRec.h"

class CTverrForskyKBetRec : public CTverrForskyKBRec {
    DECLARE_SERIAL(CTverrForskyKBetRec)
public:
    CTverrForskyKBetRec() = default;
};
