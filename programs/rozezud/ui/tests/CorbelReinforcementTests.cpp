// The corbel's primary reinforcement in the plot's third mode and on the
// report page: labels by anchorage type, the bars' colour and the
// transverse bars in the bends.
#include "programs/rozezud/ui/CDrawReinfr.h"
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class ModeThreeWindow : public IPlotWindow {
public:
    void SetDrawObject(CDrawObject*) override {}
    void FitToObject() override {}
    int GetPlotMode() const override { return 3; }
};

// A designed corbel: layers of 6 bars 36 mm apart, the bars of the top
// layer 60 mm apart across the width.
void FillPrimary(CDiskDoc& doc, int anchorage, int layers, int diameter = 12)
{
    doc.GetOptions().AnchorageType = anchorage;
    doc.GetOptions().PrimaryDiameter = diameter;
    CKonsRes& r = *doc.GetKonsRes();
    r.LayerCount = layers;
    for (int i = 0; i < layers; ++i) {
        r.BarsInLayer[i] = 6;
        r.LayerLevel[i] = 60 + 36 * i;
    }
    for (int k = 0; k < 6; ++k)
        r.BarPos[k] = 50 + 60 * k;
    r.BendCount = 6;
    r.CoverPrim = 25;
    r.CoverPrim2 = 25;
    r.BarLength = 900;
    r.AnchorExtension = 300;
    r.Ds = 96;
    r.Do = 60;
    r.PlateHeight = 100;
    r.PlateEdgeGap = 25;
    r.up = 0.8;
    r.Valid = 1;
}

struct Drawn {
    std::vector<CString> texts;
    std::vector<CString> pens;
    size_t dots = 0;
};

Drawn DrawPlot(CDiskDoc& doc)
{
    CDrawing drawing(&doc);
    ModeThreeWindow view;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    Drawn drawn;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        drawn.texts.push_back(call.text);
    drawn.pens = Lines(dc, "SelectPen");
    drawn.dots = dc.GetCalls("Ellipse").size();
    return drawn;
}

long Count(const std::vector<CString>& texts, LPCTSTR text)
{
    return std::count(texts.begin(), texts.end(), CString(text));
}

CString PenOf(COLORREF color)
{
    CString text;
    text.Format(" %lu", static_cast<unsigned long>(color));
    return text;
}

bool UsesColor(const std::vector<CString>& pens, COLORREF color)
{
    const CString end = PenOf(color);
    return std::any_of(pens.begin(), pens.end(),
                       [&](const CString& pen) { return pen.Right(end.GetLength()) == end; });
}

} // namespace

TEST(CorbelReinforcement, LabelsAndBendDotsByAnchorage)
{
    const struct {
        int anchorage, layers, diameter;
        const char* label;
        long leaders;
        size_t dots;
    } cases[] = {
        {2, 2, 12, "3BØ12", 1, 2},  {2, 3, 12, "3BØ12", 1, 2}, {2, 3, 16, "3BØ16", 1, 3},
        {1, 3, 12, "3BØ12", 1, 2},  {3, 2, 12, "6Ø12", 1, 2},  {4, 2, 12, "6SnittØ12", 0, 0},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillPrimary(doc, c.anchorage, c.layers, c.diameter);
        const Drawn drawn = DrawPlot(doc);
        EXPECT_EQ(Count(drawn.texts, c.label), c.layers) << c.anchorage << " " << c.diameter;
        CString leader;
        leader.Format("1Ø%d", c.diameter);
        EXPECT_EQ(Count(drawn.texts, leader), c.leaders) << c.anchorage;
        EXPECT_EQ(drawn.dots, c.dots) << c.anchorage << " " << c.layers << " " << c.diameter;
        EXPECT_EQ(Count(drawn.texts, "Primærarmering"), 1);
        // The anchor plate of type 3 is green, in elevation and in plan.
        EXPECT_EQ(UsesColor(drawn.pens, RGB(50, 150, 50)), c.anchorage == 3);
    }
}

