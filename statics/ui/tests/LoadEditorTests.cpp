// The load figure of the main-geometry window: how it draws the loads of a
// load case (bands, heights, arrows, the zero crossing of a trapezoid), and
// the loads moved, stretched, drawn and retyped with the mouse, each edit
// one undo step in the load table at once.
#include "EditorProgram.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvDrawTool.h"
#include "platform/dialog/CDialog.h"
#include "framework/ui/CQvFormView.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <cmath>

namespace {

using Texts = std::vector<CString>;

class LoadEditor : public EditorProgram {
protected:
    // An empty load case of the beam.
    CLastKBRec* NewLoadCase()
    {
        CLastKBRec* loadCase = AddLoadCase("Nyttelast", 0.0f);
        loadCase->GetLoads()->RemoveAll();
        Process();
        return loadCase;
    }
    CQvRecord* Load(CLastKBRec* loadCase, int row) const { return loadCase->GetLoads()->GetAt(row); }
    // The arrows drawn: from (x1, y1) to (x2, y2).
    static std::vector<std::vector<double>> Arrows(const CRecordingDrawing& surface)
    {
        std::vector<std::vector<double>> arrows;
        for (const CRecordedCall& call : surface.CallsOf("DrawArrow"))
            arrows.push_back(call.values);
        return arrows;
    }
    // The lines of a width drawn: x1, y1, x2, y2, colour, width.
    static std::vector<std::vector<double>> Lines(const CRecordingDrawing& surface)
    {
        std::vector<std::vector<double>> lines;
        for (const CRecordedCall& call : surface.CallsOf("DrawPenLine"))
            lines.push_back(call.values);
        return lines;
    }
    static std::vector<std::string> Labels(const CRecordingDrawing& surface)
    {
        std::vector<std::string> labels;
        for (const CRecordedCall& call : surface.CallsOf("TextOut"))
            labels.push_back(call.text);
        return labels;
    }
};

} // namespace

