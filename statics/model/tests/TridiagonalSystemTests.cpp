// The node matrix kept as three diagonals against the explicit inverse of
// the full matrix: the same refusals for the same matrices, and the same
// unknowns (to 1e-12 of the largest) for any load vector.
#include "BeamModel.h"

#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTridiagonalSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

CQvTridiagonalSystem FromRows(const std::vector<std::vector<double>>& rows)
{
    const int n = static_cast<int>(rows.size());
    CQvTridiagonalSystem system(n);
    for (int i = 0; i < n; ++i) {
        system.AddToDiagonal(i, rows[i][i]);
        if (i + 1 < n) {
            CQvMatrise block(2, 2);
            block.At(0, 1) = rows[i][i + 1];
            block.At(1, 0) = rows[i + 1][i];
            system.AddBlock(i, block);
        }
    }
    return system;
}

// The explicit inverse times the load vector.
std::vector<double> ByInverse(const CQvMatrise& inverse, const std::vector<double>& rhs)
{
    const int n = static_cast<int>(rhs.size());
    CQvMatrise column(n, 1);
    for (int i = 0; i < n; ++i)
        column.At(i, 0) = rhs[i];
    const CQvMatrise product = inverse.Multiply(column);
    std::vector<double> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[i] = product.At(i, 0);
    return x;
}

double Largest(const std::vector<double>& values)
{
    double largest = 0.0;
    for (double v : values)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

// The same answer as the inverse of the full matrix: the code, and for a
// matrix that has an inverse the unknowns of a few load vectors.
void ExpectSameAsInverse(CQvTridiagonalSystem system, std::mt19937& random)
{
    const CQvMatrise full = system.ToMatrix();
    CQvMatrise inverse(full.GetRows(), full.GetColumns());
    const int code = full.InvertGaussJordan(inverse);
    ASSERT_EQ(system.Factor(), code);
    if (code != QV_INVERT_OK)
        return;
    std::uniform_real_distribution<double> load(-1e8, 1e8);
    for (int trial = 0; trial < 3; ++trial) {
        std::vector<double> rhs(static_cast<size_t>(system.GetSize()));
        for (double& r : rhs)
            r = load(random);
        const std::vector<double> expected = ByInverse(inverse, rhs);
        const std::vector<double> solved = system.Solve(rhs);
        const double scale = Largest(expected);
        for (size_t i = 0; i < rhs.size(); ++i)
            EXPECT_NEAR(solved[i], expected[i], 1e-12 * scale) << i;
    }
}

// The node matrix of a beam of spans with stiffnesses k (4k on the
// diagonal, 2k beside it), springs on the diagonal and held rows.
CQvTridiagonalSystem BeamMatrix(const std::vector<double>& k, const std::vector<double>& springs,
                                const std::vector<int>& held)
{
    CQvTridiagonalSystem system(static_cast<int>(k.size()) + 1);
    for (size_t i = 0; i < k.size(); ++i) {
        CQvMatrise block(2, 2);
        block.At(0, 0) = block.At(1, 1) = 4 * k[i];
        block.At(0, 1) = block.At(1, 0) = 2 * k[i];
        system.AddBlock(static_cast<int>(i), block);
    }
    for (size_t i = 0; i < springs.size(); ++i)
        system.AddToDiagonal(static_cast<int>(i), springs[i]);
    for (int row : held)
        system.Hold(row);
    return system;
}

} // namespace

