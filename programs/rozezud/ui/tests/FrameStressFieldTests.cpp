// The stress field of a frame corner on the recording context: the joint's
// outline and legend, the shaded regions, the ties and forces of a closing
// moment and the loop and detached pieces of an opening one, on the screen
// (y downward) and on the report page (y upward).
#include "programs/rozezud/ui/CDrawStressFRamme.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "programs/rozezud/ui/FrameStressField.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "programs/rozezud/ui/ReportComposer.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::Contains;
using testing::Not;

namespace {

// A frame corner of the default input (hx 350, hy 300) with a result filled
// by hand: the beam part 1000 long, the column part 1200, and stress point
// k at (20 k, 40 k) mm, so that at s 0.5 from (400, 300) it is drawn at
// (400 + 10 k, 300 + 20 k).
void FillResult(CDiskDoc& doc, int signCase, int regions = 9)
{
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    CRammeRes& r = *doc.GetRammeRes();
    r.SignCase = signCase;
    CItres& i = r.Itres;
    i.NodeValues[CItres::kExtent1] = 1000;
    i.NodeValues[CItres::kExtent2] = 1200;
    i.PolygonCount = regions;
    for (int j = 0; j < regions; ++j) {
        i.PolyCounts[j] = 4;
        i.StressShares[2 * j] = -1;
        i.StressShares[2 * j + 1] = 1;
    }
    for (int k = 0; k < CItres::kStressPoints; ++k) {
        i.StressPoints[k][0] = 20 * k;
        i.StressPoints[k][1] = 40 * k;
    }
    i.ScaleMin = -10e6;
    i.ScaleMax = 20e6;
}

struct Polygon {
    std::vector<POINT> points;
    COLORREF brush;
};

// The polygons drawn, each with the brush it was filled with.
std::vector<Polygon> Polygons(const CRecordingDC& dc)
{
    std::vector<Polygon> polygons;
    COLORREF brush = 0;
    const auto& calls = dc.GetCalls();
    for (size_t k = 0; k < calls.size(); ++k) {
        if (calls[k].name == "SelectBrush")
            brush = static_cast<COLORREF>(calls[k].args[1]);
        if (calls[k].name != "Polygon")
            continue;
        Polygon polygon{{}, brush};
        for (long p = 0; p < calls[k].args[0]; ++p) {
            const CDCCall& point = calls[k + 1 + p];
            polygon.points.push_back(POINT{LONG(point.args[0]), LONG(point.args[1])});
        }
        polygons.push_back(polygon);
    }
    return polygons;
}

CString Text(const POINT& p)
{
    CString text;
    text.Format("%ld,%ld", p.x, p.y);
    return text;
}

CString Corners(const Polygon& polygon)
{
    CString text;
    for (const POINT& p : polygon.points)
        text += (text.IsEmpty() ? "" : " ") + Text(p);
    return text;
}

// The texts drawn with their places, "text@x,y".
std::vector<CString> PlacedTexts(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text + "@" + Text(POINT{LONG(call.args[0]), LONG(call.args[1])}));
    return texts;
}

std::vector<CString> TextsOnly(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    return texts;
}

void Draw(CRecordingDC& dc, const std::function<void(CTestDrawing&)>& draw)
{
    CTestDrawing object(draw);
    Record(object, dc);
}

} // namespace