TEST_F(LoadEditor, PointLoadsTakeTheirHeightFromTheLargestAndNoneIsLowerThan150)
{
    BuildSpans({6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_POINT, 0, 2000.0f, 10.0f);
    AddLoad(loadCase, LT_POINT, 0, 4000.0f, 1.0f);
    AddLoad(loadCase, LT_POINT, 0, 5000.0f, -5.0f);
    ShowLoads(loadCase);
    const CRecordingDrawing surface = Record(Loads());
    const float b = Loads()->GetPointBase();
    // Downward loads point down onto the base line, an upward one up from
    // it; the heads are filled and the shafts lines of a width on the
    // output, so that they show on paper too.
    constexpr double kFilled = ARROW_NO_SHAFT | ARROW_CLOSED | ARROW_FILLED;
    EXPECT_EQ(Arrows(surface), (std::vector<std::vector<double>>{{2000.0, b + 1000.0, 2000.0, b, kFilled},
                                                                 {4000.0, b + 150.0, 4000.0, b, kFilled},
                                                                 {5000.0, b, 5000.0, b + 500.0, kFilled}}));
    std::vector<std::vector<double>> shafts;
    for (const std::vector<double>& line : Lines(surface)) {
        EXPECT_GE(line[5], 2.0) << "tenths of a millimetre";
        shafts.push_back({line[0], line[1], line[2], line[3]});
    }
    EXPECT_EQ(shafts, (std::vector<std::vector<double>>{{2000.0, b + 1000.0, 2000.0, b},
                                                        {4000.0, b + 150.0, 4000.0, b},
                                                        {5000.0, b, 5000.0, b + 500.0}}));
    EXPECT_EQ(Labels(surface), (std::vector<std::string>{Number("10.0"), Number("1.0"), Number("-5.0")}));
    // Only point loads: the point band stands on the axis.
    EXPECT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(Loads()->GetTotalHeight(), 1400.0f);
}

TEST_F(LoadEditor, ALoadCaseOfZeroIntensitiesDrawsNoSymbol)
{
    BuildSpans({6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_POINT, 0, 2000.0f, 0.0f);
    AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f);
    ShowLoads(loadCase);
    const CRecordingDrawing surface = Record(Loads());
    EXPECT_EQ(Loads()->GetIntensityScale(), 0.0f);
    EXPECT_TRUE(surface.CallsOf("DrawArrow").empty());
    EXPECT_TRUE(surface.CallsOf("LineTo").empty());
    EXPECT_TRUE(surface.CallsOf("DrawPenLine").empty());
}

TEST_F(LoadEditor, ATrapezoidFromMinus5To15CrossesZeroAQuarterAlongAndEveryArrowEndsOnTheBase)
{
    BuildSpans({6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_TRAPEZOID, 0, 1000.0f, -5.0f, 4000.0f, 15.0f);
    ShowLoads(loadCase);
    const CRecordingDrawing surface = Record(Loads());
    const std::vector<std::vector<double>> lines = Lines(surface);
    ASSERT_GE(lines.size(), 2u);
    // The base line and the outline, which crosses it 1000 from the left;
    // the arrows' shafts after them.
    const double base = lines[0][1];
    EXPECT_EQ(std::vector<double>(lines[0].begin(), lines[0].begin() + 4),
              (std::vector<double>{1000.0, base, 5000.0, base}));
    EXPECT_EQ(lines[1][0], 1000.0);
    EXPECT_EQ(lines[1][2], 5000.0);
    const double y1 = lines[1][1];
    const double y2 = lines[1][3];
    EXPECT_NEAR(1000.0 + (base - y1) / (y2 - y1) * 4000.0, 2000.0, 1e-3);
    // The negative part hangs below the band's line, the figure raised by
    // its depth: the lowest point stands on the band's line.
    EXPECT_NEAR(y1, Loads()->GetTrapezoidBase(), 1e-3);
    for (const std::vector<double>& arrow : Arrows(surface)) {
        EXPECT_EQ(arrow[3], base);
        EXPECT_NE(arrow[0], 2000.0); // none at the crossing, where the height is 0
    }
    EXPECT_EQ(Labels(surface), (std::vector<std::string>{Number("-5.0"), Number("15.0")}));
}

TEST_F(LoadEditor, AUniformLoadHasArrowsEvery250mmBeyond500)
{
    BuildSpans({1800.0f, 500.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 4.0f);
    AddLoad(loadCase, LT_UNIFORM, 1, 0.0f, 4.0f);
    ShowLoads(loadCase);
    const CRecordingDrawing surface = Record(Loads());
    // 1800: the two ends and n - 1 = 6 inside (n = floor(7.2)); 500: the ends.
    std::vector<double> xs;
    for (const std::vector<double>& arrow : Arrows(surface)) {
        xs.push_back(arrow[0]);
        EXPECT_EQ(arrow[4], ARROW_NO_SHAFT | ARROW_CLOSED | ARROW_FILLED);
    }
    const std::vector<double> expected{0.0,  1800.0, 1800.0 / 7, 2 * 1800.0 / 7, 3 * 1800.0 / 7, 4 * 1800.0 / 7,
                                       5 * 1800.0 / 7, 6 * 1800.0 / 7, 1800.0, 2300.0};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-3) << i;
    EXPECT_EQ(Labels(surface), (std::vector<std::string>{Number("4.0"), Number("4.0")}));
}

TEST_F(LoadEditor, APointLoadDraggedPastTheEndOfItsSpanGoesOnToTheNextOrStopsAtTheBeamsEnd)
{
    BuildSpans({4000.0f, 5000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_POINT, 0, 3700.0f, 10.0f);
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    const float y = Loads()->GetPointBase() + 500.0f;
    ClickAt(Loads(), 3700.0f, y);
    ASSERT_EQ(Loads()->GetSelection().size(), 1u);
    DragFromTo(Loads(), 3700.0f, y, 4300.0f, y);
    EXPECT_EQ(Load(loadCase, 0)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_X1), 300.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // The load table shows it at once: span 2, x1 300.
    CSpreadControl* grid = GridOf(Upper<CQvFormView>(), IDC_BJ_LOAD_GRID);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCellText(3, 1), "300");
    // Past the end of the last span it stops at the span's length.
    DragFromTo(Loads(), 4300.0f, y, 10000.0f, y);
    EXPECT_EQ(Load(loadCase, 0)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_X1), 5000.0f);
    Undo();
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_X1), 300.0f);
}

