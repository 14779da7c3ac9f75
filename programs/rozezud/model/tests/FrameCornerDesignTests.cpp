// The frame-corner design: input check, sign case, lever arms from the
// section design tool, the analysis, anchorage lengths and the results in
// the report's units.
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/CDesCalcTools.h"
#include "programs/rozezud/model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The section design tool as the design sets it up for a section of the
// default material (C35, B500C) and the height (mm, kN).
CDesCalcTools SectionTool(const CDiskDoc& doc, double height)
{
    const CArmOptions& o = doc.GetOptions();
    const CCmat& concrete = doc.GetMaterial().GetCmat();
    CDesCalcTools tool;
    tool.SetUnits(1, 1000);
    tool.SetConcrete(35, 1.4, concrete.ecu);
    tool.SetReinforcement(500, 200000, 1.25, 0.01, o.PrimaryDiameter / 2.0 + o.SecondaryDiameter + o.Cover, 0);
    tool.SetSection(1, doc.GetRammeDoc()->b, height);
    return tool;
}

// The lever arm the tool finds for the beam section of a corner moment
// that is not negative, when the section lies the lever arm z (mm) and the
// column's tie offset from the node.
double BeamArmFor(const CDiskDoc& doc, double z)
{
    const CRammeDoc& in = *doc.GetRammeDoc();
    const CArmOptions& o = doc.GetOptions();
    const double offset = in.hy / 2 - o.Cover - o.SecondaryDiameter - o.PrimaryDiameter / 2.0;
    CDesCalcTools tool = SectionTool(doc, in.hx);
    tool.SetForces((in.M1 - in.V1 * (offset + z) / 1000) * 1000, in.N1, std::fabs(in.V1));
    tool.Solve();
    return tool.GetLeverArm();
}

double ColumnArmFor(const CDiskDoc& doc, double z)
{
    const CRammeDoc& in = *doc.GetRammeDoc();
    const CArmOptions& o = doc.GetOptions();
    const double offset = in.hx / 2 - o.Cover - o.SecondaryDiameter - o.PrimaryDiameter / 2.0;
    CDesCalcTools tool = SectionTool(doc, in.hy);
    tool.SetForces((in.M1 - in.N1 * (offset + z) / 1000) * 1000, in.V1, std::fabs(in.N1));
    tool.Solve();
    return tool.GetLeverArm();
}

} // namespace

TEST(FrameCornerDesign, TheSignCaseOfTheCornerForces)
{
    struct Row {
        double M1, V1, N1;
        int signCase;
    };
    const Row rows[] = {
        {0, 0, 0, 0},     {10, 5, -5, 1},  {10, -5, 5, 2},  {10, -5, -5, 3}, {-10, 5, -5, 4},
        {-10, 0, 0, 4},   {-10, 5, 5, 5},  {-10, -5, 0, 6}, {-10, -5, -5, 6}, {-10, -5, 1, 7},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CBeregnRamme::SignCaseOf(row.M1, row.V1, row.N1), row.signCase)
            << row.M1 << " " << row.V1 << " " << row.N1;

    // Through the design: the index goes into the result record.
    CDiskDoc doc;
    MakeFrameCorner(doc);
    doc.GetRammeDoc()->M1 = 0;
    doc.GetRammeDoc()->V1 = 0;
    doc.GetRammeDoc()->N1 = 0;
    DesignFrameCorner(doc);
    EXPECT_EQ(doc.GetRammeRes()->SignCase, 0);

    CDiskDoc six;
    MakeFrameCorner(six, {350, 300, 1000, -220, -70, 0});
    DesignFrameCorner(six);
    EXPECT_EQ(six.GetRammeRes()->SignCase, 6);
}

TEST(FrameCornerDesign, AnInvalidCombinationOfForcesHasNoResult)
{
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, -220, -70, 1});
    const std::vector<CString> texts = DesignFrameCorner(doc);
    ASSERT_FALSE(texts.empty());
    EXPECT_STREQ(texts[0], "Ugyldig kombinasjon av snittkrefter");
    EXPECT_EQ(texts.size(), 1u);
    const CRammeRes& res = *doc.GetRammeRes();
    EXPECT_EQ(res.SignCase, 7);
    EXPECT_EQ(res.Itres.Failed, 1);
    EXPECT_EQ(res.Itres.PolygonCount, 0);
    EXPECT_EQ(res.Itres.Nx, 0);
    EXPECT_EQ(res.Itres.ColumnValues[CItres::kD], 0);
}

