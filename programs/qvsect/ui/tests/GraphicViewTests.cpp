// The graphic panes of the section program: the section with its
// reinforcement repaints when what it shows changes, and watches the lists
// the kind has; the corner editor of an arbitrary beam with its settings,
// its empty start, the corner it inserts after, its coordinates in the
// status bar, its choice of a corner mirrored in the corner grid, and h0
// following every change of the corners.
#include "SectUiProgram.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvsect/ui/SectOutputViews.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/model/SectKinds.h"

#include <cmath>
#include <tuple>
#include <vector>

class SectGraphics : public SectProgram {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    CBArmTGB1GrafView* BarsView() const { return dynamic_cast<CBArmTGB1GrafView*>(LowerPane()); }
    CBVBjeTGB1GrafFrame* Editor() const
    {
        return ActiveFrame() ? dynamic_cast<CBVBjeTGB1GrafFrame*>(ActiveFrame()->GetEmbeddedFrame()) : nullptr;
    }
    // An arbitrary beam with the corners given (z, y).
    void ArbitraryBeam(std::initializer_list<std::pair<float, float>> corners)
    {
        NewDocument(SK_ARBITRARY_BEAM);
        // A document window of the size a user works in.
        MainFrame()->MDIMaximize(ActiveFrame());
        Process();
        auto* geometry = dynamic_cast<CBVBjeTGQvRec*>(Run()->GetGeometry());
        ASSERT_NE(geometry, nullptr);
        CQvRecordList* points = geometry->GetPoints();
        points->RemoveAll();
        for (const auto& [z, y] : corners) {
            CQvRecord* point = points->GetRecordAt(points->AddTail(nullptr));
            point->SetFloat(z, kTyped, nullptr, PT_Z);
            point->SetFloat(y, kTyped, nullptr, PT_Y);
        }
        ASSERT_TRUE(SelectTreeItem("Vilkårlig bjelketverrsnitt"));
        ASSERT_NE(Editor(), nullptr);
        Editor()->ActivateFrame();
        Process();
    }
};

TEST_F(SectGraphics, AStirrupEditRepaintsTheBarsView)
{
    NewDocument(SK_RECT_BEAM);
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    CBArmTGB1GrafView* view = BarsView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetWatched(3), Run()->GetSectionList(CM_LIST_GIVEN_STIRRUPS));
    view->UpdateWindow();
    Process();
    EXPECT_FALSE(view->GetUpdateRect(nullptr));
    CBTArmBQvRec* stirrup = Run()->GetStirrupList()->GetFirstStirrup();
    ASSERT_NE(stirrup, nullptr);
    stirrup->SetFloat(12.0f, kTyped, nullptr, BQ_DIAMETER);
    EXPECT_TRUE(view->GetUpdateRect(nullptr));
    // So does a group added to the bottom list, and the section's height.
    Process();
    CQvRecordList* bottom = Run()->GetSectionList(CM_LIST_GIVEN_BOTTOM);
    CQvRecord* group = bottom->GetRecordAt(bottom->AddTail(nullptr));
    ASSERT_NE(group, nullptr);
    group->SetFloat(20.0f, kTyped, nullptr, BA_DIAMETER);
    EXPECT_TRUE(view->GetUpdateRect(nullptr));
}

