// The reinforcement of a calculated frame corner in the plot and on the
// report page, on hand-filled results of each sign group.
#include "programs/rozezud/ui/CDrawRammeReinfr.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/NumberText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testing::Contains;
using testing::Not;

namespace {

constexpr double kPlotScale = 800.0 / 1080; // of a new frame corner: max(1.5 (350 + 360), 1.5 (420 + 300))
const RECT kReportBox{0, 800, 1000, 0};      // s = 0.9 (-800) / 1080

// A calculated corner: mandrel 160, bend bar 12, straight legs 0, no stirrups.
CRammeRes& Calculated(CDiskDoc& doc, int signCase)
{
    MakeFrameCorner(doc);
    CRammeRes& r = *doc.GetRammeRes();
    FillJoint(r, signCase);
    r.Itres.ColumnValues[CItres::kD] = 160;
    r.Itres.ColumnValues[CItres::kdBend] = 12;
    r.Itres.Nx = 5;
    r.Itres.Ny = 4;
    return r;
}

void Draw(CDiskDoc& doc, bool report, CRecordingDC& dc)
{
    if (report) {
        CDrawRammeReinfr picture(kReportBox.left, kReportBox.top, kReportBox.right, kReportBox.bottom, &doc);
        Record(picture, dc);
        return;
    }
    CDrawingRamme drawing(&doc);
    FramePlotWindow view(3);
    drawing.AttachToView(&view);
    Record(drawing, dc);
    drawing.AttachToView(nullptr);
}

// The lines of the stirrup pen: width RoundToNearest(10 |s|), blue.
std::vector<PenSegment> Strokes(const CRecordingDC& dc, double s)
{
    std::vector<PenSegment> strokes;
    for (const PenSegment& g : PenSegments(dc))
        if (g.width == CDrawObject::RoundToNearest(10 * s) && g.color == RGB(0, 0, 255))
            strokes.push_back(g);
    return strokes;
}

long DrawnX(int k, double s, double x0) { return long(x0 + s * (1000 - 20 * k)); }

} // namespace

TEST(FrameCornerReinforcement, BendBarDotHasALeastDiameter)
{
    // The dot's ellipse is twice trunc(half the diameter) wide.
    const struct {
        bool report;
        double scaled; // |s| times the bar's diameter
        long width;
    } cases[] = {
        {false, 2.5, 2}, // at least 3 on the screen
        {true, 2.5, 4},  // at least 5 on the page
        {false, 17 * kPlotScale, 12},
        {true, 17 * 720.0 / 1080, 10},
    };
    for (int signCase : {0, 4}) {
        for (const auto& c : cases) {
            CDiskDoc doc;
            CRammeRes& r = Calculated(doc, signCase);
            r.Itres.ColumnValues[CItres::kdBend] = c.scaled / (c.report ? 720.0 / 1080 : kPlotScale);
            CRecordingDC dc(1400, 1400);
            Draw(doc, c.report, dc);
            const auto dots = dc.GetCalls("Ellipse");
            ASSERT_EQ(dots.size(), 3u) << signCase;
            for (const CDCCall& dot : dots)
                EXPECT_EQ(dot.args[2] - dot.args[0], c.width) << signCase << " " << c.report << " " << c.scaled;
        }
    }
}

TEST(FrameCornerReinforcement, BeamStirrupsAreHalfTheSections)
{
    // Sign case 5: the beam's stirrups between P3 and P0, spaced 100 mm.
    const double s = kPlotScale;
    const long F1 = DrawnX(3, s, 400), F2 = DrawnX(0, s, 400);
    const double half = 0.5 * s * 100;
    const struct {
        int Nsx;
        size_t strokes;
        double dimensionEnd;
    } cases[] = {
        {8, 4, F2 + half},
        {3, 1, (F1 + F2) / 2.0},
        {2, 1, (F1 + F2) / 2.0},
        {0, 0, double(F2)},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        CRammeRes& r = Calculated(doc, 5);
        r.Itres.Nsx = c.Nsx;
        r.Itres.ColumnValues[CItres::kccsx] = 100;
        CRecordingDC dc(1400, 1400);
        Draw(doc, false, dc);
        const auto strokes = Strokes(dc, s);
        ASSERT_EQ(strokes.size(), c.strokes) << c.Nsx;
        if (c.strokes == 4) {
            EXPECT_EQ(strokes.front().x1, long(F1 - half));
        }
        const auto texts = TextsOf(dc);
        EXPECT_THAT(texts, Contains(DoubleToText((c.dimensionEnd - 400) / s, 0))) << c.Nsx;
        const CString label = IntToText(c.Nsx / 2) + "BØ10";
        if (c.strokes > 0)
            EXPECT_THAT(texts, Contains(label));
        else
            EXPECT_THAT(texts, Not(Contains(label)));
    }
}

TEST(FrameCornerReinforcement, FirstStirrupDistanceInWholeMillimetres)
{
    // Sign case 3: the beam's stirrups start at P30; a spacing that puts the
    // first stirrup 412.6 mm from the column's outer face.
    const double s = kPlotScale;
    CDiskDoc doc;
    CRammeRes& r = Calculated(doc, 3);
    r.Itres.Nsx = 8;
    r.Itres.ColumnValues[CItres::kccsx] = 2 * (412.6 - (DrawnX(30, s, 400) - 400) / s);
    CRecordingDC dc(1400, 1400);
    Draw(doc, false, dc);
    EXPECT_THAT(TextsOf(dc), Contains(CString("413")));
}