TEST(FrameCornerDesign, TheInputCheckRefusesAndLeavesThePreviousResults)
{
    const char* const kUnusableMaterial =
        "Ugyldige materialdata!\nMaterialfaktorer skal ligge mellom 0,5 og 5, tillatt tøyning mellom 1 og 100 promille.";
    const char* const kOutOfRange = "Inndata utenfor gyldig område!\nMål høyst 100000 mm, overdekning og lagavstand "
                                    "høyst 1000 mm,\nlaster mellom -100000 og 100000 kN.";
    struct Case {
        const char* what;
        void (*spoil)(CDiskDoc&);
        const char* text;
    };
    const Case cases[] = {
        {"beam shallower than its bars", [](CDiskDoc& d) { d.GetRammeDoc()->hx = 25 + 10 + 6 - 0.5; },
         "Feil i geometri eller armerings input"},
        {"column shallower than its bars", [](CDiskDoc& d) { d.GetRammeDoc()->hy = 40; },
         "Feil i geometri eller armerings input"},
        {"no width", [](CDiskDoc& d) { d.GetRammeDoc()->b = 0; }, "Feil i geometri eller armerings input"},
        {"too narrow for a bar", [](CDiskDoc& d) { d.GetRammeDoc()->b = 12 + 2 * (25 + 10) - 1; },
         "Feil i geometri eller armerings input"},
        {"negative cover", [](CDiskDoc& d) { d.GetOptions().Cover = -5; }, "Feil i geometri eller armerings input"},
        {"not a number", [](CDiskDoc& d) { d.GetRammeDoc()->M1 = std::nan(""); }, "Ugyldig tallverdi i inndata!"},
        {"no bar", [](CDiskDoc& d) { d.GetOptions().SecondaryDiameter = 0; },
         "Armeringsdiameter må være større enn 0!"},
        {"no steel", [](CDiskDoc& d) { d.GetMaterial().GetRmat().fsy = 0; }, kUnusableMaterial},
        {"steel 5e-315 MPa", [](CDiskDoc& d) { d.GetMaterial().GetRmat().fsy = 5e-315; }, kUnusableMaterial},
        {"steel factor 1e9", [](CDiskDoc& d) { d.GetMaterial().GetRmat().gs = 1e9; }, kUnusableMaterial},
        {"strain 0.000001 per mille", [](CDiskDoc& d) { d.GetMaterial().GetRmat().epm = 1e-9; }, kUnusableMaterial},
        {"safety class 1e308 with BBK 94",
         [](CDiskDoc& d) {
             d.m_bNS3473 = 0;
             d.m_bBBK94 = 1;
             d.GetMaterial().Gn = 1e308;
         },
         kUnusableMaterial},
        {"bar 41", [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = 41; }, "Armeringsdiameter må ligge mellom 4 og 40 mm!"},
        {"hx 1e20", [](CDiskDoc& d) { d.GetRammeDoc()->hx = 1e20; }, kOutOfRange},
        {"M1 1e20", [](CDiskDoc& d) { d.GetRammeDoc()->M1 = 1e20; }, kOutOfRange},
        {"cover 1e4", [](CDiskDoc& d) { d.GetOptions().Cover = 1e4; }, kOutOfRange},
    };
    for (const Case& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        DesignFrameCorner(doc);
        const CItres before = doc.GetRammeRes()->Itres;
        ASSERT_EQ(before.Failed, 0);
        const double zx = doc.GetRammeDoc()->zx;
        c.spoil(doc);
        const std::vector<CString> texts = DesignFrameCorner(doc);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_STREQ(texts[0], c.text) << c.what;
        const CRammeRes& res = *doc.GetRammeRes();
        EXPECT_EQ(res.SignCase, 0) << c.what;
        EXPECT_EQ(res.Itres.NodeValues[CItres::kFsdx], before.NodeValues[CItres::kFsdx]) << c.what;
        EXPECT_EQ(res.Itres.PolygonCount, before.PolygonCount) << c.what;
        EXPECT_EQ(doc.GetRammeDoc()->zx, zx) << c.what;
    }
}

