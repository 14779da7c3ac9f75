// The frame node under a moment and shear that are not negative and a
// negative normal force: the beam side by the node method, the column side
// by the strut-angle method.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cppn : public CStatikk {
public:
    void SolveFirstSide() override;
    void SolveSecondSide() override;

private:
    void WriteStressFieldData();
};
