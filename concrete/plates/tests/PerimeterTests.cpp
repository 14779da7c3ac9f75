// The control perimeters: the rectangular variants at a distance with free
// plate edges, the diagonal across a plate corner, the cut of a segment by
// the shadow of an opening, and what the run checks of them.
#include "PlateModel.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class Perimeters : public ::testing::Test {
protected:
    void SetUp() override { TestResponder().Reset(); }

    CBGjenLinjeList& Working() const { return *m.plate->GetPerimeters(CP_LIST_PERIMETER_WORK); }
    // The flag sets (left, right, top, bottom) whose variant exists at t.
    std::vector<std::string> Variants(double t)
    {
        std::vector<std::string> found;
        for (int flags = 0; flags < 16; ++flags) {
            const bool left = flags & 8, right = flags & 4, top = flags & 2, bottom = flags & 1;
            if (Working().Build(t, 1000.0, false, left, right, top, bottom) > 0.0)
                found.push_back(std::string(left ? "L" : "") + (right ? "R" : "") + (top ? "T" : "") + (bottom ? "B" : ""));
        }
        return found;
    }

    PlateModel m;
};

std::array<double, 5> SegmentOf(const CBGjenLinjeRec& segment)
{
    return {static_cast<double>(segment.GetSide()), segment.X1(), segment.Z1(), segment.X2(), segment.Z2()};
}

} // namespace

TEST_F(Perimeters, FarFromTheEdgesOneVariantWithFourSides)
{
    EXPECT_EQ(Variants(200.0), std::vector<std::string>{""});
    ASSERT_DOUBLE_EQ(Working().Build(200.0, 1000.0, false, false, false, false, false), 2800.0);
    ASSERT_EQ(Working().GetCount(), 4);
    const std::array<double, 5> expected[] = {
        {0, 350, 350, 350, -350}, {1, 350, -350, -350, -350}, {2, -350, -350, -350, 350}, {3, -350, 350, 350, 350}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SegmentOf(*Working().GetSegment(i)), expected[i]);
    // In the run: one check per load and pass at each side.
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    for (const double x : {350.0, -350.0, 550.0, -550.0, 750.0, -750.0, 150.0, -150.0})
        EXPECT_EQ(m.Results(m.XSection(x)).size(), 2u) << x;
}

TEST_F(Perimeters, NearTheLeftEdgeOnlyVariantsWithAFreeLeftSide)
{
    // 100 mm from the left edge: at 1 d the left side would lie 150 mm
    // beyond it.
    m.SetEdge(GF_SIDE_LEFT, -250.0f);
    EXPECT_EQ(Variants(200.0), std::vector<std::string>{"L"});
    ASSERT_GT(Working().Build(200.0, 1000.0, false, true, false, false, false), 0.0);
    EXPECT_DOUBLE_EQ(Working().SideLength(GL_LEFT), 0.0);
    EXPECT_DOUBLE_EQ(Working().SideLength(GL_TOP), 600.0);
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    EXPECT_EQ(m.XSection(-350.0), nullptr);
    const std::vector<CTGPResult*> top = m.Results(m.ZSection(-350.0));
    ASSERT_FALSE(top.empty());
    EXPECT_DOUBLE_EQ(top[0]->GetFloat(PR_SIDE_LENGTH), 600.0);
    // With a free edge the side force is the end mean over 1 d, not 2 d.
    EXPECT_EQ(m.plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING)->GetCount(), 3);
}

TEST_F(Perimeters, NeverThreeFreeSides)
{
    // Edges left, right and top 150 mm from the column: only the variant
    // with all three free would exist at 1 d (the bottom side alone).
    m.SetEdge(GF_SIDE_LEFT, -300.0f);
    m.SetEdge(GF_SIDE_RIGHT, 300.0f);
    m.SetEdge(GF_SIDE_TOP, -300.0f);
    EXPECT_EQ(Variants(200.0), std::vector<std::string>{"LRT"});
    m.AddLoad(300.0f);
    EXPECT_EQ(m.Calculate(), 0);
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], static_cast<LPCTSTR>(LoadStringText(IDS_CP_NO_PUNCHING)));
}

