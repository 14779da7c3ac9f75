// The section forces of one load case at a station (list 133), linked to
// the load case by pointer field 0. The beam statics' record keeps the
// values (CTLastKBSnittRec); here the operations keep nothing.
#pragma once

#include "framework/model/CQvRecord.h"

class CQvEndKreftRec;

class CTLastSnittRec : public CQvRecord {
    DECLARE_SERIAL(CTLastSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTLastSnittRec() = default;

    // The load case the record belongs to (field 0).
    CQvRecord* GetLink() { return GetRecordPtr(0); }
    // The load case the link holds now; null for a link still held as an
    // index (GetLink resolves it).
    const CQvRecord* PeekLink() const { return m_link.m_pTarget; }

    // The station starts from the span's end forces of the load case.
    virtual void StartFromEndForces(CQvEndKreftRec* endForces, float x) { (void)endForces; (void)x; }
    virtual void Reset() {}
    // Adds a row (moment, shear, deductible shear).
    virtual void Accumulate(const double row[3]) { (void)row; }
    // Adds a row without passing 0.
    virtual void AccumulateTowardsZero(const double row[3]) { (void)row; }
    // While the sums of a station are open, Reset, StartFromEndForces and
    // the accumulations keep the record's values without the effects of a
    // store each; EndSums(true) stores them once (one cancel check, the
    // modified mark and the calculation state of each field), EndSums(false)
    // leaves them as they stand. Sums open only while no undo is recorded.
    virtual void BeginSums() {}
    virtual void EndSums(bool store) { (void)store; }

    // The sums of a station open while it lives; Store ends them with their
    // store, an exception ends them without.
    class Sums {
    public:
        explicit Sums(CTLastSnittRec& record) : m_record(record) { m_record.BeginSums(); }
        ~Sums()
        {
            if (!m_stored)
                m_record.EndSums(false);
        }
        Sums(const Sums&) = delete;
        Sums& operator=(const Sums&) = delete;
        void Store()
        {
            m_stored = true;
            m_record.EndSums(true);
        }

    private:
        CTLastSnittRec& m_record;
        bool m_stored = false;
    };

    void DefineFields(CQvDataExchange& dx) override;
    // A link read as an index: load case number index of the load-case list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    CQvRecordPtr m_link;
};
