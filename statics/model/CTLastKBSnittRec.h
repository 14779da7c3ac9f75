// The section forces of one load case at a station of the continuous beam:
// 1 moment (Nmm), 2 shear (N), 3 deductible shear near supports (N). The
// solver starts them from the span's end forces and each load of the span
// adds its own part; the values are added in double precision and kept in
// single precision.
#pragma once

#include "statics/model/CTLastSnittRec.h"

#include <typeinfo>

class CTLastKBSnittRec : public CTLastSnittRec {
    DECLARE_SERIAL(CTLastKBSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTLastKBSnittRec() = default;

    // The value of field id (1 to 3).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // Moment += ML - VL x, shear += VL, with ML and VL the left end's moment
    // and shear of the span's end forces of the load case.
    void StartFromEndForces(CQvEndKreftRec* endForces, float x) override;
    // The left end's moment and shear of a span's end forces, ML and VL in
    // turn; false where the end forces hold none.
    static bool LeftEndOf(CQvEndKreftRec* endForces, double leftEnd[2]);
    // What Reset and then StartFromEndForces do, with the left end's moment
    // and shear of the span's end forces read before (the stations of a
    // span read them once); without them (null) Reset alone. For a record
    // of this class itself: the steps are not those a derived class may
    // have made its own.
    void StartFromLeftEnd(const double* leftEnd, float x);
    // Fields 1 to 3 += the row.
    void Accumulate(const double row[3]) override;
    // What Accumulate does with the row (M, V, 0), for a record of this
    // class itself (the walk over a span's stations adds the loads so).
    void AddMomentAndShear(double M, double V)
    {
        if (M != 0.0)
            Store(static_cast<float>(m_values[0] + M), 1);
        if (V != 0.0)
            Store(static_cast<float>(m_values[1] + V), 2);
    }
    // Each field takes the added value towards 0 but never past it: from 0
    // it takes the value, a value of the same sign leaves it.
    void AccumulateTowardsZero(const double row[3]) override;
    void BeginSums() override;
    void EndSums(bool store) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    // Field id's new value: stored, or kept while the sums are open.
    void Store(float value, int fieldId)
    {
        if (m_summing)
            m_values[fieldId - 1] = value;
        else
            PutFloat(value, fieldId);
    }

    float m_values[3] = {};
    bool m_summing = false;
};

// The record when it is of the class CTLastKBSnittRec itself, told by its
// type alone without the search of a cast (the walks of a station's results
// ask it of every record); else null.
inline CTLastKBSnittRec* AsBeamLoadCaseResult(const CQvRecord* record)
{
    return record && typeid(*record) == typeid(CTLastKBSnittRec)
               ? static_cast<CTLastKBSnittRec*>(const_cast<CQvRecord*>(record))
               : nullptr;
}
