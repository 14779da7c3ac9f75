// The rules of the material pages' numeric edits.
#pragma once

#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputPage.h"

#include <cfloat>

// A material factor, coefficient or strain: above 0 (else the message) and
// within its range.
inline NumericEditRule MaterialRule(const char* message, const ValueRange& range, double scale)
{
    return NumericEditRule{{0, true, message}, range, false, -DBL_MAX, scale, true, false, false, HINT_MATERIAL};
}

constexpr const char* kFactorMessage = "materialfaktor har ulovelig verdi";
constexpr const char* kStrainMessage = "tillatt tøyning har ulovelig verdi";
constexpr const char* kSafetyMessage = "sikkerhetsfaktor har ulovelig verdi";
// The strain is typed in per mille.
constexpr double kPerMille = 0.001;
