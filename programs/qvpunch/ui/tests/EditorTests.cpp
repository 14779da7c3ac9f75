// The graphic geometry editor with the user's mouse: the load area resized
// by its handles on the 50 mm grid, plate edges moved (never past the load
// area's centre) and placed by the tool (a question before an edge is
// moved), openings placed on the grid, the column tools, what Delete takes
// and leaves, and the cursor's coordinates in the status bar.
#include "PunchProgram.h"

#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvRuler.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/CUtsparingDrawObject.h"
#include "programs/qvpunch/ui/GjenDrawTools.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "platform/gdi/CClientDC.h"

#include <algorithm>

namespace {

class Editor : public PunchProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
        ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
        ASSERT_NE(GraphicView(), nullptr);
        ASSERT_NE(Figure(), nullptr);
        Process();
    }

    CQvGeoFlate* Shape() const { return Run()->GetPlateModel()->GetLoadArea()->GetShape(); }
    CStatGjenPlate* Model() const { return Run()->GetPlateModel(); }
    HWND ViewWindow() const { return GraphicView()->m_hWnd; }
    // The client point of a plan point (x, z).
    CPoint At(float x, float z) const { return Figure()->ModelToClient(CQvPoint(x, -z)); }
    // Pixels of a length in mm along x.
    int Pixels(float mm) const { return At(mm, 0).x - At(0, 0).x; }
    void Mode(UINT command) { Command(command); }
    int UndoCount() const { return ActiveDocument()->GetUndoList()->GetUndoCount(); }
    // The load area sized as the user types it.
    void SizeLoadArea(float b, float h)
    {
        Shape()->SetFloat(b, kTyped, nullptr, GF_WIDTH);
        Shape()->SetFloat(h, kTyped, nullptr, GF_LENGTH);
        GraphicView()->Invalidate();
        Process();
        GraphicView()->UpdateWindow();
        Process();
    }
    // Drags the handle of the selected piece by the offset in pixels.
    void DragHandle(CQvDrawObject* piece, int handle, int dx, int dy)
    {
        const CPoint from = piece->GetHandleRect(handle).CenterPoint();
        DragTestMouseInSteps(ViewWindow(), from, CPoint(from.x + dx, from.y + dy));
        Process();
    }
};

} // namespace

TEST_F(Editor, ANewWindowStartsInTheSelectModeWithItsCoordinatePanesEmpty)
{
    CGjenGrafiskFrame* frame = GraphicFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetMode(), 1);
    EXPECT_NE(dynamic_cast<CSelectDrawTool*>(GraphicView()->GetTool()), nullptr);
    CQvStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetCount(), 4);
    EXPECT_EQ(bar->GetPaneText(0), "X-koord:");
    EXPECT_EQ(bar->GetPaneText(2), "Z-koord:");
    // No coordinate before the cursor comes over the view; the value panes
    // keep the width of six digits for when it does.
    for (const int pane : {1, 3}) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(bar->GetPaneText(pane), "");
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar->GetPaneInfo(pane, id, style, width);
        EXPECT_GT(width, 0);
    }
    EXPECT_NE(frame->GetHorzRuler(), nullptr);
    EXPECT_NE(frame->GetVertRuler(), nullptr);
    // The view's settings.
    CGjenGrafiskView* view = GraphicView();
    EXPECT_EQ(view->GetViewFlags(), 0x3Fu);
    EXPECT_FLOAT_EQ(view->GetGridStep(), 50.0f);
    EXPECT_TRUE(view->IsSnapOn());
    EXPECT_FALSE(view->IsGridShown());
    EXPECT_FALSE(view->IsCrosshairOn());
    EXPECT_EQ(view->GetModeValue(), 0x20008u);
    EXPECT_FLOAT_EQ(view->GetRulerSize().cx, 500.0f);
    EXPECT_FLOAT_EQ(view->GetRulerSize().cy, 100.0f);
    // The cursor at the load area's centre shows 0 and 0, never -0.
    const CPoint centre = At(0, 0);
    for (const CPoint near : {centre, CPoint(centre.x - 1, centre.y), CPoint(centre.x, centre.y + 1)}) {
        frame->UpdateRulers(0, near.x, near.y);
        EXPECT_EQ(bar->GetPaneText(1), "0");
        EXPECT_EQ(bar->GetPaneText(3), "0");
    }
    const CPoint off = At(500, -300);
    frame->UpdateRulers(0, off.x, off.y);
    EXPECT_EQ(bar->GetPaneText(1), "500");
    EXPECT_EQ(bar->GetPaneText(3), "-300");
}

