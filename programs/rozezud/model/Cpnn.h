// The frame node under a moment that is not negative with a negative shear
// and a negative normal force: both sides by the strut-angle method in one
// loop, solved as the second side.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cpnn : public CStatikk {
public:
    void SolveSecondSide() override;

private:
    void WriteStressFieldData();
};
