// The corbel plot on the recording context: the outline with its eight
// dimensions, the loads and the colour scale.
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

// Stands in for the pane: it keeps what the plot registered and how often it asked to be fitted,
// and lets a test choose the mode before drawing. Mode 1 gives the dimensions, 2 the loads and 3
// the reinforcement.
class FakePlotWindow : public IPlotWindow {
public:
    void SetDrawObject(CDrawObject* object) override { drawn = object; }
    void FitToObject() override { ++fits; }
    int GetPlotMode() const override { return mode; }
    CDrawObject* drawn = nullptr;
    int fits = 0;
    int mode = 1;
};

// The limits start inverted so that the first point sets both ends. With no points they stay that
// way, minimum above maximum.
struct Extent {
    long minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
};

// Measures polygon corners, recorded as "Point" calls, so dimension lines and texts do not widen
// the extent.
Extent PolygonExtent(const CRecordingDC& dc)
{
    Extent e;
    for (const CDCCall& call : dc.GetCalls("Point")) {
        e.minX = std::min(e.minX, call.args[0]);
        e.maxX = std::max(e.maxX, call.args[0]);
        e.minY = std::min(e.minY, call.args[1]);
        e.maxY = std::max(e.maxY, call.args[1]);
    }
    return e;
}

// Keeps the drawing order, so comparing with a list also checks the sequence in which the texts
// are written.
std::vector<CString> Texts(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    return texts;
}

} // namespace

TEST(CorbelPlot, AttachingFitsThePane)
{
    CDiskDoc doc;
    CDrawing drawing(&doc);
    FakePlotWindow view;
    drawing.AttachToView(&view);
    EXPECT_EQ(view.drawn, &drawing);
    EXPECT_EQ(view.fits, 1);
    // The plot's own space is 1000 units wide with its origin in the middle; the coordinates
    // expected below rest on this.
    EXPECT_EQ(drawing.GetWidth(), 1000);
    EXPECT_EQ(drawing.GetOriginX(), 500);
    drawing.AttachToView(nullptr);
    EXPECT_EQ(drawing.GetView(), nullptr);
}

TEST(CorbelPlot, GeometryOfANewCorbelFillsThePlotWithEightDimensions)
{
    CDiskDoc doc;
    EXPECT_DOUBLE_EQ(doc.GetModelHeight(0), 1780);
    EXPECT_DOUBLE_EQ(doc.GetModelWidth(0), 1400);
    CDrawing drawing(&doc);
    FakePlotWindow view;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    const Extent e = PolygonExtent(dc);
    // The model is higher than wide, so its height sets the scale: 800 / 1780 = 0.449. It then
    // spans 800 units around 500, from 100 to 900, and the width of 1400 becomes about 629,
    // centred on the same point.
    EXPECT_NEAR(e.minY, 100, 1);
    EXPECT_NEAR(e.maxY, 900, 1);
    EXPECT_NEAR(e.minX + e.maxX, 1000, 1);
    EXPECT_THAT(Texts(dc), ElementsAre("600", "450", "500", "500", "400", "300", "200", "20"));
    // Outline, plate, and the column, corbel and plate of the plan.
    EXPECT_EQ(dc.GetCalls("Polygon").size(), 5u);
    // The text height is a tenth of h at the scale, at least 30.
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 30 "));
}

TEST(CorbelPlot, NothingButThePenForAnotherElementOrNoMode)
{
    CDiskDoc doc;
    CDrawing drawing(&doc);
    // Record starts the context afresh, so the three checks on this one context do not add up.
    CRecordingDC dc;
    Record(drawing, dc); // no pane: no mode
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
    // The pane's default mode 1 would draw the outline, which leaves the element type as the
    // reason for the empty picture.
    FakePlotWindow view;
    drawing.AttachToView(&view);
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    Record(drawing, dc);
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
    CDrawing empty(nullptr);
    empty.AttachToView(&view);
    Record(empty, dc);
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
}

TEST(CorbelPlot, LoadArrowsGetAtLeastAFifth)
{
    // A load of zero has neither text nor arrow, while the two dimensions stay. The texts keep the
    // sign of the load.
    const struct {
        double F, H;
        std::vector<CString> texts;
        int arrows;
    } cases[] = {
        {500, 0, {"F=500.000 kN", "250", "40"}, 1},
        {500, 50, {"F=500.000 kN", "H=50.000 kN", "250", "40"}, 2},
        {0, 0, {"250", "40"}, 0},
        {-500, -100, {"F=-500.000 kN", "H=-100.000 kN", "250", "40"}, 2},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        doc.GetKonsDoc()->F = c.F;
        doc.GetKonsDoc()->H = c.H;
        CDrawing drawing(&doc);
        FakePlotWindow view;
        view.mode = 2;
        drawing.AttachToView(&view);
        CRecordingDC dc(1000, 1000);
        Record(drawing, dc);
        EXPECT_EQ(Texts(dc), c.texts) << c.F << " " << c.H;
        // Each arrow head is a polygon beside the five of the outline.
        EXPECT_EQ(dc.GetCalls("Polygon").size(), 5u + c.arrows) << c.F << " " << c.H;
        // The load point is marked even when both loads are zero.
        EXPECT_EQ(dc.GetCalls("Ellipse").size(), 1u);
    }
}

