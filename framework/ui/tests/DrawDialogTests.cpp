// The graphics options and colour dialogs, the colour slots, and the
// coordinate figure edited with the mouse: the insert tool, moving points
// and the point dialog.
#include "DrawProgram.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CCoorDrawTool.h"
#include "framework/ui/CCoorPropDlg.h"
#include "framework/ui/CGrafikkFargerDialog.h"
#include "framework/ui/CGrafikkOpsjonerDialog.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/GraphicsColors.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a program of its own. m_program is built before the constructor's body runs, so
// the reset of the responder, which is reached through a function and not held here, comes after
// the program has started and before the test queues its answers.
class DrawDialogs : public testing::Test {
protected:
    DrawDialogs() { TestResponder().Reset(); }

    // The modal dialog that runs now.
    static CWnd* ActiveDialog()
    {
        // The dialog is found through the focus, so this holds only while one of the dialog's own
        // controls has it. Without a focus the result is null, which the callers check before they
        // go on.
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetParent() : nullptr;
    }
    CPointsView* OpenPoints(std::initializer_list<std::pair<float, float>> points)
    {
        // The document is kept for Point() and for the undo list. The cast holds because
        // OpenPoints uses the template whose view class is CPointsView.
        m_doc = m_program.OpenPoints(points);
        return static_cast<CPointsView*>(DrawProgram::ViewOf(m_doc));
    }
    // Reads the record itself and not the figure's mark, so a test can compare the two. It needs
    // OpenPoints first, as m_doc is null until then, and the index is the point's place in the
    // list.
    CDrawRecord* Point(int index) { return static_cast<CDrawRecord*>(m_doc->Root()->m_points->GetAt(index)); }

    DrawProgram m_program;
    CDrawDoc* m_doc = nullptr;
};

} // namespace

TEST_F(DrawDialogs, TheOptionsDialogRefusesAGridOf0And10000AndTakes9999)
{
    CPointsView* view = OpenPoints({});
    std::vector<bool> openAfter;
    std::vector<int> focusAfter;
    bool crosshairHidden = false;
    bool crosshairEnabled = false;
    CString zoomText;
    // The steps are handed over before the command is sent, because the command does not return
    // until the dialog is closed. The results go into locals and are checked afterwards.
    WhenModalLoopRuns([&]() {
        CWnd* dialog = ActiveDialog();
        ASSERT_NE(dialog, nullptr);
        // Hidden and disabled are separate states: the box lacks WS_VISIBLE and is still enabled,
        // and each is read on its own.
        crosshairHidden = !(dialog->GetDlgItem(IDC_QV_SHOW_CROSSHAIR)->GetStyle() & WS_VISIBLE);
        crosshairEnabled = dialog->GetDlgItem(IDC_QV_SHOW_CROSSHAIR)->IsWindowEnabled() != FALSE;
        dialog->GetDlgItemText(IDC_QV_ZOOM, zoomText);
        // 0 and 10000 lie just outside the limits 1 and 9999. The accepted value has to come last,
        // since OK then ends the dialog.
        for (const char* text : {"0", "10000", "9999"}) {
            dialog->SetDlgItemText(IDC_QV_GRID_STEP, text);
            // The message opens inside the SendMessage below, so its answer must be waiting
            // beforehand. 9999 raises no message and gets no answer.
            if (CString(text) != "9999")
                TestResponder().Answer(IDOK); // the limits' message
            dialog->SendMessage(WM_COMMAND, IDOK);
            openAfter.push_back(IsWindow(dialog->m_hWnd) && dialog->IsWindowVisible());
            CWnd* focus = CWnd::GetFocus();
            focusAfter.push_back(focus ? focus->GetDlgCtrlID() : 0);
        }
    });
    SendEnabledCommand(view, ID_QV_DRAW_OPTIONS);
    EXPECT_EQ(zoomText, "100");
    EXPECT_TRUE(crosshairHidden);
    EXPECT_TRUE(crosshairEnabled); // the view has crosshair lines
    ASSERT_EQ(openAfter.size(), 3u);
    EXPECT_TRUE(openAfter[0]);
    // After a refusal the focus is back in the field with the wrong value, so the user can correct
    // it at once.
    EXPECT_EQ(focusAfter[0], IDC_QV_GRID_STEP);
    EXPECT_TRUE(openAfter[1]);
    EXPECT_EQ(focusAfter[1], IDC_QV_GRID_STEP);
    // Exactly two texts also shows that 9999 was taken without a message.
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{"Grensene for gyldige verdier er 1 og 9999.",
                                                             "Grensene for gyldige verdier er 1 og 9999."}));
    EXPECT_FLOAT_EQ(view->GetGridStep(), 9999.0f);
}