TEST_F(Perimeters, APerimeterOf60MmOrLessAfterTheOpeningsIsNotChecked)
{
    // Edges 250 mm left of and above the column: at 1 d only the variant
    // with both free, its right side (350, 350)-(350, -400) and its bottom
    // (-400, 350)-(350, 350). Two openings just outside hide both but a
    // piece at the far ends: 25 mm each (not checked), or 35 mm (checked).
    m.SetEdge(GF_SIDE_LEFT, -400.0f);
    m.SetEdge(GF_SIDE_TOP, -400.0f);
    m.AddLoad(300.0f);
    for (const auto& [piece, checked] : {std::pair{25.0, false}, std::pair{35.0, true}}) {
        SCOPED_TRACE(piece);
        TestResponder().Reset();
        m.plate->GetOpenings()->RemoveAll();
        const double far = -(400.0 - piece) * 360.0 / 350.0; // its ray ends the hidden part
        m.AddOpening(GF_RECTANGLE, 100.0, 360.0 - far, 410.0, (360.0 + far) / 2.0);
        m.AddOpening(GF_RECTANGLE, 360.0 - far, 100.0, (360.0 + far) / 2.0, 410.0);
        EXPECT_EQ(m.Calculate(), checked ? 1 : 0);
        if (checked) {
            const std::vector<CTGPResult*> results = m.Results(m.XSection(350.0));
            ASSERT_FALSE(results.empty());
            EXPECT_NEAR(results[0]->GetFloat(PR_SIDE_LENGTH), piece, 1e-3);
        } else {
            ASSERT_EQ(ShownTexts().size(), 1u);
            EXPECT_EQ(ShownTexts()[0], static_cast<LPCTSTR>(LoadStringText(IDS_CP_NO_PUNCHING)));
        }
    }
}

TEST_F(Perimeters, AnOpeningMoreThan5DAwayIsIgnored)
{
    // A 100 x 100 opening right of the column, 6 d and 4 d clear of it.
    // At 4 d its shadow hides the middle of the right side at 1 d: the rays
    // through (950, +-50) cross x = 350 at z = +-18.4.
    m.AddLoad(300.0f);
    for (const auto& [gap, length] : {std::pair{1200.0, 700.0}, std::pair{800.0, 700.0 - 2.0 * 50.0 * 350.0 / 950.0}}) {
        SCOPED_TRACE(gap);
        m.plate->GetOpenings()->RemoveAll();
        m.AddOpening(GF_RECTANGLE, 100.0, 100.0, 150.0 + gap + 50.0, 0.0);
        ASSERT_EQ(m.Calculate(), 1);
        const std::vector<CTGPResult*> results = m.Results(m.XSection(350.0));
        ASSERT_FALSE(results.empty());
        EXPECT_NEAR(results[0]->GetFloat(PR_SIDE_LENGTH), length, 1e-3);
        EXPECT_DOUBLE_EQ(m.Results(m.XSection(-350.0))[0]->GetFloat(PR_SIDE_LENGTH), 700.0);
    }
    EXPECT_FALSE(m.plate->GetOpenings()->GetAt(0) == nullptr);
    // The opening was taken at its own size again after the run.
    EXPECT_FALSE(dynamic_cast<CBPlateUtsparing*>(m.plate->GetOpenings()->GetAt(0))->IsAdjusted());
}