TEST(FrameCornerReinforcement, StraightLegBeyondTheColumnFaceIsRed)
{
    // Sign case 0: the beam bar's leg starts at the outer bend xB and ends
    // |s| StraightLegX further on; the column's inner face is at x0 + |s| hy.
    const double s = kPlotScale;
    const double xB = DrawnX(0, s, 400) - s * 1000 + s * (80 + 6 + 10 + 25);
    const double xi = 400 + s * 300;
    const struct {
        double beyond;
        bool red;
    } cases[] = {{50, true}, {-10, false}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        CRammeRes& r = Calculated(doc, 0);
        r.Itres.BeamValues[CItres::kLegX] = (xi + c.beyond - xB) / s;
        CRecordingDC dc(1400, 1400);
        Draw(doc, false, dc);
        std::vector<PenSegment> red;
        for (const PenSegment& g : PenSegments(dc))
            if (g.color == RGB(255, 0, 0))
                red.push_back(g);
        ASSERT_EQ(red.size(), c.red ? 1u : 0u) << c.beyond;
        if (c.red) {
            EXPECT_EQ(red[0].x1, long(xi));
            EXPECT_NEAR(red[0].x2 - red[0].x1, 50, 1);
            EXPECT_EQ(red[0].y1, red[0].y2);
        }
    }
}

TEST(FrameCornerReinforcement, SubsidiaryStirrupsOfSignCaseFour)
{
    const struct {
        int signCase, NsubX, NsubY;
        size_t strokes;
        CString label;
        bool vertical; // a column of strokes on the beam side
    } cases[] = {
        {4, 0, 6, 3, "3BØ10", false},
        {4, 4, 6, 2, "2BØ10", true},
        {5, 4, 6, 0, "", false},
        {6, 0, 6, 0, "", false},
    };
    for (bool report : {false, true}) {
        for (const auto& c : cases) {
            CDiskDoc doc;
            CRammeRes& r = Calculated(doc, c.signCase);
            r.Itres.NsSubsX = c.NsubX;
            r.Itres.NsSubsY = c.NsubY;
            r.Itres.ColumnValues[CItres::kccSubsX] = 80;
            r.Itres.ColumnValues[CItres::kccSubsY] = 80;
            CRecordingDC dc(1400, 1400);
            Draw(doc, report, dc);
            const auto strokes = Strokes(dc, report ? 720.0 / 1080 : kPlotScale);
            ASSERT_EQ(strokes.size(), c.strokes) << c.signCase << " " << c.NsubX << " " << report;
            for (const PenSegment& g : strokes) {
                // A column of strokes across the column, or a row of strokes down the beam's depth.
                EXPECT_EQ(g.y1 == g.y2, c.vertical);
            }
            if (c.strokes > 0) {
                EXPECT_THAT(TextsOf(dc), Contains(c.label));
            }
        }
    }
}

TEST(FrameCornerReinforcement, OnlyTheRoutineOfTheSignGroupDraws)
{
    // Each routine sets its font before drawing; the other one of a known
    // sign case returns before that. The joint's outline sets the same font
    // first.
    const struct {
        int signCase;
        size_t fonts;
        bool bars;
    } cases[] = {{0, 2, true}, {3, 2, true}, {4, 2, true}, {6, 2, true}, {7, 3, false}, {-1, 3, false}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        Calculated(doc, c.signCase);
        CRecordingDC dc(1400, 1400);
        Draw(doc, false, dc);
        const int fh = static_cast<int>(1080 * 1.0 * kPlotScale * 0.025);
        EXPECT_EQ(Lines(dc, "SelectFont " + IntToText(fh) + " ").size(), c.fonts) << c.signCase;
        EXPECT_EQ(!dc.GetCalls("Arc").empty(), c.bars) << c.signCase;
    }
}

TEST(FrameCornerReinforcement, ResultsWithoutTheCasesPointsDrawNoBars)
{
    // Sign case 1 reads points up to P38: ten regions of four points hold
    // them, nine do not.
    for (int regions : {10, 9}) {
        CDiskDoc doc;
        CRammeRes& r = Calculated(doc, 1);
        r.Itres.PolygonCount = regions;
        CRecordingDC dc(1400, 1400);
        Draw(doc, false, dc);
        EXPECT_EQ(!dc.GetCalls("Arc").empty(), regions == 10);
    }
}

TEST(FrameCornerReinforcement, ReportPictureScaleAndJointForm)
{
    CDiskDoc doc;
    Calculated(doc, 0);
    CRecordingDC dc(1400, 1400);
    Draw(doc, true, dc);
    // s = -720 / 1080 from (100, 720): the joint region's outline.
    const auto polygons = Polygons(dc);
    ASSERT_FALSE(polygons.empty());
    const auto& L = polygons[0];
    EXPECT_EQ(L[0].x, 100);
    EXPECT_EQ(L[0].y, 720);
    EXPECT_EQ(L[1].x, long(100 + 720.0 / 1080 * 1000));
    EXPECT_EQ(L[2].y, long(720 - 720.0 / 1080 * 350));
    EXPECT_EQ(L[4].y, long(720 - 720.0 / 1080 * 1200));
    EXPECT_FALSE(dc.GetCalls("Arc").empty());

    doc.GetRammeDoc()->JointType = 2;
    CRecordingDC empty(1400, 1400);
    Draw(doc, true, empty);
    EXPECT_TRUE(empty.GetCalls("Polygon").empty());
    EXPECT_TRUE(empty.GetCalls("TextOut").empty());
}
