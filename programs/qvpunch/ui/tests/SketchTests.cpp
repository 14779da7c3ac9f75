// The input sketches and the result windows of the punching program: the
// wide and the tall layout, the labels of the load area's shape, the
// elements of the focused field or grid column drawn highlighted, the side
// view of the forces beside or below the plan, the bars of the shear and
// tension forms, the openings; the result windows drawing the straight or
// the oblique failure line, and repainting when the geometry changes.
#include "PunchProgram.h"

#include "framework/model/QvProgram.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "platform/gdi/CClientDC.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/CGjennomDekkGrafView.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CPrintInfo.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <functional>
#include <string>

namespace {

// The tests draw into m_drawing and then search its list of calls. Each Record clears that list,
// so an index found earlier must not be used after the next Record.
class Sketches : public PunchProgram {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the tests may use the
        // document and the workspace without checking for null.
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
    }

    // The sketch drawn onto the recording surface, focused on the control
    // (and column) given.
    void Record(CGjenTegneInfo& sketch, int control, int column, bool wide = true)
    {
        sketch.SetDocument(ActiveDocument());
        // The focus is set before drawing, because the highlight shows only as pens pushed among
        // the recorded calls.
        sketch.SetFocusState(0, control, column);
        m_drawing.Clear();
        sketch.DrawSketch(m_drawing, wide);
    }

    // The index of the first call of the name whose text is given, or whose
    // first values are those given; -1 when none.
    int IndexOf(const std::string& name, const std::string& text) const
    {
        for (size_t i = 0; i < m_drawing.calls.size(); ++i) {
            if (m_drawing.calls[i].name == name && m_drawing.calls[i].text == text)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Compares only as many leading values as are given, and exactly, so a caller may leave out
    // trailing values it does not care about. A call with fewer values than that is passed over.
    int IndexAt(const std::string& name, std::vector<double> values) const
    {
        for (size_t i = 0; i < m_drawing.calls.size(); ++i) {
            const CRecordedCall& call = m_drawing.calls[i];
            if (call.name == name && call.values.size() >= values.size() &&
                std::equal(values.begin(), values.end(), call.values.begin()))
                return static_cast<int>(i);
        }
        return -1;
    }

    // Whether the call at the index is drawn with the highlight: a pen of
    // width 2 and text in the highlight colour pushed just before it, and
    // no highlight ended between.
    bool Highlighted(int index) const
    {
        // Walks the calls before the index and remembers the last highlight pen. Any PopPen
        // forgets it, without counting nested pens. Only the pen is looked at, by its width in
        // values[1] and its colour in values[2]; the text colour is not checked.
        const COLORREF colour = m_app->GetUiColor4();
        int pen = -1;
        for (int i = 0; i < index; ++i) {
            const CRecordedCall& call = m_drawing.calls[static_cast<size_t>(i)];
            if (call.name == "PushPenStyle" && call.values[1] == 2.0 && call.values[2] == double(colour))
                pen = i;
            else if (call.name == "PopPen")
                pen = -1;
        }
        // For an index of -1 the loop does not run and the answer is false. A call that was never
        // drawn therefore counts as not highlighted, and EXPECT_FALSE on it also passes when the
        // element is absent.
        return pen >= 0 && index >= 0;
    }

    // The labels come in the order they were drawn, so the tests that compare the list fix that
    // order too.
    std::vector<std::string> DimensionLabels() const
    {
        std::vector<std::string> labels;
        for (const CRecordedCall& call : m_drawing.CallsOf("DrawDimension"))
            labels.push_back(call.text);
        return labels;
    }

    // Changes the shape as if typed and lets the messages it causes run before the caller draws.
    void SetLoadAreaShape(int kind)
    {
        CQvRecord* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
        shape->SetInt(kind, kTyped, nullptr, GF_KIND);
        Process();
    }

    CRecordingDrawing m_drawing;
};

// The pixels of a window's client area.
std::vector<COLORREF> Pixels(CWnd& window)
{
    // Reads the pixels row by row from the top, so pixel (x, y) stands at y * width + x. They come
    // from the window as it is on the screen: a caller that has changed something must let the
    // window paint first.
    CRect client;
    window.GetClientRect(&client);
    CClientDC dc(&window);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x)
            pixels.push_back(dc.GetPixel(x, y));
    }
    return pixels;
}

// Counts exact matches only; a shade blended from the colour does not count.
long CountOf(const std::vector<COLORREF>& pixels, COLORREF colour)
{
    return static_cast<long>(std::count(pixels.begin(), pixels.end(), colour));
}

} // namespace