TEST(FrameStressField, OutlineCornersDimensionsAndLegend)
{
    CDiskDoc doc;
    FillResult(doc, 0);
    CRecordingDC dc(1000, 1000);
    POINT J[6] = {};
    int count = 0;
    Draw(dc, [&](CTestDrawing& o) {
        FrameStressField(o, doc, false).DrawStressOutline(*doc.GetRammeDoc(), *doc.GetRammeRes(), 0.5, 400, 300,
                                                          count, J);
    });
    ASSERT_EQ(count, 6);
    const std::vector<Polygon> outline = Polygons(dc);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(Corners(outline[0]), "400,300 900,300 900,475 550,475 550,900 400,900");
    EXPECT_EQ(outline[0].brush, RGB(192, 192, 192));
    // The lengths 3u = 60 outside the joint.
    EXPECT_THAT(Segments(dc), Contains(CString("400 240 900 240")));
    EXPECT_THAT(Segments(dc), Contains(CString("340 300 340 900")));
    EXPECT_THAT(TextsOnly(dc), testing::ElementsAre("1000", "1200"));

    // The reinforcement mode keeps the outline without its dimensions.
    Draw(dc, [&](CTestDrawing& o) {
        FrameStressField(o, doc, false).DrawStressOutline(*doc.GetRammeDoc(), *doc.GetRammeRes(), 0.5, 400, 300,
                                                          count, J, false);
    });
    EXPECT_EQ(Polygons(dc).size(), 1u);
    EXPECT_TRUE(Segments(dc).empty());

    // The legend stands at J2.x below the column: from y 1325, 1.3 times
    // the column part beyond the beam (425) long; its first band is one
    // twentieth of that.
    Draw(dc, [&](CTestDrawing& o) { FrameStressField(o, doc, false).DrawPicture(0.5, 400, 300); });
    EXPECT_THAT(Segments(dc), Contains(CString("900 1325 900 1297")));
    EXPECT_THAT(Segments(dc), Contains(CString("906 1325 906 1297")));
    EXPECT_THAT(TextsOnly(dc), Contains(CString("-10.00")));
    EXPECT_THAT(TextsOnly(dc), Contains(CString("20.00")));
}

