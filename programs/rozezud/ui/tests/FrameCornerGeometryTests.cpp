// The frame corner's geometry pictures of the input page and the report:
// the outline, the two sections and their symbols.
#include "programs/rozezud/ui/CDrawGeoFrame.h"
#include "FrameCornerTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

// Checks the geometry pictures of CDrawGeoFrame for the input page and CDrawGeoFramer for the
// report, by recording them in a CRecordingDC and reading back the calls. Each test fills a
// document with MakeFrameCorner and makes its changes to the model before anything is recorded.
// Expected coordinates are truncated to int as the drawn ones are, so the beam's end at 30 + 720 *
// s = 81.5 has to come out as 81, not 82.
TEST(FrameCornerGeometryPicture, PageFormOfANewCorner)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    CDrawGeoFrame picture(RECT{0, 0, 300, 200}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    EXPECT_THAT(Lines(dc, "FillSolidRect"), ElementsAre("FillSolidRect 0 0 300 200 16777215"));
    EXPECT_EQ(dc.GetCalls("DrawEdge").size(), 1u);
    EXPECT_THAT(TextsOf(dc), ElementsAre("hx", "b", "b", "hy"));
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 12 "));
    // s = 0.8 200 / 2236 from the corner (30, 20).
    const double s = 160.0 / 2236;
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[0][0].x, 30);
    EXPECT_EQ(polygons[0][0].y, 20);
    EXPECT_EQ(polygons[0][1].x, int(30 + 720 * s));
    // X1 is cut to 94 before the section's width is added, and the next check starts from that
    // whole number: 94 + 71.6 gives 165.
    const int X1 = int(30 + 720 * s + 175 * s);
    EXPECT_EQ(polygons[1][0].x, X1);
    EXPECT_EQ(polygons[1][1].x, int(X1 + 1000 * s)); // the beam's section 1000 mm wide
    // Both ends are truncated separately, so their distance may miss 300 * s = 21.5 by up to one
    // unit.
    EXPECT_NEAR(polygons[2][1].x - polygons[2][0].x, 300 * s, 1);
    EXPECT_EQ(polygons[2][0].x, 30); // under the column's outer face
    EXPECT_EQ(polygons[2][0].y, int(20 + 710 * s + 150 * s));
    EXPECT_EQ(polygons[2][2].y, int(20 + 710 * s + 150 * s + 1000 * s)); // the column's section 1000 mm high
}

TEST(FrameCornerGeometryPicture, SymbolsOfEachForm)
{
    // Only the T-joint's width symbols differ between the forms: bb and bs on the page, plain b
    // twice in the report. An unknown joint type must leave no text at all.
    const struct {
        bool report;
        int joint;
        std::vector<CString> texts;
    } cases[] = {
        {false, 1, {"hx", "b", "b", "hy"}},
        {false, 2, {"hb", "bb", "bs", "hs"}},
        {true, 1, {"hx", "b", "b", "hy"}},
        {true, 2, {"hb", "b", "b", "hs"}},
        {false, 3, {}},
        {true, 3, {}},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        doc.GetRammeDoc()->JointType = c.joint;
        CRecordingDC dc(400, 300);
        if (c.report) {
            CDrawGeoFramer picture(RECT{0, 2000, 3000, 0}, &doc);
            Record(picture, dc);
        } else {
            CDrawGeoFrame picture(RECT{0, 0, 300, 200}, &doc);
            Record(picture, dc);
        }
        EXPECT_THAT(TextsOf(dc), testing::ElementsAreArray(c.texts)) << c.report << " " << c.joint;
        // The sunken edge belongs to the page form alone and is drawn even when the joint type is
        // unknown.
        EXPECT_EQ(dc.GetCalls("DrawEdge").size(), c.report ? 0u : 1u);
    }
}

TEST(FrameCornerGeometryPicture, ThinMembersLeaveTheFramedBoxEmpty)
{
    // A member of exactly 0.1 already counts as too thin. Cases 0 to 2 thin one of b, hx and hy
    // each, so every one of them must stop the drawing by itself.
    for (int which = 0; which < 4; ++which) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        CRammeDoc& d = *doc.GetRammeDoc();
        if (which == 3) { // a T-joint of nothing but zeros, as a file may hold it
            d.JointType = 2;
            d.b = d.bs = d.hx = d.hy = 0;
        } else {
            (which == 0 ? d.b : which == 1 ? d.hx : d.hy) = 0.1;
        }
        CDrawGeoFrame picture(RECT{0, 0, 300, 200}, &doc);
        CRecordingDC dc(400, 300);
        Record(picture, dc);
        EXPECT_EQ(dc.GetCalls("DrawEdge").size(), 1u);
        EXPECT_TRUE(dc.GetCalls("Polygon").empty()) << which;
    }
}

TEST(FrameCornerGeometryPicture, ReportFormStandsUpright)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    // The box has its top at 2000 and its bottom at 0, so its height and the scale are negative
    // and y falls down the page.
    CDrawGeoFramer picture(RECT{0, 2000, 3000, 0}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 3u);
    // s = 0.9 (-2000) / 2236 from the corner (300, 1800): the beam runs
    // right, the column and its section lie below on the page.
    EXPECT_EQ(polygons[0][0].x, 300);
    EXPECT_EQ(polygons[0][0].y, 1800);
    EXPECT_GT(polygons[0][1].x, 300);
    EXPECT_LT(polygons[0][4].y, 1800);
    EXPECT_LT(polygons[2][0].y, polygons[0][4].y);
    // Widths use the scale's absolute value, here 805, or the section would be mirrored to the
    // left.
    EXPECT_EQ(polygons[1][1].x - polygons[1][0].x, int(1000 * 1800.0 / 2236));
}
