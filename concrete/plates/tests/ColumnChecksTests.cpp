// The shear check and the crack check of a column section.
//
// Shear of the worked column (400 x 400, B35, 4 bars of 20 a side) under
// Ng = -1000 kN, Mg = 200 kNm, V = 150 kN with le = 2000 mm (Ma = 20 kNm):
// d = 350, z = 315; struts 150000 / (0.3 x 19.5 x 315 x 400) = 0.2035;
// ftd = 2.0 / 1.4; Vc = 0.3 ftd (140000 + min(100 x 1256.6 / 2.0, 140000))
// = 86.9 kN; with the axial force Vmax = (ftd + 0.25 x 1e6 / 160000) x 0.7
// x 350 x 400 = 293.1 kN and the addition 0.8 x 1e6 x (I / yc) / A x
// |150000 / 220e6| = 36.4 kN: Vc = 123.3 kN. Two legs of 8 at 200 (0.503
// mm2/mm, 63.3 kN): 150 / (123.3 + 63.3) = 0.804; required (150 - 123.3) /
// (500 x 315 / 1.25) = 212 mm2/m; without stirrups 150 / 123.3 = 1.217.
//
// Cracks of the worked column under 100 kNm of long-term load, N = 0: the
// cracked elastic section (Ecn 26954, n = 7.42) has its neutral axis 98.7
// mm below the top, I = 736e6 mm4, the steel strain 1.267 per mille and
// the top -0.497 per mille; the tension zone reaches x = 301.4 mm, hz =
// 2.5 x 50 = 125 mm, the band is 400 wide (4 bars), Ac = 50000 mm2, the
// bond perimeter of 4 bars of 20 is 251.3 mm, k = (1 + 0.889 / 1.519) / 2
// = 0.793: sr = 1.7 (40 + 0.793 x 0.75 x 50000 / 251.3) = 269 mm. The
// cracking scale 2.9 / 9.375 = 0.309 gives wm = (1.267 - 0.4 x 0.309 x
// 1.267) x 269 / 1000 = 0.299 mm; kc = 35 / 30 = 1.167 and w = 0.349 mm
// against 0.40 mm.
#include "ColumnModel.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

struct WorkedColumn {
    explicit WorkedColumn(int kind = CP_KIND_RECT_COLUMN) : model(kind)
    {
        model.AddStandardBars();
        model.SetStirrups(8.0f, 2, 200.0f);
        TestResponder().Reset();
    }
    CBSoyleTverr& Section() const { return *model.section; }
    // The capacity check of the combination, then its shear check.
    CBTKapSResult& Shear(CTKapSSnittRec* combination, int mode, double& vc)
    {
        CBTKapSResult& result = *combination->GetResult();
        Section().CalculateCapacity(*combination, result);
        EXPECT_EQ(Section().CheckShear(*combination, result, mode, vc), 0);
        return result;
    }
    CBTRisSResult& Cracks(CTRisSSnittRec* combination)
    {
        EXPECT_EQ(Section().CrackCheck(*combination, *combination->GetResult()), 0);
        return *combination->GetResult();
    }
    ColumnModel model;
};

bool AllFinite(const CQvRecord& record, int first, int last)
{
    for (int field = first; field <= last; ++field) {
        if (!std::isfinite(record.GetFloat(field)))
            return false;
    }
    return true;
}

} // namespace

TEST(ColumnShear, TheWorkedCombination)
{
    WorkedColumn w;
    w.model.SetEffectiveLength(2000.0f);
    w.model.SetStirrups(8.0f, 2, 200.0f);
    CTKapSSnittRec* combination = w.model.AddCapacity(200.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 150.0f);
    double vc = 0.0;
    CBTKapSResult& result = w.Shear(combination, CS_CHECK, vc);
    EXPECT_FLOAT_EQ(result.GetFloat(SR_ECCENTRICITY_M), 20.0f);
    EXPECT_NEAR(result.GetFloat(SR_STRUT_UTIL), 0.2035f, 0.0001f);
    EXPECT_NEAR(vc / 1000.0, 123.3, 0.05);
    EXPECT_NEAR(result.GetFloat(SR_CONCRETE_SHEAR), 123.3f, 0.05f);
    EXPECT_NEAR(result.GetFloat(SR_SHEAR_UTIL), 0.804f, 0.001f);
    EXPECT_NEAR(result.GetFloat(SR_REQUIRED_STIRRUPS), 212.0f, 0.5f);
    EXPECT_EQ(w.model.doc.GetShownWarnings(0), 0u);

    // Without stirrups the concrete alone: V / Vc.
    w.model.SetStirrups(0.0f, 0, 0.0f);
    ASSERT_EQ(w.Section().CheckShear(*combination, result, CS_CHECK, vc), 0);
    EXPECT_NEAR(result.GetFloat(SR_SHEAR_UTIL), 1.217f, 0.001f);
    EXPECT_NE(w.model.doc.GetShownWarnings(0) & CW_SHEAR, 0u);
    // Mode 0 leaves the required area as it is.
    result.PutFloat(-1.0f, SR_REQUIRED_STIRRUPS);
    ASSERT_EQ(w.Section().CheckShear(*combination, result, CS_GIVEN, vc), 0);
    EXPECT_FLOAT_EQ(result.GetFloat(SR_REQUIRED_STIRRUPS), -1.0f);
    EXPECT_NEAR(result.GetFloat(SR_SHEAR_UTIL), 1.217f, 0.001f);
}