TEST(FrameStressField, ShadedQuadStripsAndColours)
{
    const POINT quad[4] = {{0, 0}, {330, 0}, {330, 100}, {0, 100}};
    const POINT flat[4] = {{0, 0}, {330, 0}, {330, 0}, {0, 0}};
    const struct {
        const POINT* corners;
        int n;
        double vs, ve;
        size_t strips;
        COLORREF first, last;
    } cases[] = {
        {quad, 33, -1, 1, 33, RGB(0, 0, 255), RGB(255, 0, 0)},
        {quad, 33, 0.5, 0.5, 33, RGB(127, 150, 0), RGB(127, 150, 0)},
        {quad, 1, -0.5, 1, 1, RGB(0, 150, 191), RGB(0, 150, 191)},
        {flat, 33, -1, 1, 0, 0, 0},
        {quad, 0, -1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CRecordingDC dc(400, 200);
        Draw(dc, [&](CTestDrawing& o) { o.DrawShadedQuad(c.corners, c.n, c.vs, c.ve); });
        const std::vector<Polygon> strips = Polygons(dc);
        ASSERT_EQ(strips.size(), c.strips) << c.n << " " << c.vs;
        if (strips.empty()) {
            EXPECT_TRUE(Segments(dc).empty());
            continue;
        }
        EXPECT_EQ(strips.front().brush, c.first);
        EXPECT_EQ(strips.back().brush, c.last);
        if (c.vs == c.ve) {
            for (const Polygon& strip : strips)
                EXPECT_EQ(strip.brush, c.first);
        }
        // The strips run across from the edge C0-C3 to the edge C1-C2.
        EXPECT_EQ(Corners(strips.front()), c.n == 1 ? "0,0 330,0 330,100 0,100" : "0,0 10,0 10,100 0,100");
        EXPECT_THAT(Segments(dc), testing::ElementsAre("0 0 330 0", "330 0 330 100", "330 100 0 100", "0 100 0 0"));
    }
    // The middle of blue to red passes green.
    CRecordingDC dc(400, 200);
    Draw(dc, [&](CTestDrawing& o) { o.DrawShadedQuad(quad, 33, -1, 1); });
    EXPECT_EQ(Polygons(dc)[8].brush, CDrawObject::StressColor(-1 + 2.0 * 8 / 32));
    EXPECT_EQ(GetGValue(Polygons(dc)[8].brush), 150);
}

namespace {

void SetForce(CDiskDoc& doc, const char* name, double kN)
{
    CItres& i = doc.GetRammeRes()->Itres;
    const CString n(name);
    double* field = n == "Fcx"   ? &i.NodeValues[CItres::kCx]
                    : n == "Fsx" ? &i.NodeValues[CItres::kTx1]
                    : n == "Fdx" ? &i.NodeValues[CItres::kTrussDiagonalX]
                    : n == "Fcy" ? &i.BeamValues[CItres::kCy]
                    : n == "Fsy" ? &i.BeamValues[CItres::kTy1]
                                 : &i.BeamValues[CItres::kTrussDiagonalY];
    *field = kN * 1000;
}

void DrawRegions(CRecordingDC& dc, const CDiskDoc& doc, double s, bool report)
{
    Draw(dc, [&](CTestDrawing& o) {
        FrameStressField(o, doc, report).DrawStressRegions(*doc.GetRammeRes(), s, 400, 300);
    });
}

} // namespace

TEST(FrameStressFieldTies, TiesOfEachSignCase)
{
    // The x tie (a, a+1) runs on to the beam's end at its mean height, the
    // y tie (b, b+1) from point e to the column section d.
    const struct {
        int signCase;
        const char* xTie;
        const char* yTie;
        const char* yLabel;
    } cases[] = {
        {0, "520 550 400 550", "445 380 445 640", "Fsdy=0.0@405,465"},
        {1, "520 550 400 550", "445 460 445 720", "Fsdy=0.0@405,465"},
        {2, "560 630 400 630", "485 460 485 720", "Fsdy=0.0@445,545"},
        {3, "560 630 400 630", "485 460 485 800", "Fsdy=0.0@445,545"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, c.signCase);
        CRecordingDC dc(1000, 1000);
        DrawRegions(dc, doc, 0.5, false);
        EXPECT_THAT(Segments(dc), Contains(CString(c.xTie))) << c.signCase;
        EXPECT_THAT(Segments(dc), Contains(CString(c.yTie))) << c.signCase;
        EXPECT_THAT(PlacedTexts(dc), Contains(CString(c.yLabel))) << c.signCase;
        // Without forces: the ties and their labels, no arrow, lever arm
        // or node stress.
        const std::vector<CString> texts = TextsOnly(dc);
        for (const char* label : {"Fsdx=", "Fsdy=", "T45=", "Fsvx=", "Fsvy="})
            EXPECT_TRUE(AnyStartsWith(texts, label)) << label;
        for (const char* label : {"Fcx=", "Fsx=", "zx=", "zy=", "Sc="})
            EXPECT_FALSE(AnyStartsWith(texts, label)) << label;
    }
}

TEST(FrameStressFieldTies, ArrowDirectionsAndReferenceLength)
{
    // s 0.5, BeamLength 1000, ColumnLength 1200: Lref = max(20, 125, 150)
    // on the screen; on the page the column term is negative: 125. The
    // beam's compression at y 330, its tie at 550, the column section at
    // (575, 640), the y tie at x 445.
    const struct {
        const char* force;
        double kN;
        double s;
        bool report;
        const char* shaft;
    } cases[] = {
        {"Fcx", 50, 0.5, false, "550 330 400 330"},  {"Fcx", -50, 0.5, false, "400 330 250 330"},
        {"Fsx", 50, 0.5, false, "400 550 550 550"},  {"Fsx", -50, 0.5, false, "250 550 400 550"},
        {"Fcy", 50, 0.5, false, "575 790 575 640"},  {"Fsy", -50, 0.5, false, "445 490 445 640"},
        {"Fcx", 50, -0.5, true, "525 270 400 270"},  {"Fsy", 50, -0.5, true, "445 -40 445 -165"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, 0);
        SetForce(doc, c.force, c.kN);
        CRecordingDC dc(1000, 1000);
        DrawRegions(dc, doc, c.s, c.report);
        EXPECT_THAT(Segments(dc), Contains(CString(c.shaft))) << c.force << " " << c.kN << " " << c.s;
        CString label;
        label.Format("%s=%.1fkN", c.force, c.kN);
        EXPECT_THAT(TextsOnly(dc), Contains(label));
    }
}

TEST(FrameStressFieldTies, SmallForcesAreRaisedNodeStressesByCase)
{
    CDiskDoc doc;
    FillResult(doc, 0);
    for (const char* force : {"Fsx", "Fcy", "Fsy", "Fdx", "Fdy"})
        SetForce(doc, force, 10);
    SetForce(doc, "Fcx", 100);
    CRecordingDC dc(1000, 1000);
    DrawRegions(dc, doc, 0.5, false);
    // Fmax 100: the tie of 10 kN is drawn at 0.4 Lref = 60, labelled with
    // its own value; the label 13 right of the section.
    EXPECT_THAT(Segments(dc), Contains(CString("400 550 460 550")));
    EXPECT_THAT(PlacedTexts(dc), Contains(CString("Fsx=10.0kN@413,556")));
    EXPECT_THAT(PlacedTexts(dc), Contains(CString("Fcx=100.0kN@413,317")));
    // A force of 0.000005 kN is not raised: its arrow is 0.000005 / 100 of
    // Lref, and its label takes the exponent form.
    SetForce(doc, "Fsx", 0.000005);
    DrawRegions(dc, doc, 0.5, false);
    EXPECT_THAT(Segments(dc), testing::Not(Contains(CString("400 550 460 550"))));
    EXPECT_THAT(TextsOnly(dc), Contains(CString("Fsx=5.00E-006kN")));
    SetForce(doc, "Fsx", 10);

    CItres& i = doc.GetRammeRes()->Itres;
    i.NodeValues[CItres::kStrutStressX] = 1e6;
    i.NodeValues[CItres::kResultantStressX] = 2e6;
    i.BeamValues[CItres::kStrutStressY] = 3e6;
    i.BeamValues[CItres::kResultantStressY] = 4e6;
    const char* expected[4][2] = {{"Sc=1.0", "Sc=3.0"}, {"Sc=1.0", "Sc=4.0"}, {"Sc=2.0", "Sc=3.0"},
                                  {"Sc=2.0", "Sc=4.0"}};
    for (int signCase = 0; signCase < 4; ++signCase) {
        doc.GetRammeRes()->SignCase = signCase;
        DrawRegions(dc, doc, 0.5, false);
        const std::vector<CString> texts = TextsOnly(dc);
        std::vector<CString> stresses;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(stresses),
                     [](const CString& t) { return t.Left(3) == "Sc="; });
        EXPECT_THAT(stresses, testing::ElementsAre(expected[signCase][0], expected[signCase][1])) << signCase;
    }
}

