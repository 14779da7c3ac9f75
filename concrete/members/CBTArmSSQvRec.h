// The bars of a circular section: one group on the circle of bar centres,
// whose sixths the section analysis integrates as six positions.
#pragma once

#include "concrete/members/CBTArmSQvRec.h"

class CBTArmSSQvRec : public CBTArmSQvRec {
    DECLARE_SERIAL(CBTArmSSQvRec)
public:
    static constexpr int kPositions = 6;

    CBTArmSSQvRec() = default;

    // The whole group for mode -1, a sixth of it for any other mode.
    double Area(int mode) const override;
    double BondPerimeter(int mode) const override;
    // The plain area: the bars on the circle are taken as anchored.
    double AnchoredArea(int mode) const override;
    // For index 0 to 5 the height of that sixth's position on the circle.
    double LevelAboveBottom(CBetTGQvRec* geometry, int index) const override;
    double GetWorkValue(int index) const override;
    void SetWorkValue(double value, int index) override;
    int BarsThatFit(CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material) const override;

private:
    double m_workValues[kPositions] = {}; // not stored
};
