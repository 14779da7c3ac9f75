// One entry of a combination: a load case with its largest and smallest
// load factor, its criterion ("Permanent", "Variabel total", "Variabel
// feltvis"), psi, and the two serviceability values of the beam design
// program (the long-term share of the variable load and the crack-load
// coefficient). The entry keeps its own fields consistent when the
// criterion or the long-term share changes.
#pragma once

#include "framework/model/CQvRecord.h"

class CLastQvRec;

// Field ids.
enum EnkKombField : int {
    EK_LOAD_CASE = 0,  // pointer to the load case
    EK_MAX_FACTOR = 1, // float, largest load factor
    EK_CRITERION = 2,  // int: 0 permanent, 1 variable total, 2 variable span-wise
    EK_MIN_FACTOR = 3, // float, smallest load factor (files from data version 604)
    EK_PSI = 4,        // float (files from 604)
    EK_LONG_TERM = 5,  // float, share of the variable load that is long-term (files from 607)
    EK_CRACK_LOAD = 6  // float, crack-load coefficient (files from 607)
};

// Answers of CheckEntry.
constexpr int EK_CHECK_NO_LOAD_CASE = -1;
constexpr int EK_CHECK_FACTORS = -2;   // the smallest factor above the largest, or one its field does not allow
constexpr int EK_CHECK_LONG_TERM = -3; // a variable entry's long-term share above psi

// The criteria of an entry.
constexpr int EK_PERMANENT = 0;
constexpr int EK_VARIABLE_TOTAL = 1;
constexpr int EK_VARIABLE_SPANWISE = 2;

class CEnkKombQvRec : public CQvRecord {
    DECLARE_SERIAL(CEnkKombQvRec)
    DECLARE_FIELD_MAP()
public:
    CEnkKombQvRec() = default;

    // 0, or EK_CHECK_NO_LOAD_CASE, EK_CHECK_FACTORS, EK_CHECK_LONG_TERM.
    virtual int CheckEntry();
    // The load case, with the largest factor and the criterion.
    CLastQvRec* GetTerm(float& factor, int& criterion);
    float GetMaxFactor() const { return m_maxFactor; }
    float GetMinFactor() const { return m_minFactor; }
    float GetPsi() const { return m_psi; }
    float GetLongTermShare() const { return m_longTerm; }
    int GetCriterion() const { return m_criterion; }
    // Sets fields 5 and 6 to the values the program gives (request non-zero)
    // or to their declared defaults; written only when one differs, through
    // the setter with notification or stored directly.
    void UpdateServiceValues(int request, bool notify);

    void DefineFields(CQvDataExchange& dx) override;
    // The criterion sets the smallest factor and psi; the long-term share
    // gives the crack-load coefficient.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    void ResetState(bool loading) override;
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // Files up to data version 606 are read field by field; an entry of a
    // file up to 603 with a variable criterion takes 0 as smallest factor.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    void OnFieldRead(int fieldId, CArchive& ar) override;

protected:
    // The owning combination's kind; 0 without a combination.
    int GetCombinationKind() const;
    void ApplyCriterion(int criterion);

    CQvRecordPtr m_loadCase;
    float m_maxFactor = 0.0f;
    int m_criterion = 0;
    float m_minFactor = 0.0f;
    float m_psi = 0.0f;
    float m_longTerm = 0.0f;
    float m_crackLoad = 0.0f;
    bool m_bAdjusting = false; // held while the entry adjusts its own fields; not stored
};
