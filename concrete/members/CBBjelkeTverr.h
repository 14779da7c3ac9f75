// The section of a beam (kind 4): besides the bar lists it owns two
// stirrup lists (257 and 258), each with one stirrup record; its minimum
// is the beam's.
#pragma once

#include "concrete/members/CBDekBjeTverr.h"

class CBBjelkeTverr : public CBDekBjeTverr {
    DECLARE_SERIAL(CBBjelkeTverr)
public:
    CBBjelkeTverr() { m_nKindCode = 4; }

    CQvRecordList* GetStirrupList(int typeId) const { return *const_cast<CBBjelkeTverr*>(this)->GetChildList(typeId); }

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetOwnListTypes() const override;

    CQvRecordList* m_requiredStirrups = nullptr; // 257
    CQvRecordList* m_givenStirrups = nullptr;    // 258
};
