// The cross-section of a rectangular column (kind 9): bars at its bottom
// and its top side, in set 1 (bottom 251, top 252) and set 2 (bottom 254,
// top 255).
#pragma once

#include "concrete/plates/CBSoyleTverr.h"

class CBRSoylTverr : public CBSoyleTverr {
    DECLARE_SERIAL(CBRSoylTverr)
public:
    CBRSoylTverr() { m_nKindCode = 9; }

    CBTArmStrekk* GetBarListById(int typeId) const;
    CBTArmStrekk* GetBarList(bool bottom) const override { return bottom ? m_activeBottom : m_activeTop; }

    int CopySetTwoToOne() override;
    int CopySetOneToTwo() override;
    int ClearSetOne() override;
    // The bars counted n - 1 times about the transformed centroid.
    void TransformedProperties(double& inertia, double& centroid, double& area) override;
    double GetMinBarDiameter(int side) const override;
    double GetEffectiveDepth(int flag) override;
    // The bottom bars (side 0) when Mg + 0.6 Mp is above 0, else the top
    // bars (side 1).
    CBTArmStrekk* GetTensionBars(const CQvRecord& combination, int& side) const override;
    // 50 mm2 on the top bars, then on the bottom bars.
    int AddReinforcementStep() override;
    // The bar areas of the two sides differ by more than 10 mm2.
    bool HasUnequalFaces() const override;
    // Warns when the larger bars lie on the compressed side.
    void CheckUnequalFaces(double m) override;

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<std::pair<int, int>> GetColumnLists() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeBottom; }
    CBTArmStrekk* GetEngineTopList() const override { return m_activeTop; }
    void SelectBars(bool required) override;
    void ResetBarGroups(const CBTMinArmSoyleRec& minimum) override;
    int PlaceMinimumBars(const CBTMinArmSoyleRec& minimum) override;
    CBTArmStrekk* CrackBars(int side) const override;
    double EffectiveZoneDepth(int side, const CrackZone& zone) override;
    void EffectiveTensionArea(const CrackZone& zone, double& area, double& bond) override;
    bool DrawReinforcement(CQvDrawing& drawing) override;

    CQvRecordList* m_requiredTop = nullptr;    // 252
    CQvRecordList* m_requiredBottom = nullptr; // 251
    CQvRecordList* m_givenTop = nullptr;       // 255
    CQvRecordList* m_givenBottom = nullptr;    // 254
    CBTArmStrekk* m_activeTop = nullptr;       // not stored
    CBTArmStrekk* m_activeBottom = nullptr;    // not stored
};
