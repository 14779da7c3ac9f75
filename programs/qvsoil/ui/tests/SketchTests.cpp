// The explanatory sketches beside the forms and tables: the footing's
// orientation by the pane's shape, the elements that the focused field or
// grid column lights, the fixed picture that never takes the user's
// values, and the surface left with the pens it had.
#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The highlight colour: the program's, red without one.
double Highlight()
{
    // These tests also run without a program object, hence the fallback. The colour is turned into
    // a double because recorded values are doubles, and a 24-bit colour converts exactly, so it
    // can be compared with ==.
    const CQvWinApp* app = QvGetApp();
    return double(app ? app->GetUiColor4() : RGB(255, 0, 0));
}

// Keeps the calls of one drawing in the order they were made, so that a test can ask afterwards
// which pen was in force at a given call.
struct Recorded {
    CRecordingDrawing drawing;

    // The calls of the name (and text, when given) drawn under the
    // highlight pen: a pen of width 2 in the highlight colour pushed and
    // not yet popped.
    int Lit(const std::string& name, const std::string& text = {}) const
    {
        int lit = 0;
        const double highlight = Highlight();
        // Mirrors the surface's pen stack, with one entry for each pushed pen telling whether it
        // is the highlight pen. The last entry is the pen in force. After a highlight push, a thin
        // push, a Polyline, a pop and another Polyline, only the second Polyline counts as lit.
        std::vector<bool> highlightPens;
        for (const CRecordedCall& call : drawing.calls) {
            // The width is in values[1] and the colour in values[2]. Both must match, so a pen of
            // width 2 in another colour, or a thin one in the highlight colour, does not count.
            if (call.name == "PushPenStyle")
                highlightPens.push_back(call.values[1] == 2.0 && call.values[2] == highlight);
            else if (call.name == "PopPen" && !highlightPens.empty())
                highlightPens.pop_back();
            else if (call.name == name && (text.empty() || call.text == text) && !highlightPens.empty() &&
                     highlightPens.back())
                ++lit;
        }
        return lit;
    }
    // Counts the calls of a name whatever the pen, unlike Lit.
    int Count(const std::string& name) const { return static_cast<int>(drawing.CallsOf(name).size()); }
};

// The focus is set on every drawing, even when none is given, so a sketch used for several cases
// carries nothing over from the one before. The default of -1 and -1 stands for nothing focused.
std::unique_ptr<Recorded> Draw(CGeoTegneInfo& sketch, int width, int height, SketchKey focus = {-1, -1})
{
    auto recorded = std::make_unique<Recorded>();
    sketch.SetFocusState(0, focus.id, focus.sub);
    sketch.DrawSketch(recorded->drawing, width, height);
    return recorded;
}

// The calls without the figure's frame, which follows the pane's size.
std::vector<std::string> Picture(const Recorded& recorded)
{
    std::vector<std::string> picture;
    for (const CRecordedCall& call : recorded.drawing.calls) {
        if (call.name == "BeginFigure")
            continue;
        // Name, text and all values go into one line, so comparing two pictures also compares the
        // order of the calls. std::to_string writes six decimals, and smaller differences do not
        // show.
        std::string line = call.name + " " + call.text;
        for (const double v : call.values)
            line += " " + std::to_string(v);
        picture.push_back(line);
    }
    return picture;
}

// Makes the 21 sketches, seven for each model, through their runtime classes. A name without a
// class fails an expectation and is left out, while an object of the wrong type gives a null
// entry, so callers check for null. The caller owns the sketches.
std::vector<std::unique_ptr<CGeoTegneInfo>> EverySketch()
{
    std::vector<std::unique_ptr<CGeoTegneInfo>> all;
    for (const char* name :
         {"CGFundamTegneInfo", "CGFundamTegneInfoGeom", "CGFundamTegneInfoLast", "CGFundamTegneInfoStar",
          "CGFundamTegneInfoBerLast", "CGFundamTegneInfoGrunn", "CGFundamTegneInfoKapas", "CGStotteTegneInfo",
          "CGStotteTegneInfoGeom", "CGStotteTegneInfoLast", "CGStotteTegneInfoStar", "CGStotteTegneInfoBerLast",
          "CGStotteTegneInfoGrunn", "CGStotteTegneInfoKapas", "CGStripeTegneInfo", "CGStripeTegneInfoGeom",
          "CGStripeTegneInfoLast", "CGStripeTegneInfoStar", "CGStripeTegneInfoBerLast", "CGStripeTegneInfoGrunn",
          "CGStripeTegneInfoKapas"}) {
        CRuntimeClass* type = CRuntimeClass::FromName(name);
        EXPECT_NE(type, nullptr) << name;
        if (type)
            all.emplace_back(dynamic_cast<CGeoTegneInfo*>(type->CreateObject()));
    }
    return all;
}