namespace {

// An opening moment at s 1 from the origin: the loop's points as the test
// sets them, every other point k at (20 k, 40 k).
void FillLoop(CDiskDoc& doc, int signCase)
{
    FillResult(doc, signCase, 9);
    CItres& i = doc.GetRammeRes()->Itres;
    auto set = [&](int k, int x, int y) {
        i.StressPoints[k][0] = x;
        i.StressPoints[k][1] = y;
    };
    set(7, 500, 400);
    set(4, 450, 450);
    set(8, 450, 450);
    set(3, 500, 400);
}

} // namespace

TEST(FrameStressFieldLoop, LoopArcOfEachSignCase)
{
    // L2 (500, 400) and L3 (450, 450): a quarter of the ellipse about
    // (500, 450) in the box (450, 400)-(550, 500), from L2 to L3.
    for (int signCase : {4, 5, 6}) {
        CDiskDoc doc;
        FillLoop(doc, signCase);
        CRecordingDC dc(1000, 1000);
        Draw(dc, [&](CTestDrawing& o) {
            FrameStressField(o, doc, false).DrawLoopReinforcement(*doc.GetRammeRes(), 1, 0, 0);
        });
        const std::vector<CDCCall> arcs = dc.GetCalls("Arc");
        ASSERT_EQ(arcs.size(), 1u) << signCase;
        EXPECT_THAT(arcs[0].args, testing::ElementsAre(450, 400, 550, 500, 500, 400, 450, 450)) << signCase;
        // The bars: from P29 to L2, from L3 to P32 (P35 in case 6).
        EXPECT_THAT(Segments(dc), Contains(CString("580 1160 500 400"))) << signCase;
        EXPECT_THAT(Segments(dc), Contains(CString(signCase == 6 ? "450 450 700 1400" : "450 450 640 1280"))) << signCase;
    }
}

