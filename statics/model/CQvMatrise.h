// A dense matrix of doubles, row by row: the bar stiffnesses (2 x 2), the
// bar end forces (2 x 3), the stiffness matrix of the continuous beam and
// its inverse (n x n), load and rotation vectors (n x 1). It stores itself
// in the document file as part of the records that own matrices.
//
// Its inversion is a Gauss-Jordan elimination without row exchanges in which
// every step combines two neighbouring rows only. That is exact for
// tridiagonal matrices (the stiffness matrix of a continuous beam, the 2 x 2
// bar matrices) and gives no inverse of any other matrix.
#pragma once

#include "platform/base/CObject.h"

#include <vector>

// Answers of InvertGaussJordan.
constexpr int QV_INVERT_OK = 0;
constexpr int QV_INVERT_ZERO_PIVOT = 1;   // a pivot below 1e-150
constexpr int QV_INVERT_CANCELLATION = 2; // a step would lose the diagonal in the removed term

// Sizes Resize accepts, and a file may hold.
constexpr int QV_MATRIX_MAX_SIZE = 1023;

class CQvMatrise : public CObject {
    DECLARE_SERIAL(CQvMatrise)
public:
    CQvMatrise() = default;
    // All elements 0; a size outside 1 .. 1023 gives an empty matrix.
    CQvMatrise(int rows, int columns);
    CQvMatrise(const CQvMatrise& other);
    CQvMatrise& operator=(const CQvMatrise& other);
    ~CQvMatrise() override = default;

    // Rows, columns, then the elements row by row (8 bytes each). The sizes
    // are int16 in files of the oldest format. Reading refuses a size
    // outside 1 .. 1023 (only 0 x 0, the empty matrix, is taken besides)
    // before anything is allocated.
    void Serialize(CArchive& ar) override;

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }

    // The new size with every element 0; 0 without change when a dimension
    // is below 1 or above 1023.
    virtual int Resize(int rows, int columns);
    // The larger row count and the larger column count of the two.
    virtual int ResizeForPair(const CQvMatrise& a, const CQvMatrise& b);
    virtual int ResizeLike(const CQvMatrise& a);
    // this = a + b, this = a - b (a and b of the same size).
    virtual void SumInto(const CQvMatrise& a, const CQvMatrise& b);
    virtual void DifferenceInto(const CQvMatrise& a, const CQvMatrise& b);
    // this = a . b, summed in extended precision (a has as many columns as b
    // has rows).
    virtual void ProductInto(const CQvMatrise& a, const CQvMatrise& b);
    virtual void Assign(const CQvMatrise& a);
    // 1 when both have the same size and every pair of elements agrees by
    // magnitude: within 1e-10 of the larger magnitude, or within 1e-6 when
    // that is smaller. The signs are not compared.
    virtual int Compare(const CQvMatrise& a) const;
    // Adds m with its element (0, 0) at (row, column); 0 without change when
    // m does not fit.
    virtual int AddSubmatrix(int row, int column, const CQvMatrise& m);
    // The inverse by cofactors; an empty matrix when this one is not square
    // or its determinant is 0. For small matrices only (work grows as n!).
    virtual CQvMatrise InverseByCofactors() const;
    // The file-format flags of the archive's document and its answer (0: no
    // flags, the file is not taken).
    virtual int GetArchiveFormatFlags(CArchive& ar, int& flags);

    double& At(int row, int column) { return m_elements[Index(row, column)]; }
    double At(int row, int column) const { return m_elements[Index(row, column)]; }
    void Zero();
    void ClearRow(int row);
    void ClearColumn(int column);
    CQvMatrise Plus(const CQvMatrise& other) const;
    CQvMatrise Multiply(const CQvMatrise& other) const;

    // Writes the inverse into result (the caller sizes it n x n); answers
    // QV_INVERT_OK, or QV_INVERT_ZERO_PIVOT / QV_INVERT_CANCELLATION with
    // result unchanged.
    int InvertGaussJordan(CQvMatrise& result) const;
    void ScaleRow(int row, double factor);
    // Row target -= factor . row source, unless the diagonal element of the
    // target row and the element the step removes differ by more than ten
    // orders of magnitude (neither 0); answers 1, or 0 without change.
    int SubtractScaledRow(int target, int source, double factor);
    // Whether a step that removes the term e from a row whose diagonal term
    // is d (both magnitudes) is refused: the two differ by more than ten
    // orders of magnitude and neither is 0.
    static bool LosesDiagonal(double d, double e);
    // A pivot too small to divide by.
    static bool IsZeroPivot(double pivot);
    // Expansion along the first column; 0 for a matrix that is not square.
    double Determinant() const;

private:
    size_t Index(int row, int column) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(m_nColumns) + static_cast<size_t>(column);
    }
    static bool IsValidSize(int rows, int columns);
    // Sizes without the limits of Resize: the work matrix of the inversion
    // has twice the columns of the matrix inverted.
    void Allocate(int rows, int columns);
    // The determinant of the part of the matrix whose rows and columns are
    // not marked used, of the given level (the number of free rows).
    double Minor(std::vector<char>& usedRows, std::vector<char>& usedColumns, int level) const;
    bool HasNegligibleLine(const std::vector<char>& usedRows, const std::vector<char>& usedColumns) const;

    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<double> m_elements; // row by row
};