// The texts the sketch draws in a pane of the size on the screen, each with
// the rectangle it covers (the alignment set before it, the labels' font
// of 8 points); the pane saved as a picture of the name given.
std::vector<std::pair<std::string, CRect>> TextsInPane(CGeoTegneInfo& sketch, int width, int height,
                                                       const CString& picture)
{
    // The sketch is drawn on a surface in memory, filled with white first, so no window is needed
    // and the pane can have any size.
    CRecordingDC dc(width, height);
    dc.FillSolidRect(CRect(0, 0, width, height), RGB(255, 255, 255));
    CClientDCDrawing surface(&dc, FALSE, width, height);
    sketch.DrawSketch(surface, width, height);
    dc.SaveAsPng(TestOutputFolder() + "/" + picture);
    LOGFONT lf{};
    // A negative height asks for the height of the characters and not of the whole cell. Points
    // become pixels by the surface's resolution: at 96 dots per inch, 8 * 96 / 72 is 10.67,
    // rounded to 11, so the height is -11.
    lf.lfHeight = -MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    // Selected after the picture is saved and before the texts are asked for, so the rectangles
    // are those of the labels' font and the picture is not affected.
    dc.SelectObject(&font);
    std::vector<std::pair<std::string, CRect>> texts;
    // Texts and rectangles are copied into the result, which outlives the surface they were
    // recorded on.
    for (const auto& [text, box] : dc.WrittenTexts())
        texts.emplace_back(static_cast<LPCTSTR>(text), box);
    return texts;
}

} // namespace

TEST(Sketches, TheFootingIsLandscapeUnlessThePaneIsNarrowerThanHigh)
{
    // The limit itself: a square pane counts as landscape, and one pixel less in width makes it
    // portrait.
    EXPECT_TRUE(IsLandscapeSketch(300, 300));
    EXPECT_TRUE(IsLandscapeSketch(400, 300));
    EXPECT_FALSE(IsLandscapeSketch(299, 300));
    // Landscape puts the elevation to the right of the plan, portrait above.
    CGFundamTegneInfoGeom sketch;
    const auto square = Draw(sketch, 300, 300, {1200});
    const auto tall = Draw(sketch, 200, 400, {1200});
    const std::vector<CRecordedCall> wide = square->drawing.CallsOf("DrawDimension");
    const std::vector<CRecordedCall> high = tall->drawing.CallsOf("DrawDimension");
    // Turning the sketch moves its dimensions but must neither drop nor add one.
    ASSERT_EQ(wide.size(), high.size());
    // The elevation's B: x from 2400 in landscape, y at 4000 - 250 in portrait.
    bool landscapeB = false;
    // B is drawn both in the plan and in the elevation, so one match among the calls is enough. In
    // landscape the elevation's B runs from x 2400 to 4400, a length of 2000.
    bool portraitB = false;
    for (const CRecordedCall& call : wide)
        landscapeB = landscapeB || (call.text == "B" && call.values[0] == 2400.0 && call.values[2] == 4400.0);
    for (const CRecordedCall& call : high)
        portraitB = portraitB || (call.text == "B" && call.values[1] == 3750.0);
    EXPECT_TRUE(landscapeB);
    EXPECT_TRUE(portraitB);
}

