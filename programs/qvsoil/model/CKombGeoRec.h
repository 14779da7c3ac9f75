// A load combination of a geotechnical model (list 119): its kind (0
// capacity, 1 cracks, 3 stability, 4 bearing capacity), its name, the
// terms the user gives (list 120), and the calculated load cases that
// belong to it (list 1030) with their terms (list 1031), which the models
// make for its kind before a calculation.
#pragma once

#include "statics/model/CKombQvRec.h"

class CGeotekProblem;

// The mode of IncludesLoadCase with which a calculation asks.
constexpr int GT_INCLUDE_CALCULATION = 4;

class CKombGeoRec : public CKombQvRec {
    DECLARE_SERIAL(CKombGeoRec)
    DECLARE_FIELD_MAP()
public:
    CKombGeoRec() = default;

    CQvRecordList* GetCalculatedCases() const { return m_calculatedCases; }
    CQvRecordList* GetCalculatedTerms() const { return m_calculatedTerms; }
    // Removes every calculated load case and term of the combination; 1.
    int ClearCalculatedCases();
    // False only in mode 4 for the ground pressure of a combination in the
    // kinds 0 and 1, and for the corrected earth pressures in the kinds 3
    // and 4; true otherwise.
    bool IncludesLoadCase(int mode, const CQvRecord* loadCase) const;
    // Every set of smallest and largest factors of the terms, run through
    // the problem into the result; comes with the combinations of the
    // models: until then no set is run and the answer is false.
    bool RunFactorCombinations(CGeotekProblem* problem, CQvRecord* result);

    // 1550 when a term has no load case or its smallest factor above its
    // largest; 0 otherwise.
    int CheckEntries() override;
    void DefineFields(CQvDataExchange& dx) override;
    // The base's term list, then 1030 and 1031.
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Field 0 as the text of the kind.
    void FormatField(CString& text, int fieldId, int flags, int baseId) const override;
    // Files before data version 604 hold neither 1030 nor 1031.
    bool IsMemberInFile(CObject* member) const override;

private:
    CQvRecordList* m_calculatedCases = nullptr; // 1030
    CQvRecordList* m_calculatedTerms = nullptr; // 1031
};
