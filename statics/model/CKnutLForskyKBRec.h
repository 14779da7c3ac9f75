// The displacement of a node for one load case: 1 the rotation (radians,
// written by the solver), 2 a second value the beam statics does not
// write.
#pragma once

#include "statics/model/CKnutLForskyRec.h"

class CKnutLForskyKBRec : public CKnutLForskyRec {
    DECLARE_SERIAL(CKnutLForskyKBRec)
    DECLARE_FIELD_MAP()
public:
    CKnutLForskyKBRec() = default;

    // The value of field id (1 to 2).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[2] = {};
};
