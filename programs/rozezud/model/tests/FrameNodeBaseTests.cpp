// The base of the frame-node analysis: preparation, strengths, the mandrel
// tables, bar groups, mandrel diameters, the share of a stress in the range
// of the stress field and the Newton solve of the node point.
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/Cppp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kStoredPi = 3.141592654;

// A default frame corner whose lever arms the section design has not yet
// written: the given ones (mm).
void SetLeverArms(CDiskDoc& doc, double zx, double zy)
{
    doc.GetRammeDoc()->zx = zx;
    doc.GetRammeDoc()->zy = zy;
}

// A prepared analysis of the default corner with lever arms of 280 and
// 230 mm, the bars of the options given.
std::unique_ptr<CStatikk> Prepared(CDiskDoc& doc, int phi = 12, int phis = 10)
{
    FrameCorner corner;
    corner.phi = phi;
    corner.phis = phis;
    MakeFrameCorner(doc, corner);
    SetLeverArms(doc, 280, 230);
    TestResponder().Reset();
    return PrepareAnalysis(doc, 0);
}

void UseBbk94(CDiskDoc& doc, double grade, const char* name, double gn = 1.0)
{
    doc.m_bNS3473 = 0;
    doc.m_bBBK94 = 1;
    doc.GetMaterial().SetConcreteBBK94(30, 1.0, 1.0);
    doc.GetMaterial().SetSteelBBK94(grade, 1.0, 1.0, doc.GetOptions().PrimaryDiameter);
    doc.GetMaterial().GetRmat().Name = name;
    doc.GetMaterial().Gn = gn;
}

} // namespace

TEST(FrameNodePrepare, CornerForcesBelowOneNewtonCountAsOneOfTheirSign)
{
    struct Row {
        double M1, V1, N1; // kNm, kN
        double M, V, N;    // N m, N
    };
    const Row rows[] = {
        {0, 0, 0, 1, 1, 1},
        {-0.0005, 0.0009, -0.001, -1, 1, -1},
        {0.001, -0.0002, 0.0004, 1, -1, 1},
        {220, 70, 80, 220000, 70000, 80000},
        {-0.002, 0, -15, -2, 1, -15000},
    };
    for (const Row& row : rows) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        CRammeDoc& in = *doc.GetRammeDoc();
        in.M1 = row.M1;
        in.V1 = row.V1;
        in.N1 = row.N1;
        SetLeverArms(doc, 280, 230);
        std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 0);
        EXPECT_DOUBLE_EQ(analysis->CornerMoment(), row.M) << row.M1;
        EXPECT_DOUBLE_EQ(analysis->CornerShear(), row.V) << row.V1;
        EXPECT_DOUBLE_EQ(analysis->CornerNormalForce(), row.N) << row.N1;
    }

    // No moment at all is a moment of +1 N m: the beam section takes the
    // rules of a moment that is not negative, M - V ax, with the section a
    // lever arm and the column's tie offset away: 0.280 + (0.150 - 0.041).
    CDiskDoc doc;
    MakeFrameCorner(doc);
    doc.GetRammeDoc()->M1 = 0;
    doc.GetRammeDoc()->V1 = -0.0005;
    SetLeverArms(doc, 280, 230);
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 2);
    EXPECT_NEAR(analysis->Beam().M, 1 + 1 * (0.280 + 0.109), 1e-9);
    EXPECT_DOUBLE_EQ(analysis->Beam().V, 1);
    EXPECT_DOUBLE_EQ(analysis->Column().N, -1);
}

