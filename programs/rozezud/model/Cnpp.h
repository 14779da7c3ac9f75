// The frame node under a negative moment with a shear that is not negative
// and a normal force that is not positive: both sides by the section
// method. A diagonal resultant that lies flat to the stronger tie takes a
// larger mandrel and further stirrups on that side.
#pragma once

#include "programs/rozezud/model/CStatikk.h"

class Cnpp : public CStatikk {
public:
    void SolveNegative() override;
    void SolveFirstSideNegative() override;
    void SolveSecondSideNegative() override;
    void AdjustNegative(int columnLarger, double angle) override;
    double MandrelDiameterNegative() override;
    void StrutStressNegative() override;

private:
    void WriteStressFieldData();
    void WriteSharesOfStresses(bool flat);

    double m_dResultant = 0; // the diagonal resultant of the two ties
    double m_dAngle = 0;     // its angle to the stronger tie
    double m_dDrawnMandrel = 0; // the mandrel of the nine polygons
};