TEST(ColumnShear, DesignRaisesTheStirrupsOfSetOne)
{
    WorkedColumn w;
    w.model.SetEffectiveLength(2000.0f);
    CTKapSSnittRec* combination = w.model.AddCapacity(200.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 150.0f);
    w.Section().CalculateCapacity(*combination, *combination->GetResult());
    w.Section().CopySetTwoToOne();
    w.Section().SelectReinforcementSet(1);
    w.model.SetStirrups(8.0f, 2, 1000.0f);
    EXPECT_EQ(w.Section().DesignStirrups(nullptr, 0), 1);
    EXPECT_NEAR(w.Section().GetStirrupArea() * 1000.0, 212.0, 0.5);
    EXPECT_NEAR(combination->GetResult()->GetFloat(SR_SHEAR_UTIL), 1.0f, 1e-5f);
    // Stirrups that give more are kept.
    w.model.SetStirrups(8.0f, 2, 150.0f);
    EXPECT_EQ(w.Section().DesignStirrups(nullptr, 0), 1);
    EXPECT_FLOAT_EQ(w.Section().GetStirrupList()->GetFirstStirrup()->GetFloat(BQ_SPACING), 150.0f);
    // Set 2 is checked as it is.
    w.Section().SelectReinforcementSet(2);
    EXPECT_EQ(w.Section().CheckStirrups(nullptr, 0), 1);
    EXPECT_FLOAT_EQ(w.Section().GetStirrupList()->GetFirstStirrup()->GetFloat(BQ_SPACING), 200.0f);
}

TEST(ColumnShear, StrutsAndAxialTension)
{
    const struct {
        float mg, ng, v;
        int warning;
        float util; // 0: above 0 and finite
    } cases[] = {
        // V = 800 kN: 800 / 737.1 = 1.085 of the struts.
        {200.0f, -1000.0f, 800.0f, CW_STRUTS, 0.0f},
        // N = +1200 kN, beyond the capacity (whose steel strain is then not
        // known): 1 - 1200 / 342.9 < 0, no concrete part.
        {10.0f, 1200.0f, 50.0f, CW_TENSION_SHEAR, 1000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ng);
        WorkedColumn w;
        double vc = 0.0;
        CBTKapSResult& result = w.Shear(w.model.AddCapacity(c.mg, c.ng, 0.0f, 0.0f, 0.0f, c.v), CS_CHECK, vc);
        EXPECT_NE(w.model.doc.GetShownWarnings(0) & c.warning, 0u);
        if (c.util > 0.0f) {
            EXPECT_FLOAT_EQ(result.GetFloat(SR_SHEAR_UTIL), c.util);
            EXPECT_FLOAT_EQ(result.GetFloat(SR_CONCRETE_SHEAR), 0.0f);
        }
    }
    // N = +100 kN: k is the larger of 1 - 100 / 342.9 = 0.708 and 1 less
    // the steel strain of the capacity check over the yield strain 2.5 per
    // mille.
    WorkedColumn w;
    double vc = 0.0;
    CBTKapSResult& result = w.Shear(w.model.AddCapacity(10.0f, 100.0f, 0.0f, 0.0f, 0.0f, 50.0f), CS_CHECK, vc);
    const double plain = 0.3 * 2.0 / 1.4 * (140000.0 + 62831.85);
    const double strain = result.GetFloat(SR_STEEL_STRAIN);
    ASSERT_GT(strain, 0.0);
    ASSERT_LT(strain, 0.7);
    EXPECT_NEAR(vc / plain, std::max(1.0 - 100e3 / (1.5 * 160000.0 * 2.0 / 1.4), 1.0 - strain / 2.5), 1e-6);
    EXPECT_NEAR(result.GetFloat(SR_CONCRETE_SHEAR), vc / 1000.0, 1e-3);
}