TEST_F(Editor, TheLoadAreaIsResizedSymmetricallyOnTheGrid)
{
    SizeLoadArea(400.0f, 300.0f);
    CLastflateDrawObject* area = Figure()->GetLoadArea();
    ASSERT_NE(area, nullptr);
    ClickTestMouse(ViewWindow(), area->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    ASSERT_EQ(Figure()->GetSelection().size(), 1u);
    // The right side 50 mm to the right: b 500.
    DragHandle(Figure()->GetLoadArea(), 3, Pixels(50.0f), 0);
    EXPECT_FLOAT_EQ(Shape()->GetFloat(GF_WIDTH), 500.0f);
    EXPECT_FLOAT_EQ(Shape()->GetFloat(GF_LENGTH), 300.0f);
    EXPECT_FLOAT_EQ(Figure()->GetLoadArea()->GetB(), 500.0f);
    // One drag, one undo step.
    ActiveDocument()->OnEditUndo();
    EXPECT_FLOAT_EQ(Shape()->GetFloat(GF_WIDTH), 400.0f);
    Process();
    // The right side 300 mm to the left: b 0, never negative.
    area = Figure()->GetLoadArea();
    ClickTestMouse(ViewWindow(), area->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    DragHandle(Figure()->GetLoadArea(), 3, -Pixels(300.0f), 0);
    EXPECT_FLOAT_EQ(Shape()->GetFloat(GF_WIDTH), 0.0f);
}

TEST_F(Editor, TheResizeRuleOfEachSide)
{
    // Offsets of the corners in drawing coordinates (y upwards) of a 400 x
    // 300 rectangle without snapping, and of a circle of 400.
    const struct {
        bool circle;
        CQvSize topLeft;
        CQvSize bottomRight;
        float width;
        float height;
    } cases[] = {
        {false, {-30, 0}, {0, 0}, 460, 300},   // left side out
        {false, {0, 0}, {30, 0}, 460, 300},    // right side out
        {false, {0, 20}, {0, 0}, 400, 340},    // top side up
        {false, {0, 0}, {0, -20}, 400, 340},   // bottom side down
        {false, {0, 0}, {-250, 0}, 0, 300},    // right side past the centre
        {true, {0, 0}, {25, 0}, 450, 450},     // a circle's side changes d
        {true, {0, -25}, {0, 0}, 350, 350},
    };
    for (const auto& c : cases) {
        const GjenResize r = ResizeSymmetric(c.circle, 300.0f, 400.0f, 400.0f, c.topLeft, c.bottomRight, nullptr);
        EXPECT_FLOAT_EQ(r.width, c.width);
        EXPECT_FLOAT_EQ(r.height, c.height);
    }
}

TEST_F(Editor, APlateEdgeMovesAlongItsAxisAndNeverPastTheCentre)
{
    Model()->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
    Model()->SetFloat(-600.0f, kTyped, nullptr, SP_LEFT);
    Model()->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    Model()->SetFloat(600.0f, kTyped, nullptr, SP_RIGHT);
    Process();
    CPlatekantDrawObject* x1 = Figure()->GetEdge(QP_EDGE_X1);
    CPlatekantDrawObject* x2 = Figure()->GetEdge(QP_EDGE_X2);
    ASSERT_NE(x1, nullptr);
    ASSERT_NE(x2, nullptr);
    EXPECT_EQ(x1->GetFlags(), 0x1300u);
    EXPECT_EQ(Figure()->GetEdge(QP_EDGE_Z1), nullptr);
    // X1 dragged 200 mm to the right and 300 mm down: it moves along x only.
    GraphicView()->UpdateWindow();
    Process();
    CPoint from = Figure()->GetEdge(QP_EDGE_X1)->GetClientRect().CenterPoint();
    ClickTestMouse(ViewWindow(), from, {.inSteps = true});
    Process();
    ASSERT_EQ(Figure()->GetSelection().size(), 1u);
    DragTestMouseInSteps(ViewWindow(), from, CPoint(from.x + Pixels(200.0f), from.y + Pixels(300.0f)));
    Process();
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), -400.0f);
    EXPECT_FLOAT_EQ(Figure()->GetEdge(QP_EDGE_X1)->GetDistance(), -400.0f);
    // Past the centre: 0, on either side.
    const struct {
        int kind;
        CQvSize offset;
    } cases[] = {{QP_EDGE_X1, {700, 0}}, {QP_EDGE_X2, {-900, 0}}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Figure()->GetEdge(c.kind)->MovedDistance(c.offset), 0.0f) << c.kind;
    from = Figure()->GetEdge(QP_EDGE_X1)->GetClientRect().CenterPoint();
    ClickTestMouse(ViewWindow(), from, {.inSteps = true});
    DragTestMouseInSteps(ViewWindow(), from, CPoint(from.x + Pixels(700.0f), from.y));
    Process();
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), 0.0f);
}