TEST(FrameNodePrepare, ALeverArmBelowOneMillimetreStopsBeforeTheSectionForcesAndTables)
{
    for (double zx : {0.9, 280.0}) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        SetLeverArms(doc, zx, zx == 0.9 ? 230 : 0.5);
        TestResponder().Reset();
        std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 0);
        ASSERT_EQ(analysis->Messages().Texts().size(), 1u);
        EXPECT_STREQ(analysis->Messages().Texts()[0], "Konvergens ikke oppnådd!");
        const CItres res = analysis->GetResults();
        EXPECT_EQ(res.Failed, 1);
        // Neither the section forces nor the mandrel table.
        EXPECT_EQ(analysis->Beam().M, 0);
        EXPECT_EQ(analysis->Column().M, 0);
        EXPECT_EQ(res.ColumnValues[CItres::kD], 0);
        // The strengths come before.
        EXPECT_DOUBLE_EQ(res.NodeValues[CItres::kfydMPa], 400);

        // Nothing more runs.
        analysis->Solve();
        EXPECT_EQ(analysis->Messages().Texts().size(), 1u);
        EXPECT_EQ(analysis->GetResults().PolygonCount, 0);
    }
}

TEST(FrameNodePrepare, WithoutEveryRecordNothingIsPrepared)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    SetLeverArms(doc, 280, 230);
    CRammeDoc* in = doc.GetRammeDoc();
    CArmOptions* options = &doc.GetOptions();
    CCmat* concrete = &doc.GetMaterial().GetCmat();
    CRmat* steel = &doc.GetMaterial().GetRmat();
    for (int missing = 0; missing < 4; ++missing) {
        Cppp analysis;
        analysis.Prepare(missing == 0 ? nullptr : in, missing == 1 ? nullptr : options,
                         missing == 2 ? nullptr : concrete, missing == 3 ? nullptr : steel, 1, 1.0);
        EXPECT_EQ(analysis.Fyd(), 0) << missing;
        EXPECT_EQ(analysis.CornerMoment(), 0) << missing;
        EXPECT_EQ(analysis.GetResults().ColumnValues[CItres::kD], 0) << missing;
    }
}

TEST(FrameNodePrepare, DesignStrengths)
{
    // NS 3473, C35 and B500C: the struts at 0.9 fcd.
    CDiskDoc ns;
    std::unique_ptr<CStatikk> analysis = Prepared(ns);
    EXPECT_DOUBLE_EQ(analysis->Fce(), 22.4e6 / 1.4 * 0.9);
    EXPECT_DOUBLE_EQ(analysis->Fct(), 1.7e6 / 1.4);
    EXPECT_DOUBLE_EQ(analysis->Fyd(), 500e6 / 1.25);
    const CItres res = analysis->GetResults();
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kfce], analysis->Fce());
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kfct], analysis->Fct());
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kfyd], 4e8);
    EXPECT_DOUBLE_EQ(res.NodeValues[CItres::kfydMPa], 400);

    // BBK 94, K30 and K500 in safety class 1.2: the material factors grow
    // by the class, the struts work at 0.8 fcd.
    CDiskDoc bbk;
    MakeFrameCorner(bbk);
    UseBbk94(bbk, 500, "K500", 1.2);
    SetLeverArms(bbk, 280, 230);
    analysis = PrepareAnalysis(bbk, 0);
    EXPECT_NEAR(analysis->Fce(), 21.5e6 / (1.2 * 1.5) * 0.8, 1e-6);
    EXPECT_NEAR(analysis->Fct(), 1.6e6 / (1.2 * 1.5), 1e-6);
    EXPECT_NEAR(analysis->Fyd(), 500e6 / (1.2 * 1.15), 1e-4);
    // NS 3473 takes no safety-class factor.
    ns.GetMaterial().Gn = 1.2;
    analysis = PrepareAnalysis(ns, 0);
    EXPECT_DOUBLE_EQ(analysis->Fyd(), 500e6 / 1.25);
}

