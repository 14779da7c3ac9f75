// The minimum reinforcement of a slab geometry in the beam design program:
// computed with the diameters of the first bottom and top bars laid in,
// else those of the general reinforcement data.
#pragma once

#include "concrete/members/CMinArmDekRec.h"

class CMinArDekKBRec : public CMinArmDekRec {
    DECLARE_SERIAL(CMinArDekKBRec)
public:
    CMinArDekKBRec() = default;

protected:
    void RefreshBottomDiameter() override;
    void RefreshTopDiameter() override;
};
