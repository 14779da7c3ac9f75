// The section of slabs and beams (kind 2). It owns two pairs of bar lists:
// the first (top 252, bottom 251) for the design, the second (top 255,
// bottom 254) for the checks, which the spans fill with the given bars.
#pragma once

#include "concrete/members/CZavudaTverr.h"

class CBTArmStrekk;

class CBDekBjeTverr : public CZavudaTverr {
    DECLARE_SERIAL(CBDekBjeTverr)
public:
    CBDekBjeTverr() { m_nKindCode = 2; }

    CBTArmStrekk* GetBarList(int typeId) const;

    // The four face marks of the bar lists, every time the section is put
    // into its list.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetOwnListTypes() const override;

    CQvRecordList* m_requiredTop = nullptr;    // 252
    CQvRecordList* m_requiredBottom = nullptr; // 251
    CQvRecordList* m_givenTop = nullptr;       // 255
    CQvRecordList* m_givenBottom = nullptr;    // 254
};
