// The small corbel pictures of the input pages and the report: the load
// picture with its 40 % rule and the geometry picture with lettered measures.
#include "programs/rozezud/ui/CDrawForce.h"
#include "programs/rozezud/ui/CDrawGeo.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

std::vector<CString> Texts(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    return texts;
}

CString Segment(double x1, double y1, double x2, double y2)
{
    CString text;
    text.Format("%d %d %d %d", int(x1), int(y1), int(x2), int(y2));
    return text;
}

// Where the load picture of a 200 x 150 box (or its report form, upside
// down) puts the load point and the top of the plate, and its longest arrow.
struct LoadFrame {
    double s, xA, yP, Lmax;
};

LoadFrame FrameOf(const CKonsDoc& k, double boxHeight)
{
    const double s = 0.9 * std::min(200.0, boxHeight) / 1780;
    const double X0 = 100, Y0 = 75 - s * 1780 / 2 + s * k.h;
    const double u = std::fabs(s);
    return {s, X0 + k.a * u, Y0 - (k.h / 2 + k.t) * s, std::max({20.0, k.h * u / 2, k.l * u / 2})};
}

} // namespace

TEST(CorbelLoadPicture, ArrowsByTheFortyPercentRule)
{
    const struct {
        double F, H;
        double fLength, hLength; // in parts of Lmax, negative against the load's sense
        std::vector<CString> texts;
    } cases[] = {
        {500, 100, 1, 0.4, {"a", "e", "F", "H"}},
        {-500, 0, -1, 0, {"a", "e", "F"}},
        {500, -300, 1, -0.6, {"a", "e", "F", "H"}},
        {0, 0, 0, 0, {"a", "e"}},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        CKonsDoc& k = *doc.GetKonsDoc();
        k.F = c.F;
        k.H = c.H;
        CDrawForce picture(RECT{0, 0, 200, 150}, &doc);
        CRecordingDC dc(300, 200);
        Record(picture, dc);
        EXPECT_EQ(Texts(dc), c.texts) << c.F << " " << c.H;
        const LoadFrame f = FrameOf(k, 150);
        const auto segments = Segments(dc);
        if (c.fLength > 0) {
            EXPECT_THAT(segments, testing::Contains(Segment(f.xA, f.yP - f.Lmax, f.xA, f.yP)));
        }
        if (c.fLength < 0) {
            EXPECT_THAT(segments, testing::Contains(Segment(f.xA, f.yP, f.xA, f.yP - f.Lmax)));
        }
        if (c.hLength > 0) {
            EXPECT_THAT(segments, testing::Contains(Segment(f.xA, f.yP, f.xA + c.hLength * f.Lmax, f.yP)));
        }
        if (c.hLength < 0) {
            EXPECT_THAT(segments, testing::Contains(Segment(f.xA - c.hLength * f.Lmax, f.yP, f.xA, f.yP)));
        }
        // The load point: fh = trunc(150 0.06) = 9, radius 2.
        const auto ellipses = dc.GetCalls("Ellipse");
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0].args[2] - ellipses[0].args[0], 4);
        EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 9 "));
    }
}

TEST(CorbelLoadPicture, ReportFormStandsUprightWithItsTitle)
{
    CDiskDoc doc;
    CKonsDoc& k = *doc.GetKonsDoc();
    k.F = -500;
    k.H = 0;
    CDrawForcer picture(RECT{0, 150, 200, 0}, &doc);
    CRecordingDC dc(300, 200);
    Record(picture, dc);
    EXPECT_THAT(Texts(dc), ElementsAre("a", "e", "Belastning", "F"));
    EXPECT_TRUE(dc.GetCalls("FillSolidRect").empty());
    EXPECT_TRUE(dc.GetCalls("DrawEdge").empty());
    // On a page y grows upward: the upward load's arrow rises above the plate.
    const double s = -0.9 * 150 / 1780;
    const double Y0 = 75 - s * 1780 / 2 + s * k.h;
    const double xA = 100 + k.a * -s, yP = Y0 - (k.h / 2 + k.t) * s, Lmax = k.h * -s / 2;
    EXPECT_THAT(Segments(dc), testing::Contains(Segment(xA, yP, xA, yP + Lmax)));
    EXPECT_EQ(dc.GetCalls("TextOut")[3].args[1], long(yP + Lmax));
}

TEST(CorbelLoadPicture, OnlyTheFramedBoxWithoutDocument)
{
    CDrawForce picture(RECT{0, 0, 200, 150}, nullptr);
    CRecordingDC dc(300, 200);
    Record(picture, dc);
    EXPECT_THAT(Lines(dc, "FillSolidRect"), ElementsAre("FillSolidRect 0 0 200 150 16777215"));
    EXPECT_EQ(dc.GetCalls("DrawEdge").size(), 1u);
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
}

TEST(CorbelGeometryPicture, PageFormLettersAndPlace)
{
    CDiskDoc doc;
    CDrawGeo picture(RECT{0, 0, 300, 200}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    EXPECT_THAT(Texts(dc), ElementsAre("h", "h1", "l", "ls", "b", "l2", "l1", "t"));
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 12 "));
    // The column face at 40 % of the box width (ls = l here).
    EXPECT_EQ(dc.GetCalls("Point")[1].args[0], 120);
}

TEST(CorbelGeometryPicture, ReportFormCentredAndTitled)
{
    CDiskDoc doc;
    CDrawGeor picture(RECT{1000, 3000, 3000, 1000}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    EXPECT_THAT(Texts(dc), ElementsAre("h", "h1", "l", "ls", "b", "l2", "l1", "t", "Geometri"));
    long minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (const CDCCall& point : dc.GetCalls("Point")) {
        minX = std::min(minX, point.args[0]);
        maxX = std::max(maxX, point.args[0]);
        minY = std::min(minY, point.args[1]);
        maxY = std::max(maxY, point.args[1]);
    }
    EXPECT_NEAR(minX + maxX, 4000, 2);
    EXPECT_NEAR(minY + maxY, 4000, 2);
    // Upright: the plan lies below the elevation, at smaller y on the page.
    const auto points = dc.GetCalls("Point");
    EXPECT_LT(points[12].args[1], points[0].args[1]);
}

TEST(CorbelGeometryPicture, TinyBoxWritesWithHeightZero)
{
    CDiskDoc doc;
    CDrawGeo picture(RECT{0, 0, 10, 10}, &doc);
    CRecordingDC dc(40, 30);
    Record(picture, dc);
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 0 "));
}
