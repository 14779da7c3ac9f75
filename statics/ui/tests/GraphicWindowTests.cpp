// The graphics windows of the statics: the main-geometry window's tools by
// the place shown (all disabled where neither the beam nor the loads may be
// edited), each tool command checked while its tool is active, the status
// panes, the loads of the load case chosen in the tree and the load symbol
// of the table row activated; the section-force window's curves by the
// calculation and the combination shown; the view activated taking the
// workspace's commands; the double-click on a ruler; and pictures of both
// windows with their status bars.
#include "EditorProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/CQvStatusBar.h"
#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CWnd.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableIds.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr UINT kBeamTools[] = {ID_BJ_TOOL_SELECT, ID_BJ_TOOL_CANTILEVER,    ID_BJ_TOOL_SIMPLE,
                               ID_BJ_TOOL_FIXED,  ID_BJ_TOOL_COLUMN_BELOW, ID_BJ_TOOL_COLUMN_ABOVE,
                               ID_BJ_TOOL_COLUMN_BOTH, ID_BJ_TOOL_SECTION};
constexpr UINT kLoadTools[] = {ID_BJ_TOOL_POINT_LOAD, ID_BJ_TOOL_MOMENT_LOAD, ID_BJ_TOOL_UNIFORM_LOAD,
                               ID_BJ_TOOL_TRAPEZOID_LOAD};

class GraphicWindows : public EditorProgram {
protected:
    CString PaneText(CDrawMDIChildWnd* frame, UINT id) const
    {
        CQvStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
        return bar ? bar->GetPaneText(bar->CommandToIndex(id)) : CString("(none)");
    }
    CTKombKBSnittGrafView* SectionForceView() const
    {
        return dynamic_cast<CTKombKBSnittGrafView*>(Workspace()->GetSecondRightView());
    }
    // The section forces of the extremes, chosen in the tree.
    bool ShowSectionForces()
    {
        const CTreeItemRef item =
            Find({"Statikk for kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier", "Snittkrefter"});
        if (item.IsNull())
            return false;
        CTreeItemRef(item).Select();
        Process();
        return SectionForceView() != nullptr;
    }
    std::vector<CRuntimeClass*> FigureClasses(CTKombKBSnittGrafView* view) const
    {
        std::vector<CRuntimeClass*> classes;
        for (int i = 0; view && i < view->GetFigureCount(); ++i)
            classes.push_back(view->GetFigure(i)->GetRuntimeClass());
        return classes;
    }
};

} // namespace

TEST_F(GraphicWindows, TheMainGeometryOpensWithTheSelectToolAndEachCommandChecksItsTool)
{
    BuildSpans({6000.0f, 4000.0f});
    ASSERT_NE(ShowMainGeometry(), nullptr);
    EXPECT_EQ(GraphFrame()->GetToolId(), 1);
    for (const UINT command : kBeamTools) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Enabled(command));
        Command(command);
        for (const UINT other : kBeamTools)
            EXPECT_EQ(Checked(other), other == command ? 1 : 0) << other;
    }
    // No load case shown here: the load tools stay off.
    for (const UINT command : kLoadTools)
        EXPECT_FALSE(Enabled(command)) << command;

    CLastKBRec* loads = AppendRecord<CLastKBRec>(Run()->GetLoadCases());
    Process();
    ASSERT_NE(ShowLoads(loads), nullptr);
    for (const UINT command : kLoadTools) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Enabled(command));
        Command(command);
        for (const UINT other : kLoadTools)
            EXPECT_EQ(Checked(other), other == command ? 1 : 0) << other;
    }
    for (const UINT command : kBeamTools) {
        if (command != ID_BJ_TOOL_SELECT) {
            EXPECT_FALSE(Enabled(command)) << command;
        }
    }
}

