// The values of a concrete that follow from its strength class, as NS 3473
// gives them in its 6th edition (B classes, the characteristic cube
// strength fck) and its 5th edition (C classes). Light-weight concrete
// (density below 2200 kg/m3) has lower tensile strengths and moduli.
#pragma once

// Below this density (kg/m3) a concrete is light-weight.
constexpr double CM_LIGHTWEIGHT_DENSITY = 2200.0;

inline bool IsLightweightConcrete(double density)
{
    return density < CM_LIGHTWEIGHT_DENSITY;
}

struct ConcreteClassValues {
    double derivedClass = 0.0; // the class of the other edition: C from a B class, B from a C class
    double fck = 0.0;          // the B class, MPa
    double fcn = 0.0;          // compressive strength for design, MPa
    double ftk = 0.0;          // characteristic tensile strength, MPa
    double ftn = 0.0;          // tensile strength for design, MPa
    double eck = 0.0;          // short-term modulus, MPa
    double ecn = 0.0;          // modulus of the stress-strain diagram, MPa
    double epsCn = 0.0;        // end of the linear branch, per mille (negative)
    double epsCo = 0.0;        // strain at the peak stress, per mille
    double epsCu = 0.0;        // ultimate strain, per mille
};

// The values of the class w of the edition (sixthEdition: w is a B class,
// else a C class) at the density.
ConcreteClassValues DeriveConcreteClassValues(bool sixthEdition, double w, double density);