TEST_F(DrawDialogs, TheOptionsDialogStartsFromItsDefaultsAndDisablesWhatCannotBeUsed)
{
    // The dialog's own upper limit is 1000. The test above gets 9999 through the view's command,
    // so the limits are set anew for that use and these defaults hold only for a dialog built by
    // hand.
    CGrafikkOpsjonerDialog defaults;
    EXPECT_FLOAT_EQ(defaults.m_gridStepMin, 1.0f);
    EXPECT_FLOAT_EQ(defaults.m_gridStepMax, 1000.0f);
    EXPECT_FLOAT_EQ(defaults.m_zoomMin, 50.0f);
    EXPECT_FLOAT_EQ(defaults.m_zoomMax, 500.0f);
    EXPECT_FLOAT_EQ(defaults.m_gridStep, 100.0f);

    CGrafikkOpsjonerDialog dialog;
    // The members are set before Create, which carries them into the controls. Only the grid is
    // disabled, so the enabled ruler box shows that the flags work one by one.
    dialog.m_enable[QV_ENABLE_GRID] = FALSE;
    dialog.m_bShowCrosshair = TRUE;
    dialog.m_bShowRulers = TRUE;
    ASSERT_TRUE(dialog.Create(IDD_QV_GRAPHICS_OPTIONS, nullptr));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_QV_SHOW_GRID)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(IDC_QV_SHOW_RULERS)->IsWindowEnabled());
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_QV_SHOW_RULERS), 1u);
    // The hidden crosshair box still carries its value both ways.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_QV_SHOW_CROSSHAIR), 1u);
    dialog.CheckDlgButton(IDC_QV_SHOW_CROSSHAIR, 0);
    // UpdateData(TRUE) goes from the controls to the members, so the unticked box has to arrive as
    // FALSE although it cannot be seen.
    dialog.UpdateData(TRUE);
    EXPECT_FALSE(dialog.m_bShowCrosshair);
    dialog.DestroyWindow();
}

TEST_F(DrawDialogs, TheTwentySixColourSlotsHaveTheirDefaultsAndNames)
{
    // A COLORREF is 0x00BBGGRR, with red in the lowest byte: 0x0000FF is red, 0xFF0000 is blue and
    // 0x004080 is RGB(128, 64, 0).
    const COLORREF expected[] = {0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF,
                                 0x000000, 0x000000, 0x808080, 0xC0C0C0, 0x800080, 0x800080, 0x800080,
                                 0x800080, 0x004080, 0x004080, 0xFF0000, 0x0000FF, 0x8080FF, 0x0000FF,
                                 0xFF0000, 0x004080, 0x0000FF, 0x80FFFF, 0x80FFFF};
    // Checked before the loop, which would otherwise read past the array if a slot were added.
    ASSERT_EQ(std::size(expected), static_cast<std::size_t>(QV_GRAPHICS_COLOR_COUNT));
    for (int slot = 0; slot < QV_GRAPHICS_COLOR_COUNT; ++slot) {
        EXPECT_EQ(GraphicsColorDefault(slot), expected[slot]) << slot;
        // The application's table was loaded from the settings file that DrawProgram filled, so
        // this also checks the way through the file.
        EXPECT_EQ(m_program.m_app.GetTableColor(slot), expected[slot]) << slot;
    }
    RegisterGraphicsColourNames();
    // The names' ids follow the slots: 5088 is slot 0, 5094 is slot 6 and 5113 is slot 25, the
    // last.
    EXPECT_EQ(LoadStringText(5088), "Grid-linjer");
    EXPECT_EQ(LoadStringText(5094), "Koordinat-punkter");
    EXPECT_EQ(LoadStringText(5113), "Felter med resultater");
    EXPECT_EQ(GetRValue(GraphicsColorDefault(QV_COLOR_COORDINATE_POINTS)), 255); // red
}