TEST_F(Sketches, ASquareWindowGetsTheWideLayout)
{
    // The window is wide when its width is at least its height: 200 x 200 is still wide, 200 x 201
    // is tall.
    EXPECT_TRUE(CGjenTegneInfo::IsWide(200, 200));
    EXPECT_TRUE(CGjenTegneInfo::IsWide(300, 200));
    EXPECT_FALSE(CGjenTegneInfo::IsWide(200, 201));
    CGjenTegneInfoGeom sketch;
    Record(sketch, -1, -1, true);
    const std::vector<CRecordedCall> wide = m_drawing.CallsOf("BeginFigure");
    ASSERT_EQ(wide.size(), 1U);
    // Values 4 and 5 place the origin and values 6 and 7 give the extent of the world. Here x runs
    // from -1000 to -1000 + 4000 = 3000 and y from -1000 to 1000; the tall layout below swaps the
    // two extents, which leaves the spare room under the plan instead of beside it.
    EXPECT_EQ(wide[0].values, (std::vector<double>{1000, 500, 40, 40, 1000, 1000, 4000, 2000, 52}));
    Record(sketch, -1, -1, false);
    const std::vector<CRecordedCall> tall = m_drawing.CallsOf("BeginFigure");
    ASSERT_EQ(tall.size(), 1U);
    EXPECT_EQ(tall[0].values, (std::vector<double>{500, 1000, 40, 40, 1000, 1000, 2000, 4000, 52}));
    // The plate, the axes and the load area in both.
    const std::vector<CRecordedCall> plate = m_drawing.CallsOf("Polygon");
    ASSERT_FALSE(plate.empty());
    // The plate reaches from -800 to 650 both ways, and its first corner is repeated to close the
    // polygon.
    EXPECT_EQ(plate[0].values, (std::vector<double>{-800, -800, -800, 650, 650, 650, 650, -800, -800, -800}));
    const std::vector<CRecordedCall> axes = m_drawing.CallsOf("DrawArrowLabel");
    ASSERT_EQ(axes.size(), 2U);
    EXPECT_EQ(axes[0].text, "X");
    EXPECT_EQ(axes[0].values, (std::vector<double>{0, 0, 650, 0, 256}));
    EXPECT_EQ(axes[1].text, "Z");
    // The Z axis points to negative y, the X axis to positive x, both ending at 650 from the
    // origin.
    EXPECT_EQ(axes[1].values, (std::vector<double>{0, 0, 0, -650, 256}));
}

TEST_F(Sketches, TheGeometryShowsDForACircularLoadAreaAndBAndHForARectangularOne)
{
    CGjenTegneInfoGeom sketch;
    SetLoadAreaShape(GF_RECTANGLE);
    Record(sketch, -1, -1);
    EXPECT_EQ(DimensionLabels(), (std::vector<std::string>{"X1", "X2", "Z1", "Z2", "b", "h"}));
    ASSERT_EQ(m_drawing.CallsOf("Rectangle").size(), 1U);
    // The rectangle is 150 wide and 200 high about the origin.
    EXPECT_EQ(m_drawing.CallsOf("Rectangle")[0].values, (std::vector<double>{-75, 100, 75, -100}));
    EXPECT_TRUE(m_drawing.CallsOf("Ellipse").empty());
    const CRecordedCall& x1 = m_drawing.calls[static_cast<size_t>(IndexOf("DrawDimension", "X1"))];
    // X1 is measured from the plate's left edge at -800 to the centre at 0. Its line lies at y =
    // -950, which is 150 outside the plate's edge and still inside the world that begins at -1000.
    EXPECT_EQ(x1.values, (std::vector<double>{-800, -950, 0, -950, 0, 35}));
    SetLoadAreaShape(GF_CIRCLE);
    Record(sketch, -1, -1);
    EXPECT_EQ(DimensionLabels(), (std::vector<std::string>{"X1", "X2", "Z1", "Z2", "d"}));
    EXPECT_TRUE(m_drawing.CallsOf("Rectangle").empty());
    ASSERT_EQ(m_drawing.CallsOf("Ellipse").size(), 1U);
    // The box of the circle is 200 x 200 about the origin, which gives a radius of 100.
    EXPECT_EQ(m_drawing.CallsOf("Ellipse")[0].values, (std::vector<double>{-100, 100, 100, -100}));
}

