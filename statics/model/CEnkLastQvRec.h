// One load on a span of a load case. What a load contributes (its fixed-end
// forces, its section forces at a station, its deductible shear near a
// support) belongs to the load types of the program; here it contributes
// nothing.
#pragma once

#include "framework/model/CQvRecord.h"

#include <initializer_list>

class CQvEndKreftRec;
class CStavQvElem;
class CTLastSnittRec;
struct SpanEndForces;
struct SectionContribution;
struct SectionLoad;
struct ShearZones;

// Field ids.
enum EnkLastField : int {
    EL_TYPE = 0,      // int, selects the record's kind: the load type
    EL_SPAN = 1,      // pointer to the span (bar) that carries the load
    EL_VALUE_2 = 2,   // int
    EL_VALUE_3 = 3,   // int
    EL_X1 = 4,        // float, position of the load or of its left edge, mm
    EL_LENGTH = 5,    // float, length of a trapezoid, mm
    EL_Q1 = 6,        // float, intensity (left edge)
    EL_Q2 = 7         // float, intensity at the right edge
};

class CEnkLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CEnkLastQvRec)
    DECLARE_FIELD_MAP()
public:
    CEnkLastQvRec() = default;

    CQvRecord* GetSpan() { return GetRecordPtr(EL_SPAN); }
    CStavQvElem* GetBar();

    // Adds the fixed-end forces of the load on a span of length L with the
    // end codes to the span's end-force record of the load case.
    virtual int FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces);
    // Adds the load's own section forces at x to a station's record.
    virtual int SectionForcesAt(int endCodes, float L, float x, CTLastSnittRec* record);
    // What SectionForcesAt adds at any station, for a walk over the stations
    // of the span that reads the load once: kind None where the load adds
    // nothing or adds forces of its own (SectionForcesAt then tells them).
    virtual SectionLoad SectionLoadOf() const;
    // Adds the deductible shear near the supports at x to a station's record.
    virtual int ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record);
    // Splits a load that runs past the end of its span of length L into
    // parts in the load case's split list; first is the first part, null
    // when the load lies on its own span only.
    virtual void SplitAtSpanEnd(float L, CEnkLastQvRec*& first, int copy);
    // The load's input check: a message id, 0 when it passes.
    virtual int Check() { return 0; }

    // When a split made parts, empties the owning load case's split list.
    void ClearSplitLoads(CEnkLastQvRec* first);

    void DefineFields(CQvDataExchange& dx) override;
    // A span read as an index: span number index of the span list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // A load of a type keeps its type code in field 0.
    void ResetState(bool loading) override;

protected:
    // The values in the units of the formulas: x1 and the length in mm, a
    // distributed load in N/mm (the kN/m of the input as they are), a force
    // in N, a moment in Nmm.
    double A() const { return m_x1; }
    double C() const { return m_length; }
    double Q1() const { return m_q1; }
    double Q2() const { return m_q2; }
    double Force() const { return 1000.0 * static_cast<double>(m_q1); }
    double Moment() const { return 1000.0 * 1000.0 * static_cast<double>(m_q1); }

    // Adds the fixed-end forces, rows (ML, VL, 0) and (MR, VR, 0), to the
    // span's end-force record.
    static void AddEndForces(CQvEndKreftRec* endForces, const SpanEndForces& forces);
    // Adds (M, V, 0) or (0, 0, w) to a station's record.
    static void AddSectionForces(CTLastSnittRec* record, const SectionContribution& contribution);
    static void AddDeductibleShear(CTLastSnittRec* record, double w);
    // The zones of deductible shear at the station that owns the record:
    // its effective depth and the inner faces of the supports of its span.
    static ShearZones ZonesAt(CTLastSnittRec* record, int endCodes, float L);
    // Whether x1 lies on a span of the length, between its ends, and is a
    // value its field allows (the user's limits may reach below 0).
    bool StartsOnSpan(float length) const;
    // 1810 without a span; 1811 when x1 lies off the span or is a value its
    // field does not allow (for the loads placed at x1); 1818
    // when the intensities of the fields given are values their fields do
    // not allow; else 0.
    int CheckSpanAndPosition(bool placed, std::initializer_list<int> intensities = {EL_Q1});
    // 1818 when one of the intensities is a value its field does not allow
    // (left by a file or a program), else 0.
    int CheckIntensities(std::initializer_list<int> intensities) const;

    // Takes over every value of another load (the load whose type changed),
    // then sets the fields this type does not use to 0 with notification;
    // nothing while an undo or redo runs.
    void TakeOverLoad(CQvRecord* other, std::initializer_list<int> unusedFields);

    int m_nTypeCode = -1; // the load type of the class; -1: of no particular type
    int m_type = 0;
    CQvRecordPtr m_span;
    int m_value2 = 0;
    int m_value3 = 0;
    float m_x1 = 0.0f;
    float m_length = 0.0f;
    float m_q1 = 0.0f;
    float m_q2 = 0.0f;
};