TEST_F(GraphicWindows, WhereNothingMayBeEditedEveryToolIsOffAndNoneActive)
{
    BuildSpans({6000.0f});
    ASSERT_NE(ShowMainGeometry(), nullptr);
    ASSERT_EQ(GraphFrame()->GetToolId(), 1);
    Show(Run()->GetFirstMaterial());
    Process();
    ASSERT_NE(GraphView(), nullptr);
    EXPECT_EQ(GraphView()->GetEditStyle() & (BJ_STYLE_EDIT_BEAM | BJ_STYLE_EDIT_LOADS), 0u);
    EXPECT_EQ(GraphFrame()->GetToolId(), 0);
    for (const UINT command : kBeamTools)
        EXPECT_FALSE(Enabled(command)) << command;
    for (const UINT command : kLoadTools)
        EXPECT_FALSE(Enabled(command)) << command;
    // The beam is shown all the same.
    EXPECT_EQ(Beam()->GetSpanPartCount(), 1);
    // The pane mode of the draw view is the place's view flags.
    EXPECT_EQ(static_cast<DWORD>(GraphView()->m_nPaneMode) & BJ_STYLE_MASK, 0u);
}

TEST_F(GraphicWindows, ThePanesShowWholeMillimetresAndNeverMinusZero)
{
    BuildSpans({6000.0f, 4000.0f});
    ASSERT_NE(ShowMainGeometry(), nullptr);
    CKnuteOpplKBGrafFrame* frame = GraphFrame();
    EXPECT_EQ(PaneText(frame, ID_BJ_PANE_BEAM_LABEL), "Bjelkeplassering:");
    EXPECT_EQ(PaneText(frame, ID_BJ_PANE_SPAN_LABEL), "Feltplassering:");
    EXPECT_EQ(PaneText(frame, ID_BJ_PANE_EXTENT_LABEL), "Utbredelse:");
    frame->ShowExtent(-0.4f);
    EXPECT_EQ(frame->GetExtentText(), "0");
    frame->ShowExtent(1234.6f);
    EXPECT_EQ(frame->GetExtentText(), "1235");
    frame->ClearExtent();
    EXPECT_EQ(frame->GetExtentText(), "");
    // A point in the second span: x along the beam and within the span.
    const CPoint point = At(Beam(), 7500.0f, 0.0f);
    frame->UpdateRulers(0, point.x, point.y);
    const double along = std::atof(PaneText(frame, ID_BJ_PANE_BEAM_X).c_str());
    const double local = std::atof(PaneText(frame, ID_BJ_PANE_SPAN_X).c_str());
    EXPECT_NEAR(along, 7500.0, 100.0);
    EXPECT_NEAR(local, along - 6000.0, 0.6);
    for (const UINT pane : {ID_BJ_PANE_BEAM_X, ID_BJ_PANE_SPAN_X}) {
        const CString text = PaneText(frame, pane);
        EXPECT_EQ(text.Find('.'), -1) << text.c_str();
        EXPECT_NE(text, "-0");
    }
}

TEST_F(GraphicWindows, TheLoadCaseOfTheTreeShowsItsLoadsAndTheTableRowSelectsItsSymbol)
{
    BuildSpans({6000.0f, 4000.0f});
    CLastKBRec* loads = AppendRecord<CLastKBRec>(Run()->GetLoadCases());
    AddLoad(loads, LT_UNIFORM, 0, 0.0f, 10.0f);
    CQvRecord* point = AddLoad(loads, LT_POINT, 1, 2000.0f, 50.0f);
    Process();
    ASSERT_NE(ShowLoads(loads), nullptr);
    ASSERT_EQ(Loads()->GetLoadPieceCount(), 2);
    GraphView()->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(point), IDC_BJ_LOAD_GRID);
    const std::vector<CQvDrawObject*>& selected = Loads()->GetSelection();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], Loads()->GetLoadPiece(1));
    // Another table's row selects nothing among the loads.
    GraphView()->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(point), IDC_BJ_SUPPORT_GRID);
    EXPECT_EQ(Loads()->GetSelection().size(), 1u);
}

