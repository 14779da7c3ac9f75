// The section of a T-beam (kind 6): besides the beam's lists it owns two
// lists of flange bars (259 and 260, both at the top face), which files of
// data version 612 or older do not hold; its minimum is the T-beam's.
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBTArmStrekk;

class CBTBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBTBjeTverr)
public:
    CBTBjeTverr() { m_nKindCode = 6; }

    // The active flange bars.
    CBTArmStrekk* GetFlangeList() const { return m_activeFlange; }

    bool SelectBarLists(int kind) override;
    int CopySecondPairToFirst() override;
    int CopyFirstPairToSecond() override;
    bool ClearFirstPair() override;
    // The beam's, then the flange bars: reset and topped up to their
    // minimum, or emptied without one.
    int PrepareReinforcement(int faceCase, bool reset, bool longOnly) override;
    // With the flange (as the reinforcement data ask for the crack check)
    // the whole section and its flange bars, else the web rectangle.
    void TransformedProperties(double& inertia, double& centroid, double& area) override;
    double SecondMomentOfArea() const override;
    double CentroidHeight() const override;
    double BondPerimeterSum(bool tensionAtBottom) override;
    int CountBarsAtLevel(CBTArmStrekk* list, double level, double tolerance, bool tensionAtBottom) override;
    double WidthAtLevel(double level, bool tensionAtBottom) override;

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetOwnListTypes() const override;

    CQvRecordList* m_requiredFlange = nullptr; // 259
    CQvRecordList* m_givenFlange = nullptr;    // 260
    CBTArmStrekk* m_activeFlange = nullptr;    // not stored

    // Bars and stirrups from the left flange edge, and the flange bars.
    bool DrawReinforcement(CQvDrawing& drawing) override;
    double BarDrawingOffset() const override;

private:
    // Whether the flange and its bars take part in the crack check.
    bool FlangeCounts() const;
};
