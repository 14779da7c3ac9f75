// The stirrups of a concrete section (lists 257 and 258): the area per
// length of the first record, its cover, and the stirrup drawing. A list of
// given stirrups takes no required area (20006).
#pragma once

#include "concrete/members/CBTArmeringRec.h"

class CBTArmBQvRec;
class CBetTGQvRec;
class CQvDrawing;

class CBTArmBoyleRec : public CBTArmeringRec {
    DECLARE_SERIAL(CBTArmBoyleRec)
public:
    CBTArmBoyleRec() = default;

    CBTArmBQvRec* GetFirstStirrup() const;
    // legs x pi/4 x d x d / s of the first record (mm2 per mm); 0 for an
    // empty list or a spacing not above 0.
    double StirrupAreaPerLength() const;
    // The cover of the only record; 0 unless the list holds exactly one.
    double StirrupCover() const;
    // The first record takes the fields of the other list's first record; 1.
    int CopyStirrupsFrom(CBTArmeringRec* other);
    // Stirrups for the required area per length; 0 or a message id.
    virtual int PlaceStirrups(double required);
    // The stirrups in a section drawing whose left edge lies at x.
    void DrawStirrupsInSection(CQvDrawing& drawing, double x, CBetTGQvRec* geometry);

    // The area slot of a stirrup list is the area per length.
    double TotalArea() override { return StirrupAreaPerLength(); }
    int CopyFromList(CBTArmeringRec* other) override { return CopyStirrupsFrom(other); }
};
