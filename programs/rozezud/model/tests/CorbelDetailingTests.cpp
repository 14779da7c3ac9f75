// The detailing of the corbel: mandrel diameters, crack control, anchorage
// and bar lengths, the node under the plate.
#include "CorbelTestSupport.h"

#include "programs/rozezud/model/CorbelRules.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CorbelDetailing, CrackControlLimitsBySpacingAndDiameter)
{
    const struct {
        int exposure;
        double spacing;
        double stress;
    } bySpacing[] = {
        {2, 87.5, 212.5}, {2, 75, 220}, {2, 40, 220}, {1, 60, 220}, {3, 75, 335}, {3, 50, 335},
        {2, 100, 205},    {2, 137.5, 190}, {3, 112.5, 295}, {2, 300, 155}, {2, 400, 145}, {3, 350, 215},
    };
    for (const auto& c : bySpacing)
        EXPECT_DOUBLE_EQ(CrackLimitBySpacing(c.exposure, c.spacing), c.stress) << c.exposure << " " << c.spacing;

    const int diameters[] = {8, 10, 12, 14, 16, 20, 25, 32, 6, 40};
    const double mild[] = {350, 310, 280, 240, 240, 220, 200, 175, 350, 350};
    const double severe[] = {500, 500, 450, 380, 380, 330, 290, 250, 500, 500};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(CrackLimitByDiameter(diameters[i], 1), mild[i]) << diameters[i];
        EXPECT_EQ(CrackLimitByDiameter(diameters[i], 2), mild[i]) << diameters[i];
        EXPECT_EQ(CrackLimitByDiameter(diameters[i], 3), severe[i]) << diameters[i];
    }

    // The larger of the two limits.
    EXPECT_DOUBLE_EQ(CrackControlStressLimit(25, 2, 87.5, false), 212.5);
    EXPECT_DOUBLE_EQ(CrackControlStressLimit(25, 2, 150, false), 200);
    EXPECT_DOUBLE_EQ(CrackControlStressLimit(12, 2, 50, true), 254.54545454545453);
    EXPECT_DOUBLE_EQ(CrackControlStressLimit(12, 2, 50, false), 280);
    EXPECT_EQ(CrackControlStressLimit(12, 4, 50, false), 1);
    EXPECT_EQ(CrackControlStressLimit(12, 0, 50, false), 1);
}

TEST(CorbelDetailing, MandrelDiametersOfTheStandardSeries)
{
    const struct {
        double required;
        double chosen;
    } cases[] = {{0.5, 0.5}, {0.51, 0.63}, {0.63, 0.63}, {0.019, 0.02}, {0.064, 0.08}, {0.0, 0.02}};
    CCalcMessages messages;
    for (const auto& c : cases) {
        int valid = 1;
        EXPECT_EQ(ChooseLoadEndMandrel(c.required, valid, messages), c.chosen) << c.required;
        EXPECT_EQ(valid, 1);
    }
    EXPECT_TRUE(messages.Texts().empty());

    int valid = 1;
    EXPECT_EQ(ChooseLoadEndMandrel(0.64, valid, messages), 0.64);
    EXPECT_EQ(valid, 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_STREQ(messages.Texts()[0], "For stor dordiameter ihht. NS3473 17.3.1\ndordiameter = 640");
    EXPECT_TRUE(TestResponder().Shown().empty());

    EXPECT_EQ(StandardMandrelBelow(0.05), 0.04);
    EXPECT_EQ(StandardMandrelBelow(0.051), 0.05);
    EXPECT_EQ(StandardMandrelBelow(0.02), 0);
    EXPECT_EQ(StandardMandrelBelow(0.7), 0.63);
}

TEST(CorbelDetailing, DefaultCorbelBendsAnchorageAndLengthsByHand)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    DesignCorbel(doc);
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);

    // Eight hook sections over the free width 400 - 2 x 25 + 0.4: pairs with
    // the gap g inside a hook and 50 mm bends between hooks.
    const double freeWidth = 350.4;
    const double g = (freeWidth - 8 * 12 - 3 * 50) / 4; // 26.1
    const double positions[] = {31, 31 + 12 + g, 31 + 24 + g + 50, 31 + 36 + 2 * g + 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(res.BarPos[i], positions[i], 1e-9) << i;
    EXPECT_NEAR(res.Ds, 50, 1e-9);
    const double spacing = g + 12; // 38.1

    // The mandrel at the load end (NS 3473 17.3.1): 156.8 mm required, 160
    // of the series.
    const double sigma = res.T * 1000 / res.AsTot;
    const double d0 = 2 * (6 + 25.0);
    const double ftd = 1.7 / 1.4;
    const double required = 0.4 * std::cos(kPi / 4) * 144 * (sigma / (d0 * ftd)) * (1 - 12 / d0);
    EXPECT_NEAR(required, 156.8, 0.1);
    EXPECT_EQ(res.Do, 160);

    // The anchorage length (NS 3473 12.8.1) of two bars side by side: de =
    // 12 sqrt 2, the cover term half the clear spacing, factor 0.7, bond 1.
    const double de = 12 * std::sqrt(2.0);
    const double cover = (spacing - 12) / 2;
    ASSERT_LT(spacing, std::max(5 * de, de + 3 * cover)); // no bond increase
    const double lf = 3 * de + de * sigma * 0.1875 / (0.7 * (2 * cover / (3 * de) + 1.0 / 3) * ftd * 1.4);
    EXPECT_NEAR(res.AnchorLength, lf, 1e-6);
    EXPECT_NEAR(res.AnchorExtension, 80 + 12 + lf, 1e-6);
    // Bars from the nose, less the cover, to the far side of the column, less
    // the stirrups' cover and a stirrup.
    EXPECT_NEAR(res.BarLength, 500 + 500 - 25 - 33 - 10, 1e-9);
    EXPECT_EQ(res.CoverSec, 33);
    EXPECT_EQ(res.CoverPrim, 25);
    EXPECT_EQ(res.CoverPrim2, 25);
    EXPECT_EQ(res.PlateHeight, 0);
    EXPECT_NEAR(res.PlateEdgeGap, (400 - 300 - 12) / 2.0 - 25, 1e-9);
    EXPECT_NEAR(res.TopLayerLevel, res.LayerLevel[0], 1e-9);
}

