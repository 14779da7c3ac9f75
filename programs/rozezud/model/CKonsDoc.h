// The input of a corbel: lengths in mm, loads in kN (ultimate F, H and
// serviceability Fb, Hb).
#pragma once

class CKonsDoc {
public:
    virtual ~CKonsDoc() = default;

    double h = 600;   // depth at the support face
    double h1 = 450;  // depth at the nose
    double l = 500;   // projection from the support face
    double b = 400;   // width
    double t = 20;    // thickness of the bearing plate
    double l1 = 200;  // depth of the load area
    double l2 = 300;  // width of the load area
    double ls = 500;  // thickness of the supporting column or wall
    double F = 500;   // vertical load, ultimate
    double H = 100;   // horizontal load, ultimate
    double a = 250;   // distance of the load from the support face
    double e = 40;    // eccentricity of the load across the width
    double Fb = 350;  // vertical load, serviceability
    double Hb = 70;   // horizontal load, serviceability
};
