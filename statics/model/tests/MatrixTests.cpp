// The matrix: sizing, sums and products, the band inversion with its two
// failure codes, the determinant and the cofactor inverse, and the file
// form with its refusal of damaged sizes.
#include "statics/model/CQvMatrise.h"

#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

using Rows = std::initializer_list<std::initializer_list<double>>;

// The column count comes from the first row, so the list needs at least one row and no later row
// may be longer than the first: {{1, 2, 3}, {4, 5, 6}} gives a 2 x 3 matrix.
CQvMatrise Make(Rows rows)
{
    CQvMatrise m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double value : row)
            m.At(r, c++) = value;
        ++r;
    }
    return m;
}

// The tolerance is absolute, so large elements need one scaled to their size. A failed ASSERT
// leaves this helper but not the calling test, which goes on with its next check.
void ExpectElements(const CQvMatrise& m, Rows rows, double tolerance = 1e-12)
{
    ASSERT_EQ(m.GetRows(), static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(m.GetColumns(), static_cast<int>(row.size()));
        int c = 0;
        for (double value : row) {
            EXPECT_NEAR(m.At(r, c), value, tolerance) << "element " << r << ", " << c;
            ++c;
        }
        ++r;
    }
}

std::vector<BYTE> Stored(CQvMatrise& m)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    m.Serialize(ar);
    // The archive buffers what it writes, so it is closed before the bytes are taken out of the
    // file.
    ar.Close();
    return file.Detach();
}

// Reads a matrix back through a document of the given data version.
void Read(const std::vector<BYTE>& bytes, CQvMatrise& m, int dataVersion = QV_PROGRAM_VERSION)
{
    CTestDocument doc;
    doc.m_nDataVersion = dataVersion;
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // The data version of the document decides how the sizes are read: int16 at version 0, int32
    // at the program version.
    ar.m_pDocument = &doc;
    m.Serialize(ar);
}

// Builds a bare size header in the byte order of the machine, with no elements behind it: {1024,
// 1} becomes eight bytes.
std::vector<BYTE> Int32s(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int v : values) {
        BYTE b[4];
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
    }
    return bytes;
}

} // namespace

TEST(Matrix, InvertsTheBandMatricesOfTheBeam)
{
    const CQvMatrise a = Make({{4, 2}, {2, 4}});
    CQvMatrise inverse(2, 2);
    ASSERT_EQ(a.InvertGaussJordan(inverse), QV_INVERT_OK);
    // The determinant is 4 * 4 - 2 * 2 = 12, which gives 4/12 on the diagonal and -2/12 beside it.
    ExpectElements(inverse, {{1.0 / 3, -1.0 / 6}, {-1.0 / 6, 1.0 / 3}});

    // The flexibility of a span gives its stiffness (EI/L)[[4, 2], [2, 4]].
    const double L = 6000.0, EI = 20000.0 * 5.4e9;
    // With f = L/(6 EI) this is f[[2, -1], [-1, 2]]. Its determinant is 3 f * f, so the inverse is
    // 1/(3f) [[2, 1], [1, 2]], where 1/(3f) = 2 EI/L.
    const CQvMatrise flexibility = Make({{L / (3 * EI), -L / (6 * EI)}, {-L / (6 * EI), L / (3 * EI)}});
    CQvMatrise stiffness(2, 2);
    ASSERT_EQ(flexibility.InvertGaussJordan(stiffness), QV_INVERT_OK);
    const double k = EI / L;
    // Here k is 1.08e14 / 6000 = 1.8e10. The default tolerance would be finer than a double can
    // resolve at that size, so it is scaled to 7.2e10 * 1e-12 = 0.072.
    ExpectElements(stiffness, {{4 * k, 2 * k}, {2 * k, 4 * k}}, 4 * k * 1e-12);

    // A tridiagonal matrix of three unknowns: the inverse times the matrix is 1.
    const CQvMatrise band = Make({{4, 2, 0}, {2, 8, 2}, {0, 2, 4}});
    CQvMatrise bandInverse(3, 3);
    ASSERT_EQ(band.InvertGaussJordan(bandInverse), QV_INVERT_OK);
    ExpectElements(band.Multiply(bandInverse), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});

    const CQvMatrise five = Make({{5}});
    CQvMatrise fiveInverse(1, 1);
    ASSERT_EQ(five.InvertGaussJordan(fiveInverse), QV_INVERT_OK);
    ExpectElements(fiveInverse, {{0.2}});

    // Equal magnitudes pass the cancellation test; the tiny pivot after it
    // is still above 1e-150.
    const CQvMatrise nearlySingular = Make({{1, 1}, {1, 1 + 1e-12}});
    CQvMatrise large(2, 2);
    EXPECT_EQ(nearlySingular.InvertGaussJordan(large), QV_INVERT_OK);
    // Elimination leaves about 1e-12 as the second pivot, so this element comes out near 1e12.
    EXPECT_GT(large.At(0, 0), 1e10);
}