TEST_F(Editor, AnEdgeIsPlacedWithoutAQuestionAndMovedOnlyAfterOne)
{
    Mode(ID_QP_MODE_EDGE_Z);
    EXPECT_NE(dynamic_cast<CPlatekantDrawTool*>(GraphicView()->GetTool()), nullptr);
    const int before = UndoCount();
    ClickTestMouse(ViewWindow(), At(-250, 0), {.inSteps = true});
    Process();
    EXPECT_TRUE(TestResponder().Texts().empty());
    EXPECT_NE(Model()->GetInt(SP_HAS_LEFT), 0);
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), -250.0f);
    ASSERT_NE(Figure()->GetEdge(QP_EDGE_X1), nullptr);
    EXPECT_FLOAT_EQ(Figure()->GetEdge(QP_EDGE_X1)->GetDistance(), -250.0f);
    // The new edge is one undo step: its flag and its distance.
    EXPECT_EQ(UndoCount(), before + 1);
    ActiveDocument()->OnEditUndo();
    EXPECT_EQ(Model()->GetInt(SP_HAS_LEFT), 0);
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), 0.0f);
    ActiveDocument()->OnEditRedo();
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), -250.0f);
    Process();
    // Again on the left: the question, and Cancel changes nothing.
    TestResponder().Reset();
    TestResponder().Answer(IDCANCEL);
    ClickTestMouse(ViewWindow(), At(-400, 100), {.inSteps = true});
    Process();
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Vil du endre plassering av venstre platekant?");
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), -250.0f);
    // OK moves it, as one undo step "Grafisk endring av data".
    TestResponder().Reset();
    TestResponder().Answer(IDOK);
    const int beforeMove = UndoCount();
    ClickTestMouse(ViewWindow(), At(-400, 100), {.inSteps = true});
    Process();
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_LEFT), -400.0f);
    EXPECT_EQ(UndoCount(), beforeMove + 1);
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoNameId(), 27426);
    // The other sides and their questions.
    Mode(ID_QP_MODE_EDGE_X);
    const struct {
        float x, z;
        int hasField, field;
        const char* question;
    } sides[] = {{0, -300, SP_HAS_TOP, SP_TOP, "Vil du endre plassering av nedre platekant?"},
                 {0, 350, SP_HAS_BOTTOM, SP_BOTTOM, "Vil du endre plassering av øvre platekant?"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.question);
        TestResponder().Reset();
        ClickTestMouse(ViewWindow(), At(side.x, side.z), {.inSteps = true});
        Process();
        EXPECT_TRUE(TestResponder().Texts().empty());
        EXPECT_NE(Model()->GetInt(side.hasField), 0);
        EXPECT_FLOAT_EQ(Model()->GetFloat(side.field), side.z);
        TestResponder().Answer(IDCANCEL);
        ClickTestMouse(ViewWindow(), At(side.x, 2 * side.z), {.inSteps = true});
        Process();
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], side.question);
    }
    Mode(ID_QP_MODE_EDGE_Z);
    TestResponder().Reset();
    ClickTestMouse(ViewWindow(), At(450, 0), {.inSteps = true});
    Process();
    TestResponder().Answer(IDCANCEL);
    ClickTestMouse(ViewWindow(), At(600, 0), {.inSteps = true});
    Process();
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Vil du endre plassering av høyre platekant?");
}