TEST_F(LoadEditor, TheTrapezoidToolDrawsToTheLeftOrRightAndAtLeastTheShortestExtent)
{
    BuildSpans({4000.0f, 6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_TRAPEZOID_LOAD);
    const float y = 1000.0f;
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    DragFromTo(Loads(), 8000.0f, y, 5000.0f, y);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    CQvRecord* drawn = Load(loadCase, 0);
    EXPECT_EQ(drawn->GetInt(EL_TYPE), LT_TRAPEZOID);
    EXPECT_EQ(drawn->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(drawn->GetFloat(EL_X1), 1000.0f); // 5000 on the beam
    EXPECT_EQ(drawn->GetFloat(EL_LENGTH), 3000.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // A drag of 20 mm without snapping (zoomed in to see it) is 50 long.
    GraphView()->SetSnap(FALSE);
    GraphView()->SetZoom(4.0f);
    Process();
    Loads()->EnsureVisible(CQvPoint(2000.0f, y), QV_ANCHOR_CENTRE);
    const CPoint from = At(Loads(), 2000.0f, y);
    DragPixels(from, from + Loads()->ModelSizeToClient(CQvSize(20.0f, 0.0f)));
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 2);
    EXPECT_EQ(Load(loadCase, 1)->GetFloat(EL_LENGTH), 50.0f);
    EXPECT_NEAR(Load(loadCase, 1)->GetFloat(EL_X1), 2000.0f, 10.0f);
}

TEST_F(LoadEditor, AClickAddsALoadOfTheToolsTypeAndRetypesALoadItMeets)
{
    BuildSpans({4000.0f, 6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    ShowLoads(loadCase);
    // A trapezoid of a click runs to the end of its span.
    UseTool(ID_BJ_TOOL_TRAPEZOID_LOAD);
    ClickAt(Loads(), 6000.0f, 800.0f);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_X1), 2000.0f);
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_LENGTH), 4000.0f);
    EXPECT_EQ(Load(loadCase, 0)->GetFloat(EL_Q1), 10.0f);
    // A uniform load covers the clicked span.
    UseTool(ID_BJ_TOOL_UNIFORM_LOAD);
    ClickAt(Loads(), 1000.0f, 1200.0f);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 2);
    EXPECT_EQ(Load(loadCase, 1)->GetInt(EL_TYPE), LT_UNIFORM);
    EXPECT_EQ(Load(loadCase, 1)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(0));
    // A point load sits at the click; the moment tool makes it a moment
    // load at the same place.
    UseTool(ID_BJ_TOOL_POINT_LOAD);
    ClickAt(Loads(), 7000.0f, 2500.0f);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 3);
    EXPECT_EQ(Load(loadCase, 2)->GetInt(EL_TYPE), LT_POINT);
    EXPECT_EQ(Load(loadCase, 2)->GetFloat(EL_X1), 3000.0f);
    Paint();
    UseTool(ID_BJ_TOOL_MOMENT_LOAD);
    const CPoint on = Loads()->GetLoadPiece(2)->GetClientRect().CenterPoint();
    ClickTestMouse(GraphView()->m_hWnd, on, {.inSteps = true});
    Process();
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 3);
    EXPECT_EQ(Load(loadCase, 2)->GetInt(EL_TYPE), LT_MOMENT);
    EXPECT_EQ(Load(loadCase, 2)->GetFloat(EL_X1), 3000.0f);
    EXPECT_EQ(Load(loadCase, 2)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(Loads()->GetLoadPiece(2)->GetLoadType(), LT_MOMENT);
}

