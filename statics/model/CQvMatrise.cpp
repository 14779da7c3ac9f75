/*
 * Holds a matrix of doubles with its arithmetic, two ways to invert it and its archive form.
 * Resize and Allocate set the shape and fill it with zeros, so an operation that resizes its
 * target loses the old contents. Sizes that do not fit make an operation stop early, sometimes
 * with an answer of 0 and sometimes silently. InvertGaussJordan is the quick way for matrices with
 * terms only on and next to the diagonal and tells by a code why it failed; InverseByCofactors
 * expands minors and also takes full matrices, at a cost that grows steeply with the size.
 */
#include "statics/model/CQvMatrise.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CQvMatrise, CObject, 510 | VERSIONABLE_SCHEMA)

namespace {

// A pivot below this gives no inverse.
constexpr double kSmallestPivot = 1e-150;
// Two terms of one elimination step may differ by this many orders.
constexpr double kCancellationRatio = 1e-10;
// Minors whose free row or column holds nothing larger are 0.
constexpr double kNegligible = 1e-30;

} // namespace

CQvMatrise::CQvMatrise(int rows, int columns)
{
    Resize(rows, columns);
}

CQvMatrise::CQvMatrise(const CQvMatrise& other) : CObject()
{
    Assign(other);
}

CQvMatrise& CQvMatrise::operator=(const CQvMatrise& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

bool CQvMatrise::IsValidSize(int rows, int columns)
{
    return rows >= 1 && rows <= QV_MATRIX_MAX_SIZE && columns >= 1 && columns <= QV_MATRIX_MAX_SIZE;
}

// Does not check the size, so it can also make the empty matrix and the wide work matrix of the
// inversion.
void CQvMatrise::Allocate(int rows, int columns)
{
    m_nRows = rows;
    m_nColumns = columns;
    m_elements.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0);
}

int CQvMatrise::Resize(int rows, int columns)
{
    // A refused size leaves the matrix as it was; an accepted one clears it, even when the size
    // stays the same.
    if (!IsValidSize(rows, columns))
        return 0;
    Allocate(rows, columns);
    return 1;
}

int CQvMatrise::ResizeForPair(const CQvMatrise& a, const CQvMatrise& b)
{
    return Resize(std::max(a.m_nRows, b.m_nRows), std::max(a.m_nColumns, b.m_nColumns));
}

int CQvMatrise::ResizeLike(const CQvMatrise& a)
{
    return Resize(a.m_nRows, a.m_nColumns);
}

void CQvMatrise::SumInto(const CQvMatrise& a, const CQvMatrise& b)
{
    // Both operands must have the same shape: a 2 x 3 and a 3 x 2 ask for 3 x 3, neither fills it,
    // and the result stays a 3 x 3 of zeros. Neither operand may be this matrix, because the
    // resize clears it before the sum reads it.
    if (!ResizeForPair(a, b) || a.m_elements.size() != m_elements.size() || b.m_elements.size() != m_elements.size())
        return;
    for (size_t i = 0; i < m_elements.size(); ++i)
        m_elements[i] = a.m_elements[i] + b.m_elements[i];
}

void CQvMatrise::DifferenceInto(const CQvMatrise& a, const CQvMatrise& b)
{
    // The conditions of SumInto hold here too.
    if (!ResizeForPair(a, b) || a.m_elements.size() != m_elements.size() || b.m_elements.size() != m_elements.size())
        return;
    for (size_t i = 0; i < m_elements.size(); ++i)
        m_elements[i] = a.m_elements[i] - b.m_elements[i];
}

void CQvMatrise::ProductInto(const CQvMatrise& a, const CQvMatrise& b)
{
    // a or b may be this matrix.
    const CQvMatrise left(a);
    const CQvMatrise right(b);
    // If the inner sizes differ, this matrix keeps its contents.
    if (left.m_nColumns != right.m_nRows || !Resize(left.m_nRows, right.m_nColumns))
        return;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            // The sum is kept in long double and rounded once, which loses less where the type is
            // wider than double.
            long double sum = 0.0L;
            for (int k = 0; k < left.m_nColumns; ++k)
                sum += static_cast<long double>(left.At(r, k)) * static_cast<long double>(right.At(k, c));
            At(r, c) = static_cast<double>(sum);
        }
    }
}

