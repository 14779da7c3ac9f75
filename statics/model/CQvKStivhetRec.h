// The stiffness of a span: its 2 x 2 flexibility and its 2 x 2 rotational
// stiffness, the inverse that the solver assembles. Both matrices are
// stored after the record's fields.
#pragma once

#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvStivhetRec.h"

class CQvKStivhetRec : public CQvStivhetRec {
    DECLARE_SERIAL(CQvKStivhetRec)
public:
    CQvKStivhetRec();

    // The fields, then the flexibility and the stiffness.
    void Serialize(CArchive& ar) override;

    // Flexibility [[d, -d/2], [-d/2, d]] with d = L / (3 E I), stiffness its
    // inverse. A failed inversion is reported by the run record, the answer
    // is 0 and the stiffness keeps its values; so does a span without E I.
    int Compute(float L, float I, float E) override;
    CQvMatrise* GetStiffness() override { return &m_stiffness; }
    const CQvMatrise& GetFlexibility() const { return m_flexibility; }
    void CopyFrom(CQvRecord* other) override;

protected:
    CQvMatrise m_flexibility;
    CQvMatrise m_stiffness;
};
