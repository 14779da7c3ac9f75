// Every corbel design ends: iterations are bounded, and a corbel either
// gets a complete, finite result or no result at all.
#include "CorbelTestSupport.h"

#include "programs/rozezud/model/CorbelRules.h"
#include "programs/rozezud/model/DesignInputChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// Two separate iterations are stopped here, each with its own text: the effective depth by a limit
// passed in by the test, the level of the bars by a corbel on which it never settles.
TEST(CorbelRobustness, AnIterationThatDoesNotSettleEndsWithAMessage)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    // A mark that must be gone afterwards: unlike a refused input, an iteration that gives up
    // resets the results.
    doc.GetKonsRes()->T = 5;
    // The second argument bounds the iteration; with 1 even the default corbel, which otherwise
    // designs without a message, cannot settle.
    std::vector<CString> texts = DesignCorbel(doc, 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Konvergens ikke oppnådd for effektiv høyde!\nBeregningen avbrytes.");
    EXPECT_EQ(doc.GetKonsRes()->T, 0);
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 0);

    // A corbel too shallow for its load: the compression zone fills the
    // depth, and the bar level alternates between one and two layers.
    CKonsDoc& k = *doc.GetKonsDoc();
    // These values pass the input check, so the iteration is what fails: h1 is below h, l2 is
    // below b, and e = 65 mm is under 0.3 x 280 = 84 mm.
    k.h = 230;
    k.h1 = 190;
    k.l = 670;
    k.b = 280;
    k.t = 25;
    k.l1 = 250;
    k.l2 = 100;
    k.ls = 580;
    k.F = 650;
    k.H = -75;
    k.a = 73;
    k.e = 65;
    doc.GetOptions().PrimaryDiameter = 32;
    doc.GetOptions().SecondaryDiameter = 14;
    // No limit is passed this time, so the default one has to end the alternation.
    texts = DesignCorbel(doc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Konvergens ikke oppnådd for armeringsnivå!\nBeregningen avbrytes.");
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 0);
}

TEST(CorbelRobustness, RandomCorbelsEndWithAFiniteResultOrNone)
{
    // The fixed seed makes a failing index repeatable. The engine's numbers are set by the
    // standard, but the way uniform_real_distribution uses them is not, so another standard
    // library may draw other corbels.
    std::mt19937 gen(20240607);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); };
    const int diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 32};
    int designed = 0;
    for (int i = 0; i < 3000; ++i) {
        CDiskDoc doc;
        MakeCorbel(doc);
        CKonsDoc& k = *doc.GetKonsDoc();
        k.h = uniform(200, 1500);
        // h1, l2, a and e are drawn as shares of, or up to, the dimension that limits them, so
        // that few corbels are lost to the input check. With b = 500 mm, for example, l2 stays
        // below 500 and e below 150 mm.
        k.h1 = uniform(0.3, 1.0) * k.h;
        k.l = uniform(200, 1000);
        k.b = uniform(100, 1000);
        k.t = uniform(5, 50);
        k.l1 = uniform(50, 400);
        k.l2 = uniform(50, k.b);
        k.ls = uniform(200, 1000);
        k.F = uniform(10, 3000);
        k.H = uniform(-300, 1000);
        k.a = uniform(0.1, 0.9) * k.l;
        k.e = uniform(0, 0.3) * k.b;
        k.Fb = 0.7 * k.F;
        k.Hb = 0.7 * k.H;
        CArmOptions& o = doc.GetOptions();
        o.AnchorageType = 1 + static_cast<int>(gen() % 4);
        o.PrimaryDiameter = diameters[gen() % 9];
        // Only the first five diameters, 6 to 14 mm, are drawn for the stirrups; the primary bars
        // use all nine.
        o.SecondaryDiameter = diameters[gen() % 5];
        doc.m_bTheoretical = gen() % 4 == 0;
        // Gives 2 to 11, as a limit of 1 is refused for the theoretical solution.
        doc.m_nMaxSections = 2 + static_cast<int>(gen() % 10);
        doc.m_bCrackCheck = gen() % 2;
        doc.GetMaterial().Exposure = 1 + static_cast<int>(gen() % 3);

        const std::vector<CString> texts = DesignCorbel(doc);
        const CKonsRes& res = *doc.GetKonsRes();
        SCOPED_TRACE(i);
        // 2 is the vertical model, 3 the horizontal one and 0 no design.
        ASSERT_TRUE(res.ResultCode == 0 || res.ResultCode == 2 || res.ResultCode == 3);
        // A corbel without a design must have its results cleared and must say why.
        if (res.ResultCode == 0) {
            EXPECT_EQ(res.T, 0);
            EXPECT_FALSE(texts.empty());
            continue;
        }
        ++designed;
        const double values[] = {res.AsReq,   res.AsTot,    res.T,        res.d,          res.z,
                                 res.x,       res.C,        res.D,        res.sp,         res.up,
                                 res.Do,      res.Ds,       res.AnchorLength, res.BarLength, res.ColumnPressure,
                                 res.AsSecReq, res.AsSecTot, res.Ts,      res.ss,         res.us,
                                 res.SecSpacing, res.SecSpacingB, res.SecFirstLevel, res.sc, res.uc,
                                 res.spbt,    res.spb,      res.upb,      res.theta,      res.a1};
        for (double value : values)
            ASSERT_TRUE(std::isfinite(value));
        EXPECT_GT(res.T, 0);
        EXPECT_GT(res.LayerCount, 0);
        EXPECT_GE(res.Stirrups, 1);
        EXPECT_GE(res.StirrupLegs, 2);
        for (int layer = 0; layer < res.LayerCount; ++layer)
            EXPECT_GT(res.BarsInLayer[layer], 0);
        // Bars for the whole tie, unless a limit on the layers cut them.
        if (res.Valid == 1) {
            // The relative margin only allows for rounding when the bars match the required area
            // exactly: for 1000 mm2 it is 1e-9 mm2.
            EXPECT_GE(res.AsTot, res.AsReq * (1 - 1e-12));
        }
    }
    // Without this the test would pass even if each corbel were turned down; more than a tenth of
    // the 3000 must reach a design.
    EXPECT_GT(designed, 300);
}