void CQvMatrise::Assign(const CQvMatrise& a)
{
    // Without this test the resize would zero the elements before they are copied.
    if (this == &a)
        return;
    if (!ResizeLike(a)) {
        // An empty source gives an empty copy.
        Allocate(0, 0);
        return;
    }
    m_elements = a.m_elements;
}

int CQvMatrise::Compare(const CQvMatrise& a) const
{
    if (a.m_nRows != m_nRows || a.m_nColumns != m_nColumns)
        return 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const double p = std::fabs(m_elements[i]);
        const double q = std::fabs(a.m_elements[i]);
        // The tolerance is relative with a floor: for elements near 1,000,000 it is 0.0001, for
        // elements up to 10,000 it is 0.000001.
        double tolerance = kCancellationRatio * std::max(p, q);
        if (tolerance <= 1e-6)
            tolerance = 1e-6;
        // Written as a negation so that a NaN counts as a difference.
        if (!(std::fabs(p - q) <= tolerance))
            return 0;
    }
    return 1;
}

int CQvMatrise::AddSubmatrix(int row, int column, const CQvMatrise& m)
{
    // The whole block is checked before the first element is added, so a block that does not fit
    // changes nothing.
    if (row < 0 || column < 0 || row + m.m_nRows > m_nRows || column + m.m_nColumns > m_nColumns)
        return 0;
    for (int r = 0; r < m.m_nRows; ++r) {
        for (int c = 0; c < m.m_nColumns; ++c)
            At(row + r, column + c) += m.At(r, c);
    }
    return 1;
}

void CQvMatrise::Zero()
{
    // The size stays, unlike after a Resize.
    std::fill(m_elements.begin(), m_elements.end(), 0.0);
}

void CQvMatrise::ClearRow(int row)
{
    for (int c = 0; c < m_nColumns; ++c)
        At(row, c) = 0.0;
}

void CQvMatrise::ClearColumn(int column)
{
    for (int r = 0; r < m_nRows; ++r)
        At(r, column) = 0.0;
}

CQvMatrise CQvMatrise::Plus(const CQvMatrise& other) const
{
    CQvMatrise sum;
    sum.SumInto(*this, other);
    return sum;
}

CQvMatrise CQvMatrise::Multiply(const CQvMatrise& other) const
{
    CQvMatrise product;
    product.ProductInto(*this, other);
    return product;
}

void CQvMatrise::ScaleRow(int row, double factor)
{
    for (int c = 0; c < m_nColumns; ++c)
        At(row, c) *= factor;
}

// True when two nonzero magnitudes lie more than ten orders apart, whichever is larger: 1 and
// 1e-12 give true, 1 and 1e-9 false. A zero on either side gives false, so a row with nothing to
// remove passes.
bool CQvMatrise::LosesDiagonal(double d, double e)
{
    if (d >= e)
        return e != 0.0 && e < kCancellationRatio * d;
    return d != 0.0 && d < kCancellationRatio * e;
}

bool CQvMatrise::IsZeroPivot(double pivot)
{
    return std::fabs(pivot) < kSmallestPivot;
}

// The factor is the target's term in the source column divided by the source's diagonal, so factor
// times that diagonal is the very term being removed. A refusal comes before any element changes.
int CQvMatrise::SubtractScaledRow(int target, int source, double factor)
{
    // d is the diagonal term of the target row, e the term the step removes.
    if (LosesDiagonal(std::fabs(At(target, target)), std::fabs(factor * At(source, source))))
        return 0;
    for (int c = 0; c < m_nColumns; ++c)
        At(target, c) -= factor * At(source, c);
    return 1;
}

