// The rules of the material pages' numeric edits.
#pragma once

#include "programs/rozezud/shell/CInputDoc.h"
#include "programs/rozezud/shell/CInputPage.h"

#include <cfloat>

// A material factor or coefficient: above 0; an emptied edit stores 0 and
// tells nobody.
inline NumericEditRule MaterialRule(const char* message, double scale)
{
    return NumericEditRule{Acceptance::positive, message, -DBL_MAX, scale, 0.0, 3, false, false, true, false,
                           false, false, HINT_MATERIAL};
}

constexpr const char* kFactorMessage = "materialfaktor har ulovelig verdi";
constexpr const char* kStrainMessage = "tillatt tøyning har ulovelig verdi";
constexpr const char* kSafetyMessage = "sikkerhetsfaktor har ulovelig verdi";
// The strain is typed in per mille.
constexpr double kPerMille = 0.001;
