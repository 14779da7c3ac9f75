/*
 * Sums end forces into a matrix whose column count is fixed by the derived class, and stores it
 * behind the base fields.
 */
#include "programs/qvsoil/model/CGeoEndKreftRec.h"

#include "platform/base/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGeoEndKreftRec, CQvEndKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoEndKreft1Rec, CGeoEndKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoEndKreft2Rec, CGeoEndKreftRec, 510 | VERSIONABLE_SCHEMA)

void CGeoEndKreftRec::Serialize(CArchive& ar)
{
    CQvEndKreftRec::Serialize(ar);
    m_matrix.Serialize(ar);
}

void CGeoEndKreftRec::Reset()
{
    m_matrix.Zero();
}

void CGeoEndKreftRec::Add(int columns, const CQvMatrise& matrix)
{
    if ((columns != 4 && columns != 6) || matrix.GetColumns() != columns)
        return;
    // Only the part both matrices share is added: six columns into a record of four lose the last
    // two.
    const int rows = std::min(matrix.GetRows(), m_matrix.GetRows());
    const int taken = std::min(columns, m_matrix.GetColumns());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < taken; ++column)
            m_matrix.At(row, column) += matrix.At(row, column);
    }
}

void CGeoEndKreftRec::CopyFrom(CQvRecord* other)
{
    CQvEndKreftRec::CopyFrom(other);
    // A source of another type leaves the matrix unchanged.
    if (auto* source = dynamic_cast<CGeoEndKreftRec*>(other))
        m_matrix.Assign(source->m_matrix);
}
