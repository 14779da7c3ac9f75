// The minimum reinforcement of a T-beam geometry in the beam design
// program: computed with the diameters of the first bottom, top and flange
// bars laid in, else those of the general reinforcement data.
#pragma once

#include "concrete/members/CMinArmT_BjeRec.h"

class CMinArTBjeKBRec : public CMinArmT_BjeRec {
    DECLARE_SERIAL(CMinArTBjeKBRec)
public:
    CMinArTBjeKBRec() = default;

protected:
    void RefreshBottomDiameter() override;
    void RefreshTopDiameter() override;
    void RefreshFlangeDiameter() override;
};