TEST_F(Editor, TheOpeningToolPlacesAnOpeningOnTheGrid)
{
    Mode(ID_QP_MODE_RECT_OPENING);
    const int before = UndoCount();
    ClickTestMouse(ViewWindow(), At(137, -212), {.inSteps = true});
    Process();
    CbGjenUtsparList* openings = Run()->GetOpenings();
    ASSERT_EQ(openings->GetCount(), 1);
    const CQvGeoFlate* shape = static_cast<CQvFlateRec*>(openings->GetAt(0))->GetShape();
    EXPECT_EQ(shape->GetInt(GF_KIND), GF_RECTANGLE);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_X), 150.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_Z), -200.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_LENGTH), 100.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_WIDTH), 100.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_DIAMETER), 100.0f);
    EXPECT_EQ(UndoCount(), before + 1);
    ASSERT_NE(Figure()->GetOpening(0), nullptr);
    EXPECT_FLOAT_EQ(Figure()->GetOpening(0)->GetX(), 150.0f);
    // The circular tool on the opening makes it circular.
    Mode(ID_QP_MODE_CIRCLE_OPENING);
    GraphicView()->UpdateWindow();
    Process();
    ClickTestMouse(ViewWindow(), At(150, -200), {.inSteps = true});
    Process();
    ASSERT_EQ(openings->GetCount(), 1);
    EXPECT_EQ(static_cast<CQvFlateRec*>(openings->GetAt(0))->GetShape()->GetInt(GF_KIND), GF_CIRCLE);
    // Elsewhere it places a circular one.
    ClickTestMouse(ViewWindow(), At(-480, 520), {.inSteps = true});
    Process();
    ASSERT_EQ(openings->GetCount(), 2);
    const CQvGeoFlate* second = static_cast<CQvFlateRec*>(openings->GetAt(1))->GetShape();
    EXPECT_EQ(second->GetInt(GF_KIND), GF_CIRCLE);
    EXPECT_FLOAT_EQ(second->GetFloat(GF_X), -500.0f);
    EXPECT_FLOAT_EQ(second->GetFloat(GF_Z), 500.0f);
}

TEST_F(Editor, TheCircularColumnToolMakesTheLoadAreaCircularOnlyOnIt)
{
    Mode(ID_QP_MODE_CIRCLE_COLUMN);
    ClickTestMouse(ViewWindow(), At(600, 600), {.inSteps = true});
    Process();
    EXPECT_EQ(Shape()->GetInt(GF_KIND), GF_RECTANGLE);
    EXPECT_EQ(Run()->GetOpenings()->GetCount(), 0);
    ClickTestMouse(ViewWindow(), At(0, 0), {.inSteps = true});
    Process();
    EXPECT_EQ(Shape()->GetInt(GF_KIND), GF_CIRCLE);
    ASSERT_NE(Figure()->GetLoadArea(), nullptr);
    EXPECT_TRUE(Figure()->GetLoadArea()->IsCircle());
    ActiveDocument()->OnEditUndo();
    Process();
    EXPECT_EQ(Shape()->GetInt(GF_KIND), GF_RECTANGLE);
    EXPECT_FALSE(Figure()->GetLoadArea()->IsCircle());
    // The rectangular tool makes it rectangular again.
    ActiveDocument()->OnEditRedo();
    Process();
    Mode(ID_QP_MODE_RECT_COLUMN);
    ClickTestMouse(ViewWindow(), At(0, 0), {.inSteps = true});
    Process();
    EXPECT_EQ(Shape()->GetInt(GF_KIND), GF_RECTANGLE);
}