TEST_F(LoadEditor, AfterTheUndoOfARetypedLoadTheFigureDrawsAsOneBuiltAfresh)
{
    BuildSpans({4000.0f, 6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    ShowLoads(loadCase);
    // A uniform load on span 2, retyped with the point-load tool, undone,
    // and then a point load added: the uniform load is drawn as a uniform
    // load, not as a triangle left from the point load's values.
    UseTool(ID_BJ_TOOL_UNIFORM_LOAD);
    ClickAt(Loads(), 7000.0f, 1200.0f);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    Paint();
    UseTool(ID_BJ_TOOL_POINT_LOAD);
    ClickTestMouse(GraphView()->m_hWnd, Loads()->GetLoadPiece(0)->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    ASSERT_EQ(Load(loadCase, 0)->GetInt(EL_TYPE), LT_POINT);
    Undo();
    ASSERT_EQ(Load(loadCase, 0)->GetInt(EL_TYPE), LT_UNIFORM);
    ClickAt(Loads(), 1000.0f, 2500.0f);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 2);
    ASSERT_EQ(Loads()->GetLoadPiece(0)->GetLoadType(), LT_UNIFORM);
    EXPECT_EQ(Loads()->GetLoadPiece(0)->GetQ2(), Loads()->GetLoadPiece(0)->GetQ1());
    const CRecordingDrawing shown = Record(Loads());
    Loads()->CreateObjects();
    const CRecordingDrawing rebuilt = Record(Loads());
    ASSERT_EQ(shown.Names(), rebuilt.Names());
    for (std::size_t i = 0; i < shown.calls.size(); ++i)
        EXPECT_EQ(shown.calls[i].values, rebuilt.calls[i].values) << i << " " << shown.calls[i].name;
}

TEST_F(LoadEditor, WithoutALoadCaseShownALoadHasNowhereToGo)
{
    BuildSpans({4000.0f});
    ShowMainGeometry();
    Loads()->AddLoad(0, LT_POINT, 1000.0f, 0.0f, 10.0f, 0.0f);
    EXPECT_EQ(Messages(), (Texts{"Har ikke noe lasttilfelle å legge lasten i."}));
    // Nor may the loads be edited there.
    EXPECT_FALSE(Loads()->CanDraw());
}

TEST_F(LoadEditor, StretchingATrapezoidShowsItsExtentAndStretchingAUniformLoadCopiesIt)
{
    BuildSpans({4000.0f, 4000.0f, 4000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_TRAPEZOID, 0, 1000.0f, 5.0f, 2000.0f, 5.0f);
    AddLoad(loadCase, LT_UNIFORM, 1, 0.0f, 3.0f);
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    // The trapezoid's right handle, 1000 further: the extent grows to 3000
    // and the status bar shows it while the button is down.
    Paint();
    ClickTestMouse(GraphView()->m_hWnd, Loads()->GetLoadPiece(0)->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    Paint();
    const CPoint handle = Loads()->GetLoadPiece(0)->GetHandleRect(3).CenterPoint();
    const CPoint to = handle + Loads()->ModelSizeToClient(CQvSize(1000.0f, 0.0f));
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Press, handle);
    Process();
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Move, handle + CSize(3, 0));
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Move, to);
    const float extent = loadCase->GetLoads()->GetAt(0)->GetFloat(EL_LENGTH);
    EXPECT_NEAR(extent, 3000.0f, 30.0f);
    CString shown;
    shown.Format("%.0f", extent);
    EXPECT_EQ(GraphFrame()->GetExtentText(), shown);
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Release, to);
    Process();
    EXPECT_EQ(GraphFrame()->GetExtentText(), "");
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // The uniform load's right handle past the middle of the next span: a
    // copy there; the load itself stays on its span.
    ClickTestMouse(GraphView()->m_hWnd, Loads()->GetLoadPiece(1)->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    Paint();
    const CPoint edge = Loads()->GetLoadPiece(1)->GetHandleRect(3).CenterPoint();
    DragPixels(edge, edge + Loads()->ModelSizeToClient(CQvSize(2500.0f, 0.0f)));
    CQvRecordList* loads = loadCase->GetLoads();
    ASSERT_EQ(loads->GetCount(), 3);
    EXPECT_EQ(loads->GetAt(1)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(loads->GetAt(2)->GetInt(EL_TYPE), LT_UNIFORM);
    EXPECT_EQ(loads->GetAt(2)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(2));
    EXPECT_EQ(loads->GetAt(2)->GetFloat(EL_Q1), 3.0f);
}

TEST_F(LoadEditor, ALoadSelectedInItsLoadCaseIsNoLongerSelectedWhereTheLoadsDoNotShow)
{
    BuildSpans({4000.0f, 4000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_POINT, 0, 2000.0f, 10.0f);
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    ClickAt(Loads(), 2000.0f, Loads()->GetPointBase() + 500.0f);
    ASSERT_EQ(Loads()->GetSelection().size(), 1u);
    CKnuteOpplKBGrafView* view = GraphView();
    // Its page puts it on the second span.
    WhenDialogRuns([&](CDialog& page) { page.SetDlgItemText(IDC_BJ_LOAD_SPAN, "2"); });
    PressTestKey(GraphView()->m_hWnd, VK_RETURN);
    Process();
    ASSERT_EQ(Loads()->GetSelection().size(), 1u);
    // The mouse leaves over the beam, which becomes the view's current
    // figure.
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Move, At(Beam(), 2000.0f, -75.0f));
    Process();
    ASSERT_EQ(GraphView()->GetCurrentFigure(), static_cast<CQvFigure*>(Beam()));
    // The combinations show the beam without loads: no handles of a load
    // that is not drawn, and nothing there for Delete to take.
    ASSERT_TRUE(Show(Run()->GetCombinations()));
    Process();
    ASSERT_EQ(GraphView(), view);
    EXPECT_TRUE(Loads()->GetSelection().empty());
    GraphView()->SendMessage(WM_COMMAND, ID_QV_DRAW_DELETE, 0);
    Process();
    EXPECT_EQ(loadCase->GetLoads()->GetCount(), 1);
    // Nor does a load selected there go.
    Loads()->SelectPiece(Loads()->GetLoadPiece(0), FALSE, FALSE);
    GraphView()->SendMessage(WM_COMMAND, ID_QV_DRAW_DELETE, 0);
    Process();
    EXPECT_EQ(loadCase->GetLoads()->GetCount(), 1);
}
