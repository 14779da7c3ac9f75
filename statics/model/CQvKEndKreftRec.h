// The end forces of a span for one load case: a 2 x 3 matrix, row 0 the
// left end and row 1 the right end, columns moment (Nmm), shear (N) and a
// third value (0 in the fixed-end state; the solver sets it to the left
// end's shear and to minus the right end's shear). The matrix is stored
// after the record's fields.
#pragma once

#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"

// The kind of matrix Add takes.
constexpr int EK_MATRIX_END_FORCES = 3;

class CQvKEndKreftRec : public CQvEndKreftRec {
    DECLARE_SERIAL(CQvKEndKreftRec)
public:
    CQvKEndKreftRec();

    // The fields, then the matrix.
    void Serialize(CArchive& ar) override;

    // All six values 0.
    void Reset() override;
    // Adds a 2 x 3 matrix of the end-force kind; other kinds add nothing.
    void Add(int kind, const CQvMatrise& matrix) override;
    CQvMatrise* GetMatrix() override { return &m_matrix; }
    void CopyFrom(CQvRecord* other) override;

protected:
    CQvMatrise m_matrix;
};
