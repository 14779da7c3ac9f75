// A load combination of a geotechnical model (list 119): its kind (0
// capacity, 1 cracks, 3 stability, 4 bearing capacity), its name, the
// terms the user gives (list 120), and the calculated load cases that
// belong to it (list 1030) with the terms of the calculated cases (list
// 1031), which the models make for its kind before a calculation.
//
// A calculation runs the combination through every set of smallest and
// largest factors of its terms: the user's terms first, then, after the
// model has applied the surcharge of the set, the calculated terms; every
// complete set is evaluated by the model (stability, bearing capacity and,
// for the section kinds, the ground pressure and the section-force
// envelopes). One summed result serves every set: each addition is taken
// back on the way out.
#pragma once

#include "statics/model/CKombQvRec.h"

#include <vector>

class CEnkKombQvRec;
class CGeotekProblem;
class CLastGeoRec;
class CVrkPrintFile;

// The mode of IncludesLoadCase with which a calculation asks.
constexpr int GT_INCLUDE_CALCULATION = 4;

// Messages of the combinations.
constexpr UINT IDS_GT_STABILITY_SUFFIX = 3383; // ": Stabilitet"
constexpr UINT IDS_GT_BEARING_SUFFIX = 3376;   // ": Grunnbrudd"
constexpr UINT IDS_GT_CAPACITY_SUFFIX = 3377;  // ": Kapasitet"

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

    // The calculated term of the load case: its largest and smallest factor
    // and psi; 0 when the combination has none.
    int GetCalculatedTermFactors(const CQvRecord* loadCase, float& largest, float& smallest, float& psi) const;
    // Sets them (validated, undoable); 0 when there is no such term.
    int SetCalculatedTermFactors(const CQvRecord* loadCase, float largest, float smallest, float psi);
    // 1 when the load case is a calculated term already (its factors
    // stay); else appends a permanent term with the factors and answers 0.
    int EnsureCalculatedTerm(CQvRecord* loadCase, float largest, float smallest, float psi);

    // A combination the program makes for the user: named after its kind
    // (as the parts of an old document's combination are named after
    // theirs), with a term for every load case of the list, each as a term
    // the user adds in the table starts: permanent, factors 1.0 and 1.0.
    void MakeForEveryLoadCase(int kind, const CQvRecordList* loadCases);

    // Every set of smallest and largest factors of the terms, summed through
    // the problem into the result and evaluated; false at the first step
    // that fails (the problem has shown its message).
    bool RunFactorCombinations(CGeotekProblem* problem, CQvRecord* result);
    // The stability result of the combination.
    CQvRecord* GetStabilityResult() const;
    // Documents of data version 603 and below: the combination served every
    // check. The other (new) combination takes its fields and terms and
    // becomes the stability or bearing combination; this one the capacity
    // combination.
    void SplitInto(CKombGeoRec* other);
    // The name with the kind as a heading and the term table; with the
    // calculated load cases chosen, the calculated terms and cases too.
    bool Print(CVrkPrintFile& file);

    // The term-wise evaluation: the user's terms, then the calculated ones.
    int Evaluate(UINT flags) override;
    // 1550 when a term has no load case or its smallest factor above its
    // largest; 0 otherwise.
    int CheckEntries() override;
    // 1 when the combination has a term (or the model is the wall) and
    // every term is sound; else 0.
    int GetCalcState() const override;
    // 0: the combination's form with its clipboard format, 1: the form of
    // its calculated terms; both with the model's graphic view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    // The tree item of the combination, renamed by its label; a plain list
    // item for its calculated terms (change view 1).
    CObject* CreateTreeNode(CQvChangeView* view) override;
    // The combination's row and its terms' rows ("VRKS Geotek 1
    // Kombinasjon"); a paste appends a new combination to the list.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    // The rows of the combination and its terms on the clipboard.
    void WriteRows(CArchive& ar);
    void ReadRows(CArchive& ar);

    void DefineFields(CQvDataExchange& dx) override;
    // The base's term list, then 1030 and 1031.
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Field 0 as the text of the kind.
    void FormatField(CString& text, int fieldId, int flags, int baseId) const override;
    // Another kind chosen for the combination empties its calculated terms
    // (undoably): the next calculation adds them with the factors of the
    // new kind, which those of the old one do not fit.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // Files before data version 604 hold neither 1030 nor 1031.
    bool IsMemberInFile(CObject* member) const override;

private:
    class FactorSets;

    CEnkKombQvRec* FindCalculatedTerm(const CQvRecord* loadCase) const;

    CQvRecordList* m_calculatedCases = nullptr; // 1030
    CQvRecordList* m_calculatedTerms = nullptr; // 1031
    // The kind before a change that is being validated; not stored.
    int m_kindBeforeChange = kNoKindChange;
    static constexpr int kNoKindChange = -1000;
};