TEST_F(DrawDialogs, TheColourDialogEditsACopyThatOnlyOkKeeps)
{
    CGrafikkFargerDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_QV_GRAPHICS_COLOURS, nullptr));
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_GETCOUNT), 26);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_GETCURSEL), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the edit button has to go by the list's selection at
    // the moment it is pressed.
    dialog.SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_SETCURSEL, 6);
    TestColorDialogs().Answer(RGB(0, 128, 0));
    // The button's click is sent as the control itself would send it: the id in the low word, the
    // notification in the high word and the control's handle in lParam.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_COLOUR_EDIT, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_QV_COLOUR_EDIT)->m_hWnd));
    ASSERT_EQ(TestColorDialogs().Shown().size(), 1u);
    // The colour dialog starts from the chosen slot's colour, here the red of slot 6, and not from
    // that of the first entry.
    EXPECT_EQ(TestColorDialogs().Shown()[0].initial, 0x0000FFu);
    EXPECT_EQ(dialog.GetWorkingColors()[6], RGB(0, 128, 0));
    EXPECT_EQ(CClientDC(dialog.GetDlgItem(IDC_QV_COLOUR_SAMPLE)).GetPixel(5, 5), RGB(0, 128, 0));
    // Not yet the application's.
    EXPECT_EQ(m_program.m_app.GetTableColor(6), 0x0000FFu);
    // A double click in the list opens the colour dialog for that entry.
    dialog.SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_SETCURSEL, 17);
    // Cancelling the inner dialog must leave slot 17 blue in the working copy, while the change
    // already made to slot 6 stays there until the outer dialog closes.
    TestColorDialogs().Cancel();
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_COLOUR_LIST, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_QV_COLOUR_LIST)->m_hWnd));
    ASSERT_EQ(TestColorDialogs().Shown().size(), 2u);
    EXPECT_EQ(TestColorDialogs().Shown()[1].initial, 0xFF0000u);
    EXPECT_EQ(dialog.GetWorkingColors()[17], 0xFF0000u);

    // Cancel: the application and the settings file stay as they were.
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(m_program.m_app.GetTableColor(6), 0x0000FFu);
    // 12345 is not the colour of any slot, so it could not be mistaken for the expected red.
    EXPECT_EQ(CAppUserFile().ReadColor(6, 12345), 0x0000FFu);
}

TEST_F(DrawDialogs, OkInTheColourDialogStoresTheColoursAndRepaintsTheViews)
{
    CPointsView* view = OpenPoints({{0, 0}});
    // The colour dialog opens inside the outer dialog's own loop, so its answer is queued before
    // either of them runs.
    TestColorDialogs().Answer(RGB(10, 20, 30));
    WhenModalLoopRuns([&]() {
        CWnd* dialog = ActiveDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_SETCURSEL, 6);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_COLOUR_EDIT, BN_CLICKED),
                            reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_QV_COLOUR_EDIT)->m_hWnd));
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(SendEnabledCommand(view, ID_QV_DRAW_COLOURS));
    EXPECT_EQ(m_program.m_app.GetTableColor(6), RGB(10, 20, 30));
    EXPECT_EQ(CAppUserFile().ReadColor(6, 0), RGB(10, 20, 30));
    // The point mark is drawn in the new colour.
    const CPoint centre = view->Figure()->GetMark(0)->GetClientRect().CenterPoint();
    EXPECT_EQ(CClientDC(view).GetPixel(centre.x, centre.y), RGB(10, 20, 30));
}

