// The frame-corner plot on the recording context: the geometry with its
// sections and valued dimensions, and which modes wait for a calculation.
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/NumberText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// Checks CDrawingRamme on a recording context, with the mode of a FramePlotWindow choosing between
// geometry (1), loads (2), reinforcement (3) and stress field (4). Plot attaches such a view,
// records the drawing and detaches the view again; the tests then read polygons, texts and fonts
// from the context they passed in. The document must be complete before Plot is called, including
// results from FillJoint for the modes that wait for a calculation.
std::vector<CString> Plot(CDiskDoc& doc, int mode, CRecordingDC& dc)
{
    CDrawingRamme drawing(&doc);
    FramePlotWindow view(mode);
    drawing.AttachToView(&view);
    Record(drawing, dc);
    // The view is declared after the drawing and so is destroyed first; detaching keeps the
    // drawing from holding a pointer to a dead view.
    drawing.AttachToView(nullptr);
    return dc.GetLines();
}

} // namespace

TEST(FrameCornerPlot, GeometryOfANewLShapedCorner)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    CRecordingDC dc(1000, 1000);
    Plot(doc, 1, dc);
    // s = 800 / max(1.3 (1000 + 420 + 300), 1.3 (350 + 1000 + 360)) = 800 / 2236.
    const double s = 800.0 / 2236;
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 3u);
    // The points run from the outer corner along the top: 1 is the beam's end, 3 the inner corner
    // where the column's face meets the beam's underside, and 4 lies at the column's end.
    const auto& L = polygons[0];
    ASSERT_EQ(L.size(), 6u);
    EXPECT_EQ(L[0].x, 400);
    EXPECT_EQ(L[0].y, 300);
    EXPECT_EQ(L[1].x, int(400 + 720 * s)); // the beam: 1.2 hx + hy = 720 mm
    EXPECT_EQ(L[4].y, int(300 + 710 * s)); // the column: 1.2 hy + hx = 710 mm
    EXPECT_EQ(L[3].x, int(400 + 300 * s));
    EXPECT_EQ(L[3].y, int(300 + 350 * s));
    // The beam's section, 1000 wide, half a beam depth right of the beam's end.
    const auto& beam = polygons[1];
    // X1 is truncated to 720 before the width is added, so the right edge is int(720 + 357.8) =
    // 1077.
    const int X1 = int(400 + 720 * s + 175 * s);
    EXPECT_EQ(beam[0].x, X1);
    EXPECT_EQ(beam[1].x, int(X1 + 1000 * s));
    EXPECT_EQ(beam[2].y, int(300 + 350 * s));
    // The column's section, hy wide and b high, below the column's end.
    const auto& column = polygons[2];
    EXPECT_EQ(column[0].x, 400);
    EXPECT_EQ(column[1].x, int(400 + 300 * s));
    EXPECT_EQ(column[0].y, int(300 + 710 * s + 150 * s));
    EXPECT_EQ(column[2].y, int(300 + 710 * s + 150 * s + 1000 * s));
    // Unlike the pictures of the input page, the plot writes each symbol with its value in mm. The
    // order is that of drawing: the beam's section first, then the column's.
    EXPECT_THAT(TextsOf(dc), ElementsAre("hx=350", "b=1000", "b=1000", "hy=300"));
    // fh = trunc(E0 TextScale s 0.05) with E0 = max(1065, 1080).
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont " + IntToText(int(1080 * s * 0.05)) + " "));
}

TEST(FrameCornerPlot, GeometryOfATJoint)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    doc.GetRammeDoc()->JointType = 2;
    CRecordingDC dc(1000, 1000);
    Plot(doc, 1, dc);
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 3u);
    ASSERT_EQ(polygons[0].size(), 8u);
    // The column hangs centred under the beam.
    const auto& T = polygons[0];
    // Points 3 and 5 lie on the column's two faces, 0 and 1 at the ends of the beam's top.
    // Truncated coordinates can shift the midpoints by a fraction, hence the tolerance of 1.
    EXPECT_NEAR((T[3].x + T[5].x) / 2.0, (T[0].x + T[1].x) / 2.0, 1);
    EXPECT_THAT(TextsOf(dc), ElementsAre("hb=350", "b=1000", "b=1000", "hs=300"));
}

TEST(FrameCornerPlot, WhatEachModeNeeds)
{
    // The thin and unknown cases all have results, so a missing calculation cannot be the reason
    // that they draw nothing. Loads differ by joint type: the L-shaped corner waits for results,
    // the T-joint draws without them.
    const struct {
        const char* what;
        int joint;
        double b, hx, hy;
        bool results;
        int mode;
        bool drawn;
    } cases[] = {
        {"geometry", 1, 1000, 350, 300, false, 1, true},
        {"L loads wait for results", 1, 1000, 350, 300, false, 2, false},
        {"L loads with results", 1, 1000, 350, 300, true, 2, true},
        {"T loads need none", 2, 1000, 350, 300, false, 2, true},
        {"reinforcement waits", 1, 1000, 350, 300, false, 3, false},
        {"reinforcement", 1, 1000, 350, 300, true, 3, true},
        {"reinforcement of a T", 2, 1000, 350, 300, true, 3, true},
        {"stress field waits", 1, 1000, 350, 300, false, 4, false},
        {"stress field", 1, 1000, 350, 300, true, 4, true},
        {"thin b", 1, 0.1, 350, 300, true, 1, false},
        {"thin hx", 1, 1000, 0.1, 300, true, 3, false},
        {"thin hy", 2, 1000, 350, 0.1, true, 2, false},
        {"unknown joint, geometry", 3, 1000, 350, 300, true, 1, false},
        {"unknown joint, loads", 3, 1000, 350, 300, true, 2, false},
        {"unknown mode", 1, 1000, 350, 300, true, 5, false},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        CRammeDoc& d = *doc.GetRammeDoc();
        d.JointType = c.joint;
        d.b = c.b;
        d.hx = c.hx;
        d.hy = c.hy;
        if (c.results)
            FillJoint(*doc.GetRammeRes(), 0);
        CRecordingDC dc(1000, 1000);
        Plot(doc, c.mode, dc);
        // Any polygon counts as drawn, so this tells whether a mode draws at all, not whether its
        // content is right.
        EXPECT_EQ(!dc.GetCalls("Polygon").empty(), c.drawn) << c.what;
    }
}

// The document is left as constructed, without MakeFrameCorner. Mode 1 needs no results, so only
// the kind of document can keep the plot empty.
TEST(FrameCornerPlot, CorbelDocumentDrawsNothing)
{
    CDiskDoc doc;
    CRecordingDC dc(1000, 1000);
    Plot(doc, 1, dc);
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
    EXPECT_TRUE(dc.GetCalls("TextOut").empty());
}

TEST(FrameCornerPlot, StressFieldLegendBelowTheColumn)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    CRammeRes& r = *doc.GetRammeRes();
    FillJoint(r, 0);
    // The limits are in Pa and the labels in MPa with two decimals, so -20e6 must appear as
    // -20.00.
    r.Itres.ScaleMin = -20e6;
    r.Itres.ScaleMax = 5e6;
    CRecordingDC dc(1000, 1000);
    Plot(doc, 4, dc);
    // The legend's labels run from -20 to 5 MPa.
    const auto texts = TextsOf(dc);
    // Only the two end labels are required; other texts in the plot may change freely.
    EXPECT_THAT(texts, testing::IsSupersetOf({CString("-20.00"), CString("5.00")}));
}