TEST_F(Sketches, TheElementOfTheFocusedFieldIsHighlighted)
{
    CGjenTegneInfoGeom sketch;
    Record(sketch, IDC_QP_X2, IDC_QP_X2);
    EXPECT_TRUE(Highlighted(IndexOf("DrawDimension", "X2")));
    for (const char* other : {"X1", "Z1", "Z2", "b", "h"})
        EXPECT_FALSE(Highlighted(IndexOf("DrawDimension", other))) << other;
    // The same sketch object is drawn again with another focus, so this also shows that the
    // earlier highlight on X2 does not linger.
    Record(sketch, IDC_QP_H, IDC_QP_H);
    EXPECT_TRUE(Highlighted(IndexOf("DrawDimension", "h")));
    EXPECT_FALSE(Highlighted(IndexOf("DrawDimension", "X2")));
    // The highlight pen and text colour are those of the application, and
    // every highlight ends.
    const COLORREF colour = m_app->GetUiColor4();
    // Highlighted compares with the application's colour; this ties that colour to the one of the
    // highlight layer.
    EXPECT_EQ(colour, PunchLayerColour(QP_LAYER_HIGHLIGHT));
    EXPECT_FALSE(sketch.IsHighlighting());
    // Nothing focused: nothing highlighted.
    Record(sketch, 0, 0);
    // Width 2 alone serves as the sign of a highlight here. That would not do for the shear
    // sketch, whose bars are drawn with a pen of width 2 in their own colour.
    for (const CRecordedCall& call : m_drawing.CallsOf("PushPenStyle"))
        EXPECT_NE(call.values[1], 2.0);
}

TEST_F(Sketches, TheForcesSideViewStandsBesideTheWidePlanAndBelowTheTallOne)
{
    CGjenTegneInfoKraf sketch;
    Record(sketch, IDC_QP_FORCES_GRID, IDC_QP_MZ_COLUMN, true);
    std::vector<CRecordedCall> polygons = m_drawing.CallsOf("Polygon");
    // The first polygon is the plan and the second the side view, whose first point tells where it
    // stands.
    ASSERT_EQ(polygons.size(), 2U);
    // In the wide layout the side view starts at x = 1575, to the right of the plan that ends at
    // 650, and at the plan's own upper level of -800.
    EXPECT_EQ(polygons[1].values[0], 1650 - 75);
    EXPECT_EQ(polygons[1].values[1], -800);
    // The focused column's element lights up: Mz, not Mx.
    EXPECT_TRUE(Highlighted(IndexOf("DrawArrowLabel", "Mz")));
    EXPECT_FALSE(Highlighted(IndexOf("DrawArrowLabel", "Mx")));
    EXPECT_FALSE(Highlighted(IndexOf("TextOut", "N")));
    // This arrow is picked by its position among the labelled arrows, so one more drawn before it
    // would shift the index.
    EXPECT_EQ(m_drawing.CallsOf("DrawArrowLabel")[2].values, (std::vector<double>{0, 0, 450, 0, 64}));
    Record(sketch, IDC_QP_FORCES_GRID, IDC_QP_P_COLUMN, false);
    polygons = m_drawing.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 2U);
    // In the tall layout the side view is centred on x = 0 and starts at y = 1000, beneath the
    // plan that ends at 650.
    EXPECT_EQ(polygons[1].values[0], -75);
    EXPECT_EQ(polygons[1].values[1], 1000);
    // The distributed load: eight arrows and the line over them, and "p".
    const int p = IndexOf("TextOut", "p");
    // The index is used to look into the list further down, so a missing "p" must end the test
    // here.
    ASSERT_GE(p, 0);
    EXPECT_TRUE(Highlighted(p));
    EXPECT_EQ(m_drawing.calls[static_cast<size_t>(p)].values, (std::vector<double>{0, 2600}));
    // The outermost load arrows stand at the plate's edges, -800 and 650, and span 150 in height,
    // from 2450 to 2600, where the text "p" is placed as well.
    EXPECT_TRUE(Highlighted(IndexAt("DrawArrow", std::vector<double>{-800, 2450, -800, 2600})));
    EXPECT_TRUE(Highlighted(IndexAt("DrawArrow", std::vector<double>{650, 2450, 650, 2600})));
    // The arrow at the centre belongs to another element and stays plain while the p column has
    // the focus.
    EXPECT_FALSE(Highlighted(IndexAt("DrawArrow", std::vector<double>{0, 1200, 0, 2300})));
}

