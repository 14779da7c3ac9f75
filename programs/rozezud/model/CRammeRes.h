// The results of a frame-corner design: the result arrays of the frame-node
// analysis in output units and the sign case of the section forces.
#pragma once

#include "programs/rozezud/model/CItres.h"

class CRammeRes {
public:
    CRammeRes() { Reset(); }
    virtual ~CRammeRes() = default;

    // Clears every result: spare values 0, new result arrays, sign case 0,
    // not calculated.
    void Reset();

    int Spare;
    double SpareValues[8];
    CItres Itres;
    int SignCase; // 0 to 6: the sign case of the section forces; 7: invalid combination
    // The record holds the results of a design that ran to its end (set by
    // the design when it is done, see CDiskDoc::HasResults).
    bool Calculated;
};
