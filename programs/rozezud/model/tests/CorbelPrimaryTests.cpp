// The primary bars of the corbel: rounding of the sections, the layers and
// their limits, the theoretical solution, and the checks that end a design.
#include "CorbelTestSupport.h"

#include "programs/rozezud/model/CorbelRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const char kSixLayers[] = "For stort antall lag primærarmering!\nMaks 6 lag for diam. < 16 mm ";

void SetCorbel(CDiskDoc& doc, double h, double h1, double l, double b, double l1, double l2, double F, double H,
               double a, double e)
{
    MakeCorbel(doc);
    CKonsDoc& k = *doc.GetKonsDoc();
    k.h = h;
    k.h1 = h1;
    k.l = l;
    k.b = b;
    k.l1 = l1;
    k.l2 = l2;
    k.F = F;
    k.H = H;
    k.a = a;
    k.e = e;
}

} // namespace

TEST(CorbelPrimary, SectionCountsRoundByAnchorage)
{
    const struct {
        double required;
        int anchorage;
        int sections;
    } cases[] = {
        {3.0, 2, 3}, {3.2, 2, 4}, {4.2, 2, 6}, {3.2, 3, 4}, {4.0, 3, 4}, {4.01, 3, 5}, {0.3, 2, 2},
        {1.5, 1, 2}, {5.5, 4, 6}, {0, 2, 0},   {-2, 3, 0},  {1e12, 2, kCorbelMaxCount},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundSectionCount(c.required, c.anchorage), c.sections) << c.required << " type " << c.anchorage;
}

TEST(CorbelPrimary, SevenLayersOf12MmHooksKeepSixFullLayers)
{
    CDiskDoc doc;
    SetCorbel(doc, 670, 470, 530, 280, 250, 180, 570, 560, 290, 0);
    const std::vector<CString> texts = DesignCorbel(doc);

    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 2);
    EXPECT_EQ(CountOf(texts, kSixLayers), 1);
    // The tie needs seven layers of the sections a layer holds.
    const int perLayer = res.BarsInLayer[0];
    const int required = RoundBarCount(res.AsReq / kArea12);
    EXPECT_EQ((required + perLayer - 1) / perLayer, 7);
    EXPECT_EQ(res.LayerCount, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(res.BarsInLayer[i], perLayer) << i;
    EXPECT_EQ(res.BarsInLayer[6], 0);
    EXPECT_DOUBLE_EQ(res.AsTot, 6 * perLayer * kArea12);
    // Layers in pairs: one diameter within a pair, three to the next pair.
    const double gaps[] = {12, 36, 12, 36, 12};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(res.LayerLevel[i + 1] - res.LayerLevel[i], gaps[i], 1e-9) << i;
    // Fewer bars than the tie needs: the design is marked.
    EXPECT_EQ(res.Valid, 0);
}

TEST(CorbelPrimary, A15MmHookTakesThreeLayersAndTheSixWeightTopEdge)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetOptions().PrimaryDiameter = 15;
    doc.GetKonsDoc()->F = 900;
    DesignCorbel(doc);

    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    ASSERT_EQ(res.LayerCount, 2);
    const int q1 = res.BarsInLayer[0];
    const int q2 = res.BarsInLayer[1];
    EXPECT_NEAR(res.LayerLevel[1] - res.LayerLevel[0], 45, 1e-9);
    // The top edge with the weights 0.5, 1.5 of the six-layer set.
    const double topEdge = 600 - res.d - 15 * (0.5 * q1 + 1.5 * q2) / (q1 + q2);
    EXPECT_NEAR(res.TopLayerLevel, topEdge + 7.5, 1e-9);
    // The mean level with the weights 0.5, 3.5 of the three-layer set, as the
    // column pressure shows: cover 25 and horizontal stirrups beside no bars.
    const double meanLevel = 25 + 15 * (0.5 * q1 + 3.5 * q2) / (q1 + q2);
    const double arm = 500 - (8 + meanLevel) - res.u0 / 2;
    EXPECT_NEAR(res.ColumnPressure, res.T * (res.z / arm), 1e-9);
}

TEST(CorbelPrimary, TheoreticalSolutionWithTooManySectionsPerLayerUses99)
{
    CDiskDoc doc;
    SetCorbel(doc, 1260, 1200, 640, 470, 100, 290, 2390, 390, 220, 0);
    doc.GetOptions().PrimaryDiameter = 6;
    doc.m_bTheoretical = 1;
    doc.m_nMaxSections = 150;
    const std::vector<CString> texts = DesignCorbel(doc);

    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    EXPECT_EQ(CountOf(texts, "For stort antall snitt per lag!"), 1);
    EXPECT_EQ(res.BarsInLayer[0], 99);
    EXPECT_EQ(res.LayerCount, 2);
    EXPECT_EQ(res.Valid, 0);
    const int sections = RoundUpCount(res.AsReq / (kPi * 6 * 6 / 4));
    EXPECT_EQ(res.BarsInLayer[1], std::max(sections - 99, 2));
    // The layers LayerSpacing apart, the top layer's sections spread over
    // the free width from the cover.
    EXPECT_NEAR(res.LayerLevel[1] - res.LayerLevel[0], 36, 1e-9);
    const double freeWidth = 470 - 2 * 25 + 0.4;
    const double step = 6 + (freeWidth - 99 * 6) / 98;
    EXPECT_NEAR(res.BarPos[0], 28, 1e-9);
    EXPECT_NEAR(res.BarPos[98], 28 + 98 * step, 1e-9);

    // Hooks in the options, but designed with an end plate: node strength
    // fcd1, so u1 = u0 and x2 = x; the node under the load against 0.9 fcd.
    EXPECT_EQ(doc.GetOptions().AnchorageType, 2);
    EXPECT_DOUBLE_EQ(res.u1, res.u0);
    EXPECT_DOUBLE_EQ(res.x2, res.x);
    EXPECT_DOUBLE_EQ(res.uc, res.sc / (0.9 * 16));
}

