// The slab-beam bar (kind 2): its sections are slab-beam sections, and it
// owns the longitudinal bar data of the top face (303) and of the bottom
// face (302), whose faces it marks every time it is put into its list.
#pragma once

#include "concrete/members/CBetStavQvElem.h"

class CBDeBjStavQvElem : public CBetStavQvElem {
    DECLARE_SERIAL(CBDeBjStavQvElem)
public:
    CBDeBjStavQvElem() { m_nKindCode = 2; }

    CQvRecordList* GetTopBarData() const { return m_topBarData; }
    CQvRecordList* GetBottomBarData() const { return m_bottomBarData; }
    CQvRecordList** GetChildList(int typeId) override;
    void ResetState(bool loading) override;

protected:
    CQvTverrElem* CreateSection() override;
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateOwnChild(int typeId) override;

    CQvRecordList* m_topBarData = nullptr;    // 303
    CQvRecordList* m_bottomBarData = nullptr; // 302
};
