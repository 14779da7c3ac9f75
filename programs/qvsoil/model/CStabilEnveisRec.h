// The stability result of one combination (list 911, its copies in 913 and
// 914): effective width, eccentricity, ground pressure, bearing resistance,
// the utilisations against overturning, sliding and bearing, and the
// governing moments; for the rectangular footing (CStabilToveisRec) also
// those of the second direction.
//
// The record is both an accumulator and a result: the model adds the loads
// of every factor set of the combination into its sums, the foundation soil
// turns the sums into an eccentricity, an effective width and capacities,
// and the evaluation keeps, per combination kind, the governing values over
// all the sets. Units: widths in mm, eccentricities in m (stored in mm),
// forces in kN and moments in kNm (per metre for the one-way models);
// vertical forces are negative downwards. FLT_MAX marks a value that does
// not apply to the kind and shows as "****", the sliding utilisation's as
// an empty cell.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"

#include <array>

// Field ids.
enum StabilField : int {
    SR_COMBINATION = 0,   // pointer to the combination
    SR_WIDTH = 1,         // float, effective width of the governing case, mm
    SR_ECCENTRICITY = 2,  // float, eccentricity of the governing case, mm
    SR_PRESSURE = 3,      // float, ground pressure of the governing case, kN/m2
    SR_RESISTANCE = 4,    // float, design bearing resistance of the governing bearing case, kN/m2
    SR_OVERTURNING = 5,   // float, overturning utilisation
    SR_SLIDING = 6,       // float, sliding utilisation
    SR_BEARING = 7,       // float, bearing utilisation
    SR_EXTRA = 8,         // float, greatest extra value (the anchor force on rock), kN
    SR_MOMENT_OVER = 9,   // float, overturning moment about the governing edge
    SR_MOMENT_STAB = 10,  // float, stabilising moment about the governing edge
    SR_WIDTH_Z = 11,      // the second direction: effective width
    SR_ECCENTRICITY_Z = 12, // eccentricity, mm
    SR_RESISTANCE_Z = 13,   // design bearing resistance
    SR_OVERTURNING_Z = 14,  // overturning utilisation
    SR_MOMENT_OVER_Z = 15,  // overturning moment about the governing edge
    SR_MOMENT_STAB_Z = 16   // stabilising moment about that edge
};

// Messages of the stability results.
constexpr UINT IDS_GT_PASSIVE_EXCEEDED = 3403; // "Større jordtrykk enn passivt trykk bak muren."
constexpr UINT IDS_GT_UPWARDS = 3405;          // "Sum av alle vertikale laster virker oppover"
constexpr UINT IDS_GT_PRESSURE = 3421;         // "For stort grunntrykk"
constexpr UINT IDS_GT_HORIZONTAL = 3422;       // "For stor horisontalkraft"
constexpr UINT IDS_GT_OVERTURNING = 3423;      // "Veltende moment er større enn stabiliserende moment. ..."

// The load sums of one direction: overturning and stabilising moment about
// the first edge (S1, S2) and about the second edge (S3, S4), the vertical
// force (S5) and the horizontal force (S6).
using StabilityLoad = std::array<double, 6>;
// The second direction of the rectangular footing: T1 and T2 the
// overturning and stabilising moments about its first edge, counted the
// other way round (the stabilising positive), T3 and T4 those about its
// second edge as S3 and S4, T5 the horizontal force.
using StabilitySecondLoad = std::array<double, 5>;

class CStabilEnveisRec : public CQvRecord {
    DECLARE_SERIAL(CStabilEnveisRec)
    DECLARE_FIELD_MAP()
public:
    CStabilEnveisRec() = default;

    CQvRecord* GetCombination() const { return GetRecordPtr(SR_COMBINATION); }

    // Sums, resistances and fields 1 to 10 to 0 before a combination is
    // evaluated; true.
    virtual bool ResetResult();
    // Si += factor x ai.
    void AddLoad(const StabilityLoad& load, double factor);
    // Ri += factor x bi: the corrected earth pressure that the passive check
    // may mobilise (moments about the first edge, vertical force).
    void AddResistance(double b1, double b2, double b3, double factor);
    const StabilityLoad& GetSums() const { return m_sums; }
    // S1 and S2.
    void GetMomentSums(double& overturning, double& stabilising) const;

