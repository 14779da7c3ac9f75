// The frame corner's reinforcement page (tab "Armering"): the diameters of
// the primary and secondary bars and the cover of the primary bars.
#pragma once

#include "programs/rozezud/ui/CReinforcementPage.h"

class CPropArmering : public CReinforcementPage {
    DECLARE_DYNCREATE(CPropArmering)
public:
    CPropArmering();

    void ResetResults() override;

protected:
    // Under BBK 94 the design strength of Ks60S bars follows the primary
    // diameter.
    void OnPrimaryDiameter(int diameter) override;
};