TEST_F(Editor, TheLoadAreaStaysAndADeletedEdgeKeepsItsDistance)
{
    Model()->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    Model()->SetFloat(700.0f, kTyped, nullptr, SP_RIGHT);
    Process();
    GraphicView()->UpdateWindow();
    Process();
    // The load area selected: Delete is not offered.
    ClickTestMouse(ViewWindow(), Figure()->GetLoadArea()->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    ASSERT_EQ(Figure()->GetSelection().size(), 1u);
    EXPECT_FALSE(Figure()->CanDelete(-1));
    EXPECT_FALSE(Enabled(ID_QV_DELETE_LINE));
    // The edge selected and deleted.
    ClickTestMouse(ViewWindow(), Figure()->GetEdge(QP_EDGE_X2)->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    ASSERT_EQ(Figure()->GetSelection().size(), 1u);
    ASSERT_TRUE(Figure()->CanDelete(-1));
    GraphicView()->SendMessage(WM_COMMAND, ID_QV_DELETE_LINE, 0);
    Process();
    EXPECT_EQ(Model()->GetInt(SP_HAS_RIGHT), 0);
    EXPECT_FLOAT_EQ(Model()->GetFloat(SP_RIGHT), 700.0f);
    EXPECT_EQ(Figure()->GetEdge(QP_EDGE_X2), nullptr);
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoNameId(), 27442);
    // An opening deleted goes from the list.
    Mode(ID_QP_MODE_RECT_OPENING);
    ClickTestMouse(ViewWindow(), At(500, 500), {.inSteps = true});
    Mode(ID_QP_MODE_SELECT);
    GraphicView()->UpdateWindow();
    Process();
    ASSERT_EQ(Run()->GetOpenings()->GetCount(), 1);
    ASSERT_NE(Figure()->GetOpening(0), nullptr);
    ClickTestMouse(ViewWindow(), Figure()->GetOpening(0)->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    ASSERT_EQ(Figure()->GetSelection().size(), 1u);
    EXPECT_EQ(Figure()->GetSelection().front(), Figure()->GetOpening(0));
    GraphicView()->SendMessage(WM_COMMAND, ID_QV_DELETE_LINE, 0);
    Process();
    EXPECT_EQ(Run()->GetOpenings()->GetCount(), 0);
    EXPECT_EQ(Figure()->GetOpening(0), nullptr);
}

TEST_F(Editor, AFormsChangeUpdatesItsObjectWithoutRebuildingTheOthers)
{
    Run()->GetOpenings()->AddTail(nullptr);
    Process();
    CUtsparingDrawObject* opening = Figure()->GetOpening(0);
    ASSERT_NE(opening, nullptr);
    auto* form = DynamicDowncast<CGGeomAlfaView>(UpperView());
    ASSERT_NE(form, nullptr);
    ChooseTestComboItem(form->GetDlgItem(IDC_QP_SHAPE)->m_hWnd, 1);
    Process();
    TypeInto(*form, IDC_QP_D, "650");
    Process();
    CLastflateDrawObject* area = Figure()->GetLoadArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsCircle());
    EXPECT_FLOAT_EQ(area->GetD(), 650.0f);
    EXPECT_EQ(Figure()->GetOpening(0), opening);
    // The edges from the form.
    ClickTestWindow(form->GetDlgItem(IDC_QP_HAS_Z2)->m_hWnd);
    Process();
    TypeInto(*form, IDC_QP_Z2, "900");
    Process();
    ASSERT_NE(Figure()->GetEdge(QP_EDGE_Z2), nullptr);
    EXPECT_FLOAT_EQ(Figure()->GetEdge(QP_EDGE_Z2)->GetDistance(), 900.0f);
    EXPECT_EQ(Figure()->GetOpening(0), opening);
}

// The graphic window of a workspace that starts small and is then
// maximised, as the user's first document.
class GraphicWindow : public PunchProgram {
protected:
    // The graphic window's client area, whose middle shows the load area's
    // centre.
    CRect ClientCentredOnTheLoadArea() const
    {
        CRect client;
        GraphicView()->GetClientRect(&client);
        const CPoint centre = Figure()->ModelToClient(CQvPoint(0, 0));
        EXPECT_NEAR(centre.x, client.Width() / 2, 2);
        EXPECT_NEAR(centre.y, client.Height() / 2, 2);
        return client;
    }
};

TEST_F(GraphicWindow, TheLoadAreaStaysInTheMiddleAndIsDrawnWhereItsCoordinatesSay)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 750);
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    Workspace()->MDIMaximize();
    Process();
    const COLORREF area = PunchLayerColour(QP_LAYER_LOAD_AREAS);
    // The same window for each input item; its view grew with the
    // workspace and may have scrolled on the way.
    for (const char* item : {"Geometri", "Armering", "Krefter", "Materialdata"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(SelectItem({"Gjennomlokking", item}));
        Process();
        ASSERT_NE(Figure(), nullptr);
        // The plan, narrower than the window at first, grows to it: the
        // load area's centre in the middle both ways.
        const CRect client = ClientCentredOnTheLoadArea();
        const CPoint centre = Figure()->ModelToClient(CQvPoint(0, 0));
        EXPECT_EQ(CClientDC(GraphicView()).GetPixel(centre.x, centre.y), area);
        // A plate without edges fills the window to its sides.
        for (const int x : {4, client.Width() - 4})
            EXPECT_EQ(CClientDC(GraphicView()).GetPixel(x, centre.y), PunchLayerColour(QP_LAYER_SLAB)) << x;
    }
    // The vertical ruler shows z as the status bar does: growing downwards,
    // 0 at the load area's centre.
    ASSERT_NE(GraphicFrame()->GetVertRuler(), nullptr);
    const auto rows = GraphicFrame()->GetVertRuler()->MajorTicks();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_LT(rows[0].second, rows[1].second);
    EXPECT_NE(std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.second == 0.0; }), rows.end());
    // Once the user has scrolled, the window stays where he put it.
    GraphicView()->OnScrollBy(CSize(0, 40));
    ASSERT_TRUE(GraphicView()->IsMovedByUser());
    const CPoint moved = Figure()->ModelToClient(CQvPoint(0, 0));
    MainFrame()->MoveWindow(0, 0, 1300, 800);
    Process();
    EXPECT_EQ(Figure()->ModelToClient(CQvPoint(0, 0)).y, moved.y);
}

