// The displacement envelope of a node: the four sets of a combination
// record with the extremes over the combinations.
#pragma once

#include "statics/model/CKnutExtForskyRec.h"

class CKnutExtForskyKBRec : public CKnutExtForskyRec {
    DECLARE_SERIAL(CKnutExtForskyKBRec)
    DECLARE_FIELD_MAP()
public:
    CKnutExtForskyKBRec() = default;

    // The value of field id (1 to 8).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // Takes each set of the combination's record whose key beats its own;
    // ties keep the earlier combination.
    int GatherEnvelope(CQvRecord* combinationRecord) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[8] = {};
};
