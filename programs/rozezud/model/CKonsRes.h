// The results of a corbel design: lengths in mm, areas in mm2, forces in kN,
// stresses in MPa, angles in degrees. Valid from a successful design until
// the next change of the input, which resets the record.
#pragma once

#include "platform/base/CString.h"

class CKonsRes {
public:
    static constexpr int kMaxLayers = 100;

    CKonsRes();
    virtual ~CKonsRes() = default;

    // Clears every result: numbers 0, no layers, Valid and SecOk 1, spbt 1,
    // texts empty, not calculated.
    void Reset();

    // The mandrel diameters by where the bends are: Do is the bend down into
    // the column or wall (the hook leg AnchorExtension holds Do / 2), Ds the
    // bends across the width at the support that join neighbouring bar
    // positions, which the design sets phi + Ds apart.
    double ColumnBendDiameter() const { return Do; }
    double SupportBendDiameter() const { return Ds; }

    double AsReq;                      // required primary area
    double AsTot;                      // area of the chosen primary bars
    int BarsInLayer[kMaxLayers];       // sections (bar legs) in each layer
    double BarPos[kMaxLayers];         // positions across the width, from the side face
    double LayerLevel[kMaxLayers];     // level of each layer below the top
    int LayerCount;                    // layers that hold bars
    double PlateEdgeGap;               // room beside the load plate
    int BendCount;                     // bar positions across the width of S-shaped hoops
    int Valid;                         // 1: no limit exceeded
    double BarLength;                  // horizontal length of the primary bars
    double AnchorExtension;            // Do / 2 + phi + AnchorLength
    double AnchorLength;               // anchorage length lf
    double ColumnPressure;             // required compression in the column or wall
    double T;                          // tie force
    double sp;                         // stress in the primary bars
    double spbt;                       // allowed steel stress for crack control
    double spb;                        // steel stress under the serviceability load
    double upb;                        // spb / spbt
    double up;                         // sp / fsd
    double CoverPrim;                  // cover of the primary bars
    double PlateHeight;                // height of the end plate (anchorage type 3)
    double CoverPrim2;                 // cover of the primary bars again
    double CoverSec;                   // cover term of the secondary bars
    double Do;                         // mandrel diameter of the primary bars at the load end
    double Ds;                         // mandrel diameter (inner width) of the bends across the width
    double TopLayerLevel;              // level of the top layer's centre below the top
    double sc;                         // pressure under the load plate
    double uc;                         // its utilisation
    double AsSecReq;                   // required secondary area
    double AsSecTot;                   // chosen secondary area
    int StirrupLegs;                   // legs per stirrup
    int Stirrups;                      // number of stirrups
    double SecSpacingB;                // spacing of the legs across the width
    double SecSpacing;                 // spacing of the stirrups
    double Ts;                         // force in the secondary bars
    double Fc;                         // part of the load carried by the strut (vertical model)
    double ss;                         // stress in the secondary bars
    double us;                         // their utilisation
    double StirrupZone;                // length available for vertical stirrups
    double NodeU;                      // nodal zone at the load (vertical model)
    double NodeV;                      // nodal zone at the support (vertical model)
    double SecFirstLevel;              // level of the first secondary bar
    CString ModelName;                 // "vertikal" or "horisontal"
    double SecMinSpacing;              // 3 phis
    int SecOk;                         // 1: the stirrups fit
    double C;                          // compression force of the node
    double D;                          // strut force
    double u0;                         // length of the node under the load
    double x;                          // strut depth
    double c3;                         // strut thickness
    double u1;                         // node length by the node strength
    double x2;                         // strut depth by the node strength
    double c3s;                        // strut thickness by the node strength
    double ShareU1;                    // u1 scaled by the stirrup force ratio
    double ShareU0;                    // u0 scaled by the stirrup force ratio
    double a1;                         // horizontal distance of the load node
    double z;                          // lever arm
    double d;                          // effective depth
    double theta;                      // strut angle
    double Unused;
    int ResultCode;                    // secondary model: 2 vertical, 3 horizontal; 0 no result
    double psi;                        // eccentricity factor
    double e;                          // eccentricity
    CString Message;
    // The record holds the results of a design that ran to its end (set by
    // the design when it is done, see CDiskDoc::HasResults).
    bool Calculated;
};