TEST(FrameCornerDesign, TheLeverArmsAreWrittenBackInMillimetres)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    DesignFrameCorner(doc);
    const CRammeDoc& in = *doc.GetRammeDoc();
    // Effective depths 309 and 259 mm.
    EXPECT_GT(in.zx, 0.85 * 309);
    EXPECT_LT(in.zx, 309);
    EXPECT_GT(in.zy, 0.85 * 259);
    EXPECT_LT(in.zy, 259);
    // Each is the tool's arm for the section that lies at it, to 0.1 mm.
    EXPECT_NEAR(BeamArmFor(doc, in.zx), in.zx, 0.1);
    EXPECT_NEAR(ColumnArmFor(doc, in.zy), in.zy, 0.1);

    // A negative moment: the sections at the faces, the arm of the moment.
    CDiskDoc negative;
    MakeFrameCorner(negative, {350, 300, 1000, -220, 70, -80});
    DesignFrameCorner(negative);
    CDesCalcTools tool = SectionTool(negative, 350);
    tool.SetForces((220 - 70 * 0.150) * 1000, -80, 70);
    tool.Solve();
    EXPECT_NEAR(negative.GetRammeDoc()->zx, tool.GetLeverArm(), 1e-9);
}

TEST(FrameCornerDesign, ALeverArmThatDoesNotSettleStopsAfterAHundredRoundsWithTheSmaller)
{
    // A beam whose arm swings between two values: the shorter arm puts the
    // section further from the node, where the moment is smaller... and the
    // tool's arm for it is the longer, and the other way round.
    FrameCorner corner;
    corner.hx = 1200;
    corner.hy = 850;
    corner.b = 900;
    corner.M1 = 440;
    corner.V1 = 280;
    corner.N1 = 60;
    corner.phi = 25;
    corner.phis = 12;
    corner.cover = 50;
    CDiskDoc doc;
    MakeFrameCorner(doc, corner);
    DesignFrameCorner(doc);
    const double zx = doc.GetRammeDoc()->zx;
    const double other = BeamArmFor(doc, zx);
    EXPECT_GT(other, zx + 0.1);
    EXPECT_NEAR(BeamArmFor(doc, other), zx, 1e-9);

    // The same after one round more.
    CDiskDoc more;
    MakeFrameCorner(more, corner);
    DesignFrameCorner(more, CBeregnRamme::kLeverArmRounds + 1);
    EXPECT_EQ(more.GetRammeDoc()->zx, zx);
}

TEST(FrameCornerDesign, ResultsInTheUnitsOfTheReport)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    std::unique_ptr<CStatikk> analysis = AnalyseFrameCorner(doc);
    const CItres si = analysis->GetResults();
    const CItres& out = doc.GetRammeRes()->Itres;
    ASSERT_EQ(out.Failed, 0);
    const double degrees = 180 / 3.141592653589793;

    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kAngleX], si.NodeValues[CItres::kAngleX] * degrees);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kAngleY], si.BeamValues[CItres::kAngleY] * degrees);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kAx], si.NodeValues[CItres::kAx] * 1e6);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kAy], si.BeamValues[CItres::kAy] * 1e6);
    EXPECT_DOUBLE_EQ(out.Asx, si.Asx * 1e6);
    EXPECT_DOUBLE_EQ(out.Asy, si.Asy * 1e6);
    EXPECT_DOUBLE_EQ(out.As45, si.As45 * 1e6);
    EXPECT_DOUBLE_EQ(out.As45y, si.As45y * 1e6);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kMxSec], si.BeamValues[CItres::kMxSec] * 0.001);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kVxSec], 70);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kNxSec], 80);
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kMySec], si.ColumnValues[CItres::kMySec] * 0.001);
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kVySec], 80);
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kNySec], 70);
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kD], 32);
    for (int i : {CItres::kccx, CItres::kccy, CItres::kccsx, CItres::kccsy, CItres::kcc45, CItres::kcc45y,
                  CItres::kdBend})
        EXPECT_DOUBLE_EQ(out.ColumnValues[i], si.ColumnValues[i] * 1000) << i;
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kdBend], 12);
    // Forces, stresses, counts and utilisations stay as they are.
    EXPECT_EQ(out.Nx, si.Nx);
    EXPECT_EQ(out.Nsx, si.Nsx);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kFsdx], si.NodeValues[CItres::kFsdx]);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kCx], si.NodeValues[CItres::kCx]);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kzxRes], si.NodeValues[CItres::kzxRes]);
    EXPECT_DOUBLE_EQ(out.BeamValues[CItres::kSx], si.BeamValues[CItres::kSx]);
    EXPECT_DOUBLE_EQ(out.ColumnValues[CItres::kfce], 14.4e6);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kfydMPa], 400);
    for (int k = 0; k < 4 * out.PolygonCount; ++k)
        EXPECT_EQ(out.StressPoints[k][0], si.StressPoints[k][0]);
    EXPECT_DOUBLE_EQ(out.NodeValues[CItres::kExtent1], si.NodeValues[CItres::kExtent1]);

    // The anchorage lengths in mm. With a positive moment the diagonal bars
    // come last: their length ls, and after the bend round the 32 mm
    // mandrel, pi (12 + 32) / 2 mm, the lengths of the primary bars.
    const double bend = 3.141592653589793 * (12 + 32) / 2;
    EXPECT_GT(out.BeamValues[CItres::kls], 3 * 12);
    EXPECT_NEAR(out.BeamValues[CItres::klx], bend + out.BeamValues[CItres::kls], 1e-9);
    EXPECT_NEAR(out.ColumnValues[CItres::kly], bend + out.ColumnValues[CItres::kls45y], 1e-9);
    // The legs beyond the bend and the room for them.
    EXPECT_GT(out.BeamValues[CItres::kLegX], 3 * 12);
    EXPECT_NEAR(out.BeamValues[CItres::kRoomX], 300 - 25 - 10 - 12 - 16, 1e-9);
    EXPECT_NEAR(out.ColumnValues[CItres::kRoomY], 350 - 25 - 10 - 12 - 16, 1e-9);
}

