// The statics member of the rectangular footing's punching plate (the one
// record of the plate member's list 146): the plate statics of the
// punching check. The plate has no rotation and no crack cases; the column
// forces that load it come with the footing's punching check.
#pragma once

#include "concrete/plates/CBStatikkPlate.h"

class CGeoPlateStatikk : public CBStatikkPlate {
    DECLARE_SERIAL(CGeoPlateStatikk)
public:
    CGeoPlateStatikk() = default;

    // Nothing to clear or add here yet; 1, so that a calculation goes on.
    int ClearCapacityCases() override { return 1; }
    int AddCapacityCases(CKombQvRec*) override { return 1; }
    // The plate has no crack cases; 1.
    int ClearCrackCases() override { return 1; }
    int AddCrackCases(CKombQvRec*) override { return 1; }
};
