// The minimum stirrups of a beam geometry in the beam design program:
// computed with the diameter of the first stirrups laid in, else that of
// the general reinforcement data.
#pragma once

#include "concrete/members/CMinArmBoyRec.h"

class CMinArBoyKBRec : public CMinArmBoyRec {
    DECLARE_SERIAL(CMinArBoyKBRec)
public:
    CMinArBoyKBRec() = default;

protected:
    void RefreshStirrupDiameter() override;
};