TEST_F(Sketches, TheShearBarsFollowTheModeFlag)
{
    CGjenTegneInfoSkjarm sketch;
    // A new sketch starts with the flag set, which is the state that highlights the bars along X.
    EXPECT_TRUE(sketch.GetModeFlag());
    // The points are x, y pairs. The bar spans the plate from -800 to 650 and is bent: it runs at
    // -50, goes over to 0 between x = -150 and -100, stays there until 100 and returns to -50 at
    // 150.
    const std::vector<double> alongX{-800, -25, -750, -50, -150, -50, -100, 0, 100, 0, 150, -50, 600, -50, 650, -25};
    // The same kind of bar with the axes exchanged; its middle part at x = 0 reaches from y = -75
    // to 75.
    const std::vector<double> alongZ{25, -800, 50, -750, 50, -125, 0, -75, 0, 75, 50, 125, 50, 600, 25, 650};
    // Both grids of the form must behave alike: the flag, not the grid, chooses the direction that
    // lights up.
    for (const int grid : {IDC_QP_SIDES_GRID, IDC_QP_SECTIONS_GRID}) {
        SCOPED_TRACE(grid);
        sketch.SetModeFlag(true);
        Record(sketch, grid, -1);
        EXPECT_TRUE(Highlighted(IndexAt("Polyline", alongX)));
        EXPECT_FALSE(Highlighted(IndexAt("Polyline", alongZ)));
        sketch.SetModeFlag(false);
        Record(sketch, grid, -1);
        EXPECT_FALSE(Highlighted(IndexAt("Polyline", alongX)));
        EXPECT_TRUE(Highlighted(IndexAt("Polyline", alongZ)));
    }
    // The bars in the bars' colour, width 2.
    Record(sketch, -1, -1);
    // No grid has the focus now, so the bars are drawn without highlight and show their own pen.
    const int bar = IndexAt("Polyline", alongX);
    // Greater than 0 rather than at least 0, because a pen has to be pushed before the bar is
    // drawn.
    ASSERT_GT(bar, 0);
    const COLORREF bars = PunchLayerColour(QP_LAYER_BARS);
    EXPECT_GE(IndexAt("PushPenStyle", std::vector<double>{PS_SOLID, 2, double(bars)}), 0);
}

TEST_F(Sketches, TheTensionBarsLightUpWithTheirGrid)
{
    CGjenTegneInfoStarm sketch;
    // These bars are straight at 200 from the axis, with ends that turn in by 25 over the last 50
    // at each edge of the plate.
    const std::vector<double> alongX{-800, 175, -750, 200, 600, 200, 650, 175};
    const std::vector<double> alongZ{-175, -800, -200, -750, -200, 600, -175, 650};
    // Here the grid itself names the direction, so no mode flag is needed.
    Record(sketch, IDC_QP_TENSION_Z_GRID, -1);
    EXPECT_FALSE(Highlighted(IndexAt("Polyline", alongX)));
    EXPECT_TRUE(Highlighted(IndexAt("Polyline", alongZ)));
    Record(sketch, IDC_QP_TENSION_X_GRID, -1);
    EXPECT_TRUE(Highlighted(IndexAt("Polyline", alongX)));
    EXPECT_FALSE(Highlighted(IndexAt("Polyline", alongZ)));
}

TEST_F(Sketches, TheOpeningsShowTheirSizesAndBothDistancesAlongZLightUpTogether)
{
    CGjenTegneInfoUtsp sketch;
    Record(sketch, IDC_QP_OPENINGS_GRID, IDC_QP_ZU);
    // The sketch shows both kinds of opening at once, so h and b of the rectangle stand beside d
    // of the circle, whatever field has the focus.
    EXPECT_EQ(DimensionLabels(), (std::vector<std::string>{"h", "b", "d", "Xu", "Zus", "Zur"}));
    EXPECT_TRUE(Highlighted(IndexOf("DrawDimension", "Zus")));
    EXPECT_TRUE(Highlighted(IndexOf("DrawDimension", "Zur")));
    EXPECT_FALSE(Highlighted(IndexOf("DrawDimension", "Xu")));
    // Zur runs at x = 800 from the axis at y = 0 to 325, the middle of the rectangular opening
    // that lies between y = 225 and 425.
    EXPECT_EQ(m_drawing.calls[static_cast<size_t>(IndexOf("DrawDimension", "Zur"))].values,
              (std::vector<double>{800, 0, 800, 325, 0, 35}));
    Record(sketch, IDC_QP_OPENINGS_GRID, IDC_QP_HU);
    EXPECT_TRUE(Highlighted(IndexOf("DrawDimension", "h")));
    EXPECT_FALSE(Highlighted(IndexOf("DrawDimension", "Zus")));
    // The rectangle and the circle of the openings.
    EXPECT_GE(IndexAt("Rectangle", std::vector<double>{250, 425, 400, 225}), 0);
    // The circle has a diameter of 200 and its centre at (325, -400), so it shares its x with the
    // centre of the rectangle.
    EXPECT_GE(IndexAt("Ellipse", std::vector<double>{225, -300, 425, -500}), 0);
}

