// The loads of a frame corner: the arrows' senses and lengths with the 40 %
// rule, the moment symbols and labels, in the plot, on the load page and in
// the report.
#include "programs/rozezud/ui/CDrawRammeForce.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/NumberText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

void PlotLoads(CDiskDoc& doc, CRecordingDC& dc)
{
    CDrawingRamme drawing(&doc);
    FramePlotWindow view(2);
    drawing.AttachToView(&view);
    Record(drawing, dc);
    drawing.AttachToView(nullptr);
}

// The texts of the loads: all but the joint's lengths of 1000 and 1200 mm.
std::vector<CString> LoadTexts(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CString& text : TextsOf(dc))
        if (text != "1000" && text != "1200")
            texts.push_back(text);
    return texts;
}

// The lines of the loads, in their blue.
std::vector<PenSegment> LoadArrows(const CRecordingDC& dc)
{
    std::vector<PenSegment> arrows;
    for (const PenSegment& g : PenSegments(dc))
        if (g.color == RGB(0, 0, 255))
            arrows.push_back(g);
    return arrows;
}

int Sign(long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

} // namespace

TEST(FrameCornerLoads, ArrowsAndMomentsOfAnLShapedCornerInThePlot)
{
    // Senses along x of the N arrows at C, B, K and along y of the V arrows
    // at C, B, K (0: none); the arrows' half lengths in parts of the
    // longest; the moment symbols at C, B, K ("-T" or "T"; none).
    const struct {
        double N1, V1, M1;
        std::vector<int> n;
        double nPart;
        std::vector<int> v;
        double vPart;
        std::vector<CString> moments;
        std::vector<CString> texts;
    } cases[] = {
        {80, 70, 220, {-1, 1, -1}, 1, {1, -1, 1}, 0.875, {"-T", "T", "-T"},
         {"N1", "N(x)", "N(y)", "V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {10, 70, 220, {-1, 1, -1}, 0.4, {1, -1, 1}, 1, {"-T", "T", "-T"},
         {"N1", "N(x)", "N(y)", "V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {-80, 70, 220, {1, -1, 1}, 1, {1, -1, 1}, 0.875, {"-T", "T", "-T"},
         {"N1", "N(x)", "N(y)", "V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {80, 70, -220, {-1, 1, -1}, 1, {-1, 1, -1}, 0.875, {"T", "-T", "T"},
         {"N1", "N(x)", "N(y)", "V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {0, 70, 220, {}, 0, {1, -1, 1}, 1, {"-T", "T", "-T"}, {"V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {80, 0.000001, 220, {-1, 1, -1}, 1, {}, 0, {"-T", "T", "-T"}, {"N1", "N(x)", "N(y)", "M1", "M(x)", "M(y)"}},
        {0, 0, 220, {}, 0, {}, 0, {"-T", "T", "-T"}, {"M1", "M(x)", "M(y)"}},
        {0, 0, 0.000001, {}, 0, {}, 0, {}, {"M1", "M(x)", "M(y)"}},
        {0, 0, 0, {}, 0, {}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        CRammeDoc& d = *doc.GetRammeDoc();
        d.N1 = c.N1;
        d.V1 = c.V1;
        d.M1 = c.M1;
        FillJoint(*doc.GetRammeRes(), 0);
        CRecordingDC dc(1400, 1400);
        PlotLoads(doc, dc);
        const CString what = DoubleToText(c.N1, 0) + " " + DoubleToText(c.V1, 0) + " " + DoubleToText(c.M1, 6);
        EXPECT_THAT(LoadTexts(dc), ElementsAreArray(c.texts)) << what;

        // The force arrows, N before V.
        const auto segments = LoadArrows(dc);
        ASSERT_EQ(segments.size(), c.n.size() + c.v.size()) << what;
        const double s = 800.0 / 1080;
        const double Lmax = 0.5 * s * 350;
        for (size_t i = 0; i < c.n.size(); ++i) {
            const PenSegment& g = segments[i];
            EXPECT_EQ(g.y1, g.y2) << what;
            EXPECT_EQ(Sign(g.x2 - g.x1), c.n[i]) << what << " N arrow " << i;
            EXPECT_NEAR(std::labs(g.x2 - g.x1), 2 * c.nPart * Lmax, 1.5) << what;
            EXPECT_EQ(g.color, RGB(0, 0, 255));
        }
        for (size_t i = 0; i < c.v.size(); ++i) {
            const PenSegment& g = segments[c.n.size() + i];
            EXPECT_EQ(g.x1, g.x2) << what;
            EXPECT_EQ(Sign(g.y2 - g.y1), c.v[i]) << what << " V arrow " << i;
            EXPECT_NEAR(std::labs(g.y2 - g.y1), 2 * c.vPart * Lmax, 1.5) << what;
        }
        // A "-T" runs from the top-left corner of its square, a "T" from the bottom-right one.
        std::vector<CString> moments;
        for (const CDCCall& arc : dc.GetCalls("Arc"))
            moments.push_back(arc.args[0] < arc.args[2] ? "-T" : "T");
        EXPECT_THAT(moments, ElementsAreArray(c.moments)) << what;
    }
}

TEST(FrameCornerLoads, ArrowsStandAtTheJointTheBeamEndAndBelowTheColumn)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    FillJoint(*doc.GetRammeRes(), 0);
    CRecordingDC dc(1400, 1400);
    PlotLoads(doc, dc);
    // The joint region at s = 800/1080: beam end x 1140, column end y 1188;
    // the anchors lie a tenth of the drawn beam beyond the ends.
    const auto segments = LoadArrows(dc);
    EXPECT_THAT(TextsOf(dc), testing::IsSupersetOf({CString("1000"), CString("1200")}));
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_NEAR((segments[0].x1 + segments[0].x2) / 2.0, 511, 1); // N1 at the joint's centre
    EXPECT_EQ(segments[0].y1, 429);
    EXPECT_NEAR((segments[1].x1 + segments[1].x2) / 2.0, 1214, 1); // N(x) beyond the beam's end
    EXPECT_EQ(segments[2].y1, 1262);                          // N(y) below the column
    EXPECT_EQ(segments[4].x1, 1214);
}

TEST(FrameCornerLoads, TJointRightEndAndNoForces)
{
    const struct {
        double N1, V1, N1s, V1s;
        std::vector<CString> texts;
    } cases[] = {
        {80, 70, 50, 30, {"N1", "N(x)", "N(y)", "V1", "V(x)", "V(y)", "M1", "M(x)", "M(y)"}},
        {80, 70, 0, 0, {"N1", "N(y)", "V1", "V(y)", "M1", "M(x)", "M(y)"}},
        {0, 0, 50, 0, {"M1", "M(x)", "M(y)"}},
        {0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        CRammeDoc& d = *doc.GetRammeDoc();
        d.JointType = 2;
        d.N1 = c.N1;
        d.V1 = c.V1;
        d.N1s = c.N1s;
        d.V1s = c.V1s;
        CRecordingDC dc(1400, 1400);
        PlotLoads(doc, dc);
        EXPECT_THAT(TextsOf(dc), ElementsAreArray(c.texts)) << c.N1 << " " << c.N1s;
        EXPECT_EQ(dc.GetCalls("Polygon").empty(), false); // the outline at least
    }
}

TEST(FrameCornerLoads, PagePictureDrawsFromTheInputAlone)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    CDrawRammeForce picture(RECT{0, 0, 300, 200}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    EXPECT_THAT(Lines(dc, "FillSolidRect"), ElementsAre("FillSolidRect 0 0 300 200 16777215"));
    EXPECT_EQ(dc.GetCalls("DrawEdge").size(), 1u);
    // fh = trunc(200 0.06); s = 0.9 200 / 1080, so k a hx = 17.5 and the longest arrow is 20.
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 12 "));
    const auto segments = PenSegments(dc);
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[0].x1 - segments[0].x2, 40);
    // The outline of the input: 720 mm of beam at s = 1/6 from x0 = 51.
    const auto polygons = Polygons(dc);
    EXPECT_EQ(polygons[0][0].x, 51);
    EXPECT_NEAR(polygons[0][1].x, 51 + 720.0 / 6, 1);
}

TEST(FrameCornerLoads, PagePictureOfAnUnknownJointIsAnEmptyBox)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    doc.GetRammeDoc()->JointType = 3;
    CDrawRammeForce picture(RECT{0, 0, 300, 200}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    EXPECT_EQ(dc.GetCalls("DrawEdge").size(), 1u);
    EXPECT_TRUE(dc.GetCalls("Polygon").empty());
}

TEST(FrameCornerLoads, ReportPictureOnlyWithAJointOfAtLeastATenth)
{
    const struct {
        int joint;
        double beam, column;
        bool drawn;
    } cases[] = {
        {1, 0, 0, false},   {1, 0.05, 1200, false}, {1, 1000, 0.09, false},
        {1, 0.1, 0.1, true}, {1, 1000, 1200, true},  {2, 0, 0, false},
        {2, 1000, 1200, true},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        MakeFrameCorner(doc);
        doc.GetRammeDoc()->JointType = c.joint;
        CRammeRes& r = *doc.GetRammeRes();
        FillJoint(r, 0);
        r.Itres.NodeValues[CItres::kExtent1] = c.beam;
        r.Itres.NodeValues[CItres::kExtent2] = c.column;
        CDrawRammeForcer picture(RECT{0, 2000, 3000, 0}, &doc);
        CRecordingDC dc(400, 300);
        Record(picture, dc);
        EXPECT_EQ(!dc.GetCalls("Polygon").empty(), c.drawn) << c.joint << " " << c.beam << " " << c.column;
        EXPECT_TRUE(dc.GetCalls("FillSolidRect").empty());
    }
}

TEST(FrameCornerLoads, ReportPictureStandsUpright)
{
    CDiskDoc doc;
    MakeFrameCorner(doc);
    FillJoint(*doc.GetRammeRes(), 0);
    CDrawRammeForcer picture(RECT{0, 2000, 3000, 0}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    // The L text height is trunc(m 0.03) of the negative box height.
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont -60 "));
    const auto segments = PenSegments(dc);
    ASSERT_EQ(segments.size(), 6u);
    // The shear at the joint points down the page (to smaller y), the beam end's up.
    EXPECT_LT(segments[3].y2, segments[3].y1);
    EXPECT_GT(segments[4].y2, segments[4].y1);
    // The normal force at the joint points left as on the screen.
    EXPECT_LT(segments[0].x2, segments[0].x1);
    // The column lies below the beam on the page.
    const auto outline = Polygons(dc)[0];
    EXPECT_LT(outline[4].y, outline[0].y);
}