TEST(FrameStressFieldLoop, PiecesStandAGapBeyondTheMemberEnds)
{
    // At s 0.5 from (400, 300) the joint's corners are those of the outline
    // test: the column 150 deep ends at y 900, the beam 175 deep at x 900.
    const struct {
        int signCase;
        int subsidiary;
        const char* column;
        const char* beam;
    } cases[] = {
        // Case 4: column piece from P21 to P8 (y 840 to 320 mm), beam piece
        // from P20 to P3 (x 400 to 60 mm): gap 150.
        {4, 0, "400,1050 550,1050 550,790 400,790", "1050,300 880,300 880,475 1050,475"},
        // Subsidiary bars widen the gap by 4u = 80.
        {4, 3, "400,1130 550,1130 550,870 400,870", "1130,300 960,300 960,475 1130,475"},
        {5, 0, "400,1050 550,1050 550,1070 400,1070", "1050,300 880,300 880,475 1050,475"},
        {6, 0, "400,1050 550,1050 550,1150 400,1150", "1050,300 1060,300 1060,475 1050,475"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, c.signCase);
        doc.GetRammeRes()->Itres.NsSubsY = c.subsidiary;
        CRecordingDC dc(1000, 1000);
        POINT J[6] = {};
        int count = 0;
        Draw(dc, [&](CTestDrawing& o) {
            FrameStressField field(o, doc, false);
            field.DrawStressOutline(*doc.GetRammeDoc(), *doc.GetRammeRes(), 0.5, 400, 300, count, J);
            dc.ClearCalls();
            field.DrawMemberPiece(*doc.GetRammeRes(), 0.5, 400, 300, J, 1, c.signCase);
            field.DrawMemberPiece(*doc.GetRammeRes(), 0.5, 400, 300, J, 2, c.signCase);
        });
        std::vector<CString> rectangles;
        for (const Polygon& p : Polygons(dc))
            if (p.brush == RGB(192, 192, 192))
                rectangles.push_back(Corners(p));
        EXPECT_THAT(rectangles, testing::ElementsAre(c.column, c.beam)) << c.signCase << " " << c.subsidiary;
    }
}