TEST_F(SectGraphics, TheBarsViewKeepsEveryLabelInside)
{
    // A T-beam with wide overhangs and an arbitrary section with its flange
    // to one side, each with ten bars on top, two below and stirrups, in a
    // document window of its first size and maximised: the labels right of
    // the section stay in the pane.
    for (const int kind : {SK_T_BEAM, SK_ARBITRARY_BEAM}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(kind);
            SCOPED_TRACE(maximised);
            if (kind == SK_ARBITRARY_BEAM) {
                ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {700, 500}, {700, 700}, {-400, 700}, {-400, 500}, {0, 500}});
            } else {
                NewDocument(kind);
                CBetTGQvRec* geometry = Run()->GetGeometry();
                for (const int field : {TT_LEFT_FLANGE, TT_RIGHT_FLANGE})
                    ASSERT_TRUE(geometry->SetFloat(500.0f, kTyped, nullptr, field));
            }
            if (maximised)
                MainFrame()->MDIMaximize(ActiveFrame());
            else
                MainFrame()->MDIRestore(ActiveFrame());
            for (const auto& [type, bars, diameter] :
                 {std::tuple{CM_LIST_GIVEN_TOP, 10, 12.0f}, std::tuple{CM_LIST_GIVEN_BOTTOM, 2, 16.0f}}) {
                CQvRecordList* list = Run()->GetSectionList(type);
                list->RemoveAll();
                CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
                group->SetFloat(diameter, kTyped, nullptr, BA_DIAMETER);
                group->SetInt(bars, kTyped, nullptr, BA_BARS);
            }
            ASSERT_TRUE(SelectTreeItem("Armering"));
            ASSERT_TRUE(SelectTreeItem("Armering"));
            Process();
            CBArmTGB1GrafView* view = BarsView();
            ASSERT_NE(view, nullptr);
            CRect client;
            view->GetClientRect(&client);
            CRecordingDC dc(client.Width(), client.Height());
            ActiveDocument()->DrawCrossSection(view, &dc);
            const std::vector<std::pair<CString, CRect>> labels = TestLabelsOfLastDrawing(dc);
            EXPECT_EQ(labels.size(), 3u);
            for (const auto& [text, rect] : labels) {
                SCOPED_TRACE(static_cast<const char*>(text));
                EXPECT_GE(rect.left, client.left);
                EXPECT_LE(rect.right, client.right) << client.Width();
                EXPECT_GE(rect.top, client.top);
                EXPECT_LE(rect.bottom, client.bottom);
            }
            ActiveDocument()->OnCloseDocument();
            Process();
        }
    }
}

TEST_F(SectGraphics, TheBarsViewWatchesTheListsOfTheKind)
{
    const struct {
        int kind;
        int first;
        int second; // 0: none
        bool stirrups;
        bool flange;
    } cases[] = {{SK_SLAB, CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, false, false},
                 {SK_T_BEAM, CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, true, true},
                 {SK_ROUND_COLUMN, CP_LIST_GIVEN_BARS, 0, true, false},
                 {SK_DOUBLE_WALL, CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, false, false},
                 {SK_SINGLE_WALL, CM_LIST_GIVEN_BOTTOM, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        NewDocument(c.kind);
        ASSERT_TRUE(SelectTreeItem("Armering"));
        ASSERT_TRUE(SelectTreeItem("Armering"));
        CBArmTGB1GrafView* view = BarsView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetWatched(0), Run()->GetGeometry());
        EXPECT_EQ(view->GetWatched(1), Run()->GetSectionList(c.first));
        EXPECT_EQ(view->GetWatched(2), c.second ? Run()->GetSectionList(c.second) : nullptr);
        EXPECT_EQ(view->GetWatched(3) != nullptr, c.stirrups);
        EXPECT_EQ(view->GetWatched(4) != nullptr, c.flange);
    }
}

TEST_F(SectGraphics, TheCornerEditorsSettingsAndItsEmptyStart)
{
    ArbitraryBeam({});
    CBVBjeTGB1GrafView* view = Editor()->GetCornerView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewFlags(), 63u);
    EXPECT_FLOAT_EQ(view->GetGridStep(), 100.0f);
    EXPECT_TRUE(view->IsSnapOn());
    EXPECT_TRUE(view->IsGridShown());
    EXPECT_FLOAT_EQ(view->GetRulerSize().cx, 500.0f);
    EXPECT_FLOAT_EQ(view->GetRulerSize().cy, 100.0f);
    EXPECT_EQ(Editor()->GetToolMode(), 1);
    ASSERT_TRUE(Editor()->GetStatusBar() && Editor()->GetHorzRuler() && Editor()->GetVertRuler());
    // No coordinate before the cursor comes over the view; the value panes
    // keep the width of six digits for when it does.
    CQvStatusBar* status = Editor()->GetStatusBar();
    for (const int pane : {1, 3}) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(status->GetPaneText(pane), "");
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        status->GetPaneInfo(pane, id, style, width);
        EXPECT_GT(width, 0);
    }
    // Without corners the point (-100, -100) is in view.
    const CPoint corner = view->GetCornerFigure()->ModelToClient(CQvPoint(-100.0f, -100.0f));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_TRUE(corner.x >= client.left && corner.x <= client.right && corner.y >= client.top &&
                corner.y <= client.bottom)
        << corner.x << ", " << corner.y << " in " << client.left << ", "
                                          << client.top << ", " << client.right << ", " << client.bottom;
    // The tools: the corner tool, then back.
    Command(ID_QS_NEW_CORNERS);
    EXPECT_EQ(Editor()->GetToolMode(), 2);
    Command(ID_QS_EDIT_CORNERS);
    EXPECT_EQ(Editor()->GetToolMode(), 1);
}