// Expects a square matrix whose terms lie on the diagonal or directly beside it, since each pass
// clears only the neighbouring term. For [[2, -1], [-1, 2]] the downward pass makes the second
// diagonal term 1.5, the upward pass clears the first row's -1, and the scaling leaves [[2/3,
// 1/3], [1/3, 2/3]] in the right half. On failure the result is untouched, and it may be this
// matrix because all work is done in a copy.
int CQvMatrise::InvertGaussJordan(CQvMatrise& result) const
{
    const int n = m_nRows;
    CQvMatrise work;
    // Allocate is used instead of Resize because 2n columns may exceed the size limit.
    work.Allocate(n, 2 * n);
    work.AddSubmatrix(0, 0, *this);
    // The identity in the right half goes through the same row steps and ends up as the inverse.
    for (int i = 0; i < n; ++i)
        work.At(i, n + i) = 1.0;

    // Down: each row loses its term left of the diagonal to the row above.
    for (int i = 0; i + 1 < n; ++i) {
        const double pivot = work.At(i, i);
        if (IsZeroPivot(pivot))
            return QV_INVERT_ZERO_PIVOT;
        if (!work.SubtractScaledRow(i + 1, i, work.At(i + 1, i) / pivot))
            return QV_INVERT_CANCELLATION;
    }
    // Up: each row loses its term right of the diagonal to the row below.
    for (int a = n - 1; a >= 1; --a) {
        const double pivot = work.At(a, a);
        if (IsZeroPivot(pivot))
            return QV_INVERT_ZERO_PIVOT;
        if (!work.SubtractScaledRow(a - 1, a, work.At(a - 1, a) / pivot))
            return QV_INVERT_CANCELLATION;
    }
    for (int i = n - 1; i >= 0; --i) {
        const double pivot = work.At(i, i);
        // For a 1 x 1 matrix this is the only pivot test, as neither pass above runs.
        if (IsZeroPivot(pivot))
            return QV_INVERT_ZERO_PIVOT;
        work.ScaleRow(i, 1.0 / pivot);
    }

    if (result.m_nRows != n || result.m_nColumns != n)
        result.Allocate(n, n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            result.At(r, c) = work.At(r, n + c);
    }
    return QV_INVERT_OK;
}

// Looks at the free rows and columns only; a free line without a term above 1e-30 makes the minor
// 0. The limit is absolute, not relative to the other elements.
bool CQvMatrise::HasNegligibleLine(const std::vector<char>& usedRows, const std::vector<char>& usedColumns) const
{
    for (int c = 0; c < m_nColumns; ++c) {
        if (usedColumns[c])
            continue;
        bool negligible = true;
        for (int r = 0; r < m_nRows && negligible; ++r)
            negligible = usedRows[r] || std::fabs(At(r, c)) <= kNegligible;
        if (negligible)
            return true;
    }
    for (int r = 0; r < m_nRows; ++r) {
        if (usedRows[r])
            continue;
        bool negligible = true;
        for (int c = 0; c < m_nColumns && negligible; ++c)
            negligible = usedColumns[c] || std::fabs(At(r, c)) <= kNegligible;
        if (negligible)
            return true;
    }
    return false;
}

// Expands the minor of the free rows and columns along its first free column. The level must equal
// the number of free rows and of free columns, and each mark set on the way down is taken back, so
// the caller finds both vectors unchanged.
double CQvMatrise::Minor(std::vector<char>& usedRows, std::vector<char>& usedColumns, int level) const
{
    // The empty minor is 1, which makes the determinant of a 1 x 1 matrix its element and its
    // inverse the reciprocal.
    if (level == 0)
        return 1.0;
    const auto firstFree = [](const std::vector<char>& used) {
        return static_cast<int>(std::find(used.begin(), used.end(), 0) - used.begin());
    };
    const int column = firstFree(usedColumns);
    if (level == 1)
        return At(firstFree(usedRows), column);
    // Spares the expansion of a whole branch, whose number of terms grows with the factorial of
    // the level.
    if (HasNegligibleLine(usedRows, usedColumns))
        return 0.0;

    usedColumns[column] = 1;
    double sum = 0.0;
    int k = 0;
    for (int row = 0; row < m_nRows; ++row) {
        if (usedRows[row])
            continue;
        usedRows[row] = 1;
        const double minor = Minor(usedRows, usedColumns, level - 1);
        usedRows[row] = 0;
        // The sign follows k, the place among the free rows, not the row number: with row 0 used,
        // row 1 is the first and counts positive.
        sum += (k % 2 == 0 ? 1.0 : -1.0) * At(row, column) * minor;
        ++k;
    }
    usedColumns[column] = 0;
    return sum;
}

