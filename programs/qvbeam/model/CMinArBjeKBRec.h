// The minimum longitudinal reinforcement of a beam geometry in the beam
// design program: computed with the diameters of the first bottom and top
// bars laid in, else those of the general reinforcement data.
#pragma once

#include "concrete/members/CMinArmBjeRec.h"

class CMinArBjeKBRec : public CMinArmBjeRec {
    DECLARE_SERIAL(CMinArBjeKBRec)
public:
    CMinArBjeKBRec() = default;

protected:
    void RefreshBottomDiameter() override;
    void RefreshTopDiameter() override;
};
