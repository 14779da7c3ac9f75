// The result arrays of the frame-node analysis: the stress-field polygons
// for the drawings (whole millimetres) and the forces, areas, counts and
// utilisations of the beam side (x) and the column side (y). The analysis
// writes them in m, N, Pa and radians; the frame-corner driver converts the
// copy it keeps in the result record into output units.
//
// The values of a side lie at the same distances from its compression
// force (Cx among NodeValues, Cy among BeamValues): 8 places before it the
// node stress, then the strut stress, the stress of the resultant strut,
// the stress of the shear truss and the depth of the compression zone; from
// it on the compression force, the strut force, the shear truss's diagonal,
// the diagonal force, the stirrup force, the tie of the compression zone,
// normal force and truss, the side's tie, the stirrups' spread length, the
// strut length, the node point's distance from the tie, the design force of
// the bars, the force the strut carries, the strut's width, the fan angle
// and the bar area. A negative corner moment keeps there the counterparts
// of its methods: the block depth for the zone, the resultant (section
// method) or the strut force (coupled method) for the strut force, the
// stirrup strut for the truss diagonal, the tie to the bend for the tie of
// the compression zone, the shear depth for the node point, the block's
// shear part (section) or c2 (coupled) for the strut's width and the node
// depth for the fan angle.
#pragma once

class CItres {
public:
    static constexpr int kStressPoints = 100;
    static constexpr int kFanPoints = 20;
    static constexpr int kPolygons = 20;
    static constexpr int kStressShares = 40;
    static constexpr int kNodeValues = 39;
    static constexpr int kBeamValues = 46;
    static constexpr int kColumnValues = 29;

    // Places of the named values among NodeValues: the frame extents, the
    // beam side (x) and the node.
    enum NodeValue {
        kExtent1 = 0, kExtent2 = 1, kzvx = 2, kzxRes = 3, kAngleX = 4, kTheta = 5, kGammaX = 6,
        kDiagonalResultant = 7, kDiagonalAngle = 8, kDiagonalWidthX = 9, kDiagonalWidthY = 10,
        kStepsX = 11,
        kNodeStressX = 16, kStrutStressX = 17, kResultantStressX = 18, kTrussStressX = 19, kZoneX = 20,
        kSc = 21, kfydMPa = 23,
        kCx = 24, kStrutForceX = 25, kTrussDiagonalX = 26, kF45 = 27, kFsvx = 28, kTx1 = 29, kTieX = 30,
        kSpreadX = 31, kStrutLengthX = 32, kNodeArgumentX = 33, kFsdx = 34, kStrutCarriedX = 35,
        kProjectionX = 36, kAlphaX = 37, kAx = 38
    };
    // Places of the named values among BeamValues: the beam's bars and
    // section forces, then the column side (y).
    enum BeamValue {
        kAsSubsX = 0, kSx = 1, kusx = 2, kusSubsX = 3, kSs = 4, kMxSec = 5, kVxSec = 6, kNxSec = 7,
        kLegX = 8, kRoomX = 9, klx = 10, kls = 11, kzvy = 12, kzyRes = 13, kAngleY = 14, kGammaY = 15,
        kStepsY = 16,
        kNodeStressY = 23, kStrutStressY = 24, kResultantStressY = 25, kTrussStressY = 26, kZoneY = 27,
        kCy = 31, kStrutForceY = 32, kTrussDiagonalY = 33, kF45y = 34, kFsvy = 35, kTy1 = 36, kTieY = 37,
        kSpreadY = 38, kStrutLengthY = 39, kNodeArgumentY = 40, kFsdy = 41, kStrutCarriedY = 42,
        kProjectionY = 43, kAlphaY = 44, kAy = 45
    };
    // Places of the named values among ColumnValues.
    enum ColumnValue {
        kAsSubsY = 0, kSy = 1, kusy = 2, kusSubsY = 3, kSs45y = 4, kMySec = 5, kVySec = 6, kNySec = 7,
        kLegY = 8, kRoomY = 9, kly = 10, kls45y = 11, kD = 12, kDTable = 13, kccx = 16, kccy = 17,
        kccsx = 18, kccsy = 19, kccSubsX = 20, kccSubsY = 21, kcc45 = 22, kcc45y = 23, kdBend = 24,
        kuc = 25, kfyd = 26, kfce = 27, kfct = 28
    };

    CItres();
    // A copy takes every value but MandrelFits, which stays the target's own.
    CItres(const CItres& other);
    CItres& operator=(const CItres& other);
    virtual ~CItres() = default;

    int StressPoints[kStressPoints][2];
    int FanPoints[kFanPoints][2];
    int PolyCounts[kPolygons];
    double StressShares[kStressShares];
    double ScaleMin;
    double ScaleMax;
    int PolygonCount;
    double NodeValues[kNodeValues];
    int Nx;
    double Asx;
    int Nsx;
    double As45;
    int Ns45;
    int NsSubsX;
    double BeamValues[kBeamValues];
    int Ny;
    double Asy;
    int Nsy;
    double As45y;
    int Ns45y;
    int NsSubsY;
    double ColumnValues[kColumnValues];
    int Failed;      // 1: the analysis failed after showing its message
    int MandrelFits; // 1: the table mandrel diameter fits inside the node

private:
    void CopyValues(const CItres& other);
};
