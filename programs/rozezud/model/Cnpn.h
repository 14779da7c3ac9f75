// The frame node under a negative moment with a shear that is not negative
// and a positive normal force: the beam side by the section method, the
// column side by the coupled method.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cnpn : public CStatikk {
public:
    void SolveNegative() override;
    void SolveFirstSideNegative() override;
    void SolveSecondSideNegative() override;
    double MandrelDiameterNegative() override;
    void StrutStressNegative() override;

private:
    void WriteStressFieldData();
};