TEST_F(GraphicWindows, TheViewActivatedBecomesTheWorkspacesActiveViewAndTakesItsToolCommands)
{
    BuildSpans({6000.0f});
    ASSERT_NE(ShowMainGeometry(), nullptr);
    auto* table = dynamic_cast<CView*>(Workspace()->GetFirstRightView());
    ASSERT_NE(table, nullptr);
    // The table was the workspace's active view; a click in the drawing
    // activates the view in its own frame.
    Workspace()->SetActiveView(table, FALSE);
    GraphFrame()->SetActiveView(nullptr, FALSE);
    GraphFrame()->SetActiveView(GraphView());
    EXPECT_EQ(Workspace()->GetActiveView(), GraphView());
    // The tool bar's command goes through the workspace to the drawing's frame.
    Command(ID_BJ_TOOL_SIMPLE);
    EXPECT_EQ(GraphFrame()->GetToolId(), 3);
    // Other places replace the drawing: the workspace's active view is
    // always one of its panes, never a view that is gone.
    for (CQvRecord* place : {static_cast<CQvRecord*>(Run()->GetFirstMaterial()), static_cast<CQvRecord*>(Run())}) {
        Show(place);
        Process();
        const CView* active = Workspace()->GetActiveView();
        EXPECT_TRUE(active == Workspace()->GetFirstRightView() || active == Workspace()->GetSecondRightView());
    }
}

TEST_F(GraphicWindows, ADoubleClickOnTheRulerOpensTheOptions)
{
    BuildSpans({6000.0f});
    ASSERT_NE(ShowMainGeometry(), nullptr);
    CQvRuler* ruler = GraphFrame()->GetHorzRuler();
    ASSERT_NE(ruler, nullptr);
    // The ruler posts the command that opens the dialog: the watch looks for
    // it at every turn of the event loop, inside the dialog's own loop too,
    // and closes what it finds; it stops once the command has been handled,
    // so a dialog that never opens cannot keep the test waiting.
    struct Watch {
        CString title;
        bool stopped = false;
    };
    auto watch = std::make_shared<Watch>();
    auto look = std::make_shared<std::function<void()>>();
    *look = [watch, look] {
        if (watch->stopped)
            return;
        if (CDialog* dialog = RunningDialog()) {
            dialog->GetWindowText(watch->title);
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            watch->stopped = true;
            return;
        }
        WhenModalLoopRuns([look] { (*look)(); });
    };
    WhenModalLoopRuns([look] { (*look)(); });
    ruler->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(40, 5));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!watch->stopped && std::chrono::steady_clock::now() < until)
        ProcessTestEvents();
    watch->stopped = true;
    Process();
    *look = nullptr;
    EXPECT_EQ(watch->title, "Grafikk alternativer");
    EXPECT_NE(GraphView(), nullptr);
}

