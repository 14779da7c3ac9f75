// The section of a beam (kind 4): besides the bar lists it owns two
// stirrup lists (257 and 258), each with one stirrup record; its minimum
// is the beam's.
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBTArmBoyleRec;

class CBBjelkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBBjelkeTverr)
public:
    CBBjelkeTverr() { m_nKindCode = 4; }

    CQvRecordList* GetStirrupList(int typeId) const { return *const_cast<CBBjelkeTverr*>(this)->GetChildList(typeId); }
    CBTArmBoyleRec* GetStirrupList() const override { return m_activeStirrups; }

    bool SelectBarLists(int kind) override;
    int CopySecondPairToFirst() override;
    int CopyFirstPairToSecond() override;
    int PrepareReinforcement(int faceCase, bool reset, bool longOnly) override;
    // Bending, shear, then bending and shear again with the stirrups found.
    int DesignUltimate(CQvRecord* key, int mode) override;
    double StirrupAreaPerLength() const override;
    double StirrupDiameter() const override;
    int DesignStirrups(double required, double maxSpacing) override;
    double StirrupCover(bool bottom) override;
    int PlaceRequiredBars(double area, CBTArmStrekk* list) override;
    int TopUpBars(double total, CBTArmStrekk* list) override;
    double CrackSpacing(bool tensionAtBottom, double bondFactor) override;
    // The inputs of the crack spacing: the bond perimeter of the tension
    // bars, their whole number near the level and the width there.
    virtual double BondPerimeterSum(bool tensionAtBottom);
    virtual int CountBarsAtLevel(CBTArmStrekk* list, double level, double tolerance, bool tensionAtBottom);
    virtual double WidthAtLevel(double level, bool tensionAtBottom);
    // The plain beam draws its outline only.
    bool DrawReinforcement(CQvDrawing& drawing) override
    {
        (void)drawing;
        return false;
    }

    void ResetState(bool loading) override;
    // From a section that is not a beam's, the capacity sections copied
    // give way to records of the beam's own class with their values.
    void CopyFrom(CQvRecord* other) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    bool DrawBarsAndStirrups(CQvDrawing& drawing);
    CBTMinArmQvRec* CreateMinimumRecord() override;
    CQvRecord* CreateCapacitySection() override;
    std::vector<int> GetOwnListTypes() const override;

    CQvRecordList* m_requiredStirrups = nullptr; // 257
    CQvRecordList* m_givenStirrups = nullptr;    // 258
    CQvRecordList* m_torsionResults = nullptr;   // 277
    CBTArmBoyleRec* m_activeStirrups = nullptr;  // not stored
};