TEST(TridiagonalSystem, RefusesAndSolvesAsTheInverseOfTheFullMatrix)
{
    std::mt19937 random(14);
    struct Case {
        const char* name;
        CQvTridiagonalSystem system;
        int code;
    };
    const double k = 1e14 / 6000.0;
    const Case cases[] = {
        {"one span", BeamMatrix({k}, {}, {}), QV_INVERT_OK},
        {"two spans", BeamMatrix({k, k}, {}, {}), QV_INVERT_OK},
        {"unequal spans, springs, a fixed end", BeamMatrix({k, 3 * k, 0.5 * k, 2 * k}, {0, 7 * k, 0, k}, {4}),
         QV_INVERT_OK},
        {"both ends fixed", BeamMatrix({k, 2 * k, k}, {}, {0, 3}), QV_INVERT_OK},
        {"stiffnesses 1e9 apart", BeamMatrix({k, 1e-9 * k}, {}, {}), QV_INVERT_OK},
        {"stiffnesses 1e10 apart", BeamMatrix({k, 1e-10 * k}, {}, {}), QV_INVERT_CANCELLATION},
        {"stiffnesses 1e10 apart, stiff span last", BeamMatrix({1e-10 * k, k}, {}, {}), QV_INVERT_CANCELLATION},
        {"a node without stiffness", FromRows({{0, 0}, {0, 4}}), QV_INVERT_ZERO_PIVOT},
        {"a zero last pivot", FromRows({{1, 1}, {1, 1}}), QV_INVERT_ZERO_PIVOT},
        {"exchanged rows", FromRows({{0, 1}, {1, 0}}), QV_INVERT_ZERO_PIVOT},
        {"a tiny coupling", FromRows({{1, 0}, {1e-11, 1}}), QV_INVERT_CANCELLATION},
        {"nearly singular but fair", FromRows({{1, 1}, {1, 1 + 1e-12}}), QV_INVERT_OK},
        {"one unknown", FromRows({{5}}), QV_INVERT_OK},
        {"one tiny unknown", FromRows({{1e-151}}), QV_INVERT_ZERO_PIVOT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvTridiagonalSystem system = c.system;
        EXPECT_EQ(system.Factor(), c.code);
        ExpectSameAsInverse(c.system, random);
    }
    // Nothing to solve for is no system.
    CQvTridiagonalSystem empty(0);
    EXPECT_EQ(empty.Factor(), QV_INVERT_ZERO_PIVOT);
}

TEST(TridiagonalSystem, SolvesTheNodeMatrixOfALongBeamAsTheInverse)
{
    // Spans of random length and stiffness with springs at random nodes,
    // both beam ends fixed.
    std::mt19937 random(1000);
    std::uniform_real_distribution<double> stiffness(1e9, 1e12);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<double> k(200);
    std::vector<double> springs(201, 0.0);
    for (size_t i = 0; i < k.size(); ++i)
        k[i] = stiffness(random);
    for (double& spring : springs)
        spring = chance(random) < 0.2 ? stiffness(random) : 0.0;
    ExpectSameAsInverse(BeamMatrix(k, springs, {0, 200}), random);
}

TEST(TridiagonalSystem, SolvesBeyondTheSizesOfTheFullMatrix)
{
    // 3000 unknowns: the full matrix would exceed 1023 rows; the residual
    // K x - R shows the solution.
    const int spans = 2999;
    std::vector<double> k(spans);
    for (int i = 0; i < spans; ++i)
        k[i] = 1e10 * (1.0 + 0.5 * std::sin(i));
    CQvTridiagonalSystem system = BeamMatrix(k, {}, {});
    EXPECT_EQ(system.ToMatrix().GetRows(), 0);
    ASSERT_EQ(system.Factor(), QV_INVERT_OK);
    std::vector<double> rhs(spans + 1);
    for (int i = 0; i <= spans; ++i)
        rhs[i] = 1e7 * std::cos(0.37 * i);
    const std::vector<double> x = system.Solve(rhs);
    for (int i = 0; i <= spans; ++i) {
        double r = system.Diagonal(i) * x[i];
        if (i > 0)
            r += system.Lower(i) * x[i - 1];
        if (i < spans)
            r += system.Upper(i) * x[i + 1];
        EXPECT_NEAR(r, rhs[i], 1e-9 * 1e7) << i;
    }
}