TEST(FrameNodePrepare, GradeFlagsByTheExactName)
{
    struct Row {
        const char* name;
        int b500c, k400te, k500, ks60s;
    };
    const Row rows[] = {{"B500C", 1, 0, 0, 0}, {"K400TE", 0, 1, 0, 0}, {"K500", 0, 0, 1, 0},
                        {"Ks60S", 0, 0, 0, 1}, {"k500", 0, 0, 0, 0},   {"", 0, 0, 0, 0}};
    for (const Row& row : rows) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        doc.GetMaterial().GetRmat().Name = row.name;
        SetLeverArms(doc, 280, 230);
        std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 0);
        EXPECT_EQ(analysis->GradeFlagB500C(), row.b500c) << row.name;
        EXPECT_EQ(analysis->GradeFlagK400TE(), row.k400te) << row.name;
        EXPECT_EQ(analysis->GradeFlagK500(), row.k500) << row.name;
        EXPECT_EQ(analysis->GradeFlagKs60S(), row.ks60s) << row.name;
    }
}

TEST(FrameNodeTables, TheLeastMandrelOfTheBarFromItsTable)
{
    struct Row {
        int phi;
        double ns, k500, ks60s; // mm
    };
    const Row rows[] = {{6, 16, 120, 14},  {8, 20, 15, 18},   {10, 25, 19, 23},  {12, 32, 24, 36},
                        {14, 40, 120, 94}, {16, 50, 38, 48},  {20, 80, 60, 60},  {25, 125, 94, 94},
                        {32, 160, 120, 94}, {40, 16, 120, 94}};
    for (const Row& row : rows) {
        CDiskDoc ns;
        EXPECT_DOUBLE_EQ(Prepared(ns, row.phi)->GetResults().ColumnValues[CItres::kD], row.ns / 1000) << row.phi;
        for (const char* grade : {"K500", "Ks60S"}) {
            CDiskDoc bbk;
            FrameCorner corner;
            corner.phi = row.phi;
            MakeFrameCorner(bbk, corner);
            UseBbk94(bbk, grade[1] == '5' ? 500 : 60, grade);
            SetLeverArms(bbk, 280, 230);
            const double expected = grade[1] == '5' ? row.k500 : row.ks60s;
            EXPECT_DOUBLE_EQ(PrepareAnalysis(bbk, 0)->GetResults().ColumnValues[CItres::kD], expected / 1000)
                << grade << " " << row.phi;
        }
    }
    // A 40 mm bar is not in the NS 3473 table: the first place, 16 mm.
    EXPECT_EQ(CStatikk::MandrelIndexNS(0.040), 0);
    EXPECT_EQ(CStatikk::MandrelIndexNS(0.032), 8);
}

// The grade's name is not kept in the document file, so a BBK 94 document
// read back may carry "B500C": its mandrels then follow the grade's value.
TEST(FrameNodeTables, ABbk94GradeWithTheNameOfAnotherStandardTakesTheRowOfItsValue)
{
    CDiskDoc k500;
    FrameCorner corner;
    corner.phi = 25;
    MakeFrameCorner(k500, corner);
    UseBbk94(k500, 500, "B500C");
    SetLeverArms(k500, 280, 230);
    EXPECT_DOUBLE_EQ(PrepareAnalysis(k500, 0)->GetResults().ColumnValues[CItres::kD], 0.094);

    CDiskDoc ks60s;
    corner.phi = 12;
    MakeFrameCorner(ks60s, corner);
    UseBbk94(ks60s, 60, "B500C");
    SetLeverArms(ks60s, 280, 230);
    EXPECT_DOUBLE_EQ(PrepareAnalysis(ks60s, 0)->GetResults().ColumnValues[CItres::kD], 0.036);

    // Grade 400 has no BBK 94 mandrels: refused with a message.
    CDiskDoc k400;
    MakeFrameCorner(k400);
    UseBbk94(k400, 500, "K400TE");
    k400.GetMaterial().GetRmat().Grade = 400;
    SetLeverArms(k400, 280, 230);
    TestResponder().Reset();
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(k400, 0);
    ASSERT_EQ(analysis->Messages().Texts().size(), 1u);
    EXPECT_STREQ(analysis->Messages().Texts()[0], "Armeringskvaliteten har ingen dordiametre i BBK94!\r\nBeregning foretas ikke");
    EXPECT_EQ(analysis->GetResults().Failed, 1);
}

