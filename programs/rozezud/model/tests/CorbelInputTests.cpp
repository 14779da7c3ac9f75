// The input check of the corbel design: each refusal for its case, with the
// results of before left as they were.
#include "CorbelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Results of an earlier design that a refused input must not touch.
void MarkResults(CKonsRes& res)
{
    // No mark is zero, so a reset of the results shows up as clearly as a new design written over
    // them. Beyond that the values are arbitrary, but the tests compare against these same
    // numbers, so change both together.
    res.T = 123;
    res.d = 456;
    res.psi = 7;
    res.ResultCode = 2;
    res.LayerCount = 3;
    res.BarsInLayer[0] = 4;
}

} // namespace

// Each case starts from a fresh default corbel, so none can lean on the one before. The texts are
// compared exactly, which also fixes which check answers when an input breaks more than one rule:
// a plate width l2 of 1e6 mm is both wider than the corbel and out of range, and must give the
// text for the range.
TEST(CorbelInput, EachRefusalShowsItsMessageAndLeavesTheResults)
{
    // The texts for dimensions say = 0, but the cases expect them for negative values (a = -10)
    // and tiny ones (ls = 0.0009 and 0.1 mm) as well, and the one for h, h1 and l also when h is
    // less than h1.
    const char* const kDimensionsBLsA = "Mål b,ls eller a = 0";
    const char* const kDimensionsHH1L = "Mål h,h1 eller l = 0";
    const char* const kDimensionsTL1L2 = "Mål t,l1 eller l2 = 0";
    const char* const kEccentricity = "For stor eksentrisitet for å kunne regne\nmed plan fagverksmodell, se teoribeskrivelse";
    const char* const kUnusableMaterial =
        "Ugyldige materialdata!\nMaterialfaktorer skal ligge mellom 0,5 og 5, tillatt tøyning mellom 1 og 100 promille.";
    // The cases expect this text for a negative e or Fb too, not only for values of great size.
    const char* const kOutOfRange = "Inndata utenfor gyldig område!\nMål høyst 100000 mm, overdekning og lagavstand "
                                    "høyst 1000 mm,\nlaster mellom -100000 og 100000 kN.";
    const char* const kAnchorage = "Ukjent forankringstype for primærarmeringen!";
    const char* const kBarRange = "Armeringsdiameter må ligge mellom 4 og 40 mm!";
    const char* const kExposure = "Ukjent miljøklasse for kontrollen av rissvidde!\nVelg miljøklasse MA, NA eller LA.";
    // A theoretical solution, or a crack check, with the value.
    const auto theoretical = [](CDiskDoc& d) { d.m_bTheoretical = 1; };
    const auto crackCheck = [](CDiskDoc& d) { d.m_bCrackCheck = 1; };
    const struct {
        const char* name;
        // A std::function and not a plain function pointer, because the lambdas that call
        // crackCheck or theoretical capture them by reference.
        std::function<void(CDiskDoc&)> change;
        const char* message;
    } cases[] = {
        {"b", [](CDiskDoc& d) { d.GetKonsDoc()->b = 0; }, kDimensionsBLsA},
        {"ls", [](CDiskDoc& d) { d.GetKonsDoc()->ls = 0.0009; }, kDimensionsBLsA},
        {"a", [](CDiskDoc& d) { d.GetKonsDoc()->a = -10; }, kDimensionsBLsA},
        {"h", [](CDiskDoc& d) { d.GetKonsDoc()->h = 0; }, kDimensionsHH1L},
        {"h1", [](CDiskDoc& d) { d.GetKonsDoc()->h1 = 0; }, kDimensionsHH1L},
        {"l", [](CDiskDoc& d) { d.GetKonsDoc()->l = 0; }, kDimensionsHH1L},
        {"h below h1", [](CDiskDoc& d) { d.GetKonsDoc()->h = 449; }, kDimensionsHH1L},
        {"t", [](CDiskDoc& d) { d.GetKonsDoc()->t = 0; }, kDimensionsTL1L2},
        {"l1", [](CDiskDoc& d) { d.GetKonsDoc()->l1 = 0; }, kDimensionsTL1L2},
        {"l2", [](CDiskDoc& d) { d.GetKonsDoc()->l2 = 0; }, kDimensionsTL1L2},
        {"e", [](CDiskDoc& d) { d.GetKonsDoc()->e = 120.5; }, kEccentricity},
        // What only a document file can hold.
        {"not a number", [](CDiskDoc& d) { d.GetKonsDoc()->H = std::numeric_limits<double>::quiet_NaN(); },
         "Ugyldig tallverdi i inndata!"},
        {"infinite", [](CDiskDoc& d) { d.GetOptions().Cover = HUGE_VAL; }, "Ugyldig tallverdi i inndata!"},
        {"bar 0", [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = 0; }, "Armeringsdiameter må være større enn 0!"},
        {"stirrup -8", [](CDiskDoc& d) { d.GetOptions().SecondaryDiameter = -8; },
         "Armeringsdiameter må være større enn 0!"},
        {"no steel", [](CDiskDoc& d) { d.GetMaterial().Rmat.fsy = 0; }, kUnusableMaterial},
        {"no concrete", [](CDiskDoc& d) { d.GetMaterial().Cmat.gc = 0; }, kUnusableMaterial},
        {"one section",
         [](CDiskDoc& d) {
             // The limit on sections is tried with the theoretical solution switched on, which
             // puts at least two sections in a layer; 1 is the first value too low for that.
             d.m_bTheoretical = 1;
             d.m_nMaxSections = 1;
         },
         "Max antall snitt har for lav verdi"},
        // A typed 0 is stored as 0.1 mm: no wall, no bearing plate.
        {"ls 0", [](CDiskDoc& d) { d.GetKonsDoc()->ls = 0.1; }, kDimensionsBLsA},
        {"t 0", [](CDiskDoc& d) { d.GetKonsDoc()->t = 0.1; }, kDimensionsTL1L2},
        {"h 0", [](CDiskDoc& d) { d.GetKonsDoc()->h = 0.1; }, kDimensionsHH1L},
        {"plate wider than the corbel", [](CDiskDoc& d) { d.GetKonsDoc()->l2 = 401; },
         "Lastflaten er bredere enn konsollen (l2 > b)!"},
        // What a file may hold beyond the pages' ranges.
        {"anchorage 0", [](CDiskDoc& d) { d.GetOptions().AnchorageType = 0; }, kAnchorage},
        {"anchorage 5", [](CDiskDoc& d) { d.GetOptions().AnchorageType = 5; }, kAnchorage},
        {"anchorage -1 with small bars",
         [](CDiskDoc& d) {
             // Bars of 6 mm lie within the accepted 4 to 40 mm, so the anchorage type is the only
             // thing wrong here and its text must come out.
             d.GetOptions().AnchorageType = -1;
             d.GetOptions().PrimaryDiameter = 6;
         },
         kAnchorage},
        {"bar 41", [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = 41; }, kBarRange},
        {"stirrup 3", [](CDiskDoc& d) { d.GetOptions().SecondaryDiameter = 3; }, kBarRange},
        {"steel 5e-315 MPa", [](CDiskDoc& d) { d.GetMaterial().Rmat.fsy = 5e-315; }, kUnusableMaterial},
        {"steel factor 1e308", [](CDiskDoc& d) { d.GetMaterial().Rmat.gs = 1e308; }, kUnusableMaterial},
        {"steel factor 1e9", [](CDiskDoc& d) { d.GetMaterial().Rmat.gs = 1e9; }, kUnusableMaterial},
        {"strain 0.000001 per mille", [](CDiskDoc& d) { d.GetMaterial().Rmat.epm = 1e-9; }, kUnusableMaterial},
        {"concrete factor 0.3", [](CDiskDoc& d) { d.GetMaterial().Cmat.gc = 0.3; }, kUnusableMaterial},
        {"h 1e20", [](CDiskDoc& d) { d.GetKonsDoc()->h = 1e20; }, kOutOfRange},
        {"l1 1e20", [](CDiskDoc& d) { d.GetKonsDoc()->l1 = 1e20; }, kOutOfRange},
        {"plate 1e6 wide", [](CDiskDoc& d) { d.GetKonsDoc()->l2 = 1e6; }, kOutOfRange},
        {"e negative", [](CDiskDoc& d) { d.GetKonsDoc()->e = -10; }, kOutOfRange},
        {"cover 1e4", [](CDiskDoc& d) { d.GetOptions().Cover = 1e4; }, kOutOfRange},
        {"F 1e6", [](CDiskDoc& d) { d.GetKonsDoc()->F = 1e6; }, kOutOfRange},
        {"Fb negative", [](CDiskDoc& d) { d.GetKonsDoc()->Fb = -350; }, kOutOfRange},
        {"Hb 1e305 with a crack check",
         [&](CDiskDoc& d) {
             // 1e305 is still a finite double, so it passes as a number and has to be caught by
             // its size.
             crackCheck(d);
             d.GetKonsDoc()->Hb = 1e305;
         },
         kOutOfRange},
        {"layer spacing -36",
         [&](CDiskDoc& d) {
             // The theoretical solution sets its layers 36 mm apart by default, so here the sign
             // alone puts the spacing out of range.
             theoretical(d);
             d.m_dLayerSpacing = -36;
         },
         kOutOfRange},
        {"exposure 0 with a crack check",
         [&](CDiskDoc& d) {
             // The exposure is tried with the crack check on, as its message speaks of that check.
             // 0 and 4 are the nearest neighbours of the values 1 to 3 that the random corbels are
             // designed with.
             crackCheck(d);
             d.GetMaterial().Exposure = 0;
         },
         kExposure},
        {"exposure 4 with a crack check",
         [&](CDiskDoc& d) {
             crackCheck(d);
             d.GetMaterial().Exposure = 4;
         },
         kExposure},
        {"exposure -7 with a crack check",
         [&](CDiskDoc& d) {
             // A negative class, well away from the limits, must be refused like its neighbours 0
             // and 4.
             crackCheck(d);
             d.GetMaterial().Exposure = -7;
         },
         kExposure},
    };
    for (const auto& c : cases) {
        // The cases share the same assertions, so a failure can only be told apart by the name
        // given here.
        SCOPED_TRACE(c.name);
        CDiskDoc doc;
        MakeCorbel(doc);
        c.change(doc);
        MarkResults(*doc.GetKonsRes());
        const std::vector<CString> texts = DesignCorbel(doc);
        // This must be an ASSERT, since the next check reads texts[0]. Exactly one text also shows
        // that the checking stops at the first refusal. A failure here ends the whole test, so
        // later cases are not tried.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0], c.message);
        const CKonsRes& res = *doc.GetKonsRes();
        // The doubles are compared exactly on purpose: nothing may have been computed or stored,
        // so no rounding is allowed for.
        EXPECT_EQ(res.T, 123);
        EXPECT_EQ(res.d, 456);
        EXPECT_EQ(res.psi, 7);
        EXPECT_EQ(res.ResultCode, 2);
        EXPECT_EQ(res.LayerCount, 3);
        EXPECT_EQ(res.BarsInLayer[0], 4);
    }
}

