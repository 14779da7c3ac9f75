// A node with a support: besides the displacement records of its base it
// keeps a support-force record for every load case, every combination and
// the two envelopes (lists 137, 138 and 142). The record operations of the
// base run on both kinds of result.
#pragma once

#include "statics/model/CKnuteQvElem.h"

class CKnuteOpplElem : public CKnuteQvElem {
    DECLARE_SERIAL(CKnuteOpplElem)
public:
    CKnuteOpplElem() = default;

    // The load case's support-force record resets itself.
    virtual void ResetLoadCaseSupportForces(CLastQvRec* loadCase);
    // The support-force record of list 137 linked to the load case.
    CQvRecord* GetLoadCaseSupportForces(CLastQvRec* loadCase) const;

    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    std::vector<ResultLists> GetResultLists() const override;

protected:
    CQvRecordList* m_caseSupports = nullptr;        // 137
    CQvRecordList* m_combinationSupports = nullptr; // 138
    CQvRecordList* m_supportEnvelopes = nullptr;    // 142
};
