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

    // The column on the plate: the shape of the first load area (made when
    // there is none) becomes of the kind (0 rectangle, 1 circle) with the
    // sizes, centred at (x, z).
    void SetPlateValues(int kind, double size1, double size2, double x, double z);
    // A new section before the first one beyond the position (appended when
    // none is), at the position and with the geometry; null when none could
    // be made.
    CQvRecord* InsertByPosition(float position, CQvRecord* geometry);
};
