// Every frame-corner design ends: each iteration is bounded, a corner that
// does not settle ends in its message, and a design either fails with a
// message or gives a complete, finite result.
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/Cppn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Designs the corner and expects exactly the one text, then a failed
// result without anchorage lengths.
std::unique_ptr<CStatikk> ExpectEndsWith(const FrameCorner& corner, LPCTSTR text)
{
    // DesignFrameCorner runs the whole design and leaves its results in the document. The corner
    // is then solved again on an analysis of its own, which is returned so that a test can read
    // the pass counters and see which loop gave up.
    CDiskDoc doc;
    MakeFrameCorner(doc, corner);
    const std::vector<CString> texts = DesignFrameCorner(doc);
    EXPECT_EQ(texts.size(), 1u);
    // EXPECT_EQ lets the test go on after a wrong count, so an empty list must not be indexed.
    if (!texts.empty()) {
        EXPECT_STREQ(texts[0], text);
    }
    const CItres& res = doc.GetRammeRes()->Itres;
    EXPECT_EQ(res.Failed, 1);
    EXPECT_EQ(res.BeamValues[CItres::klx], 0);
    EXPECT_EQ(res.ColumnValues[CItres::kly], 0);
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, doc.GetRammeRes()->SignCase);
    // Sign cases below 4 go through Solve and the rest through SolveNegative; SignCase is read
    // after the design has run.
    if (doc.GetRammeRes()->SignCase < 4)
        analysis->Solve();
    else
        analysis->SolveNegative();
    return analysis;
}

// The default corner with the signs of a case, its analysis prepared with
// fewer passes for the sides.
std::unique_ptr<CStatikk> WithFewerPasses(double m, double v, double n, int passes)
{
    // The full design comes first and must succeed: that shows the corner settles under the normal
    // limit, so the failure below comes from the lowered limit alone.
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, 220 * m, 70 * v, 80 * n});
    DesignFrameCorner(doc);
    EXPECT_EQ(doc.GetRammeRes()->Itres.Failed, 0);
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, doc.GetRammeRes()->SignCase);
    // The limit has to be in place before either solve starts, as that is where the passes are
    // counted.
    analysis->SetSideIterationLimit(passes);
    // Drops anything the first design showed, so that the check for an empty responder below
    // covers this solve only.
    TestResponder().Reset();
    if (m > 0)
        analysis->Solve();
    else
        analysis->SolveNegative();
    EXPECT_EQ(analysis->Messages().Texts().size(), 1u);
    if (!analysis->Messages().Texts().empty()) {
        EXPECT_STREQ(analysis->Messages().Texts()[0], "Konvergens ikke oppnådd!");
    }
    // The solve leaves its text in Messages() and shows nothing itself.
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(analysis->GetResults().Failed, 1);
    return analysis;
}

} // namespace

TEST(FrameCornerRobustness, TheInclinationOfTheDiagonalStrutThatDoesNotSettle)
{
    // The numbers are hx, hy, b in mm, then M1, V1, N1 in kNm and kN, then the two bar diameters
    // and the cover in mm.
    ExpectEndsWith({350, 1100, 1600, 660, 0, 170, 8, 16, 30},
                   "Konvergens ikke oppnådd for trykkdiagonalens helning!\r\nBeregningen avbrytes.");
}

TEST(FrameCornerRobustness, DiagonalForcesOfTheTwoSidesThatDoNotMeet)
{
    ExpectEndsWith({700, 250, 500, 120, 110, -20, 32, 16, 50},
                   "Konvergens ikke oppnådd for diagonalkraften!\r\nBeregningen avbrytes.");
}

TEST(FrameCornerRobustness, ANodePointThatDoesNotSettle)
{
    const std::unique_ptr<CStatikk> analysis =
        ExpectEndsWith({1050, 400, 900, 560, 300, 120, 16, 16, 50}, "Konvergens ikke oppnådd!");
    // Several loops share this text. The column's counter standing at the limit ties the failure
    // to the column's passes.
    EXPECT_EQ(analysis->Column().steps, CStatikk::kSideIterationLimit);
}

TEST(FrameCornerRobustness, AResultantStrutWhoseInclinationDoesNotSettle)
{
    // The inner passes count over all outer ones.
    const std::unique_ptr<CStatikk> analysis =
        ExpectEndsWith({550, 200, 300, 0, -140, 0, 25, 12, 35}, "Konvergens ikke oppnådd!");
    // The inner counter ends one past the limit while the outer one is still below it, so it is
    // the inner count, summed over the outer passes, that stops the solve.
    EXPECT_EQ(analysis->Beam().innerSteps, CStatikk::kSideIterationLimit + 1);
    EXPECT_LT(analysis->Beam().steps, CStatikk::kSideIterationLimit);
}

