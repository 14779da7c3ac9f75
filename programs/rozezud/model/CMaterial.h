// The concrete and the reinforcing steel of a rozezud document, with the
// exposure class and the safety-class factor; filled from the concrete class
// and the steel grade by the tables of NS 3473 or BBK 94.
//
// Every setter scales its strengths and moduli by f = factorA^2 / factorB
// (every caller passes 1 and 1).
#pragma once

#include "programs/rozezud/model/CCmat.h"
#include "programs/rozezud/model/CRmat.h"

class CMaterial {
public:
    // NS 3473 concrete class 35 and reinforcement grade 500 "B500C".
    CMaterial();
    virtual ~CMaterial() = default;

    CCmat& GetCmat() { return Cmat; }
    const CCmat& GetCmat() const { return Cmat; }
    CRmat& GetRmat() { return Rmat; }
    const CRmat& GetRmat() const { return Rmat; }

    // NS 3473 concrete by its class (the table blends between its rows).
    // 0 and nothing stored when factorB < 1e-8 or the class lies above 105,
    // beyond the table; else 1.
    int SetConcreteNS3473(int concreteClass, double factorA, double factorB);
    // BBK 94 concrete, classes K16 to K80 of the table only. 0 and nothing
    // stored for another class or factorB < 1e-8; else 1.
    int SetConcreteBBK94(int concreteClass, double factorA, double factorB);
    // NS 3473 steel of the grade (the name is the caller's). 0 and nothing
    // stored when factorB < 1e-8; else 1.
    int SetSteelNS3473(double grade, double factorA, double factorB);
    // BBK 94 steel: grade 500 gives fsy 500, grade 60 gives 620 up to a
    // 16 mm bar and 590 above; any other grade leaves fsy as it was. 0 and
    // nothing stored when factorB < 1e-8; else 1.
    int SetSteelBBK94(double grade, double factorA, double factorB, int barDiameter);

    CCmat Cmat;
    CRmat Rmat;
    int Exposure = 2; // 1 "MA", 2 "NA", 3 "LA"
    double Gn = 1.0;  // safety-class factor
};