TEST_F(SectGraphics, TheNewCornersToolKeepsOneSelectedCornerAsTheInsertionPoint)
{
    // As in the beam program: several selected corners are let go of, a
    // single one stays the corner the next one is inserted after.
    struct Case {
        std::vector<int> selected;
        size_t kept;
    };
    const Case cases[] = {{{0, 1, 2}, 0}, {{0, 2}, 0}, {{1}, 1}, {{}, 0}};
    ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
    CBVBjeTGB1GrafView* view = Editor()->GetCornerView();
    CCoorFigure* figure = view->GetCornerFigure();
    const auto select = [figure](const std::vector<int>& rows) {
        figure->SelectPiece(nullptr, FALSE, FALSE);
        for (const int row : rows)
            figure->SelectPiece(figure->GetMark(row), TRUE, FALSE);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.size());
        Command(ID_QS_EDIT_CORNERS);
        select(c.selected);
        ASSERT_EQ(figure->GetSelection().size(), c.selected.size());
        Command(ID_QS_NEW_CORNERS);
        EXPECT_EQ(figure->GetSelection().size(), c.kept);
        EXPECT_TRUE(IsEnabled(ID_QS_NEW_CORNERS));
    }

    // With corner 2 selected a click inserts the new corner after it, on
    // the grid.
    Command(ID_QS_EDIT_CORNERS);
    select({1});
    Command(ID_QS_NEW_CORNERS);
    ClickTestMouse(view->m_hWnd, figure->ModelToClient(CQvPoint(410.0f, 190.0f)));
    Process();
    CQvRecordList* points = dynamic_cast<CBVBjeTGQvRec*>(Run()->GetGeometry())->GetPoints();
    ASSERT_EQ(points->GetCount(), 5);
    EXPECT_FLOAT_EQ(points->GetAt(2)->GetFloat(PT_Z), 400.0f);
    EXPECT_FLOAT_EQ(points->GetAt(2)->GetFloat(PT_Y), 200.0f);
    EXPECT_FLOAT_EQ(points->GetAt(3)->GetFloat(PT_Z), 300.0f);
    EXPECT_FLOAT_EQ(points->GetAt(3)->GetFloat(PT_Y), 500.0f);
}

