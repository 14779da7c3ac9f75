// The support forces of a node for one load case: 1 support moment (Nmm),
// 2 reaction (N), and the shares of the moment taken by the node's own
// spring (3), the column below (4) and the column above (5).
#pragma once

#include "statics/model/COpplLKreftRec.h"

class COpplLKreftKBRec : public COpplLKreftRec {
    DECLARE_SERIAL(COpplLKreftKBRec)
    DECLARE_FIELD_MAP()
public:
    COpplLKreftKBRec() = default;

    // The value of field id (1 to 5).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // With the factors (c0, ...) and an end row of a span (M, V, ...) at the
    // node: moment += c0 M, reaction += c0 V, and c0 M shared out by the
    // node's spring shares (all of it to the column below at a node without
    // any spring). The kind is not used.
    int Accumulate(int kind, const double row[3], const double factors[3]) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_values[5] = {};
};