TEST(FrameNodeBars, CountsOfBarsAndStirrupLegs)
{
    CDiskDoc doc;
    std::unique_ptr<CStatikk> analysis = Prepared(doc);
    const double phi = 0.012, phis = 0.010, b = 1.0, c = 0.025;
    const double bar = phi * phi * analysis->Fyd() * kStoredPi;   // 4 T / k
    const double leg = phis * phis * analysis->Fyd() * kStoredPi; // 4 F / k

    // Stirrups: a whole count stays, any other goes up to an even one; two
    // at least.
    struct Row {
        double k;
        int legs;
    };
    for (const Row& row : {Row{3.0, 3}, Row{3.2, 4}, Row{4.2, 6}, Row{0.5, 2}, Row{6.0, 6}, Row{0, 2}}) {
        const CBarGroup group = analysis->SecondaryBarGroup(row.k * leg / 4, 0.3);
        EXPECT_EQ(group.Count, row.legs) << row.k;
        EXPECT_NEAR(group.Spacing, 0.3 / (row.legs / 2.0), 1e-15) << row.k;
        EXPECT_NEAR(group.Area, row.legs * kStoredPi * phis * phis / 4, 1e-15);
        EXPECT_NEAR(group.Utilisation, row.k / row.legs, 1e-12);
    }
    // Bars: up to the next whole count, two at least, spread over the width
    // inside the stirrups.
    for (const Row& row : {Row{0.3, 2}, Row{2.5, 3}, Row{3.0, 3}, Row{7.01, 8}}) {
        const CBarGroup group = analysis->PrimaryBarGroup(row.k * bar / 4);
        EXPECT_EQ(group.Count, row.legs) << row.k;
        EXPECT_NEAR(group.Spacing, (b - phi - 2 * (c + phis)) / (row.legs - 1), 1e-15);
        EXPECT_NEAR(group.Area, row.legs * kStoredPi * phi * phi / 4, 1e-15);
        EXPECT_NEAR(group.Utilisation, row.k / row.legs, 1e-12);
    }
}

TEST(FrameNodeMandrels, StandardDiametersOfNS3473)
{
    CDiskDoc doc;
    std::unique_ptr<CStatikk> analysis = Prepared(doc);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.016), 0.020);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.020), 0.020);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.021), 0.025);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.030000000000000002), 0.032);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.51), 0.63);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.63), 0.63);
    EXPECT_TRUE(analysis->Messages().Texts().empty());
    EXPECT_EQ(analysis->GetResults().Failed, 0);

    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.64), 0.64);
    ASSERT_EQ(analysis->Messages().Texts().size(), 1u);
    EXPECT_STREQ(analysis->Messages().Texts()[0], "For stor dordiameter iht. NS 3473\r\nDordiameter = 640");
    EXPECT_EQ(analysis->GetResults().Failed, 1);

    // The run has failed: a second diameter beyond the list is returned
    // without a word.
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.8), 0.8);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelBKR94(0.6, 1), 1.0);
    EXPECT_EQ(analysis->Messages().Texts().size(), 1u);
}

TEST(FrameNodeMandrels, StandardDiametersOfBKR94)
{
    CDiskDoc doc;
    std::unique_ptr<CStatikk> analysis = Prepared(doc);
    struct Row {
        double diameter;
        int mode;
        double standard;
    };
    const Row rows[] = {{0.013, 0, 0.028}, {0.012, 0, 0.022}, {0.0, 0, 0.022},   {0.025, 0, 0.058},
                        {0.100, 0, 0.180}, {0.320, 0, 0.570}, {0.013, 1, 0.022}, {0.023, 1, 0.028},
                        {0.100, 1, 0.116}, {0.570, 1, 0.570}, {0.361, 1, 0.450}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(analysis->CheckMandrelBKR94(row.diameter, row.mode), row.standard)
            << row.diameter << " " << row.mode;
    EXPECT_TRUE(analysis->Messages().Texts().empty());

    EXPECT_DOUBLE_EQ(analysis->CheckMandrelBKR94(0.6, 1), 1.0);
    ASSERT_EQ(analysis->Messages().Texts().size(), 1u);
    EXPECT_STREQ(analysis->Messages().Texts()[0], "For stor dordiameter iht. BKR94\r\nDordiameter > 570 mm");
    EXPECT_EQ(analysis->GetResults().Failed, 1);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelBKR94(0.33, 0), 1.0);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelNS3473(0.64), 0.64);
    EXPECT_EQ(analysis->Messages().Texts().size(), 1u);

    // Mode 0 beyond its last class.
    CDiskDoc other;
    analysis = Prepared(other);
    EXPECT_DOUBLE_EQ(analysis->CheckMandrelBKR94(0.33, 0), 1.0);
    EXPECT_EQ(analysis->Messages().Texts().size(), 1u);
}

