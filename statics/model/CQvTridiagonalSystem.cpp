/*
 * Assembles a tridiagonal matrix from 2 x 2 blocks and solves it by elimination. Changes to the
 * matrix clear the factored flag, so Factor has to run after the last of them and before Solve.
 * Factor leaves the three diagonals untouched and keeps pivots and step factors apart, which lets
 * Solve repeat the steps on one right-hand side after another.
 */
#include "statics/model/CQvTridiagonalSystem.h"

#include <cmath>

CQvTridiagonalSystem::CQvTridiagonalSystem(int size)
    : m_lower(static_cast<size_t>(size > 0 ? size : 0), 0.0),
      m_diagonal(m_lower.size(), 0.0),
      m_upper(m_lower.size(), 0.0)
{
}

int CQvTridiagonalSystem::AddBlock(int row, const CQvMatrise& block)
{
    if (row < 0 || row + 1 >= GetSize() || block.GetRows() != 2 || block.GetColumns() != 2)
        return 0;
    // Blocks at rows 0 and 1 share the diagonal term of row 1, so terms are added, not set.
    m_diagonal[row] += block.At(0, 0);
    m_upper[row] += block.At(0, 1);
    m_lower[row + 1] += block.At(1, 0);
    m_diagonal[row + 1] += block.At(1, 1);
    m_bFactored = false;
    return 1;
}

void CQvTridiagonalSystem::AddToDiagonal(int row, double value)
{
    m_diagonal[row] += value;
    m_bFactored = false;
}

void CQvTridiagonalSystem::Hold(int row)
{
    m_lower[row] = 0.0;
    m_upper[row] = 0.0;
    // The column's terms sit in the neighbouring rows. With them gone the unknown equals its own
    // right-hand side, which must be 0 for a held node.
    if (row > 0)
        m_upper[row - 1] = 0.0;
    if (row + 1 < GetSize())
        m_lower[row + 1] = 0.0;
    m_diagonal[row] = 1.0;
    m_bFactored = false;
}

int CQvTridiagonalSystem::Factor()
{
    m_bFactored = false;
    const int n = GetSize();
    if (n == 0)
        return QV_INVERT_ZERO_PIVOT;
    m_pivots = m_diagonal;
    m_down.assign(static_cast<size_t>(n), 0.0);
    m_up.assign(static_cast<size_t>(n), 0.0);

    // Down: row i + 1 loses its term left of the diagonal to row i. The term
    // right of the diagonal of row i is still the matrix's own.
    for (int i = 0; i + 1 < n; ++i) {
        const double pivot = m_pivots[i];
        if (CQvMatrise::IsZeroPivot(pivot))
            return QV_INVERT_ZERO_PIVOT;
        // With diagonals 4, 4 and off-diagonals 2 the factor is 0.5 and the next pivot 4 - 0.5 * 2
        // = 3; the upward factor is then 2 / 3.
        const double factor = m_lower[i + 1] / pivot;
        if (CQvMatrise::LosesDiagonal(std::fabs(m_pivots[i + 1]), std::fabs(factor * pivot)))
            return QV_INVERT_CANCELLATION;
        m_pivots[i + 1] -= factor * m_upper[i];
        m_down[i + 1] = factor;
    }
    // Up: row a - 1 loses its term right of the diagonal to row a, which by
    // now holds its pivot alone; the pivots stay.
    for (int a = n - 1; a >= 1; --a) {
        const double pivot = m_pivots[a];
        if (CQvMatrise::IsZeroPivot(pivot))
            return QV_INVERT_ZERO_PIVOT;
        const double factor = m_upper[a - 1] / pivot;
        if (CQvMatrise::LosesDiagonal(std::fabs(m_pivots[a - 1]), std::fabs(factor * pivot)))
            return QV_INVERT_CANCELLATION;
        m_up[a - 1] = factor;
    }
    if (CQvMatrise::IsZeroPivot(m_pivots[0]))
        return QV_INVERT_ZERO_PIVOT;
    m_bFactored = true;
    return QV_INVERT_OK;
}

std::vector<double> CQvTridiagonalSystem::Solve(const std::vector<double>& rhs) const
{
    const int n = GetSize();
    std::vector<double> x(rhs);
    // Without a successful Factor, or with a wrong length, the answer is n zeros.
    if (!m_bFactored || static_cast<int>(x.size()) != n)
        return std::vector<double>(static_cast<size_t>(n), 0.0);
    for (int i = 0; i + 1 < n; ++i)
        x[i + 1] -= m_down[i + 1] * x[i];
    // Runs from the bottom because x[a] must be finished before row a - 1 uses it.
    for (int a = n - 1; a >= 1; --a)
        x[a - 1] -= m_up[a - 1] * x[a];
    for (int i = 0; i < n; ++i)
        x[i] *= 1.0 / m_pivots[i];
    return x;
}

CQvMatrise CQvTridiagonalSystem::ToMatrix() const
{
    const int n = GetSize();
    CQvMatrise matrix;
    // Resize refuses 0 and sizes above 1023, which leaves the matrix empty.
    if (!matrix.Resize(n, n))
        return matrix;
    for (int i = 0; i < n; ++i) {
        matrix.At(i, i) = m_diagonal[i];
        if (i > 0)
            matrix.At(i, i - 1) = m_lower[i];
        if (i + 1 < n)
            matrix.At(i, i + 1) = m_upper[i];
    }
    return matrix;
}