TEST(ColumnShear, OverloadedCombinationGivesFiniteResults)
{
    // The capacity is exceeded: its strain, eccentricity and second-order
    // moment are the marks "****"; the shear check does without them.
    WorkedColumn w;
    double vc = 0.0;
    CBTKapSResult& over = w.Shear(w.model.AddCapacity(500.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 150.0f), CS_CHECK, vc);
    ASSERT_GT(over.GetFloat(SR_UTILISATION), 1.0f);
    ASSERT_EQ(over.GetFloat(SR_STEEL_STRAIN), FLT_MAX);
    EXPECT_TRUE(AllFinite(over, SR_REQUIRED_STIRRUPS, SR_CONCRETE_SHEAR));
    EXPECT_NEAR(vc / 1000.0, 86.9, 0.05); // the concrete part without the axial addition
    WorkedColumn tension;
    CBTKapSResult& pulled =
        tension.Shear(tension.model.AddCapacity(100.0f, 1000.0f, 0.0f, 0.0f, 0.0f, 50.0f), CS_CHECK, vc);
    ASSERT_EQ(pulled.GetFloat(SR_STEEL_STRAIN), FLT_MAX);
    EXPECT_TRUE(AllFinite(pulled, SR_REQUIRED_STIRRUPS, SR_CONCRETE_SHEAR));
    // Forces of the largest float value: what does not fit a float shows
    // as "****", nothing is infinite.
    WorkedColumn huge;
    CTKapSSnittRec* combination = huge.model.AddCapacity(200.0f, -1000.0f, 0.0f, 0.0f, 0.0f, FLT_MAX);
    ASSERT_EQ(huge.Section().CheckShear(*combination, *combination->GetResult(), CS_CHECK, vc), 0);
    EXPECT_TRUE(AllFinite(*combination->GetResult(), SR_REQUIRED_STIRRUPS, SR_CONCRETE_SHEAR));
    EXPECT_EQ(combination->GetResult()->GetFloat(SR_REQUIRED_STIRRUPS), FLT_MAX);
}