TEST(Sketches, TheFocusedFieldOrGridColumnLightsItsElementsOnly)
{
    CGFundamTegneInfoGeom footingGeometry;
    CGFundamTegneInfoKapas footingCapacity;
    CGFundamTegneInfoStar footingBars;
    CGStotteTegneInfoGeom wallGeometry;
    CGStotteTegneInfoLast wallLoads;
    CGStripeTegneInfoGeom stripGeometry;
    // An empty text counts calls with any text. The pairs of cases work together: two lit
    // dimensions named "B" and two lit in all mean that only the B's are lit. Likewise column 1812
    // lights four arrows under grid 2182 and none under 2183, so the column counts only together
    // with its grid.
    const struct {
        const char* what;
        CGeoTegneInfo* sketch;
        SketchKey focus;
        const char* call;
        const char* text;
        int lit;
    } cases[] = {
        {"nothing focused", &footingGeometry, {-1, -1}, "DrawDimension", "", 0},
        {"B in plan and elevation", &footingGeometry, {1200}, "DrawDimension", "B", 2},
        {"B lights nothing else", &footingGeometry, {1200}, "DrawDimension", "", 2},
        {"bx twice", &footingGeometry, {1208}, "DrawDimension", "bx", 2},
        {"L once", &footingGeometry, {1204}, "DrawDimension", "L", 1},
        {"shear column lights four arrows", &footingCapacity, {2182, 1812}, "DrawArrowLabel", "", 4},
        {"and their four labels", &footingCapacity, {2182, 1812}, "TextOut", "T(kN/m)", 4},
        {"shear column lights no moment", &footingCapacity, {2182, 1812}, "Arc", "", 0},
        {"moment column: four arcs", &footingCapacity, {2182, 1808}, "Arc", "", 4},
        {"another grid's column lights nothing", &footingCapacity, {2183, 1812}, "DrawArrowLabel", "", 0},
        {"the column grid lights its moments", &footingCapacity, {2178, 3324}, "Arc", "", 2},
        {"a later key lights the bottom bars both ways", &footingBars, {2181, 1464}, "Polyline", "", 3},
        {"the grid alone lights its bar", &footingBars, {2172}, "Polyline", "", 2},
        {"wall tg beta", &wallGeometry, {1180}, "DrawDimension", "tg beta", 1},
        {"wall load p: six arrows", &wallLoads, {1520}, "DrawArrowLabel", "p", 6},
        {"strip wall thickness", &stripGeometry, {1228}, "DrawDimension", "b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pane is wider than high, so the footing's cases are checked in its landscape form
        // only.
        const auto recorded = Draw(*c.sketch, 400, 300, c.focus);
        EXPECT_EQ(recorded->Lit(c.call, c.text), c.lit);
    }
}

TEST(Sketches, TheWallsBackfillSlopeIsOneInFive)
{
    CGStotteTegneInfoGeom sketch;
    const auto recorded = Draw(sketch, 400, 300, {1180});
    for (const CRecordedCall& call : recorded->drawing.CallsOf("DrawDimension")) {
        if (call.text == "tg beta") {
            // values[4] is the slope handed to the dimension: one in five is 1 / 5 = 0.2. The
            // tolerance leaves room for rounding.
            EXPECT_NEAR(call.values[4], 0.2, 1e-6);
            // The first match settles the test. The failure after the loop is reached only when no
            // such dimension was drawn, so a missing one cannot pass unseen.
            return;
        }
    }
    ADD_FAILURE() << "no tg beta dimension";
}

TEST(Sketches, WallAndStripDrawTheSamePictureInEveryPane)
{
    for (auto& sketch : EverySketch()) {
        // The footing's sketches are passed over because they turn with the pane's shape. IsKindOf
        // also holds for classes derived from the one named.
        if (!sketch || sketch->IsKindOf(RUNTIME_CLASS(CGFundamTegneInfo)))
            continue;
        SCOPED_TRACE(sketch->GetRuntimeClass()->m_lpszClassName);
        // A tall and a wide pane, both without focus, so the shape of the pane is the only
        // difference between the two drawings.
        EXPECT_EQ(Picture(*Draw(*sketch, 200, 600)), Picture(*Draw(*sketch, 600, 200)));
    }
}

TEST(Sketches, EverySketchLeavesTheSurfacesPensAsItFoundThem)
{
    // No focus, single fields, and grids with a column. Every sketch gets all of them, also those
    // meant for another model's sketch, since the balance must hold whether or not something
    // lights.
    const SketchKey focuses[] = {{-1, -1}, {1200}, {2182, 1812}, {2181, 1432}, {23235, 3172}, {2226, 1728}};
    for (auto& sketch : EverySketch()) {
        ASSERT_NE(sketch, nullptr);
        SCOPED_TRACE(sketch->GetRuntimeClass()->m_lpszClassName);
        for (const SketchKey focus : focuses) {
            // Both shapes are needed because the footing draws another layout in a tall pane: 200
            // x 400 is portrait and 400 x 200 landscape.
            for (const bool tall : {false, true}) {
                const auto recorded = Draw(*sketch, tall ? 200 : 400, tall ? 400 : 200, focus);
                const Recorded& r = *recorded;
                // One pop for each push. A pen left on the stack would colour whatever is drawn
                // next on the same surface.
                EXPECT_EQ(r.Count("PushPenStyle"), r.Count("PopPen"));
                EXPECT_EQ(r.Count("PushTextColor"), r.Count("PopTextColor"));
                // SetBrush is counted with PushBrush, as each of them has to be matched by a
                // PopBrush.
                EXPECT_EQ(r.Count("PushBrush") + r.Count("SetBrush"), r.Count("PopBrush"));
                // The sketch must not stay in its highlighting state after a drawing either.
                EXPECT_FALSE(sketch->IsHighlighting());
            }
        }
    }
}

TEST(Sketches, TheCapacitySketchesShearLabelsStandApartInAnyPane)
{
    CGFundamTegneInfoKapas footing;
    CGStotteTegneInfoKapas wall;
    CGStripeTegneInfoKapas strip;
    const struct {
        const char* name;
        CGeoTegneInfo* sketch;
    } sketches[] = {{"fundament", &footing}, {"stotte", &wall}, {"stripe", &strip}};
    const CSize panes[] = {{180, 140}, {260, 200}, {400, 300}, {200, 420}};
    for (const auto& s : sketches) {
        for (const CSize pane : panes) {
            CString picture;
            // The casts give the %d fields the plain int they expect, since the members of a CSize
            // are longs.
            picture.Format("Kapasitet %s %dx%d.png", s.name, static_cast<int>(pane.cx), static_cast<int>(pane.cy));
            SCOPED_TRACE(picture.c_str());
            std::vector<CRect> shear;
            for (const auto& [text, rect] : TextsInPane(*s.sketch, pane.cx, pane.cy, picture)) {
                if (text == "T(kN/m)")
                    shear.push_back(rect);
            }
            // Comes before the comparison of pairs, which would pass without checking anything if
            // no shear label were drawn.
            EXPECT_GE(shear.size(), 4u);
            for (std::size_t i = 0; i < shear.size(); ++i) {
                // Starting at i + 1 takes each pair once and never a label with itself: four
                // labels give six pairs.
                for (std::size_t j = i + 1; j < shear.size(); ++j) {
                    CRect both;
                    // IntersectRect gives zero when the rectangles have no area in common, so
                    // labels that only touch at an edge pass.
                    EXPECT_FALSE(both.IntersectRect(shear[i], shear[j])) << "labels " << i << " and " << j;
                }
            }
        }
    }
}

TEST(Sketches, TheCapacityLabelsOfTheFootingAndTheStripStandApartAndInsideANarrowPane)
{
    CGFundamTegneInfoKapas footing;
    CGStripeTegneInfoKapas strip;
    // The counts are exact for each sketch. A label dropped to make room in a narrow pane
    // therefore fails the test, just as overlapping labels do.
    const struct {
        const char* name;
        CGeoTegneInfo* sketch;
        int moments; // "M+(kNm/m)" labels
        int normal;  // "Ng(kN)" labels
    } sketches[] = {{"fundament", &footing, 3, 1}, {"stripe", &strip, 2, 0}};
    // Panes narrower than high (the footing's upright sketch; the member is
    // narrowest in the narrowest pane), and wide ones.
    const CSize panes[] = {{160, 320}, {170, 260}, {180, 420}, {200, 420}, {220, 380},
                           {260, 520}, {180, 140}, {260, 200}, {400, 300}};
    for (const auto& s : sketches) {
        for (const CSize pane : panes) {
            CString picture;
            // The word "smal" keeps these pictures from overwriting those of the shear label test,
            // which uses some of the same sizes, such as 180 x 140 and 200 x 420.
            picture.Format("Kapasitet %s smal %dx%d.png", s.name, static_cast<int>(pane.cx),
                           static_cast<int>(pane.cy));
            SCOPED_TRACE(picture.c_str());
            std::vector<std::pair<std::string, CRect>> labels;
            for (const auto& [text, rect] : TextsInPane(*s.sketch, pane.cx, pane.cy, picture)) {
                // Only labels with a unit in parentheses are taken, such as "T(kN/m)". Other texts
                // of the sketch are not compared here.
                if (text.find('(') != std::string::npos)
                    labels.emplace_back(text, rect);
            }
            int moments = 0, normal = 0;
            for (const auto& [text, rect] : labels) {
                moments += text == "M+(kNm/m)" ? 1 : 0;
                normal += text == "Ng(kN)" ? 1 : 0;
                // PtInRect leaves out the right and bottom edges, so the corner must lie on a
                // pixel of the pane. The right and bottom of a label may equal the pane's size,
                // because a rectangle's far edges lie one past its last pixel.
                EXPECT_TRUE(CRect(0, 0, pane.cx, pane.cy).PtInRect(rect.TopLeft())) << text;
                EXPECT_LE(rect.right, pane.cx) << text;
                EXPECT_LE(rect.bottom, pane.cy) << text;
            }
            EXPECT_EQ(moments, s.moments);
            EXPECT_EQ(normal, s.normal);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    CRect both;
                    // All kinds of labels are compared with each other here, so a moment label
                    // over a shear label fails too.
                    EXPECT_FALSE(both.IntersectRect(labels[i].second, labels[j].second))
                        << labels[i].first << " and " << labels[j].first;
                }
            }
        }
    }
}

