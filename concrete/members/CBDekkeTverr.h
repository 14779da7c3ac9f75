// The section of a slab strip (kind 3); its minimum is the slab's. Its
// bars are placed as spacings per metre; it has no stirrups.
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBDekkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBDekkeTverr)
public:
    CBDekkeTverr() { m_nKindCode = 3; }

    int PrepareReinforcement(int faceCase, bool reset, bool longOnly) override;
    // A slab has no stirrups: 20005, and nothing changes.
    int DesignStirrups(double required, double maxSpacing) override;
    // The smallest cover of the face's bars.
    double StirrupCover(bool bottom) override;
    int PlaceRequiredBars(double area, CBTArmStrekk* list) override;
    int TopUpBars(double total, CBTArmStrekk* list) override;
    double CrackSpacing(bool tensionAtBottom, double bondFactor) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
};