TEST(FrameNodeMandrels, TheMandrelOfThePrimaryBars)
{
    // NS 3473 up to 20 mm bars: the table's least mandrel, then the standard
    // diameter at or above it.
    struct NsRow {
        int phi;
        double mandrel;
    };
    for (const NsRow& row : {NsRow{8, 0.020}, NsRow{12, 0.032}, NsRow{16, 0.050}, NsRow{20, 0.080}}) {
        CDiskDoc doc;
        std::unique_ptr<CStatikk> analysis = Prepared(doc, row.phi);
        EXPECT_DOUBLE_EQ(analysis->SelectMandrelDiameter(5e5, 1e5), row.mandrel) << row.phi;
        EXPECT_DOUBLE_EQ(analysis->GetResults().ColumnValues[CItres::kdBend], row.phi / 1000.0);
    }

    // A 25 mm bar: the mandrel keeps the splitting stress under the bend
    // within the tensile strength. F = 600 kN is 3.06 bars at fyd, so 4;
    // the room between bars w = 2 (c + phis + phi / 2) = 95 mm, less than
    // half the width; sigma = F / (4 bars).
    {
        CDiskDoc doc;
        std::unique_ptr<CStatikk> analysis = Prepared(doc, 25);
        const double phi = 0.025, w = 2 * (0.025 + 0.010 + phi / 2);
        const double sigma = 4 * 600e3 / (kStoredPi * 4 * phi * phi);
        const double required =
            0.4 * std::cos(kStoredPi / 4) * sigma * phi * phi * (1 - phi / w) / (w * (1.7e6 / 1.4));
        EXPECT_GT(required, 0.320);
        EXPECT_LT(required, 0.400);
        EXPECT_DOUBLE_EQ(analysis->SelectMandrelDiameter(600e3, 200e3), 0.400);
        EXPECT_DOUBLE_EQ(analysis->SelectMandrelDiameter(200e3, 600e3), 0.400);
        EXPECT_DOUBLE_EQ(analysis->GetResults().ColumnValues[CItres::kdBend], phi);
    }

    // BBK 94 and K500: the table's mandrel when it is within 10 mm (bars up
    // to 12 mm) or 50 mm of the bar; else a larger bar in the bend; else a
    // mandrel by the strengths.
    struct BbkRow {
        int phi;
        double mandrel, bend;
    };
    const BbkRow rows[] = {
        {8, 0.028, 0.008},  // 15 mm <= 8 + 10: class up to 16 mm
        {12, 0.044, 0.016}, // 24 mm > 12 + 10, a 16 mm bar in the bend: 24 <= 26
        {20, 0.116, 0.020}, // 60 mm <= 20 + 50
    };
    for (const BbkRow& row : rows) {
        CDiskDoc doc;
        FrameCorner corner;
        corner.phi = row.phi;
        MakeFrameCorner(doc, corner);
        UseBbk94(doc, 500, "K500");
        SetLeverArms(doc, 280, 230);
        std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 0);
        EXPECT_DOUBLE_EQ(analysis->SelectMandrelDiameter(1e5, 1e5), row.mandrel) << row.phi;
        EXPECT_DOUBLE_EQ(analysis->GetResults().ColumnValues[CItres::kdBend], row.bend) << row.phi;
    }
    // A 25 mm bar: 94 mm is more than 25 + 50, and no bar up to 32 mm comes
    // within 50 mm of it (beyond 32 mm the sizes start again from 6 mm): by
    // the strengths, r = the cover (before the ties are known the bars lie
    // wide apart).
    CDiskDoc doc;
    FrameCorner corner;
    corner.phi = 25;
    MakeFrameCorner(doc, corner);
    UseBbk94(doc, 500, "K500");
    SetLeverArms(doc, 280, 230);
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, 0);
    const double phi = 0.025;
    const double required = phi * (0.028 * (500e6 / 1.15) / (1.6e6 / 1.5) - 0.5) - (0.025 + phi / 2) / 0.7071;
    EXPECT_GT(required, 0.200);
    EXPECT_LT(required, 0.250);
    EXPECT_DOUBLE_EQ(analysis->SelectMandrelDiameter(1e5, 1e5), 0.450);
    EXPECT_DOUBLE_EQ(analysis->GetResults().ColumnValues[CItres::kdBend], 0.008);
}