TEST(Sketches, EveryLabelOfASketchStandsApartAndWholeInThePanesOfTheHelpWindow)
{
    // The help window's sketch row: docked at a side 160 wide and two thirds
    // of the window high, wider when the user widens the window, or a
    // short one in a small main window.
    const CSize panes[] = {{160, 460}, {160, 320}, {200, 420}, {260, 460}, {400, 300}, {260, 200}};
    // Every sketch in every pane gives 21 * 6 = 126 pictures, each named by the class and the size
    // so that none replaces another.
    for (auto& sketch : EverySketch()) {
        ASSERT_NE(sketch, nullptr);
        const char* name = sketch->GetRuntimeClass()->m_lpszClassName;
        for (const CSize pane : panes) {
            CString picture;
            picture.Format("Skisse %s %dx%d.png", name, static_cast<int>(pane.cx), static_cast<int>(pane.cy));
            SCOPED_TRACE(picture.c_str());
            std::vector<std::pair<std::string, CRect>> labels;
            for (const auto& label : TextsInPane(*sketch, pane.cx, pane.cy, picture)) {
                // An empty text covers nothing, so it has no place in the comparison.
                if (!label.first.empty())
                    labels.push_back(label);
            }
            for (std::size_t i = 0; i < labels.size(); ++i) {
                // Whole in the pane.
                EXPECT_TRUE(CRect(0, 0, pane.cx, pane.cy).PtInRect(labels[i].second.TopLeft()))
                    << labels[i].first << " at " << labels[i].second.left << ", " << labels[i].second.top;
                // The top left corner and the far edges together show that the whole label is
                // inside. A label cut off by the pane would still stand apart from the others, so
                // this needs its own check.
                EXPECT_LE(labels[i].second.right, pane.cx) << labels[i].first;
                EXPECT_LE(labels[i].second.bottom, pane.cy) << labels[i].first;
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    // Room between two labels: a screen's font may draw
                    // a label a few pixels wider than it measures here. The
                    // letters repeated along one distributed load ("p")
                    // need only a pixel.
                    const bool repeated = labels[i].first == labels[j].first && labels[i].first.size() == 1;
                    CRect grown = labels[i].second;
                    // Only one label of the pair is grown, so the margin is the gap asked for and
                    // not twice that. A label from x 10 to 50 becomes 6 to 54: a neighbour on the
                    // same row starting at 54 passes, and one at 53 fails. Above and below, one
                    // pixel is enough.
                    grown.InflateRect(repeated ? 1 : 4, 1);
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(grown, labels[j].second))
                        << labels[i].first << " and " << labels[j].first;
                }
            }
        }
    }
}