TEST(FrameStressFieldLoop, CutRegionsAndJointRegionByCase)
{
    // The outlines (black) of the shaded regions on a piece tell which
    // regions were drawn and how. At s 1 from the origin the column piece
    // starts 1200 + gap 300 down, the beam piece 1000 + 300 along.
    auto outlines = [](int signCase, int piece) {
        CDiskDoc doc;
        FillLoop(doc, signCase);
        // Region 2's edge Q8-Q9 leans so that it crosses Q10's level.
        CItres& i = doc.GetRammeRes()->Itres;
        i.StressPoints[9][0] = 100;
        i.StressPoints[9][1] = 900;
        i.StressPoints[10][0] = 200;
        i.StressPoints[10][1] = 700;
        CRecordingDC dc(2000, 2000);
        const POINT J[6] = {{0, 0}, {1000, 0}, {1000, 350}, {300, 350}, {300, 1200}, {0, 1200}};
        Draw(dc, [&](CTestDrawing& o) {
            FrameStressField(o, doc, false).DrawMemberPiece(*doc.GetRammeRes(), 1, 0, 0, J, piece, signCase);
        });
        return Segments(dc);
    };
    // Case 5, r = P14 (y 560): Q8 (450, 1390), Q9 (100, 1840), Q10 (200,
    // 1640). The edge Q8-Q9 passes Q10's level at x 255; only the part of
    // region 2 beyond it is shaded, and region 5 is not on the column piece.
    const std::vector<CString> five = outlines(5, 1);
    EXPECT_THAT(five, Contains(CString("255 1640 100 1840")));
    EXPECT_THAT(five, Not(Contains(CString("450 1390 100 1840"))));
    EXPECT_THAT(five, Not(Contains(CString("200 1640 100 1840"))));
    // Case 4, r = P21 (y 840): region 2 whole, region 5 from Q10 to Q9.
    const std::vector<CString> four = outlines(4, 1);
    EXPECT_THAT(four, Contains(CString("450 1110 100 1560")));
    EXPECT_THAT(four, Contains(CString("200 1360 100 1560")));
    // Case 6, r = P10 (y 700): both again on the column piece.
    const std::vector<CString> six = outlines(6, 1);
    EXPECT_THAT(six, Contains(CString("450 1250 100 1700")));
    EXPECT_THAT(six, Contains(CString("200 1500 100 1700")));
    // Case 6 on the beam piece, r = P18 (x 360): region 0 is cut to the
    // triangle from the edge Q3-Q2 at the piece's end (960, 373) to Q2 and
    // Q1; Q0-Q1 of the whole region is not drawn.
    const std::vector<CString> beam = outlines(6, 2);
    EXPECT_THAT(beam, Contains(CString("960 373 980 80")));
    EXPECT_THAT(beam, Not(Contains(CString("940 0 960 40"))));
    EXPECT_THAT(outlines(4, 2), Contains(CString("900 0 920 40")));
}

TEST(FrameStressFieldLoop, PieceForceArrows)
{
    // Lref 50 on the screen (s 0.25, both lengths 1000) and one force of
    // 100 kN = Fmax at a time. The beam piece's section face is its left
    // end (Q1.x 800), the column piece's its top (Q10.y 500): compression
    // points at the face, a tie away from it. The Fcx label stands fh left
    // of the arrow and fh below.
    const struct {
        int piece;
        const char* force;
        const char* shaft;
    } cases[] = {
        {2, "Fcx", "750 200 800 200"}, {2, "Fsx", "800 300 750 300"},
        {1, "Fcy", "120 450 120 500"}, {1, "Fsy", "60 500 60 450"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, 4);
        doc.GetRammeRes()->Itres.NodeValues[CItres::kExtent2] = 1000;
        SetForce(doc, c.force, 100);
        POINT Q[FrameStressField::kPoints] = {};
        Q[1] = {800, 100};
        Q[17] = {0, 180};
        Q[18] = {0, 220};
        Q[29] = {0, 300};
        Q[8] = {60, 0};
        Q[10] = {0, 500};
        Q[13] = {100, 0};
        Q[14] = {140, 0};
        CRecordingDC dc(1000, 1000);
        int fh = 0;
        Draw(dc, [&](CTestDrawing& o) {
            FrameStressField field(o, doc, false);
            fh = field.TextHeight(0.25);
            field.DrawPieceForces(*doc.GetRammeRes(), 0.25, Q, c.piece);
        });
        EXPECT_THAT(Segments(dc), Contains(CString(c.shaft))) << c.force;
        if (CString(c.force) == "Fcx") {
            EXPECT_THAT(PlacedTexts(dc), Contains("Fcx=100.0kN@" + Text(POINT{750 - fh, 200 + fh})));
        }
    }
}