// This refusal differs from those in the table: psi depends on e and b alone and is stored before
// F is looked at, so one field is new while the others keep their marks.
TEST(CorbelInput, TheLoadCheckComesAfterPsiIsStored)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetKonsDoc()->F = 0;
    MarkResults(*doc.GetKonsRes());
    const std::vector<CString> texts = DesignCorbel(doc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Vertikallast F = 0!");
    const CKonsRes& res = *doc.GetKonsRes();
    // With e = 40 and b = 400 mm this is 40 / 360 + 1 = 1.111, in place of the 7 that MarkResults
    // wrote.
    EXPECT_DOUBLE_EQ(res.psi, 40.0 / (0.9 * 400) + 1);
    EXPECT_EQ(res.T, 123);
    EXPECT_EQ(res.ResultCode, 2);
}

// The limit itself belongs to the accepted side: 0.3 x 400 = 120 mm is designed, while 120.5 mm is
// refused in the table above.
TEST(CorbelInput, AnEccentricityOfThreeTenthsOfTheWidthIsAccepted)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetKonsDoc()->e = 120;
    EXPECT_TRUE(DesignCorbel(doc).empty());
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 3);
    // 0.9 b is 360 mm, so psi is 1.333 and the corbel is designed for a third more than F.
    EXPECT_DOUBLE_EQ(doc.GetKonsRes()->psi, 120.0 / 360 + 1);
}