TEST(CorbelPrimary, TheoreticalSolutionOfTheDefaultCorbel)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.m_bTheoretical = 1;
    const std::vector<CString> texts = DesignCorbel(doc);
    // Six layers of two leave room for eight horizontal stirrups, not nine.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "For stort antall bøyler (horisontal sekundærrarmering).\nØk armeringsdimensjon og/eller konsollhøyde");

    const CKonsRes& res = *doc.GetKonsRes();
    ASSERT_EQ(res.ResultCode, 3);
    // Two sections a layer, the rest (at least two) in the last.
    const int sections = RoundUpCount(res.AsReq / kArea12);
    const int layers = (sections + 1) / 2;
    EXPECT_EQ(res.LayerCount, layers);
    int total = 0;
    for (int i = 0; i < layers; ++i) {
        EXPECT_GE(res.BarsInLayer[i], 2);
        total += res.BarsInLayer[i];
    }
    EXPECT_EQ(res.BarsInLayer[layers], 0);
    EXPECT_DOUBLE_EQ(res.AsTot, total * kArea12);
    // The mean level of the layers, centres 12 + 36 mm apart from 6 mm below
    // the cover: the bars' weight lies at the effective depth or above it.
    double sum = 0;
    for (int i = 0; i < layers; ++i)
        sum += res.BarsInLayer[i] * ((i + 0.5) * 12 + i * 36.0 + 25);
    EXPECT_LE(res.d, 600 - sum / total + 1e-9);
    EXPECT_EQ(res.SecOk, 0);
    EXPECT_EQ(res.Stirrups, 9);
    // Only the bar length of the detailing: no anchorage, no mandrel.
    EXPECT_DOUBLE_EQ(res.BarLength, 500 + 500 - 25 - 33);
    EXPECT_EQ(res.AnchorExtension, 0);
    EXPECT_EQ(res.AnchorLength, 0);
    EXPECT_EQ(res.Do, 0);
    EXPECT_EQ(res.CoverSec, 33);
}

TEST(CorbelPrimary, ChecksThatEndTheDesignResetTheResults)
{
    const char* const kBeamTheory =
        "Rozezudslankhet tilsvarer bjelketeori\ndette er utenfor gyldig område\nøk arm. diameter og/eller konsollhøyde";
    const char* const kNarrow = "Bredde konsoll for liten for primærarmeringen!\nØk konsollbredde eller reduser armeringsdiameter";
    const struct {
        const char* name;
        std::function<void(CDiskDoc&)> change;
        const char* message;
    } cases[] = {
        {"slender", [](CDiskDoc& d) { SetCorbel(d, 300, 225, 600, 400, 200, 300, 500, 100, 300, 40); }, kBeamTheory},
        {"tie in compression", [](CDiskDoc& d) { d.GetKonsDoc()->H = -400; },
         "Trykk i primærarmering!\nFor stor negativ horisontallast\ni forhold til vertikallast."},
        {"node beyond the nose", [](CDiskDoc& d) { d.GetKonsDoc()->a = 480; },
         "Øvre knutepunkt for stor eller for langt ut!"},
        {"S-hoops too wide",
         [](CDiskDoc& d) {
             SetCorbel(d, 600, 450, 500, 200, 200, 150, 500, 100, 250, 0);
             d.GetOptions().AnchorageType = 4;
         },
         "Bredde konsoll for liten for S-bøyle"},
        {"hooks too wide", [](CDiskDoc& d) { SetCorbel(d, 600, 450, 500, 90, 200, 80, 100, 10, 250, 0); }, kNarrow},
        {"end plate too wide",
         [](CDiskDoc& d) {
             SetCorbel(d, 600, 450, 500, 60, 200, 50, 50, 5, 250, 0);
             d.GetOptions().AnchorageType = 3;
             d.GetOptions().PrimaryDiameter = 20;
         },
         kNarrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDiskDoc doc;
        MakeCorbel(doc);
        c.change(doc);
        doc.GetKonsRes()->T = 123;
        doc.GetKonsRes()->ResultCode = 2;
        const std::vector<CString> texts = DesignCorbel(doc);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0], c.message);
        const CKonsRes& res = *doc.GetKonsRes();
        EXPECT_EQ(res.ResultCode, 0);
        EXPECT_EQ(res.T, 0);
        EXPECT_EQ(res.psi, 0);
        EXPECT_EQ(res.LayerCount, 0);
        EXPECT_EQ(res.Valid, 1);
        EXPECT_EQ(res.spbt, 1);
    }
}

TEST(CorbelPrimary, AStockyCorbelIsWarnedAndDesigned)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetKonsDoc()->a = 150;
    const std::vector<CString> texts = DesignCorbel(doc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Rozezudslankhet a/d <= 0.3!\nRisiko for strekk i nedre del av konsollen.\nSe teoribeskrivelse.");
    const CKonsRes& res = *doc.GetKonsRes();
    EXPECT_EQ(res.ResultCode, 3);
    EXPECT_LE(150 / res.d, 0.3);
    EXPECT_GT(res.T, 0);
}
