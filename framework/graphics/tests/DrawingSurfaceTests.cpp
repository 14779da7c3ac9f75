// The drawing surfaces on a device context: mapping, extents, pens on their
// stacks, and the composite marks drawn at their printed sizes. The device
// is a recording context of 10 pixels per millimetre (254 dpi).
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CSectionPreviewDrawing.h"
#include "framework/graphics/QvScreenHelpers.h"
#include "framework/model/CoreServices.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CWindowCanvas.h"
#include "platform/window/CWnd.h"
#include "platform/gdi/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A surface whose world is the device: 1000 by 1000 pixels and world units,
// y upwards.
struct Surface {
    // Declared before the drawing, which takes its address when it is built and must be destroyed
    // first.
    CRecordingDC dc{1000, 1000, 254};
    CClientDCDrawing drawing{&dc, FALSE, 1000, 1000};
    // Building the drawing already records calls, such as the selection of its default font. They
    // are dropped so that a test counts only what it draws itself.
    Surface() { dc.ClearCalls(); }

    std::vector<CDCCall> Calls(const char* name) const { return dc.GetCalls(name); }
};

// The length in device pixels of the stroke between a recorded MoveTo and its LineTo, whose first
// two arguments are x and y.
double Length(const CDCCall& moveTo, const CDCCall& lineTo)
{
    return std::hypot(lineTo.args[0] - moveTo.args[0], lineTo.args[1] - moveTo.args[1]);
}

// The device x of every stroke drawn with MoveTo and LineTo.
std::vector<long> StrokeXs(const Surface& s)
{
    // Only the start of each stroke is taken. That gives the place of the whole tick as long as
    // the ticks stand upright, as they do on the level scales tested below.
    std::vector<long> xs;
    for (const CDCCall& call : s.Calls("MoveTo"))
        xs.push_back(call.args[0]);
    return xs;
}

} // namespace

