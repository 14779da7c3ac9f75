// The concrete of a rozezud document: stresses in MPa, strains as pure
// numbers (negative in compression).
#pragma once

class CCmat {
public:
    virtual ~CCmat() = default;

    int Valid = 0;
    int Class = 0;
    double fcn = 0;    // design compressive strength
    double ftk = 0;    // characteristic tensile strength
    double ftn = 0;    // design tensile strength
    double Ecn = 0;    // modulus of elasticity
    double eco = 0;    // strain at the peak stress
    double ecu = 0;    // ultimate strain
    double ec06 = 0;   // strain at 0.6 fcn on the linear branch
    double k = 0;      // eco / (-fcn / Ecn)
    double kr = 0;     // (k - 0.6) / (k - 1)
    double gc = 0;     // material factor
    double gc2 = 0;
    double Eck = 0;    // modulus of the serviceability limit state
    double eck = 0;
    double gcs = 0;    // material factor of the serviceability limit state
    double Factor = 1.0;
};
