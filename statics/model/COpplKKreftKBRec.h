// The support forces of a node for one combination, in kN and kNm: the
// largest moment (1 key, 2 reaction, 3 to 5 the moment shares), the
// smallest moment (6 to 10), the largest reaction (11 key, 12 moment, 13 to
// 15) and the smallest reaction (16 to 20). Moments are shown with the
// opposite sign.
#pragma once

#include "statics/model/COpplKKreftRec.h"

class COpplKKreftKBRec : public COpplKKreftRec {
    DECLARE_SERIAL(COpplKKreftKBRec)
    DECLARE_FIELD_MAP()
public:
    COpplKKreftKBRec() = default;

    // The value of field id (1 to 20).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // Fields += factor times the other combination's.
    int AddScaled(CQvRecord* source, float factor, UINT flags) override;
    // A load case's record with a kind: kind 0 into all four sets, kind 1
    // into the sets its sign makes worse; 0 for any other kind.
    int AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT flags) override;
    // The record of a generated span-wise combination with the entry's
    // factors (1.0 for a span-wise entry).
    int AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags) override;
    // A load case's record by an entry: the unfavourable set with largest
    // factor times psi, the other with smallest factor times psi.
    int AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags) override;
    // The terms added to a working copy of the values, stored once.
    int AddTerms(std::span<const CQvCombinationTerm> terms, UINT flags) override;
    void DefineFields(CQvDataExchange& dx) override;

private:
    // The steps of the adding methods on a working copy of the values.
    bool AddEntryTo(float* working, const CQvCombinationTerm& term);
    bool AddSpanwiseTo(float* working, CQvRecord* generatedRecord, CEnkKombQvRec* entry);

protected:
    float m_values[20] = {};
};