// A surface without a device context still keeps its sizes, extents and rotation, so none is
// needed here.
TEST(DrawingSurface, StateStartsAsDescribedAndSizesResetToTheirDefaults)
{
    CClientDCDrawing s;
    EXPECT_EQ(s.GetTickSize(), 20);
    EXPECT_EQ(s.GetArrowSize(), 10);
    // Only -1 brings the default back. Zero is kept as a size of its own, and so is another
    // negative number, as the arrow size of -5 shows.
    s.SetTickSize(0);
    EXPECT_EQ(s.GetTickSize(), 0);
    s.SetTickSize(-1);
    EXPECT_EQ(s.GetTickSize(), 20);
    s.SetArrowSize(-5);
    EXPECT_EQ(s.GetArrowSize(), -5);
    s.SetArrowSize(-1);
    EXPECT_EQ(s.GetArrowSize(), 10);

    // Filled with ones, so that a call which left the rectangle untouched would be noticed.
    RECT e{1, 1, 1, 1};
    s.GetExtents(e);
    EXPECT_EQ(CRect(e), CRect(0, 0, 0, 0));
    s.AddToExtents(RECT{5, 5, 5, 5}); // empty, but it is the first
    s.GetExtents(e);
    EXPECT_EQ(CRect(e), CRect(5, 5, 5, 5));
    // The union takes the smaller left and top and the larger right and bottom, which gives 5, 2,
    // 12, 5. The empty first rectangle counts in it, whereas the system's UnionRect would pass it
    // over.
    s.AddToExtents(RECT{10, 2, 12, 4});
    s.GetExtents(e);
    EXPECT_EQ(CRect(e), CRect(5, 2, 12, 5));
    s.ResetExtents();
    s.GetExtents(e);
    EXPECT_EQ(CRect(e), CRect(0, 0, 0, 0));

    // Without a rotation the answer is false and the point stays as it is. Quadrant 1 is a quarter
    // turn counter-clockwise, (x, y) to (-y, x), so (3, 4) becomes (-4, 3).
    float x = 3, y = 4;
    EXPECT_FALSE(s.RotatePoint(x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    s.SetRotationQuadrant(1);
    EXPECT_TRUE(s.RotatePoint(x, y));
    EXPECT_EQ(x, -4);
    EXPECT_EQ(y, 3);
}

TEST(DrawingSurface, MapsTheWorldOntoTheArea)
{
    CRecordingDC dc(1000, 1000, 254);
    CClientDCDrawing none(&dc, FALSE, 0, 0); // a window of 0 by 0 pixels
    // An area without pixels is mapped as if it were 10 by 10, which keeps the scale from becoming
    // zero.
    EXPECT_EQ(none.GetUsableWidth(), 10);
    EXPECT_EQ(none.GetUsableHeight(), 10);

    CClientDCDrawing s(&dc, FALSE, 200, 100);
    // 200 pixels for 100 units and 100 pixels for 50 units both make 2 pixels a unit. World y 0
    // lies on the bottom row, 99, and y 50 lies 100 pixels higher, at -1, just above the area.
    s.BeginFigure(0, 0, 0, 0, 0, 0, 100, 50, 0);
    EXPECT_EQ(s.ToDeviceX(50), 100);
    EXPECT_EQ(s.ToDeviceY(0), 99);
    EXPECT_EQ(s.ToDeviceY(50), -1);
    EXPECT_FLOAT_EQ(s.ToWorldY(99), 0);
    EXPECT_FLOAT_EQ(s.ToWorldX(100), 50);

    s.BeginFigure(0, 0, 0, 0, 0, 0, 0, 50, 0); // world width 0 maps as 1
    EXPECT_FLOAT_EQ(s.GetWorldSize().cx, 1.0f);
    EXPECT_EQ(s.ToDeviceX(1.0f) - s.ToDeviceX(0), s.GetUsableWidth());

    // A world twice as wide as high in a square area is centred vertically.
    CClientDCDrawing square(&dc, FALSE, 400, 400);
    square.BeginFigure(0, 0, 0, 0, 0, 0, 200, 100, 0);
    // The width decides the scale: 400 pixels for 200 units is 2 pixels a unit. The height then
    // needs 200 of the 400 pixels, and half of the rest, 100, is the margin.
    EXPECT_EQ(square.GetMarginY(), 100);
    EXPECT_EQ(square.GetUsableHeight(), 200);
    EXPECT_EQ(square.GetUsableWidth(), 400);
}

TEST(DrawingSurface, CirclesAndNodeMarksHaveTheirPrintedSize)
{
    Surface s;
    s.drawing.Circle(500, 500, 21, 21);
    const auto ellipses = s.Calls("Ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    const long cx = s.drawing.ToDeviceX(500), cy = s.drawing.ToDeviceY(500);
    // The right and bottom of a GDI ellipse are exclusive, so 21 pixels about the centre run from
    // 10 before it to 11 after it.
    EXPECT_EQ(ellipses[0].args, (std::vector<long>{cx - 10, cy - 10, cx + 11, cy + 11}));
    const RECT& last = s.drawing.GetLastRect();
    EXPECT_EQ(last.right - last.left, 21);
}

TEST(DrawingSurface, LineAngleIsCountedCounterClockwiseInTenthsOfADegree)
{
    // Slanting lines are told apart by direction over the whole turn, 450 against 2250. Level and
    // plumb lines are not: (0, -1) gives 900 like (0, 1), and (-1, 0) gives 0 like (1, 0).
    struct Case {
        float x2, y2;
        int angle;
    } cases[] = {{-1, -1, 2250}, {1, -1, 3150}, {1, 1, 450}, {1, 0, 0}, {0, 1, 900}, {0, -1, 900}, {-1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CQvLine(0, 0, c.x2, c.y2).LineAngle(), c.angle) << c.x2 << "," << c.y2;
}

TEST(DrawingSurface, ScaleTicksSitAtTheDecadeSteps)
{
    {
        Surface s;
        // The scale maps 0 to 250 onto x 100 to 350, one pixel a unit. Major ticks come at each
        // 100, so at 0, 100 and 200; the end value 250 is no multiple and gets none.
        s.drawing.DrawScale(100, 500, 350, 500, 0, 250, nullptr, SCALE_MAJOR);
        EXPECT_EQ(StrokeXs(s), (std::vector<long>{100, 200, 300}));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(Length(s.Calls("MoveTo")[i], s.Calls("LineTo")[i]), 20, 1); // 2 mm
    }
    {
        Surface s;
        // Minor ticks come at a tenth of the major step, each 10 units. From 0 to 250 with both
        // ends that makes 26.
        s.drawing.DrawScale(100, 500, 350, 500, 0, 250, nullptr, SCALE_MINOR);
        const std::vector<long> xs = StrokeXs(s);
        ASSERT_EQ(xs.size(), 26u);
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(xs[i], 100 + 10 * static_cast<long>(i));
        EXPECT_NEAR(Length(s.Calls("MoveTo")[0], s.Calls("LineTo")[0]), 10, 1); // half the tick size
        // The halved size applies to the minor ticks alone; the size set on the surface is the
        // same afterwards.
        EXPECT_EQ(s.drawing.GetTickSize(), 20);
    }
    {
        Surface s;
        // A range of 4 over 400 pixels takes steps of 1, 100 pixels apart, and here both ends fall
        // on a step and get a tick and a label.
        s.drawing.DrawScale(100, 500, 500, 500, 3, 7, nullptr, SCALE_MAJOR | SCALE_LABEL_MAJOR);
        EXPECT_EQ(StrokeXs(s), (std::vector<long>{100, 200, 300, 400, 500}));
        std::vector<CString> labels;
        for (const CDCCall& call : s.Calls("TextOut"))
            labels.push_back(call.text);
        EXPECT_EQ(labels, (std::vector<CString>{"3", "4", "5", "6", "7"}));
    }
    {
        Surface s;
        // A range running backwards draws nothing, whatever the flags. Both scales share one
        // surface, so the single stroke at 100 has to come from the second.
        s.drawing.DrawScale(100, 500, 500, 500, 7, 3, nullptr, 0xFF);
        s.drawing.DrawScale(100, 500, 500, 500, 5, 5, nullptr, SCALE_MAJOR); // range 0: at the first point
        EXPECT_EQ(StrokeXs(s), (std::vector<long>{100}));
    }
}

TEST(DrawingSurface, DimensionsHaveEndMarksOfTheTickSizeAndTheirValue)
{
    Surface s;
    // The value written is the number passed, 5000, and not the line's length of 500 in the world.
    s.drawing.DrawDimension(100, 500, 600, 500, 5000, nullptr, DIM_VALUE);
    const auto moves = s.Calls("MoveTo");
    const auto lines = s.Calls("LineTo");
    ASSERT_EQ(moves.size(), 5u); // the line, then two marks at each end
    // The tolerance leaves room for ends rounded to whole pixels: a slanting stroke of 14 by 14
    // pixels measures 19.8 and not 20.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_NEAR(Length(moves[i], lines[i]), 20, 1.5) << i;
    EXPECT_EQ(moves[1].args[0], lines[1].args[0]); // the perpendicular tick
    EXPECT_NE(moves[2].args[0], lines[2].args[0]); // the oblique one
    const auto texts = s.Calls("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "5000");
    // The middle of 100 and 600.
    EXPECT_EQ(texts[0].args[0], 350); // centred on the line

    Surface twice;
    twice.drawing.DrawDimension(100, 500, 600, 500, 1, nullptr, DIM_DOUBLE_TICKS);
    // Double ticks are twice the default 20, and the tick size itself is back at 20 after the
    // drawing.
    EXPECT_NEAR(Length(twice.Calls("MoveTo")[1], twice.Calls("LineTo")[1]), 40, 1.5);
    EXPECT_EQ(twice.drawing.GetTickSize(), 20);
}

TEST(DrawingSurface, ArrowsDrawTheirHeadsAtTheArrowSize)
{
    {
        Surface s;
        s.drawing.DrawArrow(100, 100, 400, 100, ARROW_NO_SHAFT | ARROW_NO_HEAD);
        // The whole record is empty, not only the strokes: with neither shaft nor head the surface
        // does not touch the context at all.
        EXPECT_TRUE(s.dc.GetCalls().empty());
    }
    {
        Surface s;
        s.drawing.DrawArrow(100, 100, 400, 100, 0);
        const auto moves = s.Calls("MoveTo");
        const auto lines = s.Calls("LineTo");
        ASSERT_EQ(moves.size(), 3u); // shaft and two strokes of the head
        // Strokes of the head start at the tip and run back towards the tail, so their far end
        // lies at a smaller x for an arrow pointing right.
        EXPECT_EQ(moves[1].args[0], s.drawing.ToDeviceX(400));
        EXPECT_EQ(lines[1].args[0], s.drawing.ToDeviceX(400) - 10); // 1 mm back
    }
    {
        Surface s;
        s.drawing.DrawArrow(100, 100, 400, 100, ARROW_CLOSED | ARROW_FILLED | ARROW_DOUBLE_SIZE | ARROW_TWO_HEADS);
        // A closed, filled head is drawn as a path, one for each end. The arrow size is back at 10
        // although the heads were drawn at double size.
        EXPECT_EQ(s.Calls("StrokeAndFillPath").size(), 2u);
        EXPECT_EQ(s.drawing.GetArrowSize(), 10);
    }
}

TEST(DrawingSurface, PoppingTheOnlyPushedPenRestoresTheContextsPen)
{
    Surface s;
    // Handles are compared, since they tell which pen is really selected in the context.
    const HGDIOBJ initial = s.dc.GetCurrentPen()->m_hObject;
    s.drawing.PushPenStyle(PS_SOLID, 3, RGB(255, 0, 0), TRUE);
    EXPECT_NE(s.drawing.GetOwnPen(), nullptr);
    s.drawing.PushPenStyle(PS_DASH, 1, RGB(0, 0, 255), FALSE); // replaces the first
    // One pop undoes both pushes. The blue pen took the place of the red one instead of being
    // stacked on it, so what returns is the pen from before the first push.
    s.drawing.PopPen();
    EXPECT_EQ(s.dc.GetCurrentPen()->m_hObject, initial);
    EXPECT_EQ(s.drawing.GetOwnPen(), nullptr);
    s.drawing.PopPen(); // nothing left to pop
    EXPECT_EQ(s.dc.GetCurrentPen()->m_hObject, initial);
}

TEST(DrawingSurface, TheDefaultFontIsEightPointArial)
{
    // Needs a context of its own, because Surface clears the record that holds the font selection
    // made while the drawing is built.
    CRecordingDC dc(100, 100, 254);
    CClientDCDrawing s(&dc, FALSE, 100, 100);
    const auto fonts = dc.GetCalls("SelectFont");
    ASSERT_EQ(fonts.size(), 1u);
    // 8 points at 254 dpi are 28.2 pixels, rounded to 28; the minus sign makes it the character
    // height without internal leading.
    EXPECT_EQ(fonts[0].args[0], -MulDiv(8, 254, 72));
    EXPECT_EQ(fonts[0].text, "Arial");
}

namespace {

// The escapement and alignment the last text was written with.
struct WrittenText {
    long escapement = 0;
    long align = 0;
    int texts = 0;
};

// Goes through the record in order and carries the latest escapement and alignment along, so that
// a text gets those in force when it was written. Both start at 0, which as an alignment means
// left and top, the context's default. The count lets a test insist that exactly one text was
// written.
WrittenText LastText(const Surface& s)
{
    WrittenText written;
    long escapement = 0;
    long align = 0;
    for (const CDCCall& call : s.dc.GetCalls()) {
        // The third argument of a recorded font selection is the escapement; a shorter record is
        // passed over and leaves the last one in force.
        if (call.name == "SelectFont" && call.args.size() > 2)
            escapement = call.args[2];
        else if (call.name == "SetTextAlign" && !call.args.empty())
            align = call.args[0];
        else if (call.name == "TextOut") {
            written.escapement = escapement;
            written.align = align;
            ++written.texts;
        }
    }
    return written;
}

} // namespace

// An arrow towards (-300, -300) points at 225 degrees, which would put the text upside down. Half
// a turn less gives 45 degrees, escapement 450. The turn swaps left with right and bottom with top
// in the alignment, and so the text keeps its place and its side of the line.
TEST(DrawingSurface, ArrowLabelsReadFromLeftToRightWhicheverWayTheArrowPoints)
{
    // World y upwards: an arrow from (500, 500) towards each direction.
    const struct {
        float dx, dy;
        int flags;
        // Tenths of a degree, counter-clockwise. A label across the arrow adds a quarter turn
        // before the half turn is considered: for (300, 300), 45 and 90 make 135, which is turned
        // to -45 and written as -450 with the top alignment.
        long escapement;
        long align;
    } cases[] = {
        // At the first point: along the arrow, left of the line.
        {300, 0, ARROW_LABEL_AT_FIRST, 0, TA_LEFT | TA_BOTTOM},
        {300, 300, ARROW_LABEL_AT_FIRST, 450, TA_LEFT | TA_BOTTOM},
        {300, -300, ARROW_LABEL_AT_FIRST, -450, TA_LEFT | TA_BOTTOM},
        {0, 300, ARROW_LABEL_AT_FIRST, 900, TA_LEFT | TA_BOTTOM},
        // Level and plumb lines have one direction each, whichever way the
        // arrow points.
        {0, -300, ARROW_LABEL_AT_FIRST, 900, TA_LEFT | TA_BOTTOM},
        {-300, 0, ARROW_LABEL_AT_FIRST, 0, TA_LEFT | TA_BOTTOM},
        // Pointing left and slanting: turned half round, written back
        // along the arrow on the same side of the line.
        {-300, -300, ARROW_LABEL_AT_FIRST, 450, TA_RIGHT | TA_TOP},
        {-300, 300, ARROW_LABEL_AT_FIRST, -450, TA_RIGHT | TA_TOP},
        {-300, -300, ARROW_LABEL_AT_FIRST | ARROW_LABEL_ON_LINE, 450, TA_RIGHT | TA_BOTTOM},
        {-300, -300, ARROW_LABEL_AT_SECOND_ALONG, 450, TA_LEFT | TA_TOP},
        {-300, -300, 0, 450, TA_CENTER | TA_TOP},
        // At the tip, on its baseline or across the arrow.
        {-300, -300, ARROW_LABEL_AT_TIP | ARROW_LABEL_BASELINE, 450, TA_RIGHT | TA_BASELINE},
        {300, -300, ARROW_LABEL_AT_TIP | ARROW_LABEL_BASELINE, -450, TA_LEFT | TA_BASELINE},
        {300, 0, ARROW_LABEL_AT_TIP | ARROW_LABEL_ACROSS, 900, TA_CENTER | TA_BOTTOM},
        {300, 300, ARROW_LABEL_AT_TIP | ARROW_LABEL_ACROSS, -450, TA_CENTER | TA_TOP},
        {-300, 0, ARROW_LABEL_AT_TIP | ARROW_LABEL_ACROSS, 900, TA_CENTER | TA_BOTTOM},
        {-300, 300, ARROW_LABEL_AT_TIP | ARROW_LABEL_ACROSS, 450, TA_CENTER | TA_TOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " flags " << c.flags);
        // A new surface for each case, since the texts of earlier cases would otherwise be counted
        // as well.
        Surface s;
        s.drawing.DrawArrowLabel(500, 500, 500 + c.dx, 500 + c.dy, "Uo = 0.42", c.flags);
        const WrittenText written = LastText(s);
        ASSERT_EQ(written.texts, 1);
        // This range is what reading from left to right means. It is checked apart from the exact
        // angle, so that a failure shows whether a text was upside down or merely at another
        // slope.
        EXPECT_GE(written.escapement, -900);
        EXPECT_LE(written.escapement, 900);
        EXPECT_EQ(written.escapement, c.escapement);
        EXPECT_EQ(written.align, static_cast<long>(c.align));
    }
}

TEST(DrawingSurface, QuarterCirclesRunInTheArcDirection)
{
    Surface s;
    const long left = s.drawing.ToDeviceX(400), right = s.drawing.ToDeviceX(600);
    // World y runs upwards, so the top of the circle is the larger value, 600.
    const long top = s.drawing.ToDeviceY(600), bottom = s.drawing.ToDeviceY(400), cx = s.drawing.ToDeviceX(500),
               cy = s.drawing.ToDeviceY(500);
    // Number 4 is no quarter: counter-clockwise from the upper left corner to the lower right one
    // gives the half of the disc below that diagonal.
    s.drawing.DrawQuarterCircle(500, 500, 100, 4, TRUE);
    s.drawing.SetArcDirection(AD_CLOCKWISE);
    s.drawing.DrawQuarterCircle(500, 500, 100, 0, TRUE);
    const auto pies = s.Calls("Pie");
    ASSERT_EQ(pies.size(), 2u);
    // The first four arguments of Pie are the bounding box; the last four, compared here, are the
    // points that set where the arc starts and ends.
    EXPECT_EQ(std::vector<long>(pies[0].args.begin() + 4, pies[0].args.end()),
              (std::vector<long>{left, top, right, bottom}));
    // Clockwise from straight up to the right is the upper right quarter. Run counter-clockwise
    // between the same points, the arc would cover the other three quarters, so the ends must be
    // ordered to suit the direction.
    EXPECT_EQ(std::vector<long>(pies[1].args.begin() + 4, pies[1].args.end()),
              (std::vector<long>{cx, top, right, cy}));

    // Without a rotation the quadrant is drawn as given.
    Surface r;
    r.drawing.DrawRotatedQuarterCircle(500, 500, 100, 1, TRUE);
    const auto rotated = r.Calls("Pie");
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(std::vector<long>(rotated[0].args.begin() + 4, rotated[0].args.end()),
              (std::vector<long>{cx, top, left, cy}));

    // Not filled: the quarter of the square, then the disc in the window colour.
    Surface open;
    open.drawing.DrawQuarterCircle(500, 500, 100, 0, FALSE);
    EXPECT_EQ(open.Calls("Rectangle").size(), 1u);
    EXPECT_EQ(open.Calls("Pie").size(), 1u);
    // The drawing leaves no pen or brush of its own on the surface.
    EXPECT_EQ(open.drawing.GetOwnPen(), nullptr);
    EXPECT_EQ(open.drawing.GetOwnBrush(), nullptr);
}

TEST(DrawingSurface, ArcToOnWindows95DrawsAStraightLine)
{
    Surface s;
    // The code belongs to the whole process. It goes back to 0 directly after the call, before the
    // ASSERT that can leave the test early, or later tests would run as on Windows 95.
    SetOperatingSystemCode(2);
    s.drawing.ArcTo(400, 600, 600, 400, 600, 500, 500, 600);
    SetOperatingSystemCode(0);
    EXPECT_TRUE(s.Calls("ArcTo").empty());
    ASSERT_EQ(s.Calls("LineTo").size(), 1u);
    // The straight line goes to the arc's end point, the last two arguments, so drawing can
    // continue from the same place as after a real arc.
    EXPECT_EQ(s.Calls("LineTo")[0].args, (std::vector<long>{s.drawing.ToDeviceX(500), s.drawing.ToDeviceY(600)}));
    s.drawing.ArcTo(400, 600, 600, 400, 600, 500, 500, 600);
    EXPECT_EQ(s.Calls("ArcTo").size(), 1u);
}

TEST(DrawingSurface, PaintsAWindowsClientArea)
{
    CWindowCanvas window;
    window.Resize(300, 200);
    int shown = 0;
    window.SetOnChanged([&](const CRect&) { ++shown; });
    {
        // The surface lives in a block of its own, so that it has finished with the window before
        // the changes are counted and the pixels are read.
        CClientDCDrawing s(&window);
        EXPECT_EQ(s.GetAreaWidth(), 300);
        EXPECT_FLOAT_EQ(s.GetWorldSize().cy, 200);
        s.MoveTo(0, 100);
        s.LineTo(300, 100);
    }
    EXPECT_EQ(shown, 1);
    CClientDC dc(&window);
    // World y 100 in a window 200 high is row 199 - 100 = 99.
    EXPECT_EQ(dc.GetPixel(150, 99), RGB(0, 0, 0));
}

TEST(DrawingSurface, PaintsOnARealWindowEvenOfNoSize)
{
    // A window of 0 by 0 pixels: the surface maps onto 10 by 10 pixels.
    CWnd empty;
    ASSERT_TRUE(empty.CreateEx(0, "AfxWnd", "", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0));
    {
        CClientDCDrawing s(&empty);
        EXPECT_EQ(s.GetAreaWidth(), 0);
        EXPECT_EQ(s.GetUsableWidth(), 10);
        EXPECT_EQ(s.GetUsableHeight(), 10);
        // The world of an empty window is mapped as one unit wide and high, so a single unit spans
        // all 10 pixels.
        EXPECT_EQ(s.ToDeviceX(1.0f) - s.ToDeviceX(0), 10);
        EXPECT_EQ(s.ToDeviceY(0) - s.ToDeviceY(1.0f), 10);
        s.BeginFigure(0, 0, 0, 0, 0, 0, 100, 100, 0);
        // Now 100 units share those 10 pixels.
        EXPECT_EQ(s.ToDeviceX(100) - s.ToDeviceX(0), 10);
        // There is no pixel to read back; the stroke only has to go through without failing.
        s.MoveTo(0, 0);
        s.LineTo(100, 100);
    }
    empty.DestroyWindow();

    // A window of 300 by 200: world = pixels, y up from the bottom row.
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, "AfxWnd", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    {
        CClientDCDrawing s(&window);
        EXPECT_EQ(s.GetAreaWidth(), 300);
        EXPECT_EQ(s.GetAreaHeight(), 200);
        s.MoveTo(0, 100);
        s.LineTo(300, 100);
    }
    CClientDC dc(&window);
    EXPECT_EQ(dc.GetPixel(150, 99), RGB(0, 0, 0));
    // The row above is still white, so the line is a single row and lies exactly where the mapping
    // puts it.
    EXPECT_EQ(dc.GetPixel(150, 98), RGB(255, 255, 255));
    window.DestroyWindow();
}

TEST(ScreenHelpers, PointsToPixelsUsesTheScreensVerticalResolution)
{
    CClientDC screen(nullptr);
    const int dpi = screen.GetDeviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    for (const int points : {0, 1, 2, 8, 9, 10, 12, 72, -2, -9, 1000}) {
        // Halves away from zero, as the system's multiply-divide rounds.
        const long long product = static_cast<long long>(points) * dpi;
        // Adds half the divisor before the division, which truncates towards zero. A negative
        // product is negated first and again afterwards, so that it rounds by the same distance as
        // a positive one: at 96 dpi, 2 and -2 points give 3 and -3.
        const long long expected = product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72);
        EXPECT_EQ(PointsToPixels(points), expected) << points;
    }
    // Fixed numbers hold at one resolution only, so they are checked just where the screen has it;
    // the computed expectation above covers any other.
    if (dpi == 96) {
        EXPECT_EQ(PointsToPixels(12), 16);
        EXPECT_EQ(PointsToPixels(2), 3);
        EXPECT_EQ(PointsToPixels(-2), -3);
        EXPECT_EQ(PointsToPixels(9), 12);
    }
}

TEST(SectionPreview, AFigureIsDrawnNarrowerOnlyWhenALabelOverrunsTheArea)
{
    // A section with a label far right of it is drawn again, narrower; a
    // section without labels (a wall without bars) once, at the full width.
    for (const bool labelled : {false, true}) {
        SCOPED_TRACE(labelled);
        // At 1000 pixels for 1000 units the label starts at pixel 990, and DrawFitted keeps the
        // last 4 pixels free. A text wider than 6 pixels therefore overruns and calls for a
        // narrower figure.
        CRecordingDC dc{1000, 500, 254};
        int passes = 0;
        const bool drawn = CSectionPreviewDrawing::DrawFitted(
            dc, CRect(0, 0, 1000, 500), RGB(255, 255, 255),
            [](CQvDrawing& drawing) {
                // Runs again for each pass, because each pass draws on a new surface that has no
                // world and has noted no label yet.
                drawing.BeginFigure(0, 0, 0, 0, 0.0f, 0.0f, 1000.0f, 500.0f, 0);
                return true;
            },
            [&](CQvDrawing& drawing) {
                // Counted in the drawing step, which runs once a pass.
                ++passes;
                drawing.Rectangle(0.0f, 0.0f, 900.0f, 500.0f);
                if (labelled)
                    drawing.DrawArrowLabel(900.0f, 250.0f, 990.0f, 250.0f, "4 bars", ARROW_LABEL_AT_TIP);
                return true;
            });
        EXPECT_TRUE(drawn);
        // Without a label there is nothing to measure, and DrawFitted returns after the first
        // pass. With one, the exact number of passes depends on the width of the text, so only
        // more than one is asked for.
        EXPECT_EQ(passes > 1, labelled) << passes;
    }
}