TEST_F(Sketches, SwitchingTheLoadAreaShapeInTheFormRedrawsTheSketch)
{
    SelectItem({"Gjennomlokking", "Geometri"});
    CView* form = UpperView();
    ASSERT_NE(form, nullptr);
    // The focus on the shape field is what the help pane follows; the messages must run before its
    // row view is asked for.
    form->GetDlgItem(IDC_QP_SHAPE)->SetFocus();
    Process();
    CHelpDockingWnd& pane = MainFrame()->GetHelpPaneWindow();
    ASSERT_NE(pane.GetRowView(0), nullptr);
    EXPECT_NE(pane.GetDescription(), nullptr);
    // Taken before the choice below, since the same pane is redrawn for the circle.
    const std::vector<COLORREF> rectangular = Pixels(*pane.GetRowView(0));
    SaveViewPicture(*pane.GetRowView(0), "qvpunch-sketch-geometry-rectangular.png");
    // GF_CIRCLE is used both as the item to choose in the list and as the kind expected in the
    // model.
    ASSERT_TRUE(ChooseTestComboItem(form->GetDlgItem(IDC_QP_SHAPE)->m_hWnd, GF_CIRCLE));
    Process();
    // Makes sure the choice has reached the model. Otherwise a wrong picture could not be told
    // from a choice that never arrived.
    ASSERT_EQ(Run()->GetPlateModel()->GetLoadArea()->GetShape()->GetInt(GF_KIND), GF_CIRCLE);
    const std::vector<COLORREF> circular = Pixels(*pane.GetRowView(0));
    SaveViewPicture(*pane.GetRowView(0), "qvpunch-sketch-geometry-circular.png");
    EXPECT_NE(rectangular, circular);
    // The circle in the colour of the load areas.
    const COLORREF area = PunchLayerColour(QP_LAYER_LOAD_AREAS);
    // A difference alone could come from any redrawing; this shows that the load area is really in
    // the new picture.
    EXPECT_GT(CountOf(circular, area), 0);
}

TEST_F(Sketches, TheObliqueResultWindowDrawsTheObliqueFailureLine)
{
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
    // An edge takes two fields, the flag that it is present and its distance. With Z negative
    // upwards, this puts one edge 500 to the right of the column's centre and one 500 above it.
    model->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    model->SetFloat(500.0f, kTyped, nullptr, SP_RIGHT);
    model->SetInt(1, kTyped, nullptr, SP_HAS_TOP);
    model->SetFloat(-500.0f, kTyped, nullptr, SP_TOP);
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    // The rest of the test compares the two failure lines, so it stops here if the calculation
    // gave no oblique one.
    ASSERT_TRUE(Run()->HasObliqueFailureLine());
    const COLORREF line = QvDrawingColor(QP_COLOR_FAILURE_LINE);

    SelectItem({"Gjennomlokking", "Resultater", "Skjærarmering i X-retningen"});
    auto* straight = DynamicDowncast<CGjennomDekkGrafView>(LowerView());
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->GetObliqueFlag(), 0);
    // Paints what is still pending, because the pixels are read straight from the window.
    straight->UpdateWindow();
    const std::vector<COLORREF> straightPixels = Pixels(*straight);
    SaveViewPicture(*straight, "qvpunch-result-straight.png");

    SelectItem({"Gjennomlokking", "Resultater", "Skjærarmering for skrå bruddlinje"});
    // The lower view is asked for again after each selection instead of relying on the pointer
    // from the previous one.
    auto* oblique = DynamicDowncast<CGjennomDekkGrafView>(LowerView());
    ASSERT_NE(oblique, nullptr);
    EXPECT_EQ(oblique->GetObliqueFlag(), 1);
    oblique->UpdateWindow();
    const std::vector<COLORREF> obliquePixels = Pixels(*oblique);
    SaveViewPicture(*oblique, "qvpunch-result-oblique.png");
    // Both pictures must contain the line's colour, so that the difference below is not simply a
    // line missing from one of them.
    EXPECT_GT(CountOf(straightPixels, line), 0);
    EXPECT_GT(CountOf(obliquePixels, line), 0);
    EXPECT_NE(straightPixels, obliquePixels);

    // The record given decides: the oblique list, or any other.
    EXPECT_EQ(oblique->SetChangeView(Run()->GetShearReinforcement(QP_KIND_X)), 1);
    EXPECT_EQ(oblique->GetObliqueFlag(), 0);
    EXPECT_EQ(oblique->SetChangeView(Run()->GetShearReinforcement(QP_KIND_OBLIQUE)), 1);
    EXPECT_EQ(oblique->GetObliqueFlag(), 1);
    // Without a record the view reports 0, where both calls above with a record gave 1.
    EXPECT_EQ(oblique->SetChangeView(nullptr), 0);
}

