// The frame node under a moment that is not negative, a negative shear and
// a normal force that is not negative: the column side by the node method,
// the beam side by the strut-angle method.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cpnp : public CStatikk {
public:
    void SolveFirstSide() override;
    void SolveSecondSide() override;

private:
    void WriteStressFieldData();
};