// A design counts as done only with finite numbers and counts below the
// largest the designs work with.
TEST(CorbelRobustness, ResultsBeyondADoubleOrAtTheCountLimitAreNoDesign)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    ASSERT_TRUE(DesignCorbel(doc).empty());
    const CKonsRes designed = *doc.GetKonsRes();
    // The unspoiled design has to pass first, or the refusals below would prove nothing about the
    // field each case changes.
    EXPECT_TRUE(CorbelResultsAreSound(designed));
    const struct {
        const char* what;
        // A plain function pointer is enough, as these lambdas capture nothing.
        void (*spoil)(CKonsRes&);
    } corbelCases[] = {
        {"As infinite", [](CKonsRes& r) { r.AsReq = HUGE_VAL; }},
        {"up not a number", [](CKonsRes& r) { r.up = std::nan(""); }},
        {"a bar position", [](CKonsRes& r) { r.BarPos[99] = -HUGE_VAL; }},
        {"stirrups at the limit", [](CKonsRes& r) { r.Stirrups = kCorbelMaxCount; }},
        {"legs negative", [](CKonsRes& r) { r.StirrupLegs = -kCorbelMaxCount; }},
        {"a layer at the limit", [](CKonsRes& r) { r.BarsInLayer[3] = kCorbelMaxCount; }},
    };
    for (const auto& c : corbelCases) {
        // Each case spoils its own copy, so a single bad field must be enough. Layer 3 and bar
        // position 99 lie beyond the two layers and ten sections of this design, so the check has
        // to cover unused entries too.
        CKonsRes res = designed;
        c.spoil(res);
        EXPECT_FALSE(CorbelResultsAreSound(res)) << c.what;
    }

    CDiskDoc corner;
    corner.m_nElementType = ELEMENT_FRAME_CORNER;
    CCalcMessages messages;
    corner.Calculate(messages);
    const CItres& analysed = corner.GetRammeRes()->Itres;
    // An analysis that failed would be no base for the cases below, so the test stops here.
    ASSERT_EQ(analysed.Failed, 0);
    EXPECT_TRUE(FrameCornerResultsAreSound(analysed));
    const struct {
        const char* what;
        void (*spoil)(CItres&);
    } cornerCases[] = {
        {"Ax infinite", [](CItres& r) { r.NodeValues[CItres::kAx] = HUGE_VAL; }},
        {"a utilisation not a number", [](CItres& r) { r.BeamValues[CItres::kSx] = std::nan(""); }},
        {"a stress share", [](CItres& r) { r.StressShares[0] = HUGE_VAL; }},
        {"beam bars at the limit", [](CItres& r) { r.Nx = kCorbelMaxCount; }},
        {"column stirrups at the limit", [](CItres& r) { r.Nsy = kCorbelMaxCount; }},
    };
    for (const auto& c : cornerCases) {
        CItres res = analysed;
        c.spoil(res);
        EXPECT_FALSE(FrameCornerResultsAreSound(res)) << c.what;
    }
}
