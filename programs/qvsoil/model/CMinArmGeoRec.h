// The minimum reinforcement of a slab or wall section geometry of a
// geotechnical model (the one record of its list 293): the slab minimum,
// with the bar diameters of the two faces taken before each computation
// from the first group laid in the part's reinforcement list of that face,
// or, while that list is empty, from the part's general reinforcement
// data.
#pragma once

#include "concrete/members/CMinArmDekRec.h"

class CMinArmGeoRec : public CMinArmDekRec {
    DECLARE_SERIAL(CMinArmGeoRec)
public:
    CMinArmGeoRec() = default;

    // Field 2 (bottom or back face) and field 5 (top or front face).
    void SetBottomDiameter();
    void SetTopDiameter();

protected:
    void RefreshBottomDiameter() override { SetBottomDiameter(); }
    void RefreshTopDiameter() override { SetTopDiameter(); }

private:
    // The diameter of the face: the first group of the part's list, else
    // the data's field; false without either.
    bool FaceDiameter(int bottom, int dataField, float& diameter) const;
};
