// The seven sign cases of the frame node and the drawing data of their
// stress fields: polygons of four points, stress shares over the range of
// the stresses, the points of the stirrup fans and the frame extents.
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/Cnpp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The default corner (M1 220, V1 70, N1 80) with the signs of a case.
FrameCorner Signed(double m, double v, double n)
{
    FrameCorner corner;
    corner.M1 = 220 * m;
    corner.V1 = 70 * v;
    corner.N1 = 80 * n;
    return corner;
}

// Every share lies in [0, 1], the smallest value has 0 and the largest 1;
// no share follows the ones written.
void ExpectShares(const CItres& res, int count)
{
    double low = 2;
    double high = -1;
    for (int k = 0; k < count; ++k) {
        EXPECT_GE(res.StressShares[k], -1e-12) << k;
        EXPECT_LE(res.StressShares[k], 1 + 1e-12) << k;
        low = std::min(low, res.StressShares[k]);
        high = std::max(high, res.StressShares[k]);
    }
    EXPECT_NEAR(low, 0, 1e-12);
    EXPECT_NEAR(high, 1, 1e-12);
    for (int k = count; k < CItres::kStressShares; ++k)
        EXPECT_EQ(res.StressShares[k], 0) << k;
    EXPECT_LT(res.ScaleMin, res.ScaleMax);
}

void ExpectPolygons(const CItres& res, int count)
{
    EXPECT_EQ(res.PolygonCount, count);
    for (int i = 0; i < CItres::kPolygons; ++i)
        EXPECT_EQ(res.PolyCounts[i], i < count ? 4 : 0) << i;
    // The points lie in the node's frame: from the outer corner to the
    // extents of the drawing (mm).
    for (int k = 0; k < 4 * count; ++k) {
        EXPECT_GE(res.StressPoints[k][0], 0) << k;
        EXPECT_GE(res.StressPoints[k][1], 0) << k;
        EXPECT_LE(res.StressPoints[k][0], res.NodeValues[CItres::kExtent1]) << k;
        EXPECT_LE(res.StressPoints[k][1], res.NodeValues[CItres::kExtent2]) << k;
    }
    for (int k = 4 * count; k < CItres::kStressPoints; ++k)
        EXPECT_TRUE(res.StressPoints[k][0] == 0 && res.StressPoints[k][1] == 0) << k;
}

int FanPointsUsed(const CItres& res)
{
    int used = 0;
    for (int k = 0; k < CItres::kFanPoints; ++k)
        used += res.FanPoints[k][0] != 0 || res.FanPoints[k][1] != 0 ? 1 : 0;
    return used;
}

} // namespace

TEST(FrameNodeCases, MomentNotNegativeDrawsItsPolygonsSharesAndFan)
{
    struct Row {
        double v, n;
        int signCase, polygons;
    };
    const Row rows[] = {{1, 1, 0, 11}, {1, -1, 1, 10}, {-1, 1, 2, 10}, {-1, -1, 3, 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signCase);
        CDiskDoc doc;
        MakeFrameCorner(doc, Signed(1, row.v, row.n));
        std::unique_ptr<CStatikk> analysis = AnalyseFrameCorner(doc);
        EXPECT_TRUE(analysis->Messages().Texts().empty());
        ASSERT_EQ(doc.GetRammeRes()->SignCase, row.signCase);
        const CItres res = analysis->GetResults();
        ASSERT_EQ(res.Failed, 0);

        // The frame: the beam section lies hy / 2 + ax from the outer face
        // of the column, the column section hx / 2 + ay from the beam's,
        // with ax = zx + ey and ay = zy + ex (ey 109, ex 134 mm).
        const double zx = res.NodeValues[CItres::kzxRes] * 1000;
        const double zy = res.BeamValues[CItres::kzyRes] * 1000;
        EXPECT_NEAR(res.NodeValues[CItres::kExtent1], 150 + zx + 109, 1e-6);
        EXPECT_NEAR(res.NodeValues[CItres::kExtent2], 175 + zy + 134, 1e-6);

        ExpectPolygons(res, row.polygons);
        ExpectShares(res, 2 * row.polygons);
        EXPECT_EQ(FanPointsUsed(res), 4);

        // The range of the shares is that of the stresses of the sides.
        std::vector<double> stresses;
        for (int side = 0; side < 2; ++side) {
            const double* v = side == 0 ? res.NodeValues : res.BeamValues;
            const int node = side == 0 ? static_cast<int>(CItres::kNodeStressX) : static_cast<int>(CItres::kNodeStressY);
            for (int k = 0; k < 4; ++k) {
                if (v[node + k] != 0)
                    stresses.push_back(v[node + k]);
            }
        }
        EXPECT_DOUBLE_EQ(res.ScaleMin, *std::min_element(stresses.begin(), stresses.end()));
        EXPECT_DOUBLE_EQ(res.ScaleMax, *std::max_element(stresses.begin(), stresses.end()));
    }
}

