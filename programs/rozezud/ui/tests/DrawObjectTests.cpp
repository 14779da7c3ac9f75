// The drawing object base on the recording context: its pass, attributes,
// primitives and the shared routines of the pictures.
#include "DrawingTestSupport.h"

#include "platform/gdi/CFont.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

// Draws small scenes through CTestDrawing, whose Draw runs the lambda the test gives it, and
// compares what reached the recording context. Record clears the context, runs one pass and leaves
// the calls for Lines and Segments to pick out, so a context can serve several objects in turn.
// Pen, font and device context matter only within such a pass, while the object's own attributes
// outlive it. The static colour and rounding functions and PointArray are tested without a
// context.
TEST(DrawObject, PrimitivesDrawNothingOutsideAPass)
{
    CTestDrawing object([](CTestDrawing&) {});
    EXPECT_FALSE(object.DrawLine(0, 0, 10, 10));
    object.DrawTextAt(0, 0, "x");
    object.DrawDimension(0, 0, 100, 0, 5, "x", 10, 20);
    EXPECT_EQ(object.GetTextSize("abc"), CSize(0, 0));
    EXPECT_FALSE(object.IsDrawing());
}

TEST(DrawObject, PassSelectsPenFontBrushAndPutsThemBack)
{
    CRecordingDC dc;
    CTestDrawing object([](CTestDrawing& o) {
        // The fractions show that coordinates are cut toward zero: 1.9 becomes 1 and -2.9 becomes
        // -2.
        o.DrawLine(1.9, -2.9, 10, 20);
        o.SetPenColor(RGB(1, 2, 3));
        o.DrawLine(0, 0, 5, 5);
    });
    // Set before the pass, this width must still hold for both pens selected in it.
    object.SetPenWidth(4);
    const auto lines = Record(object, dc);
    // Two pens, each followed by the return of the earlier one, make four selections. Colours are
    // recorded as COLORREF numbers with red in the lowest byte: RGB(1, 2, 3) is 1 + 2 * 256 + 3 *
    // 65536 = 197121.
    const auto pens = Lines(dc, "SelectPen");
    ASSERT_EQ(pens.size(), 4u);
    EXPECT_EQ(pens[0], "SelectPen 0 4 16711680");
    EXPECT_EQ(pens[2], "SelectPen 0 4 197121");
    // The pen the context held before comes back in between and at the end.
    EXPECT_EQ(pens[1], pens[3]);
    EXPECT_EQ(Lines(dc, "SelectFont")[0], "SelectFont 10 0 0 0 400 0 0 0 \"Arial\"");
    // Only the first 18 characters are compared, which leaves the last field of the brush open.
    EXPECT_EQ(Lines(dc, "SelectBrush")[0].Left(18), "SelectBrush 0 255 ");
    EXPECT_THAT(Segments(dc), ElementsAre("1 -2 10 20", "0 0 5 5"));
    EXPECT_THAT(Lines(dc, "SetBkMode"), ElementsAre("SetBkMode 1"));
    EXPECT_FALSE(object.IsDrawing());
    // The colour set while drawing stays for the next pass.
    EXPECT_EQ(object.GetPenColor(), RGB(1, 2, 3));
}