TEST(CorbelDetailing, CrackControlOnlyWhenAsked)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetKonsRes()->spbt = 5;
    doc.GetKonsRes()->spb = 3;
    doc.GetKonsRes()->upb = 2;
    DesignCorbel(doc);
    EXPECT_EQ(doc.GetKonsRes()->spbt, 1);
    EXPECT_EQ(doc.GetKonsRes()->spb, 0);
    EXPECT_EQ(doc.GetKonsRes()->upb, 0);

    // 12 mm hooks in two layers, exposure NA, 38.1 mm apart: 10/11 of 280.
    doc.m_bCrackCheck = 1;
    DesignCorbel(doc);
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    EXPECT_DOUBLE_EQ(res.spbt, 254.54545454545453);
    // The steel stress of the serviceability load: its own compression zone
    // with the same depth and load node, plus Hb.
    const double Fbd = (40 / 360.0 + 1) * 350e3;
    const double fcd1 = 1.1 * 22.4 / 1.4;
    const double q = Fbd / (fcd1 * 400);
    const double xs = res.d - std::sqrt(res.d * res.d - 2 * res.a1 * q);
    const double spb = (fcd1 * 400 * xs + 70e3) / res.AsTot;
    EXPECT_NEAR(res.spb, spb, 1e-6);
    EXPECT_NEAR(res.upb, spb / 254.54545454545453, 1e-9);
}

TEST(CorbelDetailing, EndPlateConfinesTheNodeUnderTheLoad)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetOptions().AnchorageType = 3;
    EXPECT_TRUE(DesignCorbel(doc).empty());
    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    EXPECT_NEAR(res.uc, res.sc / (1.1 * 16), 1e-12);
    EXPECT_DOUBLE_EQ(res.u1, res.u0);
    EXPECT_EQ(res.Ds, 0);
    EXPECT_GT(res.PlateHeight, 0);
    // Sections evenly over the free width.
    const int q1 = res.BarsInLayer[0];
    const double step = 12 + (350.4 - q1 * 12) / (q1 - 1);
    EXPECT_NEAR(res.BarPos[q1 - 1] - res.BarPos[0], (q1 - 1) * step, 1e-9);
    // The bars end at the plate: half a bar from the nose.
    EXPECT_NEAR(res.BarLength, 500 + 500 - 6 - 33 - 10, 1e-9);
}

TEST(CorbelDetailing, FirstVerticalStirrupLiesAboveTheTopLayerInBothSolutions)
{
    for (int theoretical : {0, 1}) {
        SCOPED_TRACE(theoretical);
        CDiskDoc doc;
        MakeCorbel(doc);
        CKonsDoc& k = *doc.GetKonsDoc();
        k.h = 450;
        k.h1 = 340;
        k.a = 350;
        k.l = 600;
        doc.m_bTheoretical = theoretical;
        doc.m_nMaxSections = 8;
        DesignCorbel(doc);
        const CKonsRes& res = *doc.GetKonsRes();
        ASSERT_EQ(res.ResultCode, 2);
        // Half a stirrup above the top edge of the top layer.
        EXPECT_NEAR(res.SecFirstLevel, res.LayerLevel[0] - 6 - 5, 1e-9);
    }
}

TEST(CorbelDetailing, WarningsOnThePlateAndTheNoseLetTheDesignGoOn)
{
    const struct {
        const char* name;
        int anchorage;
        double a, l1, h1;
        const char* warning;
    } cases[] = {
        {"plate near the nose", 2, 350, 260, 450,
         "Lastflaten ligger for langt ut!\nMinste avstand til ytterkant er 40.000 mm\nSe teoribeskrivelse. (beregning utføres)"},
        {"plate near the nose, end plate", 3, 350, 260, 450,
         "Lastflaten ligger for langt ut!\nMinste avstand til ytterkant er 40 mm\nSe teoribeskrivelse. (beregning utføres)"},
        {"loop bend under the plate", 1, 300, 200, 450,
         "Senter lastflate for langt ut\ni forhold til senter dordiameter!\nSe teoribeskrivelse. (beregning utføres)"},
        {"low nose", 2, 250, 200, 30, "Høyde konsollnese for liten i forhold til\nantall lag primærarmering."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDiskDoc doc;
        MakeCorbel(doc);
        doc.GetOptions().AnchorageType = c.anchorage;
        CKonsDoc& k = *doc.GetKonsDoc();
        k.a = c.a;
        k.l1 = c.l1;
        k.h1 = c.h1;
        const std::vector<CString> texts = DesignCorbel(doc);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0], c.warning);
        EXPECT_EQ(doc.GetKonsRes()->ResultCode, 3);
    }
}