TEST_F(SectGraphics, TheStatusBarShowsWholeMillimetresAndNeverMinusZero)
{
    ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
    CBVBjeTGB1GrafFrame* editor = Editor();
    CCoorFigure* figure = editor->GetCornerView()->GetCornerFigure();
    CQvStatusBar* status = editor->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetPaneText(0), "Z-koord:");
    EXPECT_EQ(status->GetPaneText(2), "Y-koord:");
    // Close in on the left face, and a point a little left of it: its z
    // rounds to 0, not -0.
    CBVBjeTGB1GrafView* view = editor->GetCornerView();
    view->SetSnap(FALSE);
    CPoint client;
    bool found = false;
    for (float zoom = view->GetMaxZoom(); zoom >= 1.0f && !found; zoom -= 0.1f) {
        view->SetZoom(zoom);
        figure->EnsureVisible(CQvPoint(0.0f, 250.0f), QV_ANCHOR_CENTRE);
        const CPoint origin = figure->ModelToClient(CQvPoint(0.0f, 250.0f));
        for (int dx = 1; dx > -4 && !found; --dx) {
            const CQvPoint model = figure->ClientToModel(CPoint(origin.x + dx, origin.y));
            if (model.x < 0.0f && model.x > -0.5f) {
                client = CPoint(origin.x + dx, origin.y);
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    editor->UpdateRulers(0, client.x, client.y);
    EXPECT_EQ(status->GetPaneText(1), "0");
    const CQvPoint model = figure->ClientToModel(client);
    CString y;
    y.Format("%.0f", static_cast<double>(model.y));
    EXPECT_EQ(status->GetPaneText(3), y);
    // Further left: a negative number.
    const CPoint left = figure->ModelToClient(CQvPoint(-20.0f, 250.0f));
    editor->UpdateRulers(0, left.x, left.y);
    EXPECT_EQ(status->GetPaneText(1).Left(1), "-");
}

TEST_F(SectGraphics, AReopenedSectionFillsItsEditorAsWhenItWasTyped)
{
    // The corners saved, the document closed and opened again: the editor
    // shows them as it did when they were typed (they take most of its
    // window), not small in a corner of a view zoomed out to fit them into
    // the strip of a window not laid out yet.
    ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {700, 500}, {700, 700}, {-400, 700}, {-400, 500}, {0, 500}});
    const auto share = [this] {
        CBVBjeTGB1GrafView* view = Editor()->GetCornerView();
        CRect client;
        view->GetClientRect(&client);
        const CPoint low = view->GetCornerFigure()->ModelToClient(CQvPoint(-400.0f, 0.0f));
        const CPoint high = view->GetCornerFigure()->ModelToClient(CQvPoint(700.0f, 700.0f));
        return std::max(std::abs(high.x - low.x) / static_cast<double>(client.Width()),
                        std::abs(high.y - low.y) / static_cast<double>(client.Height()));
    };
    const double typed = share();
    EXPECT_GT(typed, 0.6);
    const CString path = m_folder + "/vilkarlig.qv1";
    ASSERT_TRUE(ActiveDocument()->DoSave(path));
    ActiveDocument()->OnCloseDocument();
    Process();
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    ASSERT_TRUE(SelectTreeItem("Vilkårlig bjelketverrsnitt"));
    ASSERT_NE(Editor(), nullptr);
    Editor()->ActivateFrame();
    Process();
    EXPECT_GT(share(), 0.6);
}

TEST_F(SectGraphics, ACornerChosenInTheEditorIsChosenInTheGridAndTheOtherWay)
{
    ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
    CBVBjeTGB1GrafView* view = Editor()->GetCornerView();
    CCoorFigure* figure = view->GetCornerFigure();
    CSpreadControl* grid = Grid(IDC_QS_CORNERS);
    ASSERT_NE(grid, nullptr);
    // The third corner clicked in the editor.
    const CPoint third = figure->ModelToClient(CQvPoint(300.0f, 500.0f));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_NE(figure->FindPiecesAt(third), nullptr) << third.x << ", " << third.y << " in " << client.right << " x "
                                                   << client.bottom;
    ClickTestMouse(view->m_hWnd, third);
    Process();
    ASSERT_EQ(figure->GetSelection().size(), 1u);
    EXPECT_EQ(grid->GetActiveRow(), 3);
    // The second corner's row chosen in the grid (the grid's click).
    grid->OnCellClicked(1, 2);
    Process();
    ASSERT_EQ(figure->GetSelection().size(), 1u);
    CQvRecord* second = dynamic_cast<CBVBjeTGQvRec*>(Run()->GetGeometry())->GetPoints()->GetAt(1);
    EXPECT_EQ(figure->GetSelection()[0], figure->GetDrawObjectFor(second));
    // A record that is no corner changes nothing; no record clears.
    EXPECT_EQ(view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(Run()->GetGeometry()), IDC_QS_CORNERS), 0);
    EXPECT_EQ(figure->GetSelection().size(), 1u);
    EXPECT_EQ(view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(second), 2001), 1);
    view->SendMessage(WM_QV_SHOWRECORD, 0, IDC_QS_CORNERS);
    EXPECT_TRUE(figure->GetSelection().empty());
}