TEST(Matrix, InvertsTheStiffnessMatrixOfALongBeam)
{
    // Six hundred supports: the work of the inversion is twice as wide as
    // the largest matrix the sizing takes.
    const int n = 600;
    CQvMatrise k(n, n);
    for (int i = 0; i < n; ++i) {
        // A span adds 4 to the diagonal at both its supports and 2 between them. An inner support
        // joins two spans and gets 8, an outer one keeps 4.
        k.At(i, i) = i == 0 || i == n - 1 ? 4.0 : 8.0;
        if (i + 1 < n)
            k.At(i, i + 1) = k.At(i + 1, i) = 2.0;
    }
    CQvMatrise inverse(n, n);
    ASSERT_EQ(k.InvertGaussJordan(inverse), QV_INVERT_OK);
    // The first, a middle and the last column stand in for all 600, which keeps the check cheap.
    for (const int column : {0, 299, n - 1}) {
        for (int row = 0; row < n; ++row) {
            double sum = 0.0;
            // A row of k is zero outside the diagonal and its neighbours, so at most three
            // products make up an element of k times the inverse. The limits drop the neighbour
            // that the first and last rows lack.
            for (int j = std::max(0, row - 1); j <= std::min(n - 1, row + 1); ++j)
                sum += k.At(row, j) * inverse.At(j, column);
            ASSERT_NEAR(sum, row == column ? 1.0 : 0.0, 1e-12) << row << ", " << column;
        }
    }
}

TEST(Matrix, InversionFailuresLeaveTheResultAsItWas)
{
    struct Case {
        const char* name;
        CQvMatrise matrix;
        int code;
    };
    // The first matrix is its own inverse, yet it is refused, because its first pivot is 0 and
    // rows are not exchanged.
    const Case cases[] = {
        {"zero pivot, no row exchange", Make({{0, 1}, {1, 0}}), QV_INVERT_ZERO_PIVOT},
        {"coupling ten orders below the diagonal", Make({{1, 0}, {1e-11, 1}}), QV_INVERT_CANCELLATION},
        {"pivot below 1e-150", Make({{1e-151}}), QV_INVERT_ZERO_PIVOT},
    };
    for (const Case& c : cases) {
        const int n = c.matrix.GetRows();
        CQvMatrise result(n, n);
        // The sevens are a marker: a failed inversion that had already written to the diagonal
        // would replace them.
        for (int i = 0; i < n; ++i)
            result.At(i, i) = 7.0;
        EXPECT_EQ(c.matrix.InvertGaussJordan(result), c.code) << c.name;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(result.At(i, i), 7.0) << c.name;
    }
}

TEST(Matrix, DeterminantAndCofactorInverse)
{
    EXPECT_EQ(Make({{5}}).Determinant(), 5.0);
    EXPECT_EQ(Make({{1, 2}, {3, 4}}).Determinant(), -2.0);
    // Along the first row: 2 * (3 * 2 - 2 * 1) - 0 + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6.
    EXPECT_DOUBLE_EQ(Make({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}).Determinant(), 6.0);
    // Rows two and three hold only negligible values: every minor meets one.
    EXPECT_EQ(Make({{1, 2, 3}, {1e-31, -1e-31, 0}, {0, 1e-32, 1e-31}}).Determinant(), 0.0);
    // A matrix that is not square answers 0, the same as a singular one, so the value alone does
    // not tell the two apart.
    EXPECT_EQ(Make({{1, 2, 3}, {4, 5, 6}}).Determinant(), 0.0);

    ExpectElements(Make({{5}}).InverseByCofactors(), {{0.2}});
    ExpectElements(Make({{1, 2}, {3, 4}}).InverseByCofactors(), {{-2, 1}, {1.5, -0.5}});
    const CQvMatrise full = Make({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}});
    ExpectElements(full.Multiply(full.InverseByCofactors()), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    // The determinant is 1 * 4 - 2 * 2 = 0. The failure shows as a matrix without rows, which a
    // caller has to check for before using elements.
    EXPECT_EQ(Make({{1, 2}, {2, 4}}).InverseByCofactors().GetRows(), 0);
    EXPECT_EQ(Make({{1, 2, 3}, {4, 5, 6}}).InverseByCofactors().GetRows(), 0);
}

