// The section of a T-beam (kind 6): besides the beam's lists it owns two
// lists of flange bars (259 and 260, both at the top face), which files of
// data version 612 or older do not hold; its minimum is the T-beam's.
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBTBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBTBjeTverr)
public:
    CBTBjeTverr() { m_nKindCode = 6; }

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
};
