/*
 * Keeps, sums, copies and stores the end-force matrix of a span.
 */
#include "statics/model/CQvKEndKreftRec.h"

#include "platform/base/CArchive.h"

IMPLEMENT_SERIAL(CQvKEndKreftRec, CQvEndKreftRec, 510 | VERSIONABLE_SCHEMA)

CQvKEndKreftRec::CQvKEndKreftRec() : m_matrix(2, 3) {}

void CQvKEndKreftRec::Serialize(CArchive& ar)
{
    // Loading takes the same path, so this order fixes the file layout.
    CQvEndKreftRec::Serialize(ar);
    m_matrix.Serialize(ar);
}

void CQvKEndKreftRec::Reset()
{
    m_matrix.Zero();
}

void CQvKEndKreftRec::Add(int kind, const CQvMatrise& matrix)
{
    // A matrix larger than 2 x 3 does not fit and adds nothing.
    if (kind == EK_MATRIX_END_FORCES)
        m_matrix.AddSubmatrix(0, 0, matrix);
}

void CQvKEndKreftRec::CopyFrom(CQvRecord* other)
{
    CQvEndKreftRec::CopyFrom(other);
    if (auto* source = dynamic_cast<CQvKEndKreftRec*>(other))
        m_matrix.Assign(source->m_matrix);
}