TEST_F(DrawDialogs, TheInsertToolTakesTheSnappedFirstPointAndThenInsertsAfterTheChosenOne)
{
    CPointsView* view = OpenPoints({});
    view->SetTool(new CCoorDrawTool, TRUE);
    CCoorFigure* figure = view->Figure();
    // 130 lies nearer 100 and 260 nearer 300, so the click tells rounding to the nearest grid line
    // from cutting down, which would give 200 for y.
    const CPoint click = figure->ModelToClient(CQvPoint(130, 260));
    ClickTestMouse(view->m_hWnd, click, {.inSteps = true});
    ASSERT_EQ(m_doc->Root()->m_points->GetCount(), 1);
    EXPECT_FLOAT_EQ(Point(0)->m_x, 100.0f); // snapped to the grid of 100
    EXPECT_FLOAT_EQ(Point(0)->m_y, 300.0f);
    // The new point is left selected, and the clicks below rely on it: each one inserts after the
    // point before it.
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{figure->GetMark(0)}));
    EXPECT_EQ(m_doc->GetUndoList()->GetUndoNameId(), 27426);

    // Five points; the second chosen, a click inserts the new third.
    for (const auto& [x, y] : {std::pair{300.0f, 0.0f}, {300.0f, 300.0f}, {0.0f, 300.0f}, {-300.0f, 0.0f}})
        ClickTestMouse(view->m_hWnd, figure->ModelToClient(CQvPoint(x, y)), {.inSteps = true});
    ASSERT_EQ(m_doc->Root()->m_points->GetCount(), 5);
    // With a point selected every click inserts; without, a click chooses
    // the point after which the next goes.
    figure->ResetSelection(FALSE);
    // With nothing selected, a click on the mark at (300, 0) only makes it the current piece. The
    // count staying at 5 shows that no point was added on top of it.
    ClickTestMouse(view->m_hWnd, figure->GetMark(1)->GetClientRect().CenterPoint(), {.inSteps = true});
    EXPECT_EQ(m_doc->Root()->m_points->GetCount(), 5);
    EXPECT_EQ(figure->GetCurrentPiece(), figure->GetMark(1));
    // The new point goes in after index 1, so it gets index 2 and the old (300, 300) moves on to
    // index 3. Appending it at the end would give index 5.
    ClickTestMouse(view->m_hWnd, figure->ModelToClient(CQvPoint(500, 100)), {.inSteps = true});
    ASSERT_EQ(m_doc->Root()->m_points->GetCount(), 6);
    // The list and the figure are counted separately, because the figure has to gain a mark for
    // the new record and keep its marks in the list's order.
    ASSERT_EQ(figure->GetPartCount(), 6);
    EXPECT_FLOAT_EQ(Point(2)->m_x, 500.0f);
    EXPECT_FLOAT_EQ(Point(2)->m_y, 100.0f);
    EXPECT_FLOAT_EQ(figure->GetMark(2)->GetPoint().x, 500.0f);
    EXPECT_FLOAT_EQ(figure->GetMark(3)->GetPoint().x, 300.0f); // the old third is fourth now
    EXPECT_EQ(figure->GetCurrentPiece(), figure->GetMark(2));
}

TEST_F(DrawDialogs, AClickWhereNoPointMayGoAndOnNoPointAsksForThePointFirst)
{
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}});
    view->SetTool(new CCoorDrawTool, TRUE);
    // Without a selection the tool has no point to insert after, so a click that hits no mark
    // cannot be acted on.
    view->Figure()->ResetSelection(FALSE);
    // The message runs while the click is being handled, so the answer has to be there before the
    // mouse is pressed.
    TestResponder().Answer(IDOK);
    ClickTestMouse(view->m_hWnd, CPoint(3, 3), {.inSteps = true});
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{"Vennligst klikk på det punktet som neste punkt skal legges inn bak."}));
    EXPECT_EQ(m_doc->Root()->m_points->GetCount(), 2);
    // The message took the release: the view lets the mouse go and the
    // change is over, so that the next click elsewhere is not the view's.
    EXPECT_NE(CWnd::GetCapture(), view);
    EXPECT_FALSE(view->IsChanging());
}

TEST_F(DrawDialogs, AQuickClickWhoseReleaseComesBeforeItsPressIsHandledEndsTheChange)
{
    // The press is handled once the messages before it are done; a release
    // that came in the meantime is handled after it.
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}});
    CCoorFigure* figure = view->Figure();
    // Here inSteps is left out on purpose, so that the release may already be waiting when the
    // press is handled. The other clicks in these tests use it to avoid just that.
    ClickTestMouse(view->m_hWnd, figure->GetMark(1)->GetClientRect().CenterPoint());
    // Lets the waiting messages through before the state is looked at. The click must still have
    // chosen the mark, and neither the capture nor the change may be left open.
    ProcessTestEvents();
    EXPECT_EQ(figure->GetCurrentPiece(), figure->GetMark(1));
    EXPECT_NE(CWnd::GetCapture(), view);
    EXPECT_FALSE(view->IsChanging());
}