TEST(CorbelPlot, ArrowLengthsAndSenses)
{
    CDiskDoc doc;
    CKonsDoc& k = *doc.GetKonsDoc();
    k.H = 50;
    const double s = 800.0 / 1780;
    // The reference point the outline leaves: the column face, mid-height of h.
    const double X = 500, Y = 500 - s * 1780 / 2 + s * 600;
    // With h = 600 and t = 20, Y is 369.7 and the plate's top yt is 369.7 - 134.8 - 9.0 = 225.8.
    // The full arrow Lmax = 134.8 therefore starts at 91.0.
    const double xa = X + s * k.a, yt = Y - s * k.h / 2 - s * k.t;
    const double Lmax = s * k.h / 2;
    CDrawing drawing(&doc);
    FakePlotWindow view;
    view.mode = 2;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    const auto segments = Segments(dc);
    // Coordinates are cut to whole numbers before comparison. The order of the two ends matters:
    // the arrow runs from the first to the second.
    auto segment = [](double x1, double y1, double x2, double y2) {
        CString text;
        text.Format("%d %d %d %d", int(x1), int(y1), int(x2), int(y2));
        return text;
    };
    EXPECT_THAT(segments, testing::Contains(segment(xa, yt - Lmax, xa, yt)));
    // H is a tenth of F or less than a fifth at any rate, so its arrow is raised to Lmax / 5 = 27.
    EXPECT_THAT(segments, testing::Contains(segment(xa, yt, xa + Lmax / 5, yt)));

    // Reversed loads keep the arrows in place and swap their ends. The plot reads the document
    // anew at each drawing, so no new plot is needed.
    k.F = -500;
    k.H = -50;
    Record(drawing, dc);
    EXPECT_THAT(Segments(dc), testing::Contains(segment(xa, yt, xa, yt - Lmax)));
    EXPECT_THAT(Segments(dc), testing::Contains(segment(xa + Lmax / 5, yt, xa, yt)));
}

TEST(CorbelPlot, ZeroEccentricityKeepsADimension)
{
    CDiskDoc doc;
    doc.GetKonsDoc()->e = 0;
    CDrawing drawing(&doc);
    FakePlotWindow view;
    view.mode = 2;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    // The eccentricity is the last dimension written in this mode.
    EXPECT_EQ(Texts(dc).back(), "0");
}

TEST(CorbelPlot, ReinforcementModeDrawsTwoOutlinesSideBySide)
{
    CDiskDoc doc;
    CKonsRes& res = *doc.GetKonsRes();
    res.LayerCount = 1;
    res.LayerLevel[0] = 900;
    res.CoverPrim = 100;
    // The anchorage needs 900 + 100 + 100 = 1100, and 1.5 h is 900, which leaves the 200.
    res.AnchorExtension = 100; // e0 = 1100 > 1.5 h: the column reaches 200 mm lower
    CDrawing drawing(&doc);
    FakePlotWindow view;
    view.mode = 3;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    const auto points = dc.GetCalls("Point");
    // One outline has 24 corners, so point 24 below is the first corner of the second outline.
    ASSERT_EQ(points.size(), 2u * (8 + 4 * 4));
    // Two models of 1400 side by side are wider than the height, so the width of 2800 sets the
    // scale. The vertical centring still uses 1780, without the extension.
    const double s = 800.0 / 2800;
    const double Y = 500 - s * 1780 / 2 + s * 600;
    // The column's lower end, lengthened by ext.
    EXPECT_EQ(points[0].args[1], long(Y + s * (600 + 200)));
    // The second outline stands s Wm to the right of the first.
    EXPECT_NEAR(points[24].args[0] - points[0].args[0], s * 1400, 1);
}

TEST(CorbelPlot, ScaleColor)
{
    // The expected colours fit green = 200 (1 - v²) and red = 255 v (2 - v), cut to whole numbers:
    // 0.5 gives 150 and 191. Negative values put blue in red's place, and 2.5 is held at 1.
    const struct {
        double value;
        COLORREF color;
    } cases[] = {
        {1, RGB(255, 0, 0)},  {0.7, RGB(232, 102, 0)}, {0.5, RGB(191, 150, 0)}, {0, RGB(0, 200, 0)},
        {-1, RGB(0, 0, 255)}, {2.5, RGB(255, 0, 0)},   {-0.5, RGB(0, 150, 191)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawing::ScaleColor(c.value), c.color) << c.value;
}