TEST_F(GraphicWindow, AtFirstItShowsEveryEdgeOfThePlateWithAMargin)
{
    // A corner column, its edges 300 mm to the left and above: opened from
    // its file in a document window of its first size, the graphic window
    // shows both edges a tenth beyond, the load area's centre still in its
    // middle.
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1600, 1000);
    ASSERT_NE(NewDocument(), nullptr);
    CStatGjenPlate* model = Run()->GetPlateModel();
    for (const auto& [has, distance] : {std::pair{SP_HAS_LEFT, SP_LEFT}, std::pair{SP_HAS_TOP, SP_TOP}}) {
        model->SetInt(1, kTyped, nullptr, has);
        model->SetFloat(-300.0f, kTyped, nullptr, distance);
    }
    const CString file = m_folder + "/hjornesoyle.qv4";
    ASSERT_TRUE(ActiveDocument()->DoSave(file));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(ActiveDocument(), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(file), nullptr);
    Process();
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    Process();
    ASSERT_NE(Figure(), nullptr);
    const CRect client = ClientCentredOnTheLoadArea();
    // The edges with a tenth of their distance beyond them (z = -y).
    const CPoint corner = Figure()->ModelToClient(CQvPoint(-330.0f, 330.0f));
    EXPECT_GE(corner.x, client.left) << client.Width() << " x " << client.Height();
    EXPECT_GE(corner.y, client.top) << client.Width() << " x " << client.Height();
}
