// One side of a frame node: the beam (x) or the column (y), cut at the
// section next to the node, with what the stress-field analysis finds there.
// Metres, newtons, pascals and radians.
#pragma once

struct CNodePoint {
    double x = 0;
    double y = 0;
};

struct CNodeSide {
    // The member and its section.
    double h = 0;      // depth of the member
    double d = 0;      // effective depth
    double z = 0;      // lever arm
    double e = 0;      // distance from the centre line to the tie
    double M = 0;      // section forces: moment, shear, normal force
    double V = 0;
    double N = 0;
    double alpha = 0;  // fan angle at the node
    double beta = 0;   // angle of the shear truss
    double gamma = 0;  // inclination of the resultant strut

    // The compression zone, the struts and the ties of the side.
    double u = 0;        // distance of the node point from the tie
    double y = 0;        // depth of the compression zone
    double hp = 0;       // its width across the strut
    double C = 0;        // compression force
    double sigma = 0;    // stress in the compression zone (node stress)
    double Fc = 0;       // force of the strut from the compression zone
    double sigma1 = 0;   // its stress
    double w2 = 0;       // width of the second strut
    double Fr = 0;       // force of the resultant strut
    double sigma2 = 0;   // its stress
    double hr = 0;       // its width
    double Ld = 0;       // length of the strut through the node
    double Fd = 0;       // force that strut carries
    double Dv = 0;       // diagonal of the shear truss
    double tau = 0;      // stress of the shear-truss strut
    double Fsv = 0;      // stirrup force
    double F45 = 0;      // force of the diagonal bars
    double Ts1 = 0;      // tie force of the compression zone, the normal force and the shear truss
    double T = 0;        // tie force of the side
    double handOn = 0;   // tie force the other side balances
    double L = 0;        // length over which the stirrups are spread
    double angle = 0;    // inclination of the stirrup strut
    double k1 = 0;       // the node corrections of the side
    double k2 = 0;
    int steps = 0;       // passes of the side's iteration
    int innerSteps = 0;  // passes of the strut-angle method's inner iteration

    // The node method: the node point and the stirrup fan.
    double P = 0, U = 0, q = 0, v = 0, W = 0, d3 = 0, X = 0;
    double x = 0, t = 0, e2 = 0, Z = 0;
    CNodePoint Q[6];     // the six node points handed to the other side

    // The strut-angle method: the resultant strut.
    double Zs = 0, aq = 0, mq = 0, nq = 0, au = 0;

    // A negative corner moment, section method: a rectangular stress block.
    double y0 = 0;       // depth of the block
    double I = 0;        // part of the block that carries the shear
    double xi = 0;       // depth of concrete that carries the shear
    double R = 0;        // resultant of the block part and the shear
    double G = 0;        // force of the stirrup strut
    double psi = 0;      // strut angle of the side
    double H = 0;        // tie force of the side (to the bend)
    double n = 0;        // depth of the node
    double zv = 0;       // lever arm of the strut (z less its offset)

    // A negative corner moment, coupled method.
    double c1 = 0, c2 = 0, c3 = 0;
    double strutAngle = 0; // inclination R of the strut
    double angle2 = 0;
    double Us = 0;       // force of the strut
    double o = 0;        // the diagonal resultant at the bend
    double phid = 0;     // its angle
    double N2 = 0;       // force of the stirrup strut

    // The local points of a strut-angle side.
    CNodePoint Cm() const { return {mq, nq}; }
    CNodePoint Cf() const;
    CNodePoint Ca() const;
    CNodePoint G1() const;
    CNodePoint G2() const;
    // Half the lever arm less half the effective depth: where the shear
    // truss meets the compression zone.
    double S() const { return z - d / 2; }
};
