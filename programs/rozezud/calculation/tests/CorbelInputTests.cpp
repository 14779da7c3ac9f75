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
    // The marks are nonzero and differ from each other, so a field that the design clears or
    // overwrites with another one's value shows up in the comparison.
    res.T = 123;
    res.d = 456;
    res.psi = 7;
    res.ResultCode = 2;
    res.LayerCount = 3;
    res.BarsInLayer[0] = 4;
}

} // namespace

// Runs one table of cases: each entry spoils the corbel of MakeCorbel in one respect and names the
// single message the design must then return.
TEST(CorbelInput, EachRefusalShowsItsMessageAndLeavesTheResults)
{
    const char* const kDimensionsBLsA = "Mål b,ls eller a = 0";
    const char* const kDimensionsHH1L = "Mål h,h1 eller l = 0";
    const char* const kDimensionsTL1L2 = "Mål t,l1 eller l2 = 0";
    const char* const kEccentricity = "For stor eksentrisitet for å kunne regne\nmed plan fagverksmodell, se teoribeskrivelse";
    const struct {
        const char* name;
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
        {"no steel", [](CDiskDoc& d) { d.GetMaterial().Rmat.fsy = 0; }, "Ugyldige materialdata!"},
        {"no concrete", [](CDiskDoc& d) { d.GetMaterial().Cmat.gc = 0; }, "Ugyldige materialdata!"},
        {"one section",
         [](CDiskDoc& d) {
             // This case needs two settings: the section limit of 1 is tried with the theoretical
             // solution switched on.
             d.m_bTheoretical = 1;
             d.m_nMaxSections = 1;
         },
         "Max antall snitt har for lav verdi"},
    };
    // Each case gets a fresh document, so one spoiled value cannot leak into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDiskDoc doc;
        MakeCorbel(doc);
        c.change(doc);
        // The marks go in after the change and directly before the design, so whatever differs
        // afterwards was written by DesignCorbel.
        MarkResults(*doc.GetKonsRes());
        const std::vector<CString> texts = DesignCorbel(doc);
        // Stops the test before texts[0] is read from an empty vector; a failure here also skips
        // the remaining cases.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0], c.message);
        const CKonsRes& res = *doc.GetKonsRes();
        EXPECT_EQ(res.T, 123);
        EXPECT_EQ(res.d, 456);
        EXPECT_EQ(res.psi, 7);
        EXPECT_EQ(res.ResultCode, 2);
        EXPECT_EQ(res.LayerCount, 3);
        EXPECT_EQ(res.BarsInLayer[0], 4);
    }
}

// Pins the order inside the design: with F = 0, psi has been replaced when the refusal comes, but
// T and ResultCode still hold their marks.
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
    // The expected value is 40 / 360 + 1, about 1.111, clearly apart from the mark 7.
    EXPECT_DOUBLE_EQ(res.psi, 40.0 / (0.9 * 400) + 1);
    EXPECT_EQ(res.T, 123);
    EXPECT_EQ(res.ResultCode, 2);
}

TEST(CorbelInput, AnEccentricityOfThreeTenthsOfTheWidthIsAccepted)
{
    CDiskDoc doc;
    MakeCorbel(doc);
    doc.GetKonsDoc()->e = 120;
    EXPECT_TRUE(DesignCorbel(doc).empty());
    EXPECT_EQ(doc.GetKonsRes()->ResultCode, 3);
    // Here psi is 120 / 360 + 1, about 1.333, by the same formula as in the load check test.
    EXPECT_DOUBLE_EQ(doc.GetKonsRes()->psi, 120.0 / 360 + 1);
}