TEST(FrameNodeCases, NegativeMomentDrawsNinePolygonsAndNoFan)
{
    struct Row {
        double v, n;
        int signCase;
    };
    const Row rows[] = {{1, -1, 4}, {1, 1, 5}, {-1, -1, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signCase);
        CDiskDoc doc;
        MakeFrameCorner(doc, Signed(-1, row.v, row.n));
        std::unique_ptr<CStatikk> analysis = AnalyseFrameCorner(doc);
        ASSERT_EQ(doc.GetRammeRes()->SignCase, row.signCase);
        const CItres res = analysis->GetResults();
        ASSERT_EQ(res.Failed, 0);
        // The frame reaches beyond the faces by the stirrup zones.
        EXPECT_NEAR(res.NodeValues[CItres::kExtent1], 1000 * (0.300 + analysis->Beam().L), 1e-9);
        EXPECT_NEAR(res.NodeValues[CItres::kExtent2], 1000 * (0.350 + analysis->Column().L), 1e-9);
        ExpectPolygons(res, 9);
        ExpectShares(res, 18);
        EXPECT_EQ(FanPointsUsed(res), 0);

        const double* s = res.StressShares;
        if (row.signCase == 5) {
            // The fifth share is that of the stress under the bend.
            EXPECT_DOUBLE_EQ(s[4], s[2]);
        }
        if (row.signCase == 6) {
            EXPECT_DOUBLE_EQ(s[0], s[2]);
        }
    }
}

TEST(FrameNodeCases, AShearBelowOneNewtonListsTheTrussStress)
{
    // The corner forces are at least 1 N (or 1 N m) by the time the sides
    // are solved; a case built with a beam shear of half a newton shows how
    // the list is made.
    class CnppWithoutBeamShear : public Cnpp {
    public:
        void SolveFirstSideNegative() override
        {
            Cnpp::SolveFirstSideNegative();
            m_x.V = 0.5;
        }
    };
    CDiskDoc doc;
    MakeFrameCorner(doc, Signed(-1, 1, -1));
    DesignFrameCorner(doc);
    CnppWithoutBeamShear analysis;
    analysis.Prepare(doc.GetRammeDoc(), &doc.GetOptions(), &doc.GetMaterial().GetCmat(),
                     &doc.GetMaterial().GetRmat(), 1, 1.0);
    analysis.SolveNegative();
    const CItres res = analysis.GetResults();
    ASSERT_EQ(res.Failed, 0);
    const double* s = res.StressShares;
    // List: tau_x, tau_x, Sc, sigma_x, tau_y, sigma_y, sigma_y ... tau_y.
    EXPECT_DOUBLE_EQ(s[1], s[0]);
    EXPECT_DOUBLE_EQ(s[1], s[14]);
    EXPECT_DOUBLE_EQ(s[4], s[16]);
    EXPECT_DOUBLE_EQ(s[5], s[6]);

    // With the shear as it is: sigma_x second.
    CDiskDoc plain;
    MakeFrameCorner(plain, Signed(-1, 1, -1));
    const CItres normal = AnalyseFrameCorner(plain)->GetResults();
    EXPECT_DOUBLE_EQ(normal.StressShares[1], normal.StressShares[8]);
    EXPECT_NE(normal.StressShares[1], normal.StressShares[0]);
}