TEST(FrameStressFieldReport, ScaleByBoxAndSignCase)
{
    const struct {
        int signCase;
        int subsidiary;
        double scale;
    } cases[] = {{0, 0, -720}, {3, 5, -720}, {4, 0, -600}, {6, 0, -600}, {5, 2, -480}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, c.signCase);
        doc.GetRammeRes()->Itres.NsSubsX = c.subsidiary;
        const CDrawStressFRamme picture(0, 0, 1000, -800, &doc);
        const double size = std::max(doc.GetModelHeight(0), doc.GetModelWidth(0));
        EXPECT_DOUBLE_EQ(picture.Scale(), c.scale / size) << c.signCase;
    }
}

TEST(FrameStressFieldReport, NothingWithoutAResultOrForATJoint)
{
    const struct {
        double beamLength;
        int joint;
        bool drawn;
    } cases[] = {{1000, 1, true}, {0.05, 1, false}, {1000, 2, false}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, 0);
        doc.GetRammeRes()->Itres.NodeValues[CItres::kExtent1] = c.beamLength;
        doc.GetRammeDoc()->JointType = c.joint;
        CDrawStressFRamme picture(1000, -9000, 7000, -14000, &doc);
        CRecordingDC dc(1000, 1000);
        Record(picture, dc);
        EXPECT_EQ(!dc.GetCalls("Polygon").empty(), c.drawn) << c.beamLength << " " << c.joint;
    }
}

TEST(FrameStressFieldPlot, DrawsOnlyADesignedFrameCorner)
{
    const struct {
        int element;
        double beamLength;
        int joint;
        bool drawn;
    } cases[] = {{ELEMENT_FRAME_CORNER, 1000, 1, true},
                 {ELEMENT_FRAME_CORNER, 0.05, 1, false},
                 {ELEMENT_FRAME_CORNER, 1000, 2, true},
                 {ELEMENT_CORBEL, 1000, 1, false}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, 0);
        doc.m_nElementType = c.element;
        doc.GetRammeRes()->Itres.NodeValues[CItres::kExtent1] = c.beamLength;
        doc.GetRammeDoc()->JointType = c.joint;
        CRecordingDC dc(1000, 1000);
        Draw(dc, [&](CTestDrawing& o) { FrameStressField::DrawPlot(o, doc); });
        const std::vector<Polygon> polygons = Polygons(dc);
        ASSERT_EQ(!polygons.empty(), c.drawn) << c.element << " " << c.beamLength << " " << c.joint;
        // The joint at s = 800 / model size from (400, 300): the beam part
        // 1000 x 350 mm; the T-joint's size is 4360.
        if (c.drawn) {
            EXPECT_EQ(Text(polygons[0].points[2]), c.joint == 1 ? "1140,559" : "583,364");
        }
    }
    // A fresh frame corner has no result and shows nothing.
    CDiskDoc fresh;
    fresh.m_nElementType = ELEMENT_FRAME_CORNER;
    CRecordingDC dc(1000, 1000);
    Draw(dc, [&](CTestDrawing& o) { FrameStressField::DrawPlot(o, fresh); });
    EXPECT_TRUE(Polygons(dc).empty());
    EXPECT_TRUE(Segments(dc).empty());
}