TEST(ColumnCracks, TheWorkedCombination)
{
    WorkedColumn w;
    float allowed = 0.0f;
    float cover = 0.0f;
    float kt = 0.0f;
    float kb = 0.0f;
    w.model.Material()->GetCoverData(allowed, cover, kt, kb);
    ASSERT_FLOAT_EQ(cover, 35.0f);
    ASSERT_FLOAT_EQ(kb, 0.75f);
    CBTRisSResult& result = w.Cracks(w.model.AddCrack(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(result.GetFloat(SW_SPACING), 269.0f, 1.0f);
    EXPECT_NEAR(result.GetFloat(SW_MEAN_WIDTH), 0.299f, 0.002f);
    EXPECT_NEAR(result.GetFloat(SW_COVER_FACTOR), 35.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(result.GetFloat(SW_WIDTH), result.GetFloat(SW_MEAN_WIDTH) * 35.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(result.GetFloat(SW_UTILISATION), result.GetFloat(SW_WIDTH) / 0.4f, 0.001f);
    EXPECT_FLOAT_EQ(result.GetFloat(SW_ALLOWED_WIDTH), 0.4f);
    EXPECT_FLOAT_EQ(result.GetFloat(SW_SHRINKAGE), 0.0f);
    EXPECT_EQ(w.model.doc.GetShownWarnings(0) & CW_CRACKS, 0u);
    // The other sign cracks the top side alike.
    CBTRisSResult& top = w.Cracks(w.model.AddCrack(-100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(top.GetFloat(SW_SPACING), result.GetFloat(SW_SPACING), 0.01f);
    EXPECT_NEAR(top.GetFloat(SW_WIDTH), result.GetFloat(SW_WIDTH), 0.0001f);
    // Twice the moment: wider than allowed, warned once.
    CBTRisSResult& wide = w.Cracks(w.model.AddCrack(200.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_GT(wide.GetFloat(SW_UTILISATION), 1.0f);
    EXPECT_NE(w.model.doc.GetShownWarnings(0) & CW_CRACKS, 0u);
}

TEST(ColumnCracks, VariableLoadCracksWithItsCrackLoadShare)
{
    // Half the moment permanent, half variable with m = 0.5 and a crack-load
    // coefficient 0.7: the crack-forming share (0.7 - 0.5) / 0.5 = 0.4 of
    // the short-term part; the steel strain of all of it.
    WorkedColumn w;
    CBTRisSResult& split = w.Cracks(w.model.AddCrack(50.0f, 0.0f, 50.0f, 0.0f, 0.5f, 0.7f));
    CBTRisSResult& whole = w.Cracks(w.model.AddCrack(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_GT(split.GetFloat(SW_MEAN_WIDTH), 0.0f);
    EXPECT_LT(split.GetFloat(SW_MEAN_WIDTH), whole.GetFloat(SW_MEAN_WIDTH) * 1.2f);
    // Shrinkage widens the cracks by its strain over the spacing.
    WorkedColumn shrinking;
    shrinking.model.geometry->FindMaterialSection(shrinking.model.Material())->PutFloat(-0.3f, 2);
    shrinking.Section().SelectReinforcementSet(2);
    CBTRisSResult& shrunk = shrinking.Cracks(shrinking.model.AddCrack(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(shrunk.GetFloat(SW_SHRINKAGE), -0.3f);
    EXPECT_GT(shrunk.GetFloat(SW_MEAN_WIDTH), whole.GetFloat(SW_MEAN_WIDTH));
}

TEST(ColumnCracks, UncrackedSectionShowsNoWidth)
{
    // 10 kNm and 500 kN of compression: the face stays below ftn kh / kt.
    WorkedColumn w;
    CBTRisSResult& result = w.Cracks(w.model.AddCrack(10.0f, -500.0f));
    for (const int field : {SW_SPACING, SW_MEAN_WIDTH, SW_WIDTH, SW_ALLOWED_WIDTH, SW_SHRINKAGE, SW_COVER_FACTOR})
        EXPECT_EQ(result.GetFloat(field), FLT_MAX);
    EXPECT_FLOAT_EQ(result.GetFloat(SW_UTILISATION), 0.0f);
    CString text;
    result.FormatField(text, SW_SPACING, 0, 0);
    EXPECT_STREQ(text, "****");
}

TEST(ColumnCracks, CoverFactorWithoutOneStirrupRecordIsOne)
{
    // The cover factor compares the required cover with the cover of the
    // one stirrup record; without exactly one record the cover is not
    // known and the widths are taken as they are, not ten times.
    const struct {
        int records;
        float cover;
        float kc;
    } cases[] = {{1, 30.0f, 35.0f / 30.0f}, {1, 60.0f, 0.7f}, {0, 0.0f, 1.0f}, {2, 30.0f, 1.0f}, {1, 0.5f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        SCOPED_TRACE(c.cover);
        WorkedColumn w;
        w.model.SetStirrups(8.0f, c.records ? 2 : 0, 200.0f, c.cover);
        if (c.records == 2) {
            CBTArmBoyleRec* stirrups = w.Section().GetStirrupList();
            stirrups->GetRecordAt(stirrups->AddTail(nullptr))->PutFloat(c.cover, BQ_COVER);
        }
        CBTRisSResult& result = w.Cracks(w.model.AddCrack(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
        EXPECT_NEAR(result.GetFloat(SW_COVER_FACTOR), c.kc, 1e-6f);
        EXPECT_NEAR(result.GetFloat(SW_WIDTH), result.GetFloat(SW_MEAN_WIDTH) * c.kc, 1e-6f);
        EXPECT_LT(result.GetFloat(SW_WIDTH), 0.5f);
    }
}

TEST(ColumnCracks, CircularColumnCracksOnTheSideInTension)
{
    WorkedColumn w(CP_KIND_ROUND_COLUMN);
    CBTRisSResult& positive = w.Cracks(w.model.AddCrack(60.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    CBTRisSResult& negative = w.Cracks(w.model.AddCrack(-60.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_GT(positive.GetFloat(SW_SPACING), 2.5f * 40.0f - 0.01f);
    EXPECT_LT(positive.GetFloat(SW_SPACING), 500.0f);
    EXPECT_GT(positive.GetFloat(SW_MEAN_WIDTH), 0.0f);
    EXPECT_NEAR(negative.GetFloat(SW_SPACING), positive.GetFloat(SW_SPACING), 0.01f);
    EXPECT_NEAR(negative.GetFloat(SW_MEAN_WIDTH), positive.GetFloat(SW_MEAN_WIDTH), 1e-5f);
}

TEST(ColumnCracks, CrackRunsEndAtAFailure)
{
    WorkedColumn w;
    w.model.AddCrack(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(w.Section().CheckCrackWidths(nullptr, 1), 1);
    EXPECT_TRUE(w.model.run->reports.empty());
    // Without bars at the bottom a positive moment finds no tension bars.
    w.Section().GetBarList(true)->RemoveAll();
    EXPECT_EQ(w.Section().CheckCracks(nullptr, 1), 0);
    ASSERT_EQ(w.model.run->reports.size(), 1u);
    EXPECT_EQ(w.model.run->reports[0].flags, 16u);
    EXPECT_FALSE(w.Section().GetStrainState().HasBuffers());
}