TEST_F(DrawDialogs, APointDraggedOnlyAlongXWritesOnlyX)
{
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}, {300, 300}});
    view->SetSnap(FALSE);
    CCoorFigure* figure = view->Figure();
    // Written straight into the record, so it makes no undo action of its own. Any write of y
    // during the drag would replace 0.25 with a value worked out from pixels.
    Point(1)->m_y = 0.25f; // off the grid: a write of y would show
    const CPoint from = figure->GetMark(1)->GetClientRect().CenterPoint();
    // Snapping is off and the mouse moves 40 pixels sideways. How far that is in model units
    // depends on the scale, so the test asks only that x has grown.
    DragTestMouseInSteps(view->m_hWnd, from, from + CSize(40, 0));
    EXPECT_GT(Point(1)->m_x, 300.0f);
    EXPECT_FLOAT_EQ(Point(1)->m_y, 0.25f);
    // The one action holds the x value only.
    CQvUndoList& undo = *m_doc->GetUndoList();
    EXPECT_EQ(undo.GetUndoNameId(), 27426);
    undo.Undo();
    EXPECT_FLOAT_EQ(Point(1)->m_x, 300.0f);
    EXPECT_FLOAT_EQ(figure->GetMark(1)->GetPoint().x, 300.0f);

    // A drag of a whole grid step, snapped, writes both in one change.
    view->SetSnap(TRUE);
    // The mark's place is read again, since the undo has moved it back to x = 300 and the first
    // position would no longer be the one to grab.
    const CPoint again = figure->GetMark(1)->GetClientRect().CenterPoint();
    // The step is converted by the figure, so it is one grid step at whatever scale the window
    // has. Snapped, x goes from 300 to 400, and y from 0.25 to 100 and not to 100.25.
    const CSize step = figure->ModelSizeToClient(CQvSize(100, 100));
    DragTestMouseInSteps(view->m_hWnd, again, again + step);
    EXPECT_FLOAT_EQ(Point(1)->m_x, 400.0f);
    EXPECT_FLOAT_EQ(Point(1)->m_y, 100.0f);
    // A single undo must bring back both values, with y as the exact 0.25 it had before and not a
    // snapped 0.
    undo.Undo();
    EXPECT_FLOAT_EQ(Point(1)->m_x, 300.0f);
    EXPECT_FLOAT_EQ(Point(1)->m_y, 0.25f);
}

TEST_F(DrawDialogs, OnePointDrawsNoPolygonAndTwoPointsDrawTheSegmentThereAndBack)
{
    CPointsView* view = OpenPoints({{0, 0}});
    CCoorFigure* figure = view->Figure();
    // Painting goes to a context that keeps a list of its calls, so the shapes can be counted
    // without reading pixels.
    CRecordingDC dc(800, 600);
    const CRect client(0, 0, 800, 600);
    view->PaintFigures(&dc, client);
    EXPECT_TRUE(dc.GetCalls("LineTo").empty());
    EXPECT_EQ(dc.GetCalls("Ellipse").size(), 1u);
    EXPECT_EQ(dc.GetCalls("TextOut")[0].text, "1");

    m_doc->AddPoint(300, 0);
    // AddPoint fills the record's fields directly, so the view is told to take up the data again
    // before it is painted.
    view->SendMessage(WM_QV_DATAREPLACED, 1, 0);
    // The earlier calls are dropped, so that the counts below belong to the second painting alone.
    dc.ClearCalls();
    view->PaintFigures(&dc, client);
    // The polygon is closed by a line back to its start: two points give two lines, three give
    // three, and a single point gives none.
    EXPECT_EQ(dc.GetCalls("LineTo").size(), 2u);
    EXPECT_EQ(dc.GetCalls("LineTo")[1].args[0], figure->ModelToClient(CQvPoint(0, 0)).x);
    EXPECT_EQ(dc.GetCalls("Ellipse").size(), 2u);
}