TEST_F(SectGraphics, EveryChangeOfTheCornersRecomputesH0)
{
    // h0 = 2 A / u of the corners as they stand after each edit of the
    // editor and of the corner grid, and after undo and redo.
    ArbitraryBeam({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
    CBVBjeTGB1GrafView* view = Editor()->GetCornerView();
    CCoorFigure* figure = view->GetCornerFigure();
    CBetTGQvRec* geometry = Run()->GetGeometry();
    const auto h0 = [geometry] { return geometry->GetFloat(BG_NOTIONAL_SIZE); };
    EXPECT_NEAR(h0(), 2.0 * 150000.0 / 1600.0, 0.05); // 187.5
    // Corner 3 dragged to (400, 500): 2 * 175 000 / 1 709.9.
    const double trapezium = 2.0 * 175000.0 / (300.0 + std::hypot(100.0, 500.0) + 400.0 + 500.0);
    DragTestMouseInSteps(view->m_hWnd, figure->ModelToClient(CQvPoint(300.0f, 500.0f)),
                         figure->ModelToClient(CQvPoint(400.0f, 500.0f)));
    Process();
    CQvRecordList* points = dynamic_cast<CBVBjeTGQvRec*>(geometry)->GetPoints();
    ASSERT_FLOAT_EQ(points->GetAt(2)->GetFloat(PT_Z), 400.0f);
    EXPECT_NEAR(h0(), trapezium, 0.05); // 204.7
    // Corner 4 deleted in the editor: the triangle (0, 0), (300, 0),
    // (400, 500), 2 * 75 000 / 1 450.2.
    const double triangle = 2.0 * 75000.0 / (300.0 + std::hypot(100.0, 500.0) + std::hypot(400.0, 500.0));
    ClickTestMouse(view->m_hWnd, figure->ModelToClient(CQvPoint(0.0f, 500.0f)));
    Process();
    ASSERT_EQ(figure->GetSelection().size(), 1u);
    PressTestKey(view->m_hWnd, VK_DELETE);
    Process();
    ASSERT_EQ(points->GetCount(), 3);
    EXPECT_NEAR(h0(), triangle, 0.05); // 103.4
    // Undo gives the fourth corner back and its h0; redo takes both again.
    Command(ID_EDIT_UNDO);
    Process();
    ASSERT_EQ(points->GetCount(), 4);
    EXPECT_NEAR(h0(), trapezium, 0.05);
    Command(ID_EDIT_REDO);
    Process();
    ASSERT_EQ(points->GetCount(), 3);
    EXPECT_NEAR(h0(), triangle, 0.05);
    // The fourth corner back for the grid.
    Command(ID_EDIT_UNDO);
    Process();
    ASSERT_EQ(points->GetCount(), 4);
    // The corner grid: its third row deleted, the triangle (0, 0), (300,
    // 0), (0, 500): 2 * 75 000 / (300 + 583.1 + 500).
    CSpreadControl* grid = Grid(IDC_QS_CORNERS);
    ASSERT_NE(grid, nullptr);
    grid->SetFocus();
    CRect header;
    grid->GetCellRect(0, 3, header);
    ClickTestMouse(grid->m_hWnd, header.CenterPoint());
    Process();
    grid->OnDeleteLines();
    Process();
    ASSERT_EQ(points->GetCount(), 3);
    EXPECT_NEAR(h0(), 2.0 * 75000.0 / (300.0 + std::hypot(300.0, 500.0) + 500.0), 0.05);
    Command(ID_EDIT_UNDO);
    Process();
    ASSERT_EQ(points->GetCount(), 4);
    EXPECT_NEAR(h0(), trapezium, 0.05);
}

TEST_F(SectGraphics, TheWidthsOfATBeamAreWrittenApart)
{
    // "bfv = 0", "b = 300" and "bfh = 0" along the foot of a T-beam without
    // overhangs, and of one with narrow overhangs, in a small document
    // window, in its first size and maximised: no label writes over
    // another (the figure takes the window's size, the labels keep
    // theirs).
    enum Size { kSmall, kFirst, kMaximised };
    const struct {
        float overhang;
        Size size;
    } cases[] = {{0.0f, kSmall}, {0.0f, kFirst}, {0.0f, kMaximised}, {40.0f, kSmall}, {500.0f, kSmall}, {500.0f, kFirst}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overhang);
        SCOPED_TRACE(c.size);
        NewDocument(SK_T_BEAM);
        CBetTGQvRec* geometry = Run()->GetGeometry();
        for (const int field : {TT_LEFT_FLANGE, TT_RIGHT_FLANGE})
            ASSERT_TRUE(geometry->SetFloat(c.overhang, kTyped, nullptr, field));
        if (c.size == kMaximised) {
            MainFrame()->MDIMaximize(ActiveFrame());
        } else {
            MainFrame()->MDIRestore(ActiveFrame());
            if (c.size == kSmall)
                ActiveFrame()->MoveWindow(0, 0, 560, 440);
        }
        ASSERT_TRUE(SelectTreeItem("T-formet bjelketverrsnitt"));
        Process();
        CWnd* view = LowerPane();
        ASSERT_NE(view, nullptr);
        CRect client;
        view->GetClientRect(&client);
        CRecordingDC dc(client.Width(), client.Height());
        ActiveDocument()->DrawGeometry(static_cast<CView*>(view), &dc);
        std::vector<std::pair<CString, CRect>> widths;
        for (const auto& label : TestLabelsOfLastDrawing(dc)) {
            if (label.first.Find("b") == 0)
                widths.push_back(label);
        }
        ASSERT_EQ(widths.size(), 3u);
        for (const auto& [text, rect] : widths) {
            SCOPED_TRACE(static_cast<const char*>(text));
            EXPECT_GE(rect.left, client.left);
            EXPECT_LE(rect.right, client.right);
            EXPECT_LE(rect.bottom, client.bottom);
        }
        if (c.size == kSmall && c.overhang == 0.0f)
            Picture(view, "qvsect-t-bjelke-uten-flens-lite-vindu");
        for (size_t i = 0; i < widths.size(); ++i) {
            for (size_t j = i + 1; j < widths.size(); ++j) {
                CRect common;
                EXPECT_FALSE(common.IntersectRect(widths[i].second, widths[j].second))
                    << widths[i].first << " on " << widths[j].first;
            }
        }
        ActiveDocument()->OnCloseDocument();
        Process();
    }
}

TEST_F(SectGraphics, ATBeamsFlangeBarsAndTheirLabelKeepClearOfTheOthers)
{
    // A T-beam with 2Ø16 on top, 2Ø20 below and 3Ø12 in the flange, with
    // overhangs of 500 and without overhangs, in a small document window
    // and maximised: every label inside the pane and none over another.
    for (const float overhang : {500.0f, 0.0f}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(overhang);
            SCOPED_TRACE(maximised);
            NewDocument(SK_T_BEAM);
            CBetTGQvRec* geometry = Run()->GetGeometry();
            for (const int field : {TT_LEFT_FLANGE, TT_RIGHT_FLANGE})
                ASSERT_TRUE(geometry->SetFloat(overhang, kTyped, nullptr, field));
            if (maximised) {
                MainFrame()->MDIMaximize(ActiveFrame());
            } else {
                MainFrame()->MDIRestore(ActiveFrame());
                ActiveFrame()->MoveWindow(0, 0, 560, 440);
            }
            for (const auto& [type, bars, diameter] :
                 {std::tuple{CM_LIST_GIVEN_TOP, 2, 16.0f}, std::tuple{CM_LIST_GIVEN_BOTTOM, 2, 20.0f},
                  std::tuple{CM_LIST_GIVEN_FLANGE, 3, 12.0f}}) {
                CQvRecordList* list = Run()->GetSectionList(type);
                ASSERT_NE(list, nullptr);
                list->RemoveAll();
                CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
                group->SetFloat(diameter, kTyped, nullptr, BA_DIAMETER);
                group->SetInt(bars, kTyped, nullptr, BA_BARS);
            }
            ASSERT_TRUE(SelectTreeItem("Armering"));
            ASSERT_TRUE(SelectTreeItem("Armering"));
            Process();
            CBArmTGB1GrafView* view = BarsView();
            ASSERT_NE(view, nullptr);
            CRect client;
            view->GetClientRect(&client);
            CRecordingDC dc(client.Width(), client.Height());
            ActiveDocument()->DrawCrossSection(view, &dc);
            const std::vector<std::pair<CString, CRect>> labels = TestLabelsOfLastDrawing(dc);
            ASSERT_EQ(labels.size(), 4u);
            for (size_t i = 0; i < labels.size(); ++i) {
                SCOPED_TRACE(static_cast<const char*>(labels[i].first));
                const CRect& rect = labels[i].second;
                EXPECT_GE(rect.left, client.left);
                EXPECT_LE(rect.right, client.right);
                for (size_t j = i + 1; j < labels.size(); ++j) {
                    CRect common;
                    EXPECT_FALSE(common.IntersectRect(rect, labels[j].second)) << labels[j].first;
                }
            }
            if (!maximised && overhang > 0.0f)
                Picture(view, "qvsect-t-bjelke-flensarmering");
            ActiveDocument()->OnCloseDocument();
            Process();
        }
    }
}
