// The frame corner's pictures on the report pages: their boxes, and that
// each of them draws in its box.
#include "programs/rozezud/ui/ReportComposer.h"
#include "FrameCornerTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The text box of the screen layout at zero scroll.
const RECT kBox{1971, -986, 11869, -16240};

// Page y runs upward, so top is the larger value and bottom the smaller. Points on an edge count
// as inside.
bool Inside(const POINT& p, const RECT& box)
{
    return p.x >= box.left && p.x <= box.right && p.y <= box.top && p.y >= box.bottom;
}

} // namespace

TEST(FrameCornerReport, PictureBoxesOfPageOne)
{
    const auto page1 = CReportComposer::FrameCornerPictures(kBox, 1);
    // The size must stop the test here, since the lines below index the vector.
    ASSERT_EQ(page1.size(), 3u);
    // H = 15254; a place f down lies at top - trunc(f H).
    EXPECT_EQ(page1[0].kind, ReportPicture::FrameGeometry);
    // The fraction is taken of left plus right, not of the width, so 0.5 would be the middle of
    // the text box.
    EXPECT_EQ(page1[0].box.left, int(0.55 * (1971 + 11869)));
    EXPECT_EQ(page1[0].box.top, -986 - int(0.08 * 15254));
    EXPECT_EQ(page1[0].box.right, 11869);
    EXPECT_EQ(page1[0].box.bottom, -986 - int(0.28 * 15254));
    EXPECT_EQ(page1[1].kind, ReportPicture::FrameLoads);
    EXPECT_EQ(page1[1].box.left, int(0.52 * (1971 + 11869)));
    // 0.25 H is 3813.5, cut to 3813, which gives -4799. The box above ends at -5257, so the two
    // overlap in height.
    EXPECT_EQ(page1[1].box.top, -986 - int(0.25 * 15254));
    EXPECT_EQ(page1[1].box.bottom, -986 - int(0.6 * 15254));
    EXPECT_EQ(page1[2].kind, ReportPicture::FrameReinforcement);
    EXPECT_EQ(page1[2].box.left, int(0.53 * (1971 + 11869)));
    EXPECT_EQ(page1[2].box.top, -986 - int(0.55 * 15254));
    EXPECT_EQ(page1[2].box.bottom, -986 - int(0.9 * 15254));
    const auto page2 = CReportComposer::FrameCornerPictures(kBox, 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].kind, ReportPicture::FrameStressPicture);
    // On page two the side edges are fractions of the right edge alone: 2373 and 9495.
    EXPECT_EQ(page2[0].box.left, int(0.2 * 11869));
    EXPECT_EQ(page2[0].box.top, -986 - int(0.45 * 15254));
    EXPECT_EQ(page2[0].box.right, int(0.8 * 11869));
    EXPECT_EQ(page2[0].box.bottom, -986 - int(0.95 * 15254));
    EXPECT_TRUE(CReportComposer::FrameCornerPictures(kBox, 3).empty());
}

TEST(FrameCornerReport, PageTwoDrawsTheStressFieldOfACalculatedCorner)
{
    // Each pass builds its own document and context, so nothing from the calculated run reaches
    // the other.
    for (bool calculated : {true, false}) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        if (calculated) {
            FillJoint(*doc.GetRammeRes(), 0);
            doc.MarkResultsCurrent();
        }
        CRecordingDC dc;
        CString table;
        CReportComposer::ComposePage(&doc, CReportComposer::kReportMode, kBox, &dc, 2, ReportFonts(), table);
        const RECT box = CReportComposer::FrameCornerPictures(kBox, 2)[0].box;
        // Six corners tell the joint's outline from the shaded strips, which have four.
        int outlines = 0;
        for (const auto& polygon : Polygons(dc))
            if (polygon.size() == 6 && Inside(polygon[0], box))
                ++outlines;
        EXPECT_EQ(outlines, calculated ? 1 : 0);
    }
}

TEST(FrameCornerReport, PageOneDrawsTheThreePicturesOfACalculatedCorner)
{
    for (bool calculated : {true, false}) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        if (calculated) {
            CRammeRes& r = *doc.GetRammeRes();
            FillJoint(r, 0);
            // FillJoint leaves these two column values alone, so they are set here.
            r.Itres.ColumnValues[CItres::kD] = 160;
            r.Itres.ColumnValues[CItres::kdBend] = 12;
            doc.MarkResultsCurrent();
        }
        CRecordingDC dc;
        CString table;
        // The return value is 2 with or without a calculation.
        EXPECT_EQ(CReportComposer::ComposePage(&doc, CReportComposer::kReportMode, kBox, &dc, 1, ReportFonts(),
                                               table),
                  2);
        // The grey outline of each picture stands in its box; the loads and
        // the bars wait for the calculation.
        const auto polygons = Polygons(dc);
        const auto boxes = CReportComposer::FrameCornerPictures(kBox, 1);
        // Because neighbouring boxes overlap, an outline counts for a box only if its points 0 and
        // 3 both lie there.
        int outlines[3] = {0, 0, 0};
        for (const auto& polygon : polygons)
            for (int i = 0; i < 3; ++i)
                if (polygon.size() == 6 && Inside(polygon[0], boxes[i].box) && Inside(polygon[3], boxes[i].box))
                    ++outlines[i];
        EXPECT_GE(outlines[0], 1) << calculated;
        // Without a calculation the count must be zero, so the geometry outline, drawn in both
        // runs, may not have both points in the overlap either.
        EXPECT_EQ(outlines[1] >= 1, calculated);
        EXPECT_EQ(outlines[2] >= 1, calculated);
        // The uncalculated run must record no arc at all, so its geometry picture has to manage
        // without one.
        EXPECT_EQ(!dc.GetCalls("Arc").empty(), calculated);
    }
}