TEST(CorbelReinforcement, FailedOrOverUtilisedBarsAreRed)
{
    const struct {
        double up;
        int valid;
        bool red;
    } cases[] = {{0.8, 1, false}, {1.2, 1, true}, {0.8, 0, true}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillPrimary(doc, 2, 2);
        doc.GetKonsRes()->up = c.up;
        doc.GetKonsRes()->Valid = c.valid;
        const Drawn drawn = DrawPlot(doc);
        EXPECT_EQ(UsesColor(drawn.pens, RGB(255, 0, 0)), c.red) << c.up << " " << c.valid;
        EXPECT_EQ(UsesColor(drawn.pens, RGB(0, 0, 128)), true);
    }
}

TEST(CorbelReinforcement, ALayerCutByTheUndersideIsRedAndSoAreTheLayersBelow)
{
    CDiskDoc doc;
    FillPrimary(doc, 2, 3);
    // The nose is 300 deep: the third layer (132) lies in it, but with a
    // nose of 100 the line 25 inside the underside cuts the deepest layer.
    doc.GetKonsDoc()->h1 = 100;
    const Drawn drawn = DrawPlot(doc);
    EXPECT_TRUE(UsesColor(drawn.pens, RGB(255, 0, 0)));
}

TEST(CorbelReinforcement, TheoreticalSolutionLeavesTheLengthOpen)
{
    CDiskDoc doc;
    FillPrimary(doc, 2, 2);
    doc.m_bTheoretical = 1;
    const Drawn drawn = DrawPlot(doc);
    EXPECT_EQ(Count(drawn.texts, "x"), 1);
    EXPECT_EQ(Count(drawn.texts, "6Ø12"), 2);
    EXPECT_EQ(drawn.dots, 0u);
}

TEST(CorbelReinforcement, NoLayersNoBars)
{
    CDiskDoc doc;
    const Drawn drawn = DrawPlot(doc);
    EXPECT_TRUE(drawn.texts.empty());
    // Two outlines of five polygons each, nothing more.
}

TEST(CorbelReinforcement, ReportFormWritesLargeBelowThePlan)
{
    CDiskDoc doc;
    FillPrimary(doc, 2, 2);
    CDrawReinfr picture(RECT{7000, -8000, 11000, -13000}, &doc);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    EXPECT_EQ(Count(texts, "3BØ12"), 2);
    EXPECT_EQ(Count(texts, "Primærarmering"), 1);
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont 180 "));
    // The title stands below the plan: the lowest text on the page.
    long lowest = 0;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        lowest = std::min(lowest, call.args[1]);
    EXPECT_EQ(dc.GetCalls("TextOut").back().args[1], lowest);
    picture.Update(7000, -8000, 11000, -13000, 2);
    Record(picture, dc);
    EXPECT_TRUE(dc.GetCalls("TextOut").empty());
}

namespace {

// Stirrups of a designed corbel: 3 stirrups of 4 legs, 100 mm apart.
void FillSecondary(CDiskDoc& doc, LPCTSTR model)
{
    FillPrimary(doc, 2, 2);
    CKonsRes& r = *doc.GetKonsRes();
    r.ModelName = model;
    r.Stirrups = 3;
    r.StirrupLegs = 4;
    r.SecSpacing = 100;
    r.NodeV = 40;
    r.StirrupZone = 200;
    r.SecFirstLevel = 150;
    r.SecSpacingB = 60;
    r.SecMinSpacing = 30;
    r.CoverSec = 33;
    r.SecOk = 1;
}

} // namespace