TEST(FrameNodeMandrels, AMandrelLargerThanTheNodeIsCutToItsRoom)
{
    CDiskDoc doc;
    std::unique_ptr<CStatikk> analysis = Prepared(doc);
    // The table's 32 mm fits the 300 mm column: 300 - 2 (25 + 10 + 12).
    analysis->LimitMandrelToNode(0);
    CItres res = analysis->GetResults();
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kD], 0.032);
    EXPECT_EQ(analysis->MandrelFits(), 1);
    EXPECT_EQ(res.ColumnValues[CItres::kDTable], 0);

    CDiskDoc small;
    FrameCorner corner;
    corner.hx = 150;
    corner.hy = 120;
    corner.phi = 32;
    MakeFrameCorner(small, corner);
    SetLeverArms(small, 80, 60);
    analysis = PrepareAnalysis(small, 0);
    analysis->LimitMandrelToNode(0);
    res = analysis->GetResults();
    EXPECT_NEAR(res.ColumnValues[CItres::kD], 0.120 - 2 * (0.025 + 0.010 + 0.032), 1e-15);
    EXPECT_DOUBLE_EQ(res.ColumnValues[CItres::kDTable], 0.160);
    EXPECT_EQ(analysis->MandrelFits(), 0);
    // A copy of the results does not carry it.
    EXPECT_EQ(res.MandrelFits, 1);

    CDiskDoc clear;
    analysis = Prepared(clear);
    analysis->LimitMandrelToNode(1);
    EXPECT_EQ(analysis->MandrelFits(), 0);
    EXPECT_DOUBLE_EQ(analysis->GetResults().ColumnValues[CItres::kD], 0.032);
}

TEST(FrameNodeMandrels, BarSizesUpFromADiameter)
{
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.0), 0);
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.006), 0);
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.012), 3);
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.013), 4);
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.032), 7);
    EXPECT_EQ(CStatikk::NextBarSizeIndex(0.033), 0);
}