TEST(Matrix, SizingSumsProductsAndComparison)
{
    CQvMatrise m = Make({{1, 2}, {3, 4}});
    // A refused size returns 0 and keeps the old sizes and elements; 1023 is the largest count
    // taken.
    EXPECT_EQ(m.Resize(0, 5), 0);
    EXPECT_EQ(m.Resize(1024, 1), 0);
    ExpectElements(m, {{1, 2}, {3, 4}});
    EXPECT_EQ(m.Resize(1023, 1), 1);
    EXPECT_EQ(m.GetRows(), 1023);
    EXPECT_EQ(m.At(1022, 0), 0.0);

    const CQvMatrise a = Make({{1, 2}, {3, 4}});
    const CQvMatrise b = Make({{5, 6}, {7, 8}});
    ExpectElements(a.Plus(b), {{6, 8}, {10, 12}});
    CQvMatrise difference;
    // The second argument is subtracted from the first: 5 - 1 = 4. The target starts unsized and
    // takes its size from the operands.
    difference.DifferenceInto(b, a);
    ExpectElements(difference, {{4, 4}, {4, 4}});
    ExpectElements(a.Multiply(b), {{19, 22}, {43, 50}});
    ExpectElements(Make({{1, 2, 3}}).Multiply(Make({{1}, {2}, {3}})), {{14}});

    // A 2 x 2 at (n - 1, n - 1) does not fit into n x n.
    CQvMatrise k(3, 3);
    EXPECT_EQ(k.AddSubmatrix(2, 2, a), 0);
    // Equality with a new matrix shows that the refused addition did not add the part that would
    // have fitted.
    EXPECT_EQ(k.Compare(CQvMatrise(3, 3)), 1);
    EXPECT_EQ(k.AddSubmatrix(1, 1, a), 1);
    ExpectElements(k, {{0, 0, 0}, {0, 1, 2}, {0, 3, 4}});

    EXPECT_EQ(Make({{1}}).Compare(Make({{-1}})), 1); // magnitudes are compared
    EXPECT_EQ(Make({{1}}).Compare(Make({{1.00001}})), 0);
    // The tolerance follows the magnitude: a difference of 1e-5 separates the elements near 1
    // above but not these near 1e6.
    EXPECT_EQ(Make({{1e6}}).Compare(Make({{1e6 + 1e-5}})), 1);
    EXPECT_EQ(Make({{1}}).Compare(Make({{1, 1}})), 0);
}

TEST(Matrix, FileFormHoldsTheSizesAndTheElements)
{
    CQvMatrise m = Make({{1, 2, 3}, {4, 5, 6}});
    const std::vector<BYTE> bytes = Stored(m);
    // Two int32 sizes take 8 bytes and six doubles take 48.
    ASSERT_EQ(bytes.size(), 8u + 48u);
    int sizes[2];
    std::memcpy(sizes, bytes.data(), 8);
    EXPECT_EQ(sizes[0], 2);
    EXPECT_EQ(sizes[1], 3);
    double first = 0;
    std::memcpy(&first, bytes.data() + 8, 8);
    EXPECT_EQ(first, 1.0);

    CQvMatrise read;
    Read(bytes, read);
    ExpectElements(read, {{1, 2, 3}, {4, 5, 6}});

    // The oldest format holds the sizes as int16.
    std::vector<BYTE> old = {1, 0, 2, 0};
    // The int16 sizes above say 1 x 2, so the two doubles in bytes 8 to 23 follow, holding 1 and
    // 2.
    old.insert(old.end(), bytes.begin() + 8, bytes.begin() + 24);
    CQvMatrise oldRead;
    Read(old, oldRead, 0);
    ExpectElements(oldRead, {{1, 2}});

    // A matrix never sized reads back empty.
    CQvMatrise empty;
    // Starts with an element, so that reading has to empty it rather than find it empty.
    CQvMatrise emptyRead = Make({{9}});
    Read(Stored(empty), emptyRead);
    EXPECT_EQ(emptyRead.GetRows(), 0);
    EXPECT_EQ(emptyRead.GetColumns(), 0);
}

TEST(Matrix, ReadingRefusesDamagedSizesAndFilesWithoutFlags)
{
    // One count above the limit, a zero beside a nonzero count in either place, a negative count,
    // and two counts whose product overflows an int.
    const std::vector<std::vector<BYTE>> damaged = {
        Int32s({1024, 1}), Int32s({1, 0}), Int32s({-1, 2}), Int32s({0x7fffffff, 0x7fffffff}), Int32s({0, 3}),
    };
    for (const auto& bytes : damaged) {
        CQvMatrise m = Make({{9}});
        try {
            Read(bytes, m);
            ADD_FAILURE() << "a damaged size was taken";
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        }
        // The sizes are refused before the matrix is changed, so the 9 is still there.
        ExpectElements(m, {{9}});
    }

    // Without a document that gives file-format flags nothing is read.
    CQvMatrise source = Make({{1}});
    // These bytes are well formed, so the refusal below comes from the archive having no document.
    const std::vector<BYTE> bytes = Stored(source);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CQvMatrise m;
    try {
        m.Serialize(ar);
        ADD_FAILURE() << "read without flags";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}
