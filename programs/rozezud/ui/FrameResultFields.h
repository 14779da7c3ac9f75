// The results of a frame-corner design under the names its pictures use.
// The design keeps them in the result arrays of the node analysis; this is
// the one place that says which array entry a picture reads.
//
// Points are whole millimetres in the joint's model coordinates (outer
// corner at the origin, x along the beam, y along the column); forces are
// in N, lever arms in m and stresses in N/m2.
#pragma once

#include "programs/rozezud/model/CRammeRes.h"

#include "platform/base/GdiTypes.h"

namespace FrameResult {

// Corners of the stress-field regions, region after region (4 a region).
inline POINT StressPoint(const CRammeRes& r, int k)
{
    if (k < 0 || k >= CItres::kStressPoints)
        return POINT{0, 0};
    return POINT{r.Itres.StressPoints[k][0], r.Itres.StressPoints[k][1]};
}
// End points of the two shear ties of a closing moment: 0-1 and 2-3.
inline POINT TiePoint(const CRammeRes& r, int k)
{
    if (k < 0 || k >= CItres::kFanPoints)
        return POINT{0, 0};
    return POINT{r.Itres.FanPoints[k][0], r.Itres.FanPoints[k][1]};
}
inline int RegionCount(const CRammeRes& r) { return r.Itres.PolygonCount; }
inline int RegionPointCount(const CRammeRes& r, int j) { return r.Itres.PolyCounts[j]; }
// The stress ratio of region j at its first edge (points 0-3) and at its
// second edge (points 1-2).
inline double RegionStressFirst(const CRammeRes& r, int j) { return r.Itres.StressShares[2 * j]; }
inline double RegionStressSecond(const CRammeRes& r, int j) { return r.Itres.StressShares[2 * j + 1]; }
// The range of the colour legend.
inline double StressMin(const CRammeRes& r) { return r.Itres.ScaleMin; }
inline double StressMax(const CRammeRes& r) { return r.Itres.ScaleMax; }
// The drawn lengths of the beam and the column part, from the outer corner (mm).
inline double BeamLength(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kExtent1]; }
inline double ColumnLength(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kExtent2]; }

// A result worth drawing: both joint lengths at least 0.1 mm.
inline bool HasJoint(const CRammeRes* r) { return r && BeamLength(*r) >= 0.1 && ColumnLength(*r) >= 0.1; }
// The points of the regions in use: the sum of their counts (at most all points).
inline int UsedStressPoints(const CRammeRes& r)
{
    int n = 0;
    for (int i = 0; i < r.Itres.PolygonCount && i < CItres::kPolygons; ++i)
        n += r.Itres.PolyCounts[i];
    return n < 0 ? 0 : (n > CItres::kStressPoints ? CItres::kStressPoints : n);
}

// The bars of the reinforcement picture: the mandrel diameter of the bends,
// the bar drawn inside each bend, the straight legs after the bends and the
// spacings of the stirrups and the subsidiary stirrups (mm).
inline double MandrelDiameter(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kD]; }
inline double BendBarDiameter(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kdBend]; }
inline double StraightLegX(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kLegX]; }
inline double StraightLegY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kLegY]; }
inline double SecondarySpacingX(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccsx]; }
inline double SecondarySpacingY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccsy]; }
inline double SubsidiarySpacingX(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccSubsX]; }
inline double SubsidiarySpacingY(const CRammeRes& r) { return r.Itres.ColumnValues[CItres::kccSubsY]; }

// The beam side (x): lever arms, forces, node stresses.
inline double zx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kzxRes]; }
inline double zvx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kzvx]; }
inline double Fcx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kCx]; }
inline double T45(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kF45]; }
inline double Fsvx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kFsvx]; }
// The section's tie (Fsx) and the tie in the node (Fsdx).
inline double Fsx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kTx1]; }
inline double Fsdx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kTieX]; }
// The shear truss's 45-degree diagonal at the section: with the
// compression and the tie it balances the section's normal and shear force.
inline double Fdx(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kTrussDiagonalX]; }
// Strut stress of a node-method beam side, resultant strut stress of a
// strut-angle one.
inline double NodeStress1a(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kStrutStressX]; }
inline double NodeStress1b(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kResultantStressX]; }
// An opening moment: the stress under the bend of the loop, and the node
// stress where the diagonal strut meets the inner corner.
inline double LoopNodeStressA(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kSc]; }
inline double LoopNodeStressB(const CRammeRes& r) { return r.Itres.NodeValues[CItres::kNodeStressX]; }
inline int NsubX(const CRammeRes& r) { return r.Itres.NsSubsX; }

// The column side (y), the counterparts.
inline double zy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kzyRes]; }
inline double zvy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kzvy]; }
inline double Fcy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kCy]; }
inline double Fsvy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kFsvy]; }
inline double Fsy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kTy1]; }
inline double Fsdy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kTieY]; }
inline double Fdy(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kTrussDiagonalY]; }
inline double NodeStress2a(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kStrutStressY]; }
inline double NodeStress2b(const CRammeRes& r) { return r.Itres.BeamValues[CItres::kResultantStressY]; }
inline int NsubY(const CRammeRes& r) { return r.Itres.NsSubsY; }

} // namespace FrameResult
