// A load combination: its kind (0 ultimate limit state, 1 and 8
// serviceability, -2 not calculated; the programs know more kinds),
// its name and its entries (list 120), one per load case taken in. It
// announces itself and its kind changes to the run record, and it evaluates
// itself from the load-case results through the run record's broadcasts.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

class CEnkKombQvRec;
class CLastQvRec;

// Field ids.
enum KombField : int {
    KB_KIND = 0, // int
    KB_NAME = 1  // string
};

// Combination kinds the statics model tells apart.
constexpr int KB_KIND_NOT_CALCULATED = -2;
constexpr int KB_KIND_ULS = 0;
constexpr int KB_KIND_SLS = 1;
constexpr int KB_KIND_SPANWISE = 2;
constexpr int KB_KIND_CRACKS_ONLY = 7;
constexpr int KB_KIND_DISPLACEMENTS_ONLY = 8;

class CKombQvRec : public CQvRecord {
    DECLARE_SERIAL(CKombQvRec)
    DECLARE_FIELD_MAP()
public:
    CKombQvRec() = default;

    int GetKind() const { return m_kind; }
    bool IsCalculated() const { return m_kind != KB_KIND_NOT_CALCULATED; }
    CQvRecordList* GetEntries() const { return m_entries; }

    // Evaluates the combination from the load-case results: by its entries
    // (Evaluate) or by plain factors (EvaluateByFactor); 0 at the first
    // failure.
    virtual int EvaluateByFactor(UINT flags);
    virtual int Evaluate(UINT flags);
    virtual void ResetResults();
    // The run record's operations with this combination as the target.
    virtual int AddCombinationToCombination(CKombQvRec* source, float factor, UINT flags);
    virtual int AddLoadCaseToCombination(CLastQvRec* loadCase, int kind, float factor, UINT flags);
    virtual int AddSpanwiseCombination(CKombQvRec* generated, CEnkKombQvRec* entry, UINT flags);
    virtual int AddLoadCaseEntry(CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags);
    // The running sums of a combination that runs through every set of its
    // factors: reset (with the flag also the extremes), a load case added
    // with a factor, the extremes updated by a complete set.
    virtual int ResetSectionResults(int flag);
    virtual int AccumulateLoadCase(CLastQvRec* loadCase, float factor, int flag);
    virtual int UpdateSectionEnvelopes();
    // The first non-zero check code of the entries, else 0.
    virtual int CheckEntries();

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new combination announces itself to the run record.
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    // A kind changed by the user or a calculation is announced.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

protected:
    int m_kind = 0;
    CString m_name;
    CQvRecordList* m_entries = nullptr; // 120
    int m_announcedKind = -1;           // the kind last announced; not stored
};