TEST(FrameCornerRobustness, AStrutAngleSideOutOfPasses)
{
    // The column's resultant strut after the beam's node: one pass for the
    // column's node point only (the beam takes more passes than it does).
    class CppnWithAShortColumn : public Cppn {
    public:
        // Solve calls this hook before it turns to the column, which makes it the place to change
        // the limit between the sides: the beam gets the full number of passes, all that follows
        // gets one.
        void SolveFirstSide() override
        {
            SetSideIterationLimit(kSideIterationLimit);
            Cppn::SolveFirstSide();
            SetSideIterationLimit(1);
        }
    };
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, 220, 70, -80});
    DesignFrameCorner(doc);
    ASSERT_EQ(doc.GetRammeRes()->Itres.Failed, 0);
    // A local subclass has to be created and prepared by hand, since PrepareAnalysis returns an
    // analysis of its own making.
    CppnWithAShortColumn analysis;
    analysis.Prepare(doc.GetRammeDoc(), &doc.GetOptions(), &doc.GetMaterial().GetCmat(),
                     &doc.GetMaterial().GetRmat(), 1, 1.0);
    TestResponder().Reset();
    analysis.Solve();
    ASSERT_EQ(analysis.Messages().Texts().size(), 1u);
    EXPECT_STREQ(analysis.Messages().Texts()[0], "Konvergens ikke oppnådd!");
    EXPECT_TRUE(TestResponder().Shown().empty());
    // One pass for the column and more for the beam prove that the limit changed between the two
    // sides.
    EXPECT_EQ(analysis.Column().steps, 1);
    EXPECT_GT(analysis.Beam().steps, 1);
    EXPECT_EQ(analysis.GetResults().Failed, 1);
}

TEST(FrameCornerRobustness, TwoStrutAngleSidesOutOfPasses)
{
    // Both sides use up their single pass, so the beam's running out does not keep the column from
    // being solved; the helper still expects one text, not one for each side.
    const std::unique_ptr<CStatikk> analysis = WithFewerPasses(1, -1, -1, 1);
    EXPECT_EQ(analysis->Beam().steps, 1);
    EXPECT_EQ(analysis->Column().steps, 1);
}

TEST(FrameCornerRobustness, ACompressionBlockOutOfPasses)
{
    const std::unique_ptr<CStatikk> analysis = WithFewerPasses(-1, 1, -1, 1);
    EXPECT_EQ(analysis->Beam().steps, 1);
}

TEST(FrameCornerRobustness, ACoupledSideThatDoesNotSettle)
{
    const std::unique_ptr<CStatikk> analysis =
        ExpectEndsWith({350, 700, 1800, -600, 380, 400, 16, 10, 25}, "Konvergens ikke oppnådd!");
    EXPECT_EQ(analysis->Column().steps, CStatikk::kSideIterationLimit);
}

// A flat diagonal whose mandrel reaches the room inside the node before the
// strut passes the bend: held at that room, every further pass would only
// repeat the last.
TEST(FrameCornerRobustness, AFlatDiagonalThatNoMandrelInTheNodeCarries)
{
    const std::unique_ptr<CStatikk> analysis = ExpectEndsWith(
        {200, 350, 1900, -200, 130, -290, 12, 12, 40}, "Konvergens ikke oppnådd for dordiameter!\r\nBeregningen avbrytes.");
    const CItres res = analysis->GetResults();
    // hx less cover, stirrup and bar on both sides: 200 - 2 * (12 + 40 + 12) = 72 mm.
    const double room = 0.200 - 2 * (0.012 + 0.040 + 0.012);
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kD], room);
    // The mandrel asked for is larger than the room, so the one used stays at 72 mm and the fit is
    // reported as 0.
    EXPECT_GT(res.ColumnValues[CItres::kDTable], room);
    EXPECT_EQ(analysis->MandrelFits(), 0);
    EXPECT_EQ(res.PolygonCount, 13);
    EXPECT_EQ(res.NodeValues[CItres::kExtent1], 0);
}

