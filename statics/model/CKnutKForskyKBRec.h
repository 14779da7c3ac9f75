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
    float m_values[8] = {};
};