TEST(FrameStressFieldLoop, BendNodeOfEachSignCase)
{
    // The circular segment from the loop's inner corner C along the quarter
    // circle of radius |A - C| / sqrt 2 to the end of the bend A, filled in
    // region 1's colour. Point k at (20 k, 40 k) from the origin.
    const struct {
        int signCase;
        double s;
        bool report;
        const char* first;
        const char* last;
    } cases[] = {
        {4, 1, false, "80,160", "175,65"},     // C = P4, A = P7, r 94.9
        {5, 1, false, "160,320", "192,288"},   // C = P8, A = P7, r 31.6
        {6, 1, false, "80,160", "112,128"},    // C = P4, A = P3
        {4, -1, true, "80,-160", "175,-65"},   // on the page, above C again
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillResult(doc, c.signCase);
        doc.GetRammeRes()->Itres.StressShares[2] = 0.5;
        CRecordingDC dc(1000, 1000);
        Draw(dc, [&](CTestDrawing& o) {
            FrameStressField(o, doc, c.report).DrawBendNode(*doc.GetRammeRes(), c.s, 0, 0);
        });
        const std::vector<Polygon> polygons = Polygons(dc);
        ASSERT_EQ(polygons.size(), 1u) << c.signCase;
        ASSERT_EQ(polygons[0].points.size(), 12u);
        EXPECT_EQ(Text(polygons[0].points[0]), c.first) << c.signCase;
        EXPECT_EQ(Text(polygons[0].points[1]), c.first) << c.signCase;
        EXPECT_EQ(Text(polygons[0].points[11]), c.last) << c.signCase;
        EXPECT_EQ(polygons[0].brush, CDrawObject::StressColor(0.5));
    }
}

TEST(FrameStressFieldPlot, PlotModeFourAndReportPageTwoShowTheStressField)
{
    class ModeFour : public IPlotWindow {
    public:
        void SetDrawObject(CDrawObject*) override {}
        void FitToObject() override {}
        int GetPlotMode() const override { return 4; }
    } view;
    for (int signCase : {0, 4}) {
        CDiskDoc doc;
        FillResult(doc, signCase);
        doc.GetRammeRes()->Itres.BeamValues[CItres::kCy] = 50000;
        // The plot's stress-field mode draws the whole picture: the same
        // calls as the stress field alone at the plot's scale and origin.
        CDrawingRamme plot(&doc);
        plot.AttachToView(&view);
        CRecordingDC dc(1000, 1000);
        const std::vector<CString> drawn = Record(plot, dc);
        Draw(dc, [&](CTestDrawing& o) { FrameStressField::DrawPlot(o, doc); });
        EXPECT_EQ(drawn, dc.GetLines()) << signCase;
        EXPECT_TRUE(AnyStartsWith(TextsOnly(dc), signCase == 0 ? "Fcy=" : "Fsvx=")) << signCase;
        EXPECT_EQ(dc.GetCalls("Arc").size(), signCase == 4 ? 1u : 0u);

        // Page 2 of the report shows it in the lower box; a joint of the
        // default corner's size (about 540 x 530 mm) stands inside.
        CItres& i = doc.GetRammeRes()->Itres;
        i.NodeValues[CItres::kExtent1] = 540;
        i.NodeValues[CItres::kExtent2] = 530;
        const RECT text{1971, -986, 11869, -16240};
        const std::vector<ReportPicture> pictures = CReportComposer::FrameCornerPictures(text, 2);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].kind, ReportPicture::FrameStressPicture);
        const RECT box = pictures[0].box;
        EXPECT_EQ(box.left, int(0.2 * 11869));
        EXPECT_EQ(box.right, int(0.8 * 11869));
        EXPECT_EQ(box.top, -986 - int(0.45 * 15254));
        EXPECT_EQ(box.bottom, -986 - int(0.95 * 15254));
        CString table;
        dc.ClearCalls();
        doc.MarkResultsCurrent();
        CReportComposer::ComposePage(&doc, CReportComposer::kReportMode, text, &dc, 2, ReportFonts(), table);
        int outlines = 0;
        for (const Polygon& p : Polygons(dc)) {
            if (p.points.size() != 6 || p.brush != RGB(192, 192, 192))
                continue;
            ++outlines;
            for (const POINT& q : p.points) {
                EXPECT_TRUE(q.x >= box.left && q.x <= box.right && q.y <= box.top && q.y >= box.bottom)
                    << Text(q);
            }
        }
        EXPECT_EQ(outlines, 1) << signCase;
    }
}