TEST(CorbelReinforcement, StirrupsOfBothModels)
{
    const struct {
        const char* model;
        int ok;
        size_t dots;
        bool red;
    } cases[] = {
        {"vertikal", 1, 2 + 12, false},
        {"horisontal", 1, 2, false},
        {"vertikal", 0, 2 + 12, true},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillSecondary(doc, c.model);
        doc.GetKonsRes()->SecOk = c.ok;
        const Drawn drawn = DrawPlot(doc);
        EXPECT_EQ(Count(drawn.texts, "6BØ10"), 1) << c.model;
        EXPECT_EQ(Count(drawn.texts, "Sekundærarmering"), 1) << c.model;
        // The primary bends' two dots, and two rows of the three vertical
        // stirrups' legs in plan.
        EXPECT_EQ(drawn.dots, c.dots) << c.model;
        EXPECT_EQ(UsesColor(drawn.pens, RGB(255, 0, 0)), c.red) << c.model;
    }
    CDiskDoc doc;
    FillSecondary(doc, "");
    const Drawn drawn = DrawPlot(doc);
    EXPECT_EQ(Count(drawn.texts, "Sekundærarmering"), 1);
    EXPECT_EQ(Count(drawn.texts, "6BØ10"), 0);
}

TEST(CorbelReinforcement, ReportFormOfTheStirrups)
{
    CDiskDoc doc;
    FillSecondary(doc, "horisontal");
    CDrawReinfr picture(RECT{7000, -8000, 11000, -13000}, &doc);
    picture.Update(7000, -8000, 11000, -13000, 2);
    CRecordingDC dc(400, 300);
    Record(picture, dc);
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    EXPECT_EQ(Count(texts, "6BØ10"), 1);
    EXPECT_EQ(Count(texts, "Sekundærarmering"), 1);
    EXPECT_EQ(Count(texts, "3BØ12"), 0);
    // The stirrups' length, 475 + 500 - 33, is measured from the nose back
    // toward the column on the page too, inside the picture's box.
    for (const CDCCall& call : dc.GetCalls("TextOut")) {
        if (call.text == "942") {
            EXPECT_GT(call.args[0], 7000);
            EXPECT_LT(call.args[0], 11000);
        }
    }
    EXPECT_EQ(Count(texts, "942"), 1);
}

// S-shaped hoops in plan: the design sets the middle bar positions phi + Ds
// apart and stores no mandrel diameter Do for them; each closed link joins
// two neighbouring positions, so its bends span exactly that distance.
TEST(CorbelReinforcement, TheLinksOfSShapedHoopsJoinNeighbouringPositions)
{
    CDiskDoc doc;
    FillPrimary(doc, 4, 2);
    CKonsRes& r = *doc.GetKonsRes();
    r.Ds = 50;
    r.Do = 0;
    r.BendCount = 8;
    const double p0 = 40, phi = 12;
    const double positions[8] = {p0, p0 + phi, p0 + 5 * phi, p0 + 5 * phi + 62, p0 + 5 * phi + 124,
                                 p0 + 5 * phi + 186, p0 + 5 * phi + 186 + 4 * phi, p0 + 5 * phi + 186 + 5 * phi};
    std::copy(std::begin(positions), std::end(positions), r.BarPos);

    CDrawing drawing(&doc);
    ModeThreeWindow view;
    drawing.AttachToView(&view);
    CRecordingDC dc(1000, 1000);
    Record(drawing, dc);
    std::vector<long> levels; // the heights of the horizontal lines
    for (const CString& segment : Segments(dc)) {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(segment.c_str(), "%ld %ld %ld %ld", &x1, &y1, &x2, &y2), 4);
        if (y1 == y2)
            levels.push_back(y1);
    }
    auto onALine = [&](long y) {
        return std::any_of(levels.begin(), levels.end(), [&](long level) { return std::labs(level - y) <= 1; });
    };
    int halfCircles = 0;
    for (const CDCCall& arc : dc.GetCalls("Arc")) {
        ASSERT_EQ(arc.args.size(), 8u);
        if (arc.args[4] != arc.args[6])
            continue; // a quarter bend
        ++halfCircles;
        EXPECT_TRUE(onALine(arc.args[5]) && onALine(arc.args[7])) << arc.ToString().c_str();
    }
    EXPECT_GE(halfCircles, 2 * 3 + 4); // three links, two S-bars
}