TEST_F(Sketches, AResultWindowRepaintsWhenTheGeometryChangesWithoutACalculation)
{
    TypeWorkedColumn();
    // The only calculation of the test. Every repaint checked below must therefore come from the
    // change in the geometry itself.
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    SelectItem({"Gjennomlokking", "Resultater", "Minimumsarmering"});
    auto* view = DynamicDowncast<CGjennomDekkGrafView>(LowerView());
    ASSERT_NE(view, nullptr);
    CQvRecord* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
    CStatGjenPlate* model = Run()->GetPlateModel();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes build on one another in this order, as nothing is undone between them: the
    // length goes from 400 to 500 while the area is still a rectangle, and only then does it
    // become a circle.
    const Change changes[] = {
        {"load area size", [&] { shape->SetFloat(500.0f, kTyped, nullptr, GF_LENGTH); }},
        {"load area shape", [&] { shape->SetInt(GF_CIRCLE, kTyped, nullptr, GF_KIND); }},
        {"plate edge", [&] {
             model->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
             model->SetFloat(-700.0f, kTyped, nullptr, SP_LEFT);
         }},
        {"opening", [&] { Run()->GetOpenings()->AddTail(nullptr); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Empties the update region first, so that a dirty area found after the change can only
        // come from the change.
        view->UpdateWindow();
        CRect dirty;
        ASSERT_FALSE(view->GetUpdateRect(&dirty));
        const std::vector<COLORREF> before = Pixels(*view);
        change.make();
        // Asked right after the change, with no messages run in between: a paint message handled
        // first would empty the region again and hide that the window had been invalidated.
        EXPECT_TRUE(view->GetUpdateRect(&dirty));
        view->UpdateWindow();
        // An invalidated window that paints the same picture is not enough; the new geometry has
        // to be visible.
        EXPECT_NE(Pixels(*view), before);
    }
}

// The printed geometry: the plate first, then the axis cross whose labels
// stand at the plate's corners, so that the plate does not cover "Zu (mm)".
TEST_F(Sketches, TheAxisLabelsOfThePrintedGeometryStandOverThePlate)
{
    m_drawing.Clear();
    Run()->GetPlateModel()->DrawGeometry(m_drawing, false, 0);
    const int plate = IndexOf("Rectangle", "");
    const int xAxis = IndexOf("DrawArrowLabel", "Xu (mm)");
    const int zAxis = IndexOf("DrawArrowLabel", "Zu (mm)");
    ASSERT_GE(plate, 0);
    ASSERT_GE(xAxis, 0);
    ASSERT_GE(zAxis, 0);
    // What is drawn later lies on top, so a higher index than the plate's means the label is not
    // covered.
    EXPECT_GT(xAxis, plate);
    EXPECT_GT(zAxis, plate);
}

// A corner column (edges 300 mm to its left and above its centre): the
// oblique failure line runs from the upper edge to the left one beyond the
// column, and the figure's world holds it, the straight lines and every
// value written along them, for the result windows and the printout alike.
TEST_F(Sketches, TheFailureLinesOfACornerColumnAndTheirValuesStayInTheFigure)
{
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
    // Negative distances lie to the left and above, so both edges end up 300 from the column's
    // centre.
    for (const auto& [has, distance] : {std::pair{SP_HAS_LEFT, SP_LEFT}, std::pair{SP_HAS_TOP, SP_TOP}}) {
        model->SetInt(1, kTyped, nullptr, has);
        model->SetFloat(-300.0f, kTyped, nullptr, distance);
    }
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    // Each value of the last argument is drawn into an emptied recording and measured against the
    // world of its own figure.
    for (const int line : {0, 1, -1}) {
        SCOPED_TRACE(line);
        m_drawing.Clear();
        model->DrawGeometry(m_drawing, true, line);
        const auto figure = m_drawing.CallsOf("BeginFigure");
        ASSERT_EQ(figure.size(), 1u);
        // Works out the world from BeginFigure. With the numbers 1000, 1000, 4000, 2000 in values
        // 4 to 7, left is -1000, right 3000, bottom -1000 and top 1000.
        const double left = -figure[0].values[4];
        const double right = figure[0].values[6] + left;
        const double bottom = -figure[0].values[5];
        const double top = figure[0].values[7] + bottom;
        int values = 0;
        for (const char* name : {"MoveTo", "LineTo", "TextOut"}) {
            for (const CRecordedCall& call : m_drawing.CallsOf(name)) {
                const double x = call.values[0];
                const double y = call.values[1];
                // The limits themselves count as inside. For a text this tests only the point it
                // is written at, not the room its letters take.
                EXPECT_TRUE(x >= left && x <= right && y >= bottom && y <= top)
                    << name << " " << call.text << " at " << x << ", " << y << " outside " << left << ".." << right
                    << ", " << bottom << ".." << top;
                // Counts the texts, so that a figure without any values cannot pass unnoticed.
                values += std::string(name) == "TextOut" ? 1 : 0;
            }
        }
        EXPECT_GT(values, 0);
    }
}

namespace {

// A text written on a recording context: the text, its box (in the labels'
// font, Arial of 8 points) and its colour.
struct WrittenText {
    CString text;
    CRect box;
    COLORREF colour;
};

std::vector<WrittenText> TextsOf(CRecordingDC& dc)
{
    LOGFONT lf{};
    // Turns 8 points into device units: at 96 units to the inch, 8 * 96 / 72 = 10.67, rounded to
    // 11. The minus sign asks for the height of the characters rather than of the line.
    lf.lfHeight = -MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    std::vector<COLORREF> colours;
    COLORREF colour = 0;
    // The colour is not part of a TextOut call, so the calls are replayed and each text gets the
    // colour last set before it, or 0 when none was set.
    for (const CDCCall& call : dc.GetCalls()) {
        if (call.name == "SetTextColor")
            colour = static_cast<COLORREF>(call.args.at(0));
        else if (call.name == "TextOut")
            colours.push_back(colour);
    }
    // The labels' font is selected while the boxes are measured and taken out again before the
    // local font object is destroyed.
    CFont* previous = dc.SelectObject(&font);
    const std::vector<std::pair<CString, CRect>> boxes = dc.WrittenTexts();
    dc.SelectObject(previous);
    std::vector<WrittenText> texts;
    // Texts and colours are paired by position, which relies on WrittenTexts giving the texts in
    // the order of the TextOut calls.
    for (size_t i = 0; i < boxes.size() && i < colours.size(); ++i)
        texts.push_back({boxes[i].first, boxes[i].second, colours[i]});
    return texts;
}

// The failure lines' values and the axis captions that lie over another
// text ("a on b").
std::vector<std::string> ValuesAndCaptionsOverOthers(const std::vector<WrittenText>& texts)
{
    // The values are recognised by their colour alone, so any other text written in the colour of
    // the forces is examined like a value.
    const COLORREF value = QvDrawingColor(QP_COLOR_FORCES);
    std::vector<std::string> over;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool caption = texts[i].text == "Xu (mm)" || texts[i].text == "Zu (mm)";
        // Two ordinary labels that cover each other are not reported; at least one of the pair has
        // to be a value or a caption.
        if (!caption && texts[i].colour != value)
            continue;
        for (size_t j = 0; j < texts.size(); ++j) {
            CRect common;
            // Boxes that merely touch have no area in common and pass. Two values over each other
            // appear twice, once as "a on b" and once as "b on a".
            if (i != j && common.IntersectRect(texts[i].box, texts[j].box))
                over.push_back(std::string(texts[i].text) + " on " + std::string(texts[j].text));
        }
    }
    return over;
}

// The plate of the worked column with the edges given and a 200 x 200
// opening centred at (x, z) (no opening at the origin), calculated.
struct FigureCase {
    const char* what;
    std::vector<std::pair<int, float>> edges; // present flag, distance
    // Both coordinates 0 stand for no opening; one of them may be 0, as in the case 700, 0.
    float openingX;
    float openingZ;
};

} // namespace

// The values written along the failure lines of the result windows and of
// the printed geometry stand clear of the figure's labels (the opening's
// and the load area's measures, the ticks' coordinates) and of one another,
// and the axis captions "Xu (mm)" and "Zu (mm)" clear of everything, for
// plates with edges at the corners and openings round the column.
TEST_F(Sketches, TheFailureLinesValuesAndTheAxisCaptionsWriteOverNoOtherText)
{
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
    const FigureCase cases[] = {
        {"edges right and top", {{SP_HAS_RIGHT, 500.0f}, {SP_HAS_TOP, -500.0f}}, 0.0f, 0.0f},
        {"edges left and top", {{SP_HAS_LEFT, -300.0f}, {SP_HAS_TOP, -300.0f}}, 0.0f, 0.0f},
        {"edges right and bottom", {{SP_HAS_RIGHT, 300.0f}, {SP_HAS_BOTTOM, 300.0f}}, 0.0f, 0.0f},
        {"edges left and bottom", {{SP_HAS_LEFT, -300.0f}, {SP_HAS_BOTTOM, 300.0f}}, 0.0f, 0.0f},
        {"opening below", {}, 0.0f, 600.0f},
        {"opening right below", {}, 300.0f, 600.0f},
        {"opening right", {}, 600.0f, 300.0f},
        {"opening far right", {}, 700.0f, 0.0f},
        {"opening and edges", {{SP_HAS_RIGHT, 600.0f}, {SP_HAS_BOTTOM, 600.0f}}, 500.0f, 200.0f},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is shared by all the cases, so the edges of the previous one are switched off
        // first.
        for (const int edge : {SP_HAS_LEFT, SP_HAS_RIGHT, SP_HAS_TOP, SP_HAS_BOTTOM})
            model->SetInt(0, kTyped, nullptr, edge);
        for (const auto& [has, at] : c.edges) {
            model->SetInt(1, kTyped, nullptr, has);
            // The sum gives the distance field that belongs to the flag. It relies on the flags
            // counting from 0 in the same order as the distances do from SP_LEFT.
            model->SetFloat(at, kTyped, nullptr, has + SP_LEFT);
        }
        CQvRecordList* openings = Run()->GetOpenings();
        // Removes the opening of the previous case, which would otherwise remain in the figure.
        openings->RemoveAll();
        if (c.openingX != 0.0f || c.openingZ != 0.0f) {
            auto* opening = static_cast<CQvFlateRec*>(openings->GetRecordAt(openings->AddTail(nullptr)));
            // GetShape hands out a pointer to const, while the test has to type the size and place
            // into the shape.
            auto* shape = const_cast<CQvGeoFlate*>(opening->GetShape());
            for (const auto& [field, value] : {std::pair{GF_LENGTH, 200.0f}, std::pair{GF_WIDTH, 200.0f},
                                               std::pair{GF_X, c.openingX}, std::pair{GF_Z, c.openingZ}})
                ASSERT_TRUE(shape->SetFloat(value, kTyped, nullptr, field));
        }
        // Calculated anew for each case, because the failure lines depend on the edges and
        // openings just set.
        Calculate();
        ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
        // A result window of its usual size and a small one.
        for (const auto& [width, height] : {std::pair{900, 630}, std::pair{500, 350}}) {
            for (const int line : {0, -1}) {
                SCOPED_TRACE(width);
                SCOPED_TRACE(line);
                CRecordingDC dc(width, height);
                {
                    // The inner block ends the life of the drawing before the calls recorded on
                    // the context are read.
                    CClientDCDrawing drawing(&dc, FALSE, width, height);
                    model->DrawGeometry(drawing, true, line);
                }
                // Compared with an empty list rather than tested for emptiness, so that a failure
                // prints the pairs of texts concerned.
                EXPECT_EQ(ValuesAndCaptionsOverOthers(TextsOf(dc)), std::vector<std::string>{});
            }
        }
        // On paper.
        SCOPED_TRACE("paper");
        // The test owns the printout. It is declared before the printer, which only gets the bare
        // pointer, and so outlives it.
        std::unique_ptr<CVrkPrintFile> file(Run()->GetPrintContents()->WritePrintout(*ActiveDocument()));
        ASSERT_NE(file, nullptr);
        file->WriteEnd();
        CRecordingDC paper(2100, 2970, 254);
        CPrintInfo info;
        CQvPrinter printer;
        ASSERT_TRUE(printer.AttachPrintFile(file.get()));
        printer.BeginPrinting(&paper, &info);
        int captions = 0;
        // Pages count from 1. The limit of 40 merely keeps the loop from running on if the printer
        // never reports a last page.
        for (int page = 1; page < 40; ++page) {
            // Without this the texts of one page would be compared with those of the pages before
            // it, which lie at the same places.
            paper.ClearCalls();
            info.m_nCurPage = static_cast<UINT>(page);
            if (!printer.PrintPage(&paper, &info))
                break;
            const std::vector<WrittenText> texts = TextsOf(paper);
            captions += static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                                       [](const WrittenText& t) { return t.text == "Xu (mm)"; }));
            EXPECT_EQ(ValuesAndCaptionsOverOthers(texts), std::vector<std::string>{}) << page;
            // The last page is asked for only after a page has been printed, and the loop ends
            // once that page is done.
            if (page >= printer.GetLastPage())
                break;
        }
        printer.EndPrinting(&paper, &info);
        // At least one page must carry the figure; otherwise the checks above would pass on a
        // printout without it.
        EXPECT_GE(captions, 1);
    }
}
