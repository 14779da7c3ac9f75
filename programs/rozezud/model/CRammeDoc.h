// The input of a frame corner: lengths in mm, moments in kNm, forces in kN;
// the lever arms zx and zy are written by the frame-corner design.
#pragma once

class CRammeDoc {
public:
    virtual ~CRammeDoc() = default;

    int JointType = 1; // 1 L-shaped corner, 2 T-shaped joint
    double b = 1000;   // width of beam and column
    double bs = 1000;  // column width
    double hx = 350;   // beam depth
    double hy = 300;   // column depth
    double M1 = 220;   // moment, ultimate
    double M1s = 100;  // moment, serviceability
    double N1 = 80;    // normal force, ultimate
    double N1s = 50;   // normal force, serviceability
    double V1 = 70;    // shear force, ultimate
    double V1s = 30;   // shear force, serviceability
    double zx = 0;     // lever arm of the beam section, mm
    double zy = 0;     // lever arm of the column section, mm
};
