// The bar of a T-beam (kind 6): it owns the flange bar data (304), marked
// as bars of the top face in the flange, which files before data version
// 613 do not hold.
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

protected:
    CQvTverrElem* CreateSection() override;
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateOwnChild(int typeId) override;

    CQvRecordList* m_flangeBarData = nullptr; // 304
};
