// The section forces of one load case at a station of the continuous beam:
// 1 moment (Nmm), 2 shear (N), 3 deductible shear near supports (N). The
// solver starts them from the span's end forces and each load of the span
// adds its own part; the values are added in double precision and kept in
// single precision.
#pragma once

#include "statics/model/CTLastSnittRec.h"

#include <algorithm>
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
    // The moment at x from the left end's moment and shear, ML - VL x: the
    // one expression every start from a span's left end takes, so that the
    // held sums and the record's own start agree to the bit.
    static double MomentFromLeftEnd(const double leftEnd[2], float x) { return leftEnd[0] - leftEnd[1] * x; }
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
    // The sums of a station of a record of this class itself kept in floats
    // of their own while no undo is recorded: the same additions in the same
    // order as StartFromLeftEnd and AddMomentAndShear make on the record's
    // values with its sums open, stored once by Store as EndSums(true) does.
    // While undo is recorded they do not open (IsOpen false) and the record
    // is left as it was. An exception ends them as EndSums(false) does.
    class HeldSums;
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

class CTLastKBSnittRec::HeldSums {
public:
    explicit HeldSums(CTLastKBSnittRec& record) : m_record(record)
    {
        m_record.CTLastKBSnittRec::BeginSums();
        m_open = m_record.m_summing;
    }
    ~HeldSums()
    {
        if (m_open)
            m_record.m_summing = false;
    }
    HeldSums(const HeldSums&) = delete;
    HeldSums& operator=(const HeldSums&) = delete;

    bool IsOpen() const { return m_open; }
    void StartFromLeftEnd(const double* leftEnd, float x)
    {
        m_sums[0] = m_sums[1] = m_sums[2] = 0.0f;
        if (leftEnd)
            AddMomentAndShear(MomentFromLeftEnd(leftEnd, x), leftEnd[1]);
    }
    void AddMomentAndShear(double M, double V)
    {
        if (M != 0.0)
            m_sums[0] = static_cast<float>(m_sums[0] + M);
        if (V != 0.0)
            m_sums[1] = static_cast<float>(m_sums[1] + V);
    }
    // The record with the sums so far, for a step that adds to it by its
    // own calls; TakeBack reads them again after it.
    CTLastKBSnittRec& Lend()
    {
        std::copy(m_sums, m_sums + 3, m_record.m_values);
        return m_record;
    }
    void TakeBack() { std::copy(m_record.m_values, m_record.m_values + 3, m_sums); }
    // Stores the sums (one store for the three fields); the values stored.
    const float* Store()
    {
        m_open = false;
        m_record.m_summing = false;
        m_record.PutFloats(m_sums, 1, 3);
        return m_sums;
    }

private:
    CTLastKBSnittRec& m_record;
    float m_sums[3] = {};
    bool m_open = false;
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