TEST_F(Perimeters, TheCutOfASegmentByTheShadowOfAnOpening)
{
    // The right side at 1 d, (350, 350) up to (350, -350), seen from the
    // centre; openings of width 100 at x 500..600 unless given.
    const struct {
        const char* what;
        double x, z, width, length;
        int cut;
        std::array<double, 4> kept; // x1 z1 x2 z2 after the cut
        std::array<double, 4> rest; // the new segment of a split
    } cases[] = {
        {"left of the centre", -550.0, 0.0, 100.0, 200.0, GL_KEPT, {350, 350, 350, -350}, {}},
        {"above, its shadow beyond the end", 0.0, -850.0, 100.0, 100.0, GL_KEPT, {350, 350, 350, -350}, {}},
        {"the whole side", 550.0, 0.0, 100.0, 1600.0, GL_REMOVED, {350, 350, 350, -350}, {}},
        {"the start", 550.0, 350.0, 100.0, 900.0, GL_SHORTENED, {350, -70, 350, -350}, {}},
        {"the end", 550.0, -350.0, 100.0, 900.0, GL_SHORTENED, {350, 350, 350, 70}, {}},
        {"the middle", 550.0, 0.0, 100.0, 200.0, GL_SPLIT, {350, 350, 350, 70}, {350, -70, 350, -350}},
        {"the middle, behind an opening", 250.0, 0.0, 100.0, 200.0, GL_SPLIT, {350, 350, 350, 175},
         {350, -175, 350, -350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.plate->GetOpenings()->RemoveAll();
        CBPlateUtsparing* opening = m.AddOpening(GF_RECTANGLE, c.width, c.length, c.x, c.z);
        ASSERT_EQ(opening->ComputeShadow(0.0, 0.0), 1);
        CBGjenLinjeRec segment;
        segment.Set(GL_RIGHT, 350.0, 350.0, 350.0, -350.0);
        double nx1 = 0.0, nz1 = 0.0, nx2 = 0.0, nz2 = 0.0;
        EXPECT_EQ(segment.CutByOpening(*opening, 0.0, 0.0, nx1, nz1, nx2, nz2), c.cut);
        const std::array<double, 4> kept = {segment.X1(), segment.Z1(), segment.X2(), segment.Z2()};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(kept[i], c.kept[i], 1e-3);
        if (c.cut == GL_SPLIT) {
            const std::array<double, 4> rest = {nx1, nz1, nx2, nz2};
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(rest[i], c.rest[i], 1e-3);
        }
    }
}

TEST_F(Perimeters, ARayAlongTheSegmentLeavesItUncut)
{
    // The top side at 1 d and an opening right of the centre whose top
    // lies on the centre's line: its second ray runs along the side.
    CBPlateUtsparing* opening = m.AddOpening(GF_RECTANGLE, 100.0, 200.0, 550.0, 100.0);
    ASSERT_EQ(opening->ComputeShadow(0.0, 0.0), 1);
    CBGjenLinjeRec segment;
    segment.Set(GL_TOP, 350.0, -350.0, -350.0, -350.0);
    double x = 0.0, z = 0.0;
    int position = 0;
    EXPECT_EQ(segment.Intersect(0.0, 0.0, 550.0, 0.0, x, z, position), GL_PARALLEL);
    EXPECT_EQ(position, GL_PARALLEL);
    double nx1 = 0.0, nz1 = 0.0, nx2 = 0.0, nz2 = 0.0;
    EXPECT_EQ(segment.CutByOpening(*opening, 0.0, 0.0, nx1, nz1, nx2, nz2), GL_KEPT);
}

TEST_F(Perimeters, TheOpeningsCutTheWholePerimeter)
{
    // An opening right of the column splits the right side; the top,
    // left and bottom sides stay whole.
    CBPlateUtsparing* opening = m.AddOpening(GF_RECTANGLE, 100.0, 200.0, 550.0, 0.0);
    ASSERT_EQ(opening->ComputeShadow(0.0, 0.0), 1);
    ASSERT_GT(Working().Build(200.0, 1000.0, false, false, false, false, false), 0.0);
    Working().CutByOpenings(*opening);
    ASSERT_EQ(Working().GetCount(), 5);
    EXPECT_EQ(SegmentOf(*Working().GetSegment(1)), (std::array<double, 5>{0, 350, -70, 350, -350}));
    EXPECT_NEAR(Working().SideLength(GL_RIGHT), 560.0, 1e-3);
    EXPECT_NEAR(Working().TotalLength(), 2660.0, 1e-3);
    double lower = 0.0, upper = 0.0;
    Working().SideExtent(GL_RIGHT, lower, upper);
    EXPECT_DOUBLE_EQ(lower, -350.0);
    EXPECT_DOUBLE_EQ(upper, 350.0);
}

TEST_F(Perimeters, TheDiagonalAcrossEachCorner)
{
    // Two edges 450 mm from the column's sides: dx = dz = 750, theta 45
    // degrees; at t = 200 the intercepts grow by 200 / sin 45 = 282.8.
    const double far = 150.0 + 750.0 + 200.0 * std::sqrt(2.0); // 1182.8
    const struct {
        const char* corner;
        int xSide, zSide;
        float xEdge, zEdge;
        std::array<double, 4> ends;
    } corners[] = {
        {"left and top", GF_SIDE_LEFT, GF_SIDE_TOP, -600.0f, -600.0f, {-600, far, far, -600}},
        {"left and bottom", GF_SIDE_LEFT, GF_SIDE_BOTTOM, -600.0f, 600.0f, {far, 600, -600, -far}},
        {"right and bottom", GF_SIDE_RIGHT, GF_SIDE_BOTTOM, 600.0f, 600.0f, {600, -far, -far, 600}},
        {"right and top", GF_SIDE_RIGHT, GF_SIDE_TOP, 600.0f, -600.0f, {-far, -600, 600, far}},
    };
    CBGjenLinjeList& diagonal = *m.plate->GetPerimeters(CP_LIST_DIAGONAL_WORK);
    for (const auto& c : corners) {
        SCOPED_TRACE(c.corner);
        for (const int flag : {SP_HAS_LEFT, SP_HAS_RIGHT, SP_HAS_TOP, SP_HAS_BOTTOM})
            m.model->PutBool(0, flag);
        m.SetEdge(c.xSide, c.xEdge);
        m.SetEdge(c.zSide, c.zEdge);
        const double length = diagonal.Build(200.0, 2000.0, true, false, false, false, false);
        EXPECT_NEAR(length, std::sqrt(2.0) * (far + 600.0), 1e-3);
        ASSERT_EQ(diagonal.GetCount(), 1);
        const CBGjenLinjeRec& segment = *diagonal.GetSegment(0);
        EXPECT_EQ(segment.GetSide(), GL_DIAGONAL);
        const std::array<double, 4> ends = {segment.X1(), segment.Z1(), segment.X2(), segment.Z2()};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(ends[i], c.ends[i], 1e-3);
        // The distance of its line from the centre: 150 sqrt 2 + 200.
        EXPECT_NEAR(diagonal.SidePosition(GL_DIAGONAL), 150.0 * std::sqrt(2.0) + 200.0, 1e-3);
    }
    // Beyond 10 d the corner has no diagonal.
    EXPECT_DOUBLE_EQ(diagonal.Build(200.0, 500.0, true, false, false, false, false), 0.0);
}

TEST_F(Perimeters, DiagonalsOnlyWithPlateEdges)
{
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    EXPECT_EQ(m.model->GetDiagonalSections()->GetCount(), 0);
    EXPECT_EQ(std::count(m.model->calls.begin(), m.model->calls.end(), "prepare"), 0);
    EXPECT_EQ(m.plate->GetPerimeters(CP_LIST_DIAGONAL_GOVERNING)->GetCount(), 0);

    // Edges 1050 mm from the column's sides, within 10 d but beyond 5 d:
    // the rectangles stay whole and the corner has its diagonals.
    m.SetEdge(GF_SIDE_LEFT, -1200.0f);
    m.SetEdge(GF_SIDE_TOP, -1200.0f);
    m.model->calls.clear();
    ASSERT_EQ(m.Calculate(), 1);
    EXPECT_EQ(m.model->GetDiagonalSections()->GetCount(), 3);
    EXPECT_EQ(std::count(m.model->calls.begin(), m.model->calls.end(), "prepare"), 3);
    const std::vector<std::string> order = {"reinforcement", "begin", "prepare", "prepare", "prepare", "end"};
    std::vector<std::string> calls = m.model->calls;
    calls.erase(std::remove(calls.begin(), calls.end(), "init"), calls.end());
    EXPECT_EQ(calls, order);
    // The diagonal at 1 d: dx = dz = 1350, at 45 degrees; a uniform share
    // of 300 kN over its length, the end means over 1 d.
    CBPlateTverr* first = dynamic_cast<CBPlateTverr*>(m.model->GetDiagonalSections()->GetAt(0));
    const std::vector<CTGPResult*> results = m.Results(first);
    ASSERT_EQ(results.size(), 1u);
    const double length = std::sqrt(2.0) * (150.0 + 1350.0 + 200.0 * std::sqrt(2.0) + 1200.0);
    EXPECT_NEAR(results[0]->GetFloat(PR_SIDE_LENGTH), length, 0.01);
    EXPECT_NEAR(results[0]->GetFloat(PR_FORCE_PER_LENGTH), 300000.0 / length, 1e-3);
    EXPECT_EQ(results[0]->GetString(PR_NAME), LoadStringText(20079) + LoadStringText(20086));
    EXPECT_NEAR(m.model->diagonalAngles[0], std::atan2(1.0, 1.0), 1e-9);
    EXPECT_EQ(m.plate->GetPerimeters(CP_LIST_DIAGONAL_GOVERNING)->GetCount(), 1);
}
