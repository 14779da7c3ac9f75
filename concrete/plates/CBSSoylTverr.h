// The cross-section of a circular column (kind 10): its bars on one circle
// in set 1 (list 253) and set 2 (list 256), which the strain state takes
// at six positions each.
#pragma once

#include "concrete/plates/CBSoyleTverr.h"

class CBSSoylTverr : public CBSoyleTverr {
    DECLARE_SERIAL(CBSSoylTverr)
public:
    CBSSoylTverr() { m_nKindCode = 10; }

    CBTArmStrekk* GetBarListById(int typeId) const;
    CBTArmStrekk* GetBarList(bool bottom) const override
    {
        (void)bottom;
        return m_activeBars;
    }

    int CopySetTwoToOne() override;
    int CopySetOneToTwo() override;
    int ClearSetOne() override;
    // The bars at their six positions counted n - 1 times about the centre.
    void TransformedProperties(double& inertia, double& centroid, double& area) override;
    double GetMinBarDiameter(int side) const override;
    // h less the area-weighted mean height of the bars (h without them).
    double GetEffectiveDepth(int flag) override;
    // The one list, side 1.
    CBTArmStrekk* GetTensionBars(const CQvRecord& combination, int& side) const override;
    int AddReinforcementStep() override;

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<std::pair<int, int>> GetColumnLists() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeBars; }
    void SelectBars(bool required) override;
    void ResetBarGroups(const CBTMinArmSoyleRec& minimum) override;
    int PlaceMinimumBars(const CBTMinArmSoyleRec& minimum) override;
    // The face of the section with the larger strain: the circle cracks on
    // the side the moment puts in tension, whatever its sign.
    double TensionFaceHeight(int side) const override;
    double DepthForTension(int side) override;
    CBTArmStrekk* CrackBars(int side) const override;
    double EffectiveZoneDepth(int side, const CrackZone& zone) override;
    // The segment of the tension zone, or the band of it along the edge,
    // and the share of the bar ring that lies in the zone.
    void EffectiveTensionArea(const CrackZone& zone, double& area, double& bond) override;
    bool DrawReinforcement(CQvDrawing& drawing) override;

    CQvRecordList* m_requiredBars = nullptr; // 253
    CQvRecordList* m_givenBars = nullptr;    // 256
    CBTArmStrekk* m_activeBars = nullptr;    // not stored
};