TEST(DrawObject, CourierFontsAreFixedPitchDraftQuality)
{
    CRecordingDC dc;
    LOGFONT courier{}, arial{};
    CTestDrawing object([&](CTestDrawing& o) {
        o.SetFont(-200, 0, 0, 1, 0, 0, "Courier New");
        // The font has to be read here, inside the pass and before the next SetFont replaces it.
        o.GetDC()->GetCurrentFont()->GetLogFont(&courier);
        o.SetFont(-100, 900, 900, 2, 1, 0, "Arial");
        o.GetDC()->GetCurrentFont()->GetLogFont(&arial);
    });
    Record(object, dc);
    EXPECT_EQ(courier.lfQuality, DRAFT_QUALITY);
    // 53 contains FIXED_PITCH (1) and FF_MODERN (48); the 4 expected for Arial has neither. The
    // weight argument maps 0 to 400, 1 to 700 and 2 to 800.
    EXPECT_EQ(courier.lfPitchAndFamily, 53);
    EXPECT_EQ(courier.lfWeight, 700);
    EXPECT_EQ(arial.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(arial.lfPitchAndFamily, 4);
    EXPECT_EQ(arial.lfWeight, 800);
    EXPECT_EQ(arial.lfItalic, 1);
    // Outside a pass the face is dropped: the next pass writes in Arial.
    object.SetFont(30, 0, 0, 0, 0, 0, "Courier New");
    CTestDrawing plain([](CTestDrawing&) {});
    plain.SetFont(30, 0, 0, 0, 0, 0, "Courier New");
    Record(plain, dc);
    // Only the face is replaced; the height of 30 from the call before the pass survives.
    EXPECT_EQ(Lines(dc, "SelectFont")[0], "SelectFont 30 0 0 0 400 0 0 0 \"Arial\"");
}

TEST(DrawObject, StressColorScale)
{
    // Values beyond 1 or -1 take the colour of that end. Zero belongs to the positive side, and
    // the colour jumps there: 0 has full red, -0.001 has none.
    const struct {
        double value;
        COLORREF color;
    } cases[] = {
        {0, RGB(255, 200, 0)},  {0.5, RGB(127, 150, 0)},  {1, RGB(255, 0, 0)},  {2, RGB(255, 0, 0)},
        {-0.5, RGB(0, 150, 191)}, {-1, RGB(0, 0, 255)}, {-3, RGB(0, 0, 255)}, {-0.001, RGB(0, 199, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawObject::StressColor(c.value), c.color) << c.value;
}

TEST(DrawObject, RoundToNearestTakesHalvesAwayFromZero)
{
    // Adding 0.5 and cutting would turn -2.5 into -2; the half must be taken away from negative
    // values to reach -3.
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 3}, {2.4999, 2}, {-2.5, -3}, {-0.4, 0}, {-0.6, -1}, {7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(CDrawObject::RoundToNearest(c.value), c.rounded) << c.value;
}

TEST(DrawObject, DimensionStrokesAndLabel)
{
    CRecordingDC dc;
    // The 5 is the half length of the end strokes. The label starts 20 before the middle of the
    // line, 50 - 20 = 30, and 10 to the side of it.
    CTestDrawing object([](CTestDrawing& o) { o.DrawDimension(0, 0, 100, 0, 5, "100", 10, 20); });
    Record(object, dc);
    EXPECT_THAT(Segments(dc), ElementsAre("0 0 100 0", "0 -5 0 5", "100 -5 100 5"));
    EXPECT_THAT(Lines(dc, "TextOut"), ElementsAre("TextOut 30 10 \"100\""));

    // On a vertical line the two label offsets change axes: x = 0 + 10, y = 50 - 20.
    CTestDrawing vertical([](CTestDrawing& o) { o.DrawDimension(0, 0, 0, 100, 5, "v", 10, 20); });
    Record(vertical, dc);
    EXPECT_THAT(Lines(dc, "TextOut"), ElementsAre("TextOut 10 30 \"v\""));
}

TEST(DrawObject, LoadArrowHeads)
{
    CRecordingDC dc;
    // The arrow runs from the first point to the second, so the head has its tip at (0, 0) and
    // opens back toward the start. The wider pen must not outlast the arrow, hence the check of
    // the width afterwards.
    CTestDrawing force([](CTestDrawing& o) { o.DrawLoadArrow(0, 100, 0, 0, "force"); });
    Record(force, dc);
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectPen"), "SelectPen 0 2 "));
    EXPECT_THAT(Segments(dc), ElementsAre("0 100 0 0"));
    EXPECT_THAT(Lines(dc, "Point"), ElementsAre("Point 14 14", "Point 0 0", "Point -14 14"));
    EXPECT_EQ(force.GetPenWidth(), 1);

    // A moment adds a second, smaller head 30 units behind the tip, 7 units long and 7 to each
    // side.
    CTestDrawing moment([](CTestDrawing& o) { o.DrawLoadArrow(0, 100, 0, 0, "moment"); });
    Record(moment, dc);
    EXPECT_THAT(Lines(dc, "Point"), ElementsAre("Point 14 14", "Point 0 0", "Point -14 14", "Point 7 37",
                                                "Point 0 30", "Point -7 37"));

    CTestDrawing frame([](CTestDrawing& o) { o.DrawFrameLoadArrow(100, 0, 0, 0, "force"); });
    Record(frame, dc);
    EXPECT_THAT(Lines(dc, "Point"), ElementsAre("Point 10 -10", "Point 0 0", "Point 10 10"));

    // For "T" the points span the box of an arc instead of a shaft. The arc ends at (0, 50), the
    // middle of the left side, where the head has its tip.
    CTestDrawing turning([](CTestDrawing& o) { o.DrawLoadArrow(0, 0, 100, 100, "T"); });
    Record(turning, dc);
    EXPECT_THAT(Lines(dc, "Point"), ElementsAre("Point 0 50", "Point -10 40", "Point 10 40"));
    EXPECT_THAT(Lines(dc, "Arc"), ElementsAre("Arc 0 0 100 100 50 100 0 50"));

    CTestDrawing unknown([](CTestDrawing& o) { o.DrawLoadArrow(0, 0, 100, 100, "push"); });
    Record(unknown, dc);
    EXPECT_TRUE(Lines(dc, "Point").empty());
    EXPECT_TRUE(Segments(dc).empty());
}

TEST(DrawObject, TicksSpreadAlongTheLine)
{
    // Three ticks lie 100 / (3 - 1) = 50 apart, ends included. One tick has no such spacing and
    // goes to the middle.
    const struct {
        int count;
        std::vector<CString> strokes;
    } cases[] = {
        {1, {"50 0 50 -10"}},
        {3, {"0 0 0 -10", "50 0 50 -10", "100 0 100 -10"}},
        {0, {}},
    };
    CRecordingDC dc;
    for (const auto& c : cases) {
        CTestDrawing ticks([&](CTestDrawing& o) { o.DrawTicks(0, 0, 100, 0, c.count, 10); });
        Record(ticks, dc);
        EXPECT_EQ(Segments(dc), c.strokes) << c.count;
    }
    // A line without length has no direction to set ticks across, so even a count of 3 draws
    // nothing.
    CTestDrawing point([](CTestDrawing& o) { o.DrawTicks(5, 5, 5, 5, 3, 10); });
    Record(point, dc);
    EXPECT_TRUE(Segments(dc).empty());
}

TEST(DrawObject, ColorLegendBandsAndLabels)
{
    CRecordingDC dc;
    // From 0 to 0 there is no range to spread colours over, and nothing is drawn.
    CTestDrawing none([](CTestDrawing& o) { o.DrawColorLegend(10, 500, 200, 0, 0); });
    Record(none, dc);
    EXPECT_TRUE(Segments(dc).empty());

    CTestDrawing legend([](CTestDrawing& o) { o.DrawColorLegend(10, 500, 200, 0, 10); });
    Record(legend, dc);
    const auto segments = Segments(dc);
    // There are 21 bands of 7 strokes. Each band is 10 high, so the last starts at 500 - 20 * 10 =
    // 300. Every second band has a label, which gives 11 labels, 20 apart.
    ASSERT_EQ(segments.size(), 21u * 7);
    EXPECT_EQ(segments[0], "10 500 10 490");
    EXPECT_EQ(segments[6], "16 500 16 490");
    EXPECT_EQ(segments.back(), "16 300 16 290");
    const auto labels = Lines(dc, "TextOut");
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front(), "TextOut 30 490 \"0.00\"");
    EXPECT_EQ(labels[1], "TextOut 30 470 \"1.00\"");
    EXPECT_EQ(labels.back(), "TextOut 30 290 \"10.00\"");
    const auto pens = Lines(dc, "SelectPen");
    CString first, last;
    // The value is divided by the range before it is coloured, so the ends 0 and 10 appear as
    // StressColor(0) and StressColor(1).
    first.Format("SelectPen 0 2 %lu", static_cast<unsigned long>(CDrawObject::StressColor(0)));
    last.Format("SelectPen 0 2 %lu", static_cast<unsigned long>(CDrawObject::StressColor(1)));
    EXPECT_THAT(pens, testing::Contains(first));
    EXPECT_THAT(pens, testing::Contains(last));
    EXPECT_EQ(legend.GetPenWidth(), 1);
    EXPECT_EQ(legend.GetPenColor(), 0u);

    CTestDrawing report([](CTestDrawing& o) { o.DrawColorLegend(10, -500, -200, 0, 10, true); });
    Record(report, dc);
    // With the last argument true the strokes stand 5 apart instead of 1: the seventh is at 10 + 6
    // * 5 = 40. Here y grows from -500 toward -200, so the bands run upward in value.
    EXPECT_EQ(Segments(dc)[6], "40 -500 40 -490");
    EXPECT_EQ(Lines(dc, "TextOut").front(), "TextOut 30 -490 \"0.00\"");
}

TEST(DrawObject, BarDotsOuterAndInnerCircles)
{
    CRecordingDC dc;
    CTestDrawing dots([](CTestDrawing& o) {
        PointArray xs, ys;
        xs[0] = 100.7;
        ys[0] = 50;
        xs[1] = 200;
        ys[1] = 60;
        o.DrawBarDots(xs, ys, 2, 2, 12, RGB(255, 0, 0), RGB(0, 0, 0));
        o.DrawBarDots(xs, ys, 1, 0, 12, RGB(255, 0, 0), RGB(0, 0, 0));
        o.DrawBarDots(xs, ys, 1, 3, 12, RGB(255, 0, 0), RGB(0, 0, 0));
    });
    dots.SetPenWidth(1);
    Record(dots, dc);
    // A size of 12 gives an outer circle of radius 6 and an inner one of radius 2, drawn dot by
    // dot. The two calls for a single dot add one outer circle between them and no inner one.
    EXPECT_THAT(Lines(dc, "Ellipse"), ElementsAre("Ellipse 94 44 106 56", "Ellipse 98 48 102 52",
                                                  "Ellipse 194 54 206 66", "Ellipse 198 58 202 62",
                                                  "Ellipse 94 44 106 56"));
}

TEST(DrawObject, PointArrayGrowsInSteps)
{
    PointArray points;
    EXPECT_EQ(points.GetCapacity(), 0);
    // Indexing makes the room before the value is stored, in steps of 100: index 5 gives 100
    // places, index 250 gives 300. Values already stored must survive the growth.
    points[5] = 1.5;
    EXPECT_EQ(points.GetCapacity(), 100);
    points[250] = 2.5;
    EXPECT_EQ(points.GetCapacity(), 300);
    EXPECT_EQ(points[5], 1.5);
    EXPECT_EQ(points.GetHighestIndex(), 250);
    // A negative index falls on element 0 and overwrites what is there.
    points[-3] = 7;
    EXPECT_EQ(points[0], 7);
}
