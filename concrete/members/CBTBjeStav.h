// The bar of a T-beam (kind 6): it owns the flange bar data (304), marked
// as bars of the top face in the flange, which files before data version
// 613 do not hold. Its sections are designed and checked with the
// effective flange width of the span (the first record of its flange list)
// acting in place of the overhangs of the section.
#pragma once

#include "concrete/members/CBBjeStav.h"

class CBTBjeStav : public CBBjeStav {
    DECLARE_SERIAL(CBTBjeStav)
public:
    CBTBjeStav() { m_nKindCode = 6; }

    CQvRecordList* GetFlangeBarData() const { return m_flangeBarData; }
    CQvRecordList** GetChildList(int typeId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
    void ResetState(bool loading) override;

    bool DesignSections(CQvRecord* key, int mode) override;
    bool CheckSectionCapacities(CQvRecord* key, int mode) override;
    bool CheckSectionCracks(CQvRecord* key, int mode) override;

protected:
    CQvTverrElem* CreateSection() override;
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateOwnChild(int typeId) override;

    CQvRecordList* m_flangeBarData = nullptr; // 304

private:
    // The walk with half the effective flange width acting on each side of
    // the T-section at the start of the bar; the overhangs are set back
    // afterwards. Without a flange record or a T-section there the walk
    // runs on the section as it is.
    template <class Walk>
    bool WithActingFlanges(Walk walk);
};
