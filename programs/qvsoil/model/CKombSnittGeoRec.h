// The section-force envelope of one capacity or crack combination at one
// design section (list 134 of the section), in kN and kNm: the largest and
// the smallest moment with the shear and axial force that come with it,
// the largest and the smallest shear with its reduced-shear term, and the
// largest and the smallest axial force with its moment, over every set of
// smallest and largest load factors of the combination. The column of the
// rectangular footing (CKombSnitt2GeoRec) also keeps the moment about the
// second axis. Moments of fields 1, 4, 12 and 14 are shown with the
// opposite sign; an extreme that no factor set reached shows "****".
//
// While the combination runs through its factor sets the record keeps the
// running sums of the set being summed (not stored); each complete set
// updates the extremes. The term-wise evaluation of the shared combination
// adds load cases and nested combinations into the fields directly.
#pragma once

#include "statics/model/CTKombSnittRec.h"

class CEnkKombQvRec;

// Field ids.
enum KombSnittGeoField : int {
    KS_MOMENT_MAX = 1,       // largest moment
    KS_SHEAR_AT_MAX = 2,     // shear force with it
    KS_AXIAL_AT_MAX = 3,     // axial force with it
    KS_MOMENT_MIN = 4,       // smallest moment
    KS_SHEAR_AT_MIN = 5,
    KS_AXIAL_AT_MIN = 6,
    KS_SHEAR_MAX = 7,        // largest shear force
    KS_REDUCED_AT_MAX = 8,   // reduced-shear term with it
    KS_SHEAR_MIN = 9,        // smallest shear force
    KS_REDUCED_AT_MIN = 10,
    KS_AXIAL_MAX = 11,       // largest axial force
    KS_MOMENT_AT_AXIAL_MAX = 12,
    KS_AXIAL_MIN = 13,       // smallest axial force
    KS_MOMENT_AT_AXIAL_MIN = 14,
    // CKombSnitt2GeoRec: the moment about the second axis.
    KS_M2_MAX = 15,            // largest second-axis moment
    KS_AXIAL_AT_M2_MAX = 16,
    KS_M2_MIN = 17,            // smallest second-axis moment
    KS_AXIAL_AT_M2_MIN = 18,
    KS_M2_AT_AXIAL_MAX = 19,
    KS_M2_AT_AXIAL_MIN = 20,
    KS_M2_AT_MOMENT_MAX = 21,
    KS_M2_AT_MOMENT_MIN = 22,
    KS_MOMENT_AT_M2_MAX = 23,
    KS_MOMENT_AT_M2_MIN = 24
};

class CKombSnittGeoRec : public CTKombSnittRec {
    DECLARE_SERIAL(CKombSnittGeoRec)
    DECLARE_FIELD_MAP()
public:
    CKombSnittGeoRec() = default;

    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }
    // The number of fields (14, or 24 with the second axis).
    virtual int GetFieldCount() const { return 14; }
    // The running sums: moment, shear, reduced-shear term, axial force, and
    // the second-axis moment (0 in the one-way record).
    float GetRunningMoment() const { return m_sumM; }
    float GetRunningShear() const { return m_sumV; }
    float GetRunningReduced() const { return m_sumR; }
    float GetRunningAxial() const { return m_sumN; }
    float GetRunningSecondMoment() const { return m_sumM2; }

    // The extremes at their start values: -FLT_MAX for the largest,
    // +FLT_MAX for the smallest, 0 for the companions.
    virtual void ResetEnvelope();
    // Fields += factor x the other record's.
    int AddScaled(CQvRecord* source, float factor, UINT flags) override;
    // A load-case section result with the factor: mode 0 where the load
    // acts everywhere, mode 1 on the side it makes worse; any other mode
    // adds nothing and answers 0.
    virtual int AddLoadCaseByKind(CQvRecord* loadCaseRecord, int mode, float factor);
    // A nested combination's envelope by a term: each extreme with the
    // largest factor where it makes the extreme worse, else the smallest.
    virtual int AddCombinationTerm(CQvRecord* envelope, CEnkKombQvRec* term);
    // A load-case section result by a term: the largest factor on the side
    // the load makes worse, the smallest (when not 0) on the other.
    virtual int AddLoadCaseTerm(CQvRecord* loadCaseRecord, CEnkKombQvRec* term);
    // The running sums to 0; with the flag also the extremes to their start
    // values. 1.
    int ResetSectionResults(int flag) override;
    // Sums += the result's values (N, Nmm) x factor in kN and kNm. 1.
    int AccumulateLoadCase(CQvRecord* loadCaseRecord, float factor, int flag) override;
    // A complete factor set: the larger side changes on a strictly larger
    // value only, the smaller side also on an equal one. 1.
    int UpdateSectionEnvelopes() override;

    // The term-wise evaluation of the shared combination starts from 0.
    void Reset() override;
    int AddLoadCase(CQvRecord* loadCaseRecord, int kind, float factor, UINT flags) override;
    int AddSpanwiseCombination(CQvRecord* generatedRecord, CEnkKombQvRec* entry, UINT flags) override;
    int AddLoadCaseEntry(CQvRecord* loadCaseRecord, CEnkKombQvRec* entry, UINT flags) override;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    // The values of a load-case section result with a factor, in kN and
    // kNm: axial, moment, shear, reduced shear, second-axis moment.
    struct Forces {
        float N = 0.0f;
        float M = 0.0f;
        float V = 0.0f;
        float R = 0.0f;
        float M2 = 0.0f;
    };
    static Forces ForcesOf(const CQvRecord* loadCaseRecord, float factor);
    // Field += value, stored without notification.
    void Add(int fieldId, float value);
    void Set(int fieldId, float value);
    virtual void AddSecondByKind(const Forces&, int) {}
    virtual void AddSecondTerm(const Forces&, float, float) {}
    virtual void AddSecondCombination(const CKombSnittGeoRec&, float, float) {}
    virtual void UpdateSecondEnvelopes() {}

    float m_values[24] = {}; // fields 1 to 14; 15 to 24 declared by CKombSnitt2GeoRec

    // Not stored.
    float m_sumM = 0.0f;
    float m_sumV = 0.0f;
    float m_sumR = 0.0f;
    float m_sumN = 0.0f;
    float m_sumM2 = 0.0f;
};

class CKombSnitt2GeoRec : public CKombSnittGeoRec {
    DECLARE_SERIAL(CKombSnitt2GeoRec)
    DECLARE_FIELD_MAP()
public:
    CKombSnitt2GeoRec() = default;

    void ResetEnvelope() override;
    void DefineFields(CQvDataExchange& dx) override;

    int GetFieldCount() const override { return 24; }

protected:
    void AddSecondByKind(const Forces& forces, int mode) override;
    void AddSecondTerm(const Forces& forces, float fmax, float fmin) override;
    void AddSecondCombination(const CKombSnittGeoRec& envelope, float fmax, float fmin) override;
    void UpdateSecondEnvelopes() override;
};