    // The resultant on a base of width B (mm): the effective width B0 (mm),
    // the eccentricity e (m), the vertical and horizontal force. False with
    // 3405 when the vertical force does not act downwards (e is then 0).
    bool ComputeEccentricity(float B, float& B0, float& e, float& N, float& H, UINT& message);
    // The same with the extra force of the last evaluation (the anchor on
    // rock, 100 mm inside the back end of the base) taken in for the time.
    // The extra force of the last evaluation, kN.
    float GetExtraForce() const { return m_extra; }
    bool ComputeEccentricityWithExtraLoad(float B, float& B0, float& e, float& N, float& H, UINT& message);
    // The share of the resistance that brings the resultant to the middle
    // of the base; 1000 without resistance. False with 3405 when the
    // vertical force does not act downwards, false with 3403 when no share
    // suffices (then 0); above 1 it is 3403 and true.
    bool ComputePassiveFraction(float B, double& fraction, UINT& message);
    // Keeps the governing values of one case of the combination of the
    // kind; always true, a warning id (3421, 3422, 3423) is left in message.
    bool Evaluate(float B0, float e, float factor, float qd, float Hd, float extra, int kind, UINT& message);
    // The overturning utilisation of the first direction with the factor;
    // a greater one than field 5 goes into field 5 with its moments into
    // fields 9 and 10.
    double UpdateOverturning(int ignored, float factor);
    // Field 2 below 0: the resultant lies behind the middle of the base.
    bool HasNegativeEccentricity() const { return m_values[SR_ECCENTRICITY - 1] < 0.0f; }
    // Whether the last evaluation changed the governing values.
    bool IsGoverning() const { return m_bGoverning; }

    void DefineFields(CQvDataExchange& dx) override;
    // A sliding utilisation that does not apply (sand, whose bearing
    // capacity takes the horizontal force, or a combination of another
    // kind) shows as an empty cell, on screen and on paper.
    void FormatField(CString& text, int fieldId, int flags, int baseId) const override;
    // Files up to data version 603 are read field by field; newer files
    // than the program are refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    // The widths and the ground pressure are current after a stability or
    // a bearing calculation; every other value after all steps of its mask.
    bool CalcStateCovers(int fieldId, int mask, int state) const override;

protected:
    float Field(int fieldId) const { return m_values[fieldId - 1]; }
    // The governing width, eccentricity (m) and pressure of a case.
    void KeepCase(float B0, float e, float q);
    // The overturning utilisation -factor x over / stab; 0 when nothing
    // overturns and nothing stabilises, FLT_MAX when something overturns
    // and nothing stabilises.
    static double Utilisation(double over, double stab, float factor);

    CQvRecordPtr m_combination;
    float m_values[10] = {};

    // Not stored.
    StabilityLoad m_sums{};
    std::array<double, 3> m_resistance{};
    bool m_bGoverning = false;
    float m_extra = 0.0f;
};

class CStabilToveisRec : public CStabilEnveisRec {
    DECLARE_SERIAL(CStabilToveisRec)
    DECLARE_FIELD_MAP()
public:
    CStabilToveisRec() = default;

    // The one-way reset, then T1 to T5 and fields 11 to 16.
    bool ResetResult() override;
    using CStabilEnveisRec::AddLoad;
    // Also Tj += factor x cj.
    void AddLoad(const StabilityLoad& load, const StabilitySecondLoad& second, double factor);
    const StabilitySecondLoad& GetSecondSums() const { return m_second; }
    using CStabilEnveisRec::ComputeEccentricity;
    // The second direction on a base of length B: B0, e and the horizontal
    // force T5. False with 3405 when the vertical force does not act
    // downwards.
    bool ComputeEccentricity(float B, float& B0, float& e, float& H, UINT& message);
    using CStabilEnveisRec::Evaluate;
    // Both directions of one case; always true, a warning in message.
    bool Evaluate(float B0x, float B0z, float ex, float ez, float factor, float qdx, float qdz, float Hd, int kind,
                  UINT& message);
    // The overturning utilisation of the second direction with the factor,
    // into fields 14 to 16 as the first direction's into 5, 9 and 10.
    double UpdateOverturning(int ignored, float factor);

    void DefineFields(CQvDataExchange& dx) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float SecondField(int fieldId) const { return m_valuesZ[fieldId - SR_WIDTH_Z]; }
    // The moments about the first edge (T1, T2) or the second (T3, T4)
    // into fields 15 and 16, shown as the first direction's: the
    // overturning moment positive, the stabilising negative.
    void KeepSecondMoments(bool firstEdge);

    float m_valuesZ[6] = {};
    StabilitySecondLoad m_second{}; // not stored
};

class CGeotekProblem;

// The table of the stability results: column 0 the combination (chosen
// from the combinations), columns 1 to 10 fields 1 to 10.
class CStabilEnveisInfo : public CQvSpreadInfo {
public:
    // The list of the root's problem for the kind: 914 for 3, 913 for 4,
    // 911 for any other.
    void SetMainSource(CQvDataSource* root) override;
    virtual void SetMainSource(CQvDataSource* root, CQvRecordList* list);
    void BindByKind(CQvDataSource* root, int kind);
    // A new combination when asked without a list; else none.
    CQvRecord* CreateRowRecord(int column) override;
    // The problem's answer: a wall on rock has no bearing check.
    bool SkipsBearingCapacity() const;

protected:
    CGeotekProblem* Problem() const;
};

// Also columns 11 to 16 of the second direction.
class CStabilToveisInfo : public CStabilEnveisInfo {
public:
    using CStabilEnveisInfo::SetMainSource;
    void SetMainSource(CQvDataSource* root, CQvRecordList* list) override;
};