TEST(FrameCornerRobustness, RandomCornersEndWithAFiniteResultOrAMessage)
{
    // The fixed seed repeats the same corners on each run with a given standard library. The
    // distribution's algorithm is left to the library, so the corners can differ between
    // libraries. Adding or removing a draw changes the corners after it.
    std::mt19937 gen(20240611);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); };
    const int diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 32, 40};
    int designed = 0;
    for (int i = 0; i < 3000; ++i) {
        FrameCorner corner;
        corner.hx = uniform(150, 1200);
        corner.hy = uniform(150, 1200);
        corner.b = uniform(150, 2000);
        // A continuous draw would hardly ever hit zero, so about one load in ten is set to exactly
        // zero.
        corner.M1 = gen() % 10 == 0 ? 0 : uniform(-800, 800);
        corner.V1 = gen() % 10 == 0 ? 0 : uniform(-400, 400);
        corner.N1 = gen() % 10 == 0 ? 0 : uniform(-400, 400);
        corner.phi = diameters[gen() % 10];
        // The first six entries only: stirrups of 6 to 16 mm.
        corner.phis = diameters[gen() % 6];
        corner.cover = uniform(15, 60);
        CDiskDoc doc;
        MakeFrameCorner(doc, corner);
        // About a third of the corners are switched to BBK 94. This must follow MakeFrameCorner,
        // which sets the document up, and come before the design reads the materials.
        if (gen() % 3 == 0) {
            doc.m_bNS3473 = 0;
            doc.m_bBBK94 = 1;
            doc.GetMaterial().SetConcreteBBK94(30, 1.0, 1.0);
            doc.GetMaterial().SetSteelBBK94(500, 1.0, 1.0, corner.phi);
            doc.GetMaterial().GetRmat().Name = "K500";
            doc.GetMaterial().Gn = 1.1;
        }
        const std::vector<CString> texts = DesignFrameCorner(doc);
        const CItres& res = doc.GetRammeRes()->Itres;
        SCOPED_TRACE(i);
        if (!texts.empty() && texts[0] == "Feil i geometri eller armerings input") {
            // Refused: a width too narrow for the bars; no result.
            EXPECT_EQ(res.PolygonCount, 0);
            continue;
        }
        if (res.Failed != 0) {
            EXPECT_FALSE(texts.empty());
            EXPECT_EQ(res.BeamValues[CItres::klx], 0);
            continue;
        }
        ++designed;
        // ASSERT ends the whole test at the first value that is not finite; the trace gives the
        // corner's index.
        for (double v : res.NodeValues)
            ASSERT_TRUE(std::isfinite(v));
        for (double v : res.BeamValues)
            ASSERT_TRUE(std::isfinite(v));
        for (double v : res.ColumnValues)
            ASSERT_TRUE(std::isfinite(v));
        for (double v : res.StressShares) {
            // The shares lie between 0 and 1, with 1e-9 left for rounding.
            ASSERT_GE(v, -1e-9);
            ASSERT_LE(v, 1 + 1e-9);
        }
        EXPECT_GE(res.Nx, 2);
        EXPECT_GE(res.Ny, 2);
        EXPECT_GE(res.PolygonCount, 9);
        EXPECT_GT(res.ColumnValues[CItres::kD], 0);
        EXPECT_GT(res.NodeValues[CItres::kExtent1], 0);
        // The bars carry the ties.
        const double fyd = res.ColumnValues[CItres::kfyd] * 1e-6;
        // The areas are in mm2, and the factor 1e-6 in fyd turns them into m2: 1000 mm2 at 400 MPa
        // gives 400 kN. The slack of 1e-12 admits bars that match the tie exactly.
        EXPECT_GE(res.NodeValues[CItres::kAx] * fyd, res.NodeValues[CItres::kFsdx] * (1 - 1e-12));
        EXPECT_GE(res.BeamValues[CItres::kAy] * fyd, res.BeamValues[CItres::kFsdy] * (1 - 1e-12));
    }
    // Without this the test would also pass if nearly every corner were refused or failed; more
    // than a fifth of the 3000 must reach the full checks.
    EXPECT_GT(designed, 600);
}

TEST(FrameCornerRobustness, EachFailureOfTheAnalysisShowsItsTextOnce)
{
    // Only these five inputs vary; the others keep the defaults of FrameCorner.
    struct Case {
        double hx, hy, M1, V1, N1;
        const char* text;
    };
    // The first two rows have a section moment of the opposite sign to the corner's. In the
    // second, the column's section at the beam's axis distance hx / 2 keeps 20 - 240 * 0.375 = -70
    // kNm of the negative moment, so it has turned positive.
    const Case cases[] = {
        {900, 650, 240, 270, -220, "Negativt moment i snitt - beregning foretas ikke!"},
        {750, 350, -20, -270, -240, "Positivt moment i snitt - beregning foretas ikke!"},
        {1000, 450, 300, 100, 250, "Modell utenfor gyldighetsområde!\r\nBeregning foretas ikke"},
        {400, 850, -260, 160, 10, "Modell utenfor gyldighetsområde!\r\nBeregning foretas ikke"},
        {900, 700, 360, 290, 110, "Konvergens ikke oppnådd!\r\nUgyldig modell."},
        {700, 300, -580, -10, -240, "Konvergens ikke oppnådd!\r\nUgyldig modell."},
        {800, 300, 560, 180, -60, "Trykkbrudd i søyle!"},
        {350, 900, 500, -210, 210, "Trykkbrudd i bjelke!"},
        {500, 350, -580, -130, -10, "Trykkbrudd i søyle!"},
        {350, 1000, -600, -70, -10, "Trykkbrudd i bjelke!"},
        {550, 650, -100, -180, -120, "Strekk i zavuda! Beregningsresultat ugyldig!"},
        {200, 750, -80, 190, -280, "Trykk i armering! Beregningsresultat ugyldig!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FrameCorner corner;
        corner.hx = c.hx;
        corner.hy = c.hy;
        corner.M1 = c.M1;
        corner.V1 = c.V1;
        corner.N1 = c.N1;
        ExpectEndsWith(corner, c.text);
    }
}
