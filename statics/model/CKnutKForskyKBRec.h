// The displacements of a node for one combination: the largest value 1
// (1 key, 2 its value 2), the smallest value 1 (3, 4), the largest value 2
// (5 key, 6 its value 1) and the smallest value 2 (7, 8).
#pragma once

#include "statics/model/CKnutKForskyRec.h"

class CKnutKForskyKBRec : public CKnutKForskyRec {
    DECLARE_SERIAL(CKnutKForskyKBRec)
    DECLARE_FIELD_MAP()
public:
    CKnutKForskyKBRec() = default;

    // The value of field id (1 to 8).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[8] = {};
};
