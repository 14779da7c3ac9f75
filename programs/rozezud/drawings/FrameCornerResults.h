// The values of a frame-corner result that the pictures read, by the names
// the drawings use for them: the joint's lengths, the bars of the beam (x)
// and of the column (y), their bends and their stirrups. All of them live
// in the result arrays of the frame-node analysis, in output units.
#pragma once

#include "programs/rozezud/calculation/CRammeRes.h"

namespace FrameResults {

// Lengths of the beam and the column parts of the joint from the outer corner (mm).
inline double BeamLength(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kExtent1]; }
inline double ColumnLength(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kExtent2]; }
// A result worth drawing: both joint lengths at least 0.1 mm.
inline bool HasJoint(const CRammeRes* r) { return r && BeamLength(*r) >= 0.1 && ColumnLength(*r) >= 0.1; }

inline int StressPointX(const CRammeRes& r, int k) { return r.Itres.StressPoints[k][0]; }
inline int StressPointY(const CRammeRes& r, int k) { return r.Itres.StressPoints[k][1]; }
// The points of the regions in use: the sum of their counts (at most all points).
inline int UsedStressPoints(const CRammeRes& r)
{
    int n = 0;
    for (int i = 0; i < r.Itres.PolygonCount && i < CItres::kPolygons; ++i)
        n += r.Itres.PolyCounts[i];
    return n < 0 ? 0 : (n > CItres::kStressPoints ? CItres::kStressPoints : n);
}

inline double MandrelDiameter(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kD]; }
inline double BendBarDiameter(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kdBend]; }
inline double StraightLegX(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kLegX]; }
inline double StraightLegY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kLegY]; }
inline double SecondarySpacingX(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccsx]; }
inline double SecondarySpacingY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccsy]; }
inline double SubsidiarySpacingX(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccSubsX]; }
inline double SubsidiarySpacingY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccSubsY]; }

} // namespace FrameResults