TEST(FrameCornerDesign, AnchorageWarningsAndTheDiagonalBarsOfAPositiveMomentOnly)
{
    // A negative moment: no diagonal bars; the column's bars need more than
    // the beam gives them.
    CDiskDoc doc;
    MakeFrameCorner(doc, {350, 300, 1000, -220, 70, -80});
    const std::vector<CString> texts = DesignFrameCorner(doc);
    const CItres& res = doc.GetRammeRes()->Itres;
    ASSERT_EQ(res.Failed, 0);
    EXPECT_EQ(res.BeamValues[CItres::kls], 0);
    EXPECT_EQ(res.ColumnValues[CItres::kls45y], 0);
    EXPECT_LT(res.BeamValues[CItres::kLegX], res.BeamValues[CItres::kRoomX]);
    const double excess = res.ColumnValues[CItres::kLegY] - res.ColumnValues[CItres::kRoomY];
    ASSERT_GT(excess, 0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], CString("Nødvendig forankringslengde iht. aktuell standard for stor i søylesnitt\n"
                                   "Overskridelse = ") +
                               DoubleToText(excess, 0) + " mm");
    EXPECT_STREQ(DoubleToText(excess, 0), "66");
    // The bend and the straight length along the room count in lx.
    const double bend = 3.141592653589793 * (12 + res.ColumnValues[CItres::kD]) / 2;
    const double along = 350 - 2 * (6 + 10 + 25) - res.ColumnValues[CItres::kD] - 12;
    EXPECT_NEAR(res.BeamValues[CItres::klx], bend + res.BeamValues[CItres::kLegX] + along, 1e-9);

    // No moment: sign case 0, but no diagonal bars either.
    CDiskDoc none;
    MakeFrameCorner(none, {350, 300, 1000, 0, 70, 80});
    DesignFrameCorner(none);
    ASSERT_EQ(none.GetRammeRes()->SignCase, 0);
    EXPECT_EQ(none.GetRammeRes()->Itres.BeamValues[CItres::kls], 0);
}

TEST(FrameCornerDesign, TheDefaultFrameCornerIsDesignedToTheEnd)
{
    CDiskDoc doc;
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    TestResponder().Reset();
    CCalcMessages messages;
    doc.Calculate(messages);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(TestResponder().Texts().empty());
    const CRammeRes& res = *doc.GetRammeRes();
    EXPECT_EQ(res.SignCase, 0);
    const CItres& r = res.Itres;
    EXPECT_EQ(r.Failed, 0);
    EXPECT_EQ(r.PolygonCount, 11);
    // Bars for the ties, at fyd = 400 MPa.
    EXPECT_GE(r.NodeValues[CItres::kAx] * 400, r.NodeValues[CItres::kFsdx] * (1 - 1e-12));
    EXPECT_GE(r.BeamValues[CItres::kAy] * 400, r.BeamValues[CItres::kFsdy] * (1 - 1e-12));
    EXPECT_GE(r.As45 * 400, r.NodeValues[CItres::kF45] * (1 - 1e-12));
    EXPECT_GE(r.Asx * 400, r.NodeValues[CItres::kFsvx] * (1 - 1e-12));
    EXPECT_GE(r.Nx, 2);
    EXPECT_GE(r.Ny, 2);
    EXPECT_GE(r.Nsx, 2);
    EXPECT_GT(r.ColumnValues[CItres::kuc], 0);
    EXPECT_GT(r.BeamValues[CItres::klx], 0);
    EXPECT_GT(r.ColumnValues[CItres::kly], 0);

    // Any other element type calculates nothing.
    CDiskDoc other;
    other.m_nElementType = 3;
    other.Calculate(messages);
    EXPECT_EQ(other.GetRammeRes()->Itres.PolygonCount, 0);
    EXPECT_EQ(other.GetKonsRes()->T, 0);
}

