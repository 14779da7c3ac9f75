// The frame node under a negative moment with a negative shear and a normal
// force that is not positive: the column side by the section method, the
// beam side by the coupled method.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cnnp : public CStatikk {
public:
    void SolveNegative() override;
    void SolveFirstSideNegative() override;
    void SolveSecondSideNegative() override;
    double MandrelDiameterNegative() override;
    void StrutStressNegative() override;

private:
    void WriteStressFieldData();
};