double CQvMatrise::Determinant() const
{
    // An empty or non-square matrix answers 0, which InverseByCofactors also takes as having no
    // inverse.
    if (m_nRows != m_nColumns || m_nRows == 0)
        return 0.0;
    std::vector<char> usedRows(m_nRows, 0);
    std::vector<char> usedColumns(m_nColumns, 0);
    // Column 0 stays marked for the whole loop, since the expansion runs along it: [[2, -1], [-1,
    // 2]] gives 2 * 2 - (-1) * (-1) = 3.
    usedColumns[0] = 1;
    double det = 0.0;
    for (int i = 0; i < m_nRows; ++i) {
        usedRows[i] = 1;
        const double minor = Minor(usedRows, usedColumns, m_nRows - 1);
        usedRows[i] = 0;
        det += (i % 2 == 0 ? 1.0 : -1.0) * At(i, 0) * minor;
    }
    return det;
}

CQvMatrise CQvMatrise::InverseByCofactors() const
{
    CQvMatrise inverse;
    if (m_nRows != m_nColumns || m_nRows == 0)
        return inverse;
    const double det = Determinant();
    // Only an exact 0 counts as singular here; there is no tolerance.
    if (det == 0.0)
        return inverse;
    const int n = m_nRows;
    inverse.Resize(n, n);
    std::vector<char> usedRows(n, 0);
    std::vector<char> usedColumns(n, 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Element (i, j) needs the minor without row j and column i, the transposed place. In
            // the example above, element (0, 1) leaves the term -1, and its negative sign over 3
            // gives 1/3.
            usedRows[j] = 1;
            usedColumns[i] = 1;
            const double minor = Minor(usedRows, usedColumns, n - 1);
            usedRows[j] = 0;
            usedColumns[i] = 0;
            inverse.At(i, j) = ((i + j) % 2 == 0 ? 1.0 : -1.0) * minor / det;
        }
    }
    return inverse;
}

int CQvMatrise::GetArchiveFormatFlags(CArchive& ar, int& flags)
{
    // The flags are cleared first, so they are 0 when the archive has no record document and the
    // answer is 0.
    flags = 0;
    auto* document = RecordDocumentOf(ar);
    return document ? document->GetFileFormatFlags(flags) : 0;
}

void CQvMatrise::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nRows << m_nColumns;
        for (double element : m_elements)
            ar << element;
        return;
    }
    int flags = 0;
    // Without the flags the width of the sizes is unknown, so loading stops before a byte is read.
    if (!GetArchiveFormatFlags(ar, flags))
        AfxThrowArchiveException(CArchiveException::badSchema);
    int rows = 0;
    int columns = 0;
    // The oldest format holds the sizes in 16 bits; reading them as int would shift everything
    // that follows. A negative size keeps its sign when widened and fails the check below.
    if (flags & QV_FILE_OLDEST_FORMAT) {
        short rows16 = 0;
        short columns16 = 0;
        ar >> rows16 >> columns16;
        rows = rows16;
        columns = columns16;
    } else {
        ar >> rows >> columns;
    }
    // A damaged size is refused before anything is allocated; the empty
    // matrix, which a matrix never sized writes, reads back as it was.
    if (!(rows == 0 && columns == 0) && !IsValidSize(rows, columns))
        AfxThrowArchiveException(CArchiveException::badSchema);
    Allocate(rows, columns);
    for (double& element : m_elements)
        ar >> element;
}