TEST(FrameNodeCases, AFlatDiagonalTakesALargerMandrelAndFurtherStirrups)
{
    // A deep column beside a shallow beam: the tie of the beam is much the
    // weaker, the diagonal resultant lies flat to the column's tie.
    FrameCorner corner;
    corner.hx = 350;
    corner.hy = 1000;
    corner.M1 = -120;
    corner.V1 = 100;
    corner.N1 = -250;
    corner.phi = 8;
    CDiskDoc doc;
    MakeFrameCorner(doc, corner);
    std::unique_ptr<CStatikk> analysis = AnalyseFrameCorner(doc);
    EXPECT_TRUE(analysis->Messages().Texts().empty());
    const CItres res = analysis->GetResults();
    ASSERT_EQ(res.Failed, 0);
    const double Hx = analysis->Beam().H;
    const double Hy = analysis->Column().H;
    ASSERT_GT(Hx, Hy);
    EXPECT_LT(std::atan(Hy / Hx), 0.4363);

    // The 8 mm bars start from the 20 mm mandrel; one pass later the
    // mandrel is 20 + 10 mm rounded up to the standard 32 mm, not 25.
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kD], 0.032);

    ExpectPolygons(res, 13);
    ExpectShares(res, 26);
    const double* s = res.StressShares;
    // The fourth value is the beam's truss stress; the eight more shares
    // are of the stress under the bend and the beam's node stress, all
    // against the range of the first 18.
    EXPECT_DOUBLE_EQ(s[3], s[0]);
    EXPECT_DOUBLE_EQ(s[18], s[2]);
    for (int k = 19; k < 24; ++k)
        EXPECT_DOUBLE_EQ(s[k], s[8]) << k;
    EXPECT_DOUBLE_EQ(s[24], s[2]);
    EXPECT_DOUBLE_EQ(s[25], s[2]);

    // The beam's tie is the larger: the further stirrups are the column's.
    EXPECT_GT(res.NsSubsY, 0);
    EXPECT_GT(res.ColumnValues[CItres::kAsSubsY], 0);
    EXPECT_GT(res.ColumnValues[CItres::kccSubsY], 0);
    EXPECT_EQ(res.NsSubsX, 0);
    EXPECT_EQ(res.BeamValues[CItres::kAsSubsX], 0);
    EXPECT_EQ(res.ColumnValues[CItres::kccSubsX], 0);
    EXPECT_EQ(res.NsSubsY % 2, 0);

    // The other way round: a deep beam beside a shallow column.
    FrameCorner turned;
    turned.hx = 1000;
    turned.hy = 400;
    turned.M1 = -140;
    turned.V1 = 20;
    turned.N1 = -90;
    turned.phi = 8;
    CDiskDoc other;
    MakeFrameCorner(other, turned);
    std::unique_ptr<CStatikk> second = AnalyseFrameCorner(other);
    const CItres res2 = second->GetResults();
    ASSERT_EQ(res2.Failed, 0);
    ASSERT_GE(second->Column().H, second->Beam().H);
    EXPECT_EQ(res2.PolygonCount, 13);
    EXPECT_GT(res2.NsSubsX, 0);
    EXPECT_GT(res2.BeamValues[CItres::kAsSubsX], 0);
    EXPECT_EQ(res2.NsSubsY, 0);
    EXPECT_EQ(res2.ColumnValues[CItres::kAsSubsY], 0);
}

TEST(FrameNodeCases, ASecondSideThatFailsStillDrawsButHasNoExtents)
{
    FrameCorner corner;
    corner.hx = 850;
    corner.hy = 250;
    corner.b = 1200;
    corner.M1 = 320;
    corner.V1 = 90;
    corner.N1 = 140;
    CDiskDoc doc;
    MakeFrameCorner(doc, corner);
    const std::vector<CString> texts = DesignFrameCorner(doc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Trykkbrudd i søyle!");
    const CItres& res = doc.GetRammeRes()->Itres;
    EXPECT_EQ(res.Failed, 1);
    EXPECT_EQ(res.PolygonCount, 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(res.PolyCounts[i], 4);
    EXPECT_EQ(res.NodeValues[CItres::kExtent1], 0);
    EXPECT_EQ(res.NodeValues[CItres::kExtent2], 0);
    // The failed run writes no bars.
    EXPECT_EQ(res.Nx, 0);
    EXPECT_EQ(res.NodeValues[CItres::kAx], 0);
}

TEST(FrameNodeCases, BothSidesOfNegativeShearAndNormalForceAreSolvedAsTheSecondSide)
{
    CDiskDoc doc;
    MakeFrameCorner(doc, Signed(1, -1, -1));
    DesignFrameCorner(doc);
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 3);
    analysis->SolveFirstSide();
    EXPECT_EQ(analysis->Beam().steps, 0);
    EXPECT_EQ(analysis->Column().steps, 0);
    analysis->SolveSecondSide();
    EXPECT_GT(analysis->Beam().steps, 0);
    EXPECT_EQ(analysis->Beam().steps, analysis->Column().steps);
}