TEST_F(DrawDialogs, OnPaperThePolygonIsClosedInModelUnitsAndEachPointIsANumberedNodeMark)
{
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}, {300, 200}});
    CCoorFigure* figure = view->Figure();
    // Taken before the drawing on paper, to be compared with the same mark's place afterwards.
    const CRect onScreen = figure->GetMark(1)->GetClientRect();
    CRecordingDrawing paper;
    figure->DrawAll(&paper);
    // The whole order matters: the polygon comes before the marks, so that these lie on top of its
    // corners, and what is pushed at the start is popped again at the end.
    EXPECT_EQ(paper.Names(),
              (std::vector<std::string>{"PushMapMode", "PushViewportOrg", "PushPenStyle", "MoveTo", "LineTo", "LineTo",
                                        "LineTo", "PopPen", "DrawNodeMark", "DrawNodeMark", "DrawNodeMark",
                                        "PopMapMode", "PopViewportOrg"}));
    EXPECT_EQ(paper.CallsOf("PushMapMode")[0].values, (std::vector<double>{MM_TEXT, 1}));
    EXPECT_EQ(paper.CallsOf("PushPenStyle")[0].values, (std::vector<double>{PS_SOLID, 1, 0x000000, 1}));
    EXPECT_EQ(paper.CallsOf("LineTo")[2].values, (std::vector<double>{0, 0})); // back to the first
    // Point 3 at (300, 200): red, its number in black, 2 mm, outlined,
    // filled and numbered.
    EXPECT_EQ(paper.CallsOf("DrawNodeMark")[2].values,
              (std::vector<double>{300, 200, 0x0000FF, 0x000000, -1, 3, 0x1D}));
    // Printing leaves the marks' places on the screen as they were.
    EXPECT_EQ(figure->GetMark(1)->GetClientRect(), onScreen);
}

TEST_F(DrawDialogs, TheFigureFollowsTheListAndIgnoresChangesUntilItsRebuild)
{
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}});
    CCoorFigure* figure = view->Figure();
    CQvSpreadInfo& layout = static_cast<CPointsView*>(view)->m_layout;
    // A change made in the table reaches the point.
    layout.SetFloatCell(-200.0f, 0, nullptr, 0, 1);
    EXPECT_FLOAT_EQ(figure->GetMark(1)->GetPoint().x, -200.0f);
    // Removing a record removes its part.
    m_doc->Root()->m_points->DeleteAtIndex(0, 0, nullptr);
    ASSERT_EQ(figure->GetPartCount(), 1);
    EXPECT_FLOAT_EQ(figure->GetMark(0)->GetPoint().x, -200.0f);
    // A piece finds its record and the record its piece.
    EXPECT_EQ(figure->GetDrawObjectFor(Point(0)), figure->GetMark(0));
    EXPECT_EQ(figure->GetMark(0)->GetSourceRecord(), Point(0));
    EXPECT_EQ(figure->GetDrawObjectFor(nullptr), nullptr);
}

TEST_F(DrawDialogs, ThePointDialogStoresBothValuesAsOneAction)
{
    CPointsView* view = OpenPoints({{0, 0}, {300, 0}});
    CCoorFigure* figure = view->Figure();
    // The click selects the second point, which is the one the Enter key below opens the dialog
    // for.
    ClickTestMouse(view->m_hWnd, figure->GetMark(1)->GetClientRect().CenterPoint(), {.inSteps = true});
    CString caption;
    CString shownX;
    // Enter starts the dialog and returns only when it has closed, so the entries are prepared
    // here first.
    WhenModalLoopRuns([&]() {
        CWnd* dialog = ActiveDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->GetWindowText(caption);
        dialog->GetDlgItemText(IDC_QV_POINT_X, shownX);
        dialog->SetDlgItemText(IDC_QV_POINT_X, "250");
        dialog->SetDlgItemText(IDC_QV_POINT_Y, "-75");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    PressTestKey(view->m_hWnd, VK_RETURN);
    EXPECT_EQ(caption, "Koordinat egenskaper");
    EXPECT_EQ(shownX, "300,0"); // the Norwegian decimal comma
    EXPECT_FLOAT_EQ(Point(1)->m_x, 250.0f);
    EXPECT_FLOAT_EQ(Point(1)->m_y, -75.0f);
    EXPECT_FLOAT_EQ(figure->GetMark(1)->GetPoint().y, -75.0f);
    CQvUndoList& undo = *m_doc->GetUndoList();
    // The dialog's action has a name of its own, unlike the 27426 of inserting and dragging. One
    // undo takes back both coordinates, so they were stored together.
    EXPECT_EQ(undo.GetUndoNameId(), 27443);
    undo.Undo();
    EXPECT_FLOAT_EQ(Point(1)->m_x, 300.0f);
    EXPECT_FLOAT_EQ(Point(1)->m_y, 0.0f);
}
