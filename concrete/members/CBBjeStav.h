// The beam bar (kind 4): its sections are beam sections, and it owns the
// stirrup data of the span (301).
#pragma once

#include "concrete/members/CBDeBjStavQvElem.h"

class CBBjeStav : public CBDeBjStavQvElem {
    DECLARE_SERIAL(CBBjeStav)
public:
    CBBjeStav() { m_nKindCode = 4; }

    CQvRecordList* GetStirrupData() const { return m_stirrupData; }
    CQvRecordList** GetChildList(int typeId) override;

protected:
    CQvTverrElem* CreateSection() override;
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateOwnChild(int typeId) override;

    CQvRecordList* m_stirrupData = nullptr; // 301
};
