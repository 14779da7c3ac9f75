// The stiffness matrix of the rotations of the supported nodes of a
// continuous beam, kept as its three diagonals: a span couples only the two
// nodes at its ends, so the matrix is tridiagonal.
//
// It is eliminated once by the steps of CQvMatrise::InvertGaussJordan (each
// row loses its term left of the diagonal to the row above, then its term
// right of the diagonal to the row below, then is divided by its pivot),
// with the same refusals, and then solves each load vector with the
// recorded steps. Work and memory grow with the number of nodes, where the
// explicit inverse costs the square of it to make and again the square for
// every load vector it multiplies; the answers are those of the inverse
// times the load vector, up to rounding.
#pragma once

#include "statics/model/CQvMatrise.h"

#include <vector>

class CQvTridiagonalSystem {
public:
    // A system of the size with all terms 0.
    explicit CQvTridiagonalSystem(int size = 0);

    int GetSize() const { return static_cast<int>(m_diagonal.size()); }
    double Diagonal(int row) const { return m_diagonal[row]; }
    double Lower(int row) const { return m_lower[row]; }
    double Upper(int row) const { return m_upper[row]; }

    // Adds the 2 x 2 matrix with its element (0, 0) at (row, row); 0 without
    // change when it does not fit.
    int AddBlock(int row, const CQvMatrise& block);
    void AddToDiagonal(int row, double value);
    // The row and the column cleared and 1 on the diagonal: an unknown held
    // at 0 (a fixed support).
    void Hold(int row);

    // The elimination: QV_INVERT_OK, or QV_INVERT_ZERO_PIVOT /
    // QV_INVERT_CANCELLATION where the inversion of the full matrix refuses.
    // An empty system has nothing to solve for and counts as a zero pivot.
    int Factor();
    bool IsFactored() const { return m_bFactored; }
    // The unknowns for the right-hand side (of the system's size), after a
    // successful Factor.
    std::vector<double> Solve(const std::vector<double>& rhs) const;

    // The full matrix; empty beyond the sizes a CQvMatrise takes.
    CQvMatrise ToMatrix() const;

private:
    std::vector<double> m_lower;    // (i, i - 1); 0 in row 0
    std::vector<double> m_diagonal; // (i, i)
    std::vector<double> m_upper;    // (i, i + 1); 0 in the last row

    // The elimination: the factor of each downward step (row i takes
    // f[i] times row i - 1), the pivots left by the downward steps, and the
    // factor of each upward step (row i takes g[i] times row i + 1).
    std::vector<double> m_down;
    std::vector<double> m_pivots;
    std::vector<double> m_up;
    bool m_bFactored = false;
};
