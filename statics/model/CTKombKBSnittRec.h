// The section forces of one combination at a station, in kN and kNm:
// the largest moment (1 key, 2 shear, 3 deductible shear), the smallest
// moment (4, 5, 6), the largest shear (7 key, 8 moment, 9), the smallest
// shear (10, 11, 12), the always-acting part (13 moment, 14 shear) and the
// long-term share and crack-load coefficient of the largest-moment set (15,
// 16) and of the smallest-moment set (17, 18; files from data version 607).
// Moments are shown with the opposite sign.
#pragma once

#include "statics/model/CTKombSnittRec.h"

class CTKombKBSnittRec : public CTKombSnittRec {
    DECLARE_SERIAL(CTKombKBSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKombKBSnittRec() = default;

    // The value of field id (1 to 18).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // Fields 1 to 14 += factor times the other combination's.
    int AddScaled(CQvRecord* source, float factor, UINT flags) override;
    // A load case's station record (Nmm, N) in kN and kNm with the factor:
    // kind 0 into all four sets and the always-acting part, kind 1 into the
    // sets its sign makes worse; 0 for any other kind.
    int AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT flags) override;
    // The station record of a generated span-wise combination: its
    // long-term values merged, its sets added with the entry's factors (1.0
    // for a span-wise entry).
    int AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags) override;
    // A load case's station record by an entry: the unfavourable set with
    // largest factor times psi, the other with smallest factor times psi,
    // and the long-term share of the variable part (the entry's share
    // relative to psi in both moment sets).
    int AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags) override;
    // The terms added to a working copy of the values, stored once.
    int AddTerms(std::span<const CQvCombinationTerm> terms, UINT flags) override;
    // While no undo is recorded, the terms are added to the start values
    // and every field is stored once, as Reset and AddTerms leave them.
    int ResetAndAddTerms(std::span<const CQvCombinationTerm> terms, UINT flags) override;
    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 606 lack fields 15 to 18.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    // The kind of the record's combination; 0 without one.
    int CombinationKind();

private:
    // The steps of the adding methods on a working copy of the values (each
    // value kept as StoreChanged would store it); kind is the combination's
    // kind, looked up when the step needs it while it is -1. sharesRounded
    // tells that the long-term shares and crack-load coefficients are as a
    // term without long-term shares leaves them; false before the first.
    bool AddEntryTo(float* working, const CQvCombinationTerm& term, int& kind, bool& sharesRounded);
    // The entry's factors of a load case's term for the record's combination.
    CQvEntryFactors EntryFactorsOfTerm(const CQvCombinationTerm& term, int& kind);
    bool AddSpanwiseTo(float* working, CQvRecord* generatedRecord, CEnkKombQvRec* entry) const;
    // The terms in turn on the working copy; 0 at the first that fails.
    int AddTermsTo(float* working, std::span<const CQvCombinationTerm> terms);

    float m_values[18] = {};
};
