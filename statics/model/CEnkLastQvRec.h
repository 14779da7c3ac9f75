// One load on a span of a load case. What a load contributes (its fixed-end
// forces, its section forces at a station, its deductible shear near a
// support) belongs to the load types of the program; here it contributes
// nothing.
#pragma once

#include "framework/model/CQvRecord.h"

#include <initializer_list>

class CQvEndKreftRec;
class CTLastSnittRec;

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

    // Adds the fixed-end forces of the load on a span of length L with the
    // end codes to the span's end-force record of the load case.
    virtual int FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces);
    // Adds the load's own section forces at x to a station's record.
    virtual int SectionForcesAt(int endCodes, float L, float x, CTLastSnittRec* record);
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
