// The frame node under a moment, shear and normal force that are none of
// them negative: both sides by the node method.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cppp : public CStatikk {
public:
    void SolveFirstSide() override;
    void SolveSecondSide() override;

private:
    void WriteStressFieldData();
};