namespace {

// The lines of a report table.
std::vector<CString> LinesOf(const CString& text)
{
    std::vector<CString> lines;
    CString rest = text;
    for (int end = rest.Find("\r\n"); end >= 0; end = rest.Find("\r\n")) {
        lines.push_back(rest.Left(end));
        rest = rest.Mid(end + 2);
    }
    return lines;
}

bool HasLine(const std::vector<CString>& lines, const CString& line)
{
    for (const CString& l : lines)
        if (l == line)
            return true;
    return false;
}

} // namespace

// An L corner 1000 wide, 400 deep both ways, C35 (fce = 0.9 x 22.4 / 1.4 =
// 14.40 MPa), Ø16 bars, Ø10 stirrups, cover 30, under V1 = 50 and N1 = -50
// (sign case 4). Each side's stress block (d = 352, e = 152) gives y0 = d -
// sqrt(d^2 - a^2 - 2 (|M1| - 50 x 0.2 + 0.152 x 50) / (fce b)) and the tie
// H = fce b y0 - 50 kN, the same on both sides; the diagonal o = sqrt(2) H
// needs a mandrel wider than the node's 400 - 2 (30 + 10 + 16) = 288 mm,
// so the stress under the bend is Sc = o / (b (16 + 288) sin 45) and
// uc = Sc / fce. M1 = -650: y0 = 167.8 mm, Sc = 15.56 MPa; -700: y0 =
// 187.7, Sc = 17.45. At -600 (y0 = 149.8) the bend's 13.86 MPa lies below
// the blocks' own fce, the largest stress of the node: uc = 1. At -800 the
// block (237.5 mm) is deeper than half the beam: the analysis fails.
TEST(FrameCornerDesign, ANodeOverItsStrengthIsWarnedOfAndMarkedInTheReport)
{
    struct Row {
        double M1;
        const char* Sc;
        const char* uc;
        bool over;
    };
    const Row rows[] = {
        {-600, "14.40", "1.00", false},
        {-650, "15.56", "1.08", true},
        {-700, "17.45", "1.21", true},
    };
    for (const Row& row : rows) {
        CDiskDoc doc;
        MakeFrameCorner(doc, {400, 400, 1000, row.M1, 50, -50, 16, 10, 30});
        const std::vector<CString> texts = DesignFrameCorner(doc);
        ASSERT_EQ(doc.GetRammeRes()->SignCase, 4);
        ASSERT_EQ(doc.GetRammeRes()->Itres.Failed, 0) << row.M1;
        // Still a result to read: how far over the node is.
        EXPECT_TRUE(doc.HasResults()) << row.M1;
        CString concrete;
        doc.ConcreteTable(concrete);
        const std::vector<CString> lines = LinesOf(concrete);
        EXPECT_TRUE(HasLine(lines, CString("Maks zavudaspenning        Sc = ") + row.Sc)) << concrete;
        EXPECT_TRUE(HasLine(lines, CString("Utnyttelsesgrad            uc = ") + row.uc)) << concrete;
        EXPECT_EQ(HasLine(lines, "NB! uc > 1: Trykkbrudd i zavuda!"), row.over) << concrete;
        CString primary;
        doc.PrimaryReinforcementTable(primary);
        const CString mark = CString("NB! Trykkbrudd i rammeknuten: uc = ") + row.uc + " > 1";
        EXPECT_EQ(LinesOf(primary)[1] == mark, row.over) << primary;
        // The warning comes first, before those of the anchorage.
        const CString warning = CString("Trykkbrudd i zavuda i rammeknuten.\nZavudaspenning Sc = ") + row.Sc +
                                " MPa > fce = 14.40 MPa.\nØk dimensjoner eller zavudaklasse.";
        size_t anchorage = 0;
        if (row.over) {
            ASSERT_FALSE(texts.empty()) << row.M1;
            EXPECT_STREQ(texts[0], warning);
            anchorage = 1;
        }
        for (size_t i = anchorage; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].Find("Nødvendig forankringslengde"), 0) << texts[i];
    }

    // A compression block deeper than half the beam is no design at all.
    CDiskDoc failed;
    MakeFrameCorner(failed, {400, 400, 1000, -800, 50, -50, 16, 10, 30});
    const std::vector<CString> texts = DesignFrameCorner(failed);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "Trykkbrudd i bjelke!");
    EXPECT_FALSE(failed.HasResults());
}