TEST_F(GraphicWindows, TheSectionForceWindowShowsTheCurvesOfTheCalculation)
{
    AddSpan(6000.0f);
    AddSpan(4000.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    AddCombination(KB_KIND_ULS, q);
    AddCombination(KB_KIND_SLS, q);
    Process();
    Calculate();
    TestResponder().Reset();
    Process();
    ASSERT_TRUE(ShowSectionForces());
    CTKombKBSnittGrafView* view = SectionForceView();
    EXPECT_EQ(FigureClasses(view),
              (std::vector<CRuntimeClass*>{RUNTIME_CLASS(CMinMaxMomentFigure), RUNTIME_CLASS(CMinMaxSkjaerFigure),
                                           RUNTIME_CLASS(CMinMaxForskyFigure)}));
    // Results no longer valid: the window rebuilt when updates resume shows
    // no figure.
    ActiveDocument()->SetCalcState(0);
    view->SendMessage(WM_QV_RESUMEUPDATES, 0, 0);
    EXPECT_EQ(view->GetFigureCount(), 0);
}

TEST_F(GraphicWindows, WithoutUltimateCombinationsTheServiceabilityCurvesShow)
{
    AddSpan(6000.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    AddCombination(KB_KIND_SLS, q);
    Process();
    Calculate();
    TestResponder().Reset();
    Process();
    ASSERT_TRUE(ShowSectionForces());
    const std::vector<CRuntimeClass*> classes = FigureClasses(SectionForceView());
    ASSERT_GE(classes.size(), 2u);
    EXPECT_EQ(classes[0], RUNTIME_CLASS(CMinMaxMomentBruksFigure));
    EXPECT_EQ(classes[1], RUNTIME_CLASS(CMinMaxSkjaerBruksFigure));
}

TEST_F(GraphicWindows, TheExtremesOfEachLimitStateShowTheirOwnCurves)
{
    AddSpan(6000.0f);
    AddSpan(4000.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    AddCombination(KB_KIND_ULS, q);
    AddCombination(KB_KIND_SLS, q);
    Process();
    Calculate();
    TestResponder().Reset();
    Process();
    const std::vector<CRuntimeClass*> ultimate{RUNTIME_CLASS(CMinMaxMomentFigure), RUNTIME_CLASS(CMinMaxSkjaerFigure),
                                               RUNTIME_CLASS(CMinMaxForskyFigure)};
    const std::vector<CRuntimeClass*> serviceability{RUNTIME_CLASS(CMinMaxMomentBruksFigure),
                                                     RUNTIME_CLASS(CMinMaxSkjaerBruksFigure),
                                                     RUNTIME_CLASS(CMinMaxForskyFigure)};
    const struct {
        const char* item;
        const std::vector<CRuntimeClass*>& figures;
    } cases[] = {
        {"Oppleggskrefter Brukskombinasjoner", serviceability},
        {"Oppleggskrefter Bruddkombinasjoner", ultimate},
        {"Forskyvning", serviceability},
        {"Snittkrefter", ultimate},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.item);
        const CTreeItemRef item = Find({"Statikk for kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier", each.item});
        ASSERT_FALSE(item.IsNull());
        CTreeItemRef(item).Select();
        Process();
        ASSERT_NE(SectionForceView(), nullptr);
        EXPECT_EQ(FigureClasses(SectionForceView()), each.figures);
    }
}

TEST_F(GraphicWindows, PicturesOfBothWindowsWithTheirStatusBars)
{
    AddSpan(6000.0f);
    AddSpan(4500.0f);
    AddSpan(6000.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    AddCombination(KB_KIND_ULS, q);
    AddCombination(KB_KIND_SLS, q);
    Process();
    ASSERT_NE(ShowLoads(q), nullptr);
    const CPoint point = At(Beam(), 7500.0f, 0.0f);
    GraphFrame()->UpdateRulers(0, point.x, point.y);
    GraphFrame()->ShowExtent(4500.0f);
    Paint();
    EXPECT_TRUE(SaveWindowPicture(GraphFrame()->m_hWnd, TestOutputFolder() + "/statics-hovedgeometri-grafisk.png"));

    Calculate();
    TestResponder().Reset();
    Process();
    ASSERT_TRUE(ShowSectionForces());
    CTKombKBSnittGrafView* view = SectionForceView();
    ASSERT_NE(view, nullptr);
    CWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    frame->Invalidate();
    frame->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(frame->m_hWnd, TestOutputFolder() + "/statics-snittkrefter-grafisk.png"));
}

// A window not maximised gives the lower pane less height than the figures
// (the load figure stands above the beam): the beam is in view all the
// same, and the room above it is still reached with the wheel.
TEST_F(GraphicWindows, InARestoredWindowTheBeamIsInViewAndTheRoomAboveCanBeScrolledTo)
{
    BuildSpans({6000.0f, 4000.0f});
    Workspace()->MDIRestore();
    Workspace()->MoveWindow(0, 0, 900, 420);
    Process();
    Show(Run()->GetNodes());
    Process();
    Paint();
    CKnuteOpplKBGrafView* view = GraphView();
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    ASSERT_GT(view->GetScrollLimit(SB_VERT), 0) << "the pane holds both figures";
    for (const float x : {0.0f, 6000.0f, 10000.0f}) {
        const CPoint beam = At(Beam(), x, 0.0f);
        EXPECT_GE(beam.y, 0) << x;
        EXPECT_LT(beam.y, client.Height()) << x;
    }
    const int before = view->GetDeviceScrollPosition().y;
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_LT(view->GetDeviceScrollPosition().y, before);
}
