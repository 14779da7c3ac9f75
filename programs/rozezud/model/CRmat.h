// The reinforcing steel of a rozezud document: stresses in MPa.
#pragma once

#include "platform/base/CString.h"

class CRmat {
public:
    virtual ~CRmat() = default;

    int Flag = 0;
    double Grade = 0;   // 500, 400 or 60
    CString Name;       // "B500C", "K400TE", "K500", "Ks60S"; set by the caller of the setters
    double fsy = 0;     // design yield strength
    double Es = 0;      // modulus of elasticity
    double gs = 0;      // material factor
    double epm = 0;     // largest strain
    double Kfactor = 0;
    double esu = 0;
    double gss = 0;     // material factor of the serviceability limit state
    double esy = 0;     // fsy / Es
};