TEST(FrameNodeScale, SharesRunFromTheSmallestToTheLargestValue)
{
    CDiskDoc doc;
    std::unique_ptr<CStatikk> analysis = Prepared(doc);
    const double values[] = {4e6, 2e6, 6e6, 3e6};
    EXPECT_DOUBLE_EQ(analysis->ScaleValue(2e6, values, 4, 0.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(analysis->ScaleValue(6e6, values, 4, 0.0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(analysis->ScaleValue(4e6, values, 4, 0.0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(analysis->ScaleValue(3e6, values, 4, 0.2, 0.8), 0.2 + 0.25 * 0.6);
    EXPECT_DOUBLE_EQ(analysis->GetResults().ScaleMin, 2e6);
    EXPECT_DOUBLE_EQ(analysis->GetResults().ScaleMax, 6e6);

    // The guards.
    EXPECT_EQ(analysis->ScaleValue(4e6, values, 0, 0.0, 1.0), 0.0);
    EXPECT_EQ(analysis->ScaleValue(4e6, values, 4, 0.6, 0.5), -1.0);
    EXPECT_EQ(analysis->ScaleValue(4e6, values, 4, 0.0, 1.5), 1.0);
    // One value over and over: no range.
    const double same[] = {5e6, 5e6};
    EXPECT_EQ(analysis->ScaleValue(5e6, same, 2, 0.0, 1.0), 0.0);
}

namespace {

// A system whose root is known: x = 0.16, t = 0.5 for the node of a side
// with U = 0.1, P = 0.04, q = 0.05 and the strut at 0.7 rad.
struct NewtonSystem {
    double theta = 0.7, U = 0.1, P = 0.04, q = 0.05, d3 = 0.2;
    double xRoot = 0.16, tRoot = 0.5;
    double X() const
    {
        const double r = std::atan((U - P) / q);
        return (xRoot - U) / (2 * std::sin(tRoot) * std::cos(r + tRoot));
    }
    double W() const
    {
        return q - (xRoot - d3) / std::tan(theta) - (xRoot - U) / std::tan(tRoot);
    }
};

} // namespace

TEST(FrameNodeNewton, TheNodePointOfAConstructedSystem)
{
    const NewtonSystem s;
    // The root satisfies both conditions of the node.
    const double r = std::atan((s.U - s.P) / s.q);
    ASSERT_NEAR(std::cos(r + s.tRoot) - (s.xRoot - s.U) / (2 * s.X() * std::sin(s.tRoot)), 0, 1e-15);
    double x = s.U;
    double t = 0.785398;
    ASSERT_EQ(CStatikk::SolveNodeNewton(&x, &t, s.theta, s.W(), s.d3, s.P, s.q, s.U, s.X()), 1);
    EXPECT_NEAR(x, s.xRoot, 1e-9);
    EXPECT_NEAR(t, s.tRoot, 1e-9);
}

TEST(FrameNodeNewton, EachGuardEndsTheSolveWithoutAResult)
{
    const NewtonSystem s;
    struct Case {
        const char* what;
        double x, t, theta, W, d3, P, q, U, X;
    };
    const double pi = 3.141592653589793;
    const Case cases[] = {
        {"no rise of the node", s.U, 0.785398, s.theta, s.W(), s.d3, s.P, 5e-8, s.U, s.X()},
        {"node point behind the tie", s.U, 0.785398, s.theta, s.W(), s.d3, -0.001, s.q, s.U, s.X()},
        {"flat strut", s.U, 0.785398, 0.0, s.W(), s.d3, s.P, s.q, s.U, s.X()},
        {"strut at pi", s.U, 0.785398, pi, s.W(), s.d3, s.P, s.q, s.U, s.X()},
        {"flat fan", s.U, 0.0, s.theta, s.W(), s.d3, s.P, s.q, s.U, s.X()},
        {"fan at pi", s.U, pi, s.theta, s.W(), s.d3, s.P, s.q, s.U, s.X()},
        {"no fan length", s.U, 0.785398, s.theta, s.W(), s.d3, s.P, s.q, s.U, 5e-8},
        {"singular start", s.U, pi - s.theta, s.theta, s.W(), s.d3, s.P, s.q, s.U, s.X()},
        // |cos(r + t)| <= 1 can never meet a right-hand side of at least 10:
        // no root, the solve runs out of steps.
        {"no root", s.U, 0.785398, s.theta, s.q - 20 * 2 * s.X() / std::sin(s.theta), s.U, s.P, s.q, s.U, s.X()},
    };
    for (const Case& c : cases) {
        double x = c.x;
        double t = c.t;
        EXPECT_EQ(CStatikk::SolveNodeNewton(&x, &t, c.theta, c.W, c.d3, c.P, c.q, c.U, c.X), 0) << c.what;
    }
}
