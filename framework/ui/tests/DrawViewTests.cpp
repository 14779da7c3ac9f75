// The draw view with its selection tool, headless with the user's mouse and
// keys: zoom steps and limits, snapping, stacked figures, the undo action
// of a mouse edit and its roll-back when the capture is lost, the rubber
// band, Shift+double click, the keys that act only without Ctrl, Shift or
// Alt, and the settings of a kind of view kept from one window to the next.
#include "DrawProgram.h"

#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvDrawViewData.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CMenu.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own program. m_doc
// stays null until OpenBoxes is called; tests of the points view keep their document in a local
// variable instead.
class DrawView : public testing::Test {
protected:
    DrawView()
    {
        // The members are already constructed when this body runs, so the responder is reset after
        // the program has started, not before.
        TestResponder().Reset();
        // The counter is static and outlives the fixture. Without this line, the tests that expect
        // exactly 0 or 1 would depend on which tests ran before them.
        CBoxPiece::s_propertiesShown = 0;
    }

    // The boxes view with boxes at (x, y, x + w, y + h) in model units.
    CBoxesView* OpenBoxes(std::initializer_list<RECT> boxes)
    {
        // Each call replaces m_doc, so after a second call FrameOf(m_doc) and the undo list belong
        // to the newest document.
        m_doc = m_program.OpenBoxes(boxes);
        return static_cast<CBoxesView*>(DrawProgram::ViewOf(m_doc));
    }
    // The figure makes one part per box record and one piece per part, so the index is that of the
    // box in the list given to OpenBoxes.
    static CQvDrawObject* Piece(CBoxesView* view, int index) { return view->Figure()->GetPart(index)->GetPiece(0); }
    // Reads the rectangle at the time of the call; a point taken before a piece moved must be
    // fetched again for the next press.
    static CPoint Centre(CQvDrawObject* piece) { return piece->GetClientRect().CenterPoint(); }
    // Asks for the state only and runs nothing, so it can be used between the steps of a test
    // without changing the view.
    static BOOL Enabled(CWnd* view, UINT id) { return CQvCommandState(view, id).IsEnabled(); }

    DrawProgram m_program;
    CDrawDoc* m_doc = nullptr;
};

} // namespace

TEST_F(DrawView, ZoomStepsByHalfThroughOneAndStopsAtTheLimits)
{
    CBoxesView* view = OpenBoxes({});
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    // Each step multiplies by 1.5: 1, 1.5, 2.25, 3.375. The next would be 5.0625 and is cut to the
    // limit 4.
    for (const float expected : {1.5f, 2.25f, 3.375f, 4.0f}) {
        EXPECT_TRUE(SendEnabledCommand(view, ID_QV_DRAW_ZOOM_IN));
        EXPECT_FLOAT_EQ(view->GetZoom(), expected);
    }
    // At the limit the command is disabled, so sending it reports false and leaves the zoom where
    // it was.
    EXPECT_FALSE(Enabled(view, ID_QV_DRAW_ZOOM_IN));
    EXPECT_FALSE(SendEnabledCommand(view, ID_QV_DRAW_ZOOM_IN));
    EXPECT_FLOAT_EQ(view->GetZoom(), 4.0f);

    // 0.8 * 1.5 is 1.2, which would jump over 1. A step that crosses 1 stops there, in both
    // directions: 1.2 / 1.5 would be 0.8.
    view->SetZoom(0.8f);
    SendEnabledCommand(view, ID_QV_DRAW_ZOOM_IN);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f); // not 1.2
    view->SetZoom(1.2f);
    SendEnabledCommand(view, ID_QV_DRAW_ZOOM_OUT);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f); // not 0.8
    // 0.3 / 1.5 is 0.2, below the lower limit, so the step ends at 0.25 and zooming out is
    // disabled from there.
    view->SetZoom(0.3f);
    SendEnabledCommand(view, ID_QV_DRAW_ZOOM_OUT);
    EXPECT_FLOAT_EQ(view->GetZoom(), 0.25f);
    EXPECT_FALSE(Enabled(view, ID_QV_DRAW_ZOOM_OUT));

    // The scroll area follows the zoom: a world of 1000 units at zoom 2.
    view->SetZoom(2.0f);
    EXPECT_EQ(view->GetTotalLogicalSize().cx, 2 * static_cast<LONG>(view->GetWorldSize().cx));

    // A world too wide for the scroll range ends at the range's end, and
    // zooming in is refused there.
    view->SetZoom(1.0f);
    // 3.0e9 is above INT32_MAX (2147483647). The zoom is 1 here, far from its own limit of 4, so
    // the refusal to zoom in can only come from the width. The height must stay positive although
    // the other axis was cut.
    view->SetScale(3.0e9f, 1000.0f, 1.0f, MM_LOMETRIC);
    EXPECT_EQ(view->GetTotalLogicalSize().cx, INT32_MAX);
    EXPECT_GT(view->GetTotalLogicalSize().cy, 0);
    EXPECT_FALSE(Enabled(view, ID_QV_DRAW_ZOOM_IN));
    EXPECT_TRUE(Enabled(view, ID_QV_DRAW_ZOOM_OUT));
}

TEST_F(DrawView, SnappingTakesTheNearerGridLineAndOnlyTheAxesTheViewHasLinesFor)
{
    CBoxesView* view = OpenBoxes({});
    // The expected values fit a grid step of 100. A value halfway between two lines goes to the
    // higher one, for negative numbers too: 150 gives 200 and -150 gives -100, while 149.9 is
    // nearer to 100.
    EXPECT_FLOAT_EQ(view->SnapValue(150.0f), 200.0f);
    EXPECT_FLOAT_EQ(view->SnapValue(-150.0f), -100.0f);
    EXPECT_FLOAT_EQ(view->SnapValue(149.9f), 100.0f);
    // Horizontal lines lie at fixed values of y, so with this flag alone y snaps from 150 to 200
    // and x keeps its 150.
    view->SetViewFlags(QV_VIEW_HORZ_GRID);
    const CQvPoint snapped = view->SnapPoint(CQvPoint(150.0f, 150.0f));
    EXPECT_FLOAT_EQ(snapped.x, 150.0f);
    EXPECT_FLOAT_EQ(snapped.y, 200.0f);
    // The grid flag is still set here; switching snapping off is enough to let y through
    // unchanged.
    view->SetSnap(FALSE);
    EXPECT_FLOAT_EQ(view->SnapPoint(CQvPoint(150.0f, 150.0f)).y, 150.0f);
    // A world of height 0 is scrolled as a square.
    view->SetScale(1000.0f, 0.0f, 1.0f, MM_LOMETRIC);
    EXPECT_EQ(view->GetTotalLogicalSize().cy, view->GetTotalLogicalSize().cx);
}

TEST_F(DrawView, FiguresStackFromTheTopAndAClickFindsItsFigure)
{
    CBoxesView* view = OpenBoxes({});
    // The view opens with its box figure. Left in place, it would take part in the stack and
    // change the offsets and the world height checked below.
    view->DeleteFigures();
    auto* upper = new CQvFigure;
    upper->SetSize(CQvSize(1000, 300));
    auto* lower = new CQvFigure;
    lower->SetSize(CQvSize(1000, 200));
    view->AddFigure(upper);
    view->AddFigure(lower);
    // World y grows upwards: the last figure added stands at 0 and is 200 high, the first stands
    // on top of it at 200, and the world is 300 + 200 = 500 high.
    EXPECT_FLOAT_EQ(upper->GetOffset().y, 200.0f);
    EXPECT_FLOAT_EQ(lower->GetOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(view->GetWorldSize().cy, 500.0f);
    // The scale is set to the new world size before points are converted, so that client positions
    // match the stacked figures. Then y 250 lies in the upper figure (200 to 500) and y 150 in the
    // lower one (0 to 200).
    view->SetScale(view->GetWorldSize().cx, view->GetWorldSize().cy, 1.0f, MM_LOMETRIC);
    EXPECT_EQ(view->GetFigureAt(view->WorldToClient(CQvPoint(10, 250))), upper);
    EXPECT_EQ(view->GetFigureAt(view->WorldToClient(CQvPoint(10, 150))), lower);
    EXPECT_EQ(view->GetFirstFigure(), upper);
}

TEST_F(DrawView, AMouseEditIsOneUndoActionAndALostCaptureRollsItBack)
{
    CBoxesView* view = OpenBoxes({{-200, -200, 0, 0}});
    CDrawRecord* box = static_cast<CDrawRecord*>(m_doc->Root()->m_boxes->GetAt(0));
    CQvDrawObject* piece = Piece(view, 0);
    piece->SetFlags(piece->GetFlags() | QV_PIECE_LIVE); // moves itself during the drag
    const CPoint from = Centre(piece);
    CQvUndoList& undo = *m_doc->GetUndoList();
    // Emptied so that the counts below come from the drags alone, not from setting up the box.
    undo.Clear();

    // A drag that is released is one action "Grafisk endring av data".
    DragTestMouseInSteps(view->m_hWnd, from, from + CSize(20, 0));
    EXPECT_NE(box->m_x, -200.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoNameId(), 27426);
    // The position after the finished drag is what the broken-off drag must return to, not the
    // original -200.
    const float moved = box->m_x;

    // A drag whose capture is lost before the release changes nothing.
    const CPoint again = Centre(piece);
    // The press is handled only when the queue is processed, so the state of the edit can be asked
    // for only after ProcessTestEvents.
    SendTestMouse(view->m_hWnd, TestMouse::Press, again);
    ProcessTestEvents();
    EXPECT_TRUE(view->IsChanging());
    SendTestMouse(view->m_hWnd, TestMouse::Move, again + CSize(10, 0));
    SendTestMouse(view->m_hWnd, TestMouse::Move, again + CSize(30, 0));
    // The piece is live, so the record has already changed while the button is down. This makes
    // sure that there is something to roll back.
    EXPECT_GT(box->m_x, moved);
    // Losing the capture is notified to the window at once, so the roll-back is checked without
    // processing events in between.
    ReleaseCapture();
    EXPECT_FALSE(view->IsChanging());
    EXPECT_FLOAT_EQ(box->m_x, moved);
    // The broken-off drag adds no action of its own, and the action of the first drag is still
    // there.
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // The button does come up in the end. With no edit open, that late release must not move the
    // box or finish anything.
    SendTestMouse(view->m_hWnd, TestMouse::Release, again + CSize(30, 0));
    ProcessTestEvents();
    EXPECT_FLOAT_EQ(box->m_x, moved);
}

TEST_F(DrawView, TheToolkitsDoubleClickLeavesTheMouseFreeAndNoChangeOpen)
{
    CBoxesView* view = OpenBoxes({{-400, -100, -200, 100}, {0, -100, 200, 100}});
    CBoxFigure* figure = view->Figure();
    CQvDrawObject* left = Piece(view, 0);
    CQvUndoList& undo = *m_doc->GetUndoList();
    // The first click of the pair, complete with its release; it selects the left box.
    ClickTestMouse(view->m_hWnd, Centre(left), {.inSteps = true});
    // The toolkit sends the second click of a double click as a press and
    // at once the double click; its release may never come (a dialog that
    // the double click opens takes it).
    SendTestMouse(view->m_hWnd, TestMouse::Press, Centre(left));
    SendTestMouse(view->m_hWnd, TestMouse::DoubleClick, Centre(left));
    ProcessTestEvents();
    // Checked before any release is sent: if the view still held the capture or an open undo
    // action here, a dialog that swallowed the release would leave both hanging.
    EXPECT_NE(CWnd::GetCapture(), view);
    EXPECT_FALSE(view->IsChanging());
    EXPECT_FALSE(undo.IsActionOpen());
    // If the release arrives after all, it finds nothing to finish and the selection stays as the
    // first click made it.
    SendTestMouse(view->m_hWnd, TestMouse::Release, Centre(left));
    ProcessTestEvents();
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{left}));
}

TEST_F(DrawView, AClickSelectsCtrlAddsAndEmptySpaceClears)
{
    CBoxesView* view = OpenBoxes({{-400, -100, -200, 100}, {0, -100, 200, 100}});
    CBoxFigure* figure = view->Figure();
    CQvDrawObject* left = Piece(view, 0);
    CQvDrawObject* right = Piece(view, 1);
    ClickTestMouse(view->m_hWnd, Centre(left), {.inSteps = true});
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{left}));
    // With Ctrl the clicked piece joins the selection and also becomes the current one, so the
    // current piece is the last one clicked and not the first one selected.
    ClickTestMouse(view->m_hWnd, Centre(right), {.control = true, .inSteps = true});
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{left, right}));
    EXPECT_EQ(figure->GetCurrentPiece(), right);
    // The point lies outside both boxes. Ctrl does not keep the selection when the click meets no
    // piece.
    ClickTestMouse(view->m_hWnd, CPoint(5, 5), {.control = true, .inSteps = true});
    EXPECT_TRUE(figure->GetSelection().empty());
}

TEST_F(DrawView, TheRubberBandIsNormalisedAndSelectsWhatItMeetsEitherWay)
{
    // Left and right, and top and bottom, are swapped on purpose. The rectangle is passed by
    // reference and comes back in order: (50, 40, 10, 5) becomes (10, 5, 50, 40). The recording
    // context makes this part independent of a window.
    CRect band(50, 40, 10, 5);
    CRecordingDC dc(100, 100);
    CSelectDrawTool::DrawRubberBand(&dc, band);
    EXPECT_EQ(band, CRect(10, 5, 50, 40));

    // The third box lies to the right of the band. It shows that the band selects what it meets
    // and not simply all pieces.
    CBoxesView* view = OpenBoxes({{-400, -100, -300, 0}, {-200, -100, -100, 0}, {200, -100, 300, 0}});
    CBoxFigure* figure = view->Figure();
    const CRect first = Piece(view, 0)->GetClientRect();
    const CRect second = Piece(view, 1)->GetClientRect();
    // The corners lie 10 pixels outside the pieces, so the press meets empty space and starts a
    // band instead of moving a box.
    const CPoint topLeft(first.left - 10, first.top - 10);
    const CPoint bottomRight(second.right + 10, second.bottom + 10);
    DragTestMouseInSteps(view->m_hWnd, topLeft, bottomRight);
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{Piece(view, 0), Piece(view, 1)}));
    // Cleared in between, or the second drag could pass with the selection left over from the
    // first.
    ClickTestMouse(view->m_hWnd, CPoint(2, 2), {.inSteps = true});
    EXPECT_TRUE(figure->GetSelection().empty());
    // Dragged backwards the band gives the same selection in the same order: the first box comes
    // first although the mouse started beside the second.
    DragTestMouseInSteps(view->m_hWnd, bottomRight, topLeft);
    EXPECT_EQ(figure->GetSelection(), (std::vector<CQvDrawObject*>{Piece(view, 0), Piece(view, 1)}));
}

TEST_F(DrawView, DraggingAHandleOfTheOneSelectedPieceResizesIt)
{
    CBoxesView* view = OpenBoxes({{-200, -100, 200, 100}});
    CDrawRecord* box = static_cast<CDrawRecord*>(m_doc->Root()->m_boxes->GetAt(0));
    CQvDrawObject* piece = Piece(view, 0);
    // The piece must be selected on its own before the drag, since its handles act only then.
    ClickTestMouse(view->m_hWnd, Centre(piece), {.inSteps = true});
    const CRect handle = piece->GetHandleRect(3); // right middle
    // The mouse goes 40 pixels right and 9 down, but the handle in the middle of the right side
    // changes only the width. The 9 pixels are ignored, the left edge stays at -200, and the width
    // grows from its 400.
    DragTestMouseInSteps(view->m_hWnd, handle.CenterPoint(), handle.CenterPoint() + CSize(40, 9));
    EXPECT_FLOAT_EQ(box->m_x, -200.0f);
    EXPECT_FLOAT_EQ(box->m_y, -100.0f);
    EXPECT_FLOAT_EQ(box->m_height, 200.0f);
    EXPECT_GT(box->m_width, 400.0f);
}

TEST_F(DrawView, AQuickClickIsOneClickThoughItsReleaseCameBeforeItsPressWasHandled)
{
    // The press waits in the queue behind what the click's activation
    // brought; the release comes at once, as a quick click on a screen.
    CBoxesView* view = OpenBoxes({{-200, -100, 200, 100}});
    CDrawRecord* box = static_cast<CDrawRecord*>(m_doc->Root()->m_boxes->GetAt(0));
    CQvDrawObject* piece = Piece(view, 0);
    // Cleared so that the count of 0 below proves that a click without a move leaves no empty undo
    // action.
    m_doc->GetUndoList()->Clear();
    // Both messages are sent before any event is processed, so the button is already up when the
    // press is handled.
    SendTestMouse(view->m_hWnd, TestMouse::Press, Centre(piece));
    SendTestMouse(view->m_hWnd, TestMouse::Release, Centre(piece));
    ProcessTestEvents();
    EXPECT_EQ(view->Figure()->GetSelection(), (std::vector<CQvDrawObject*>{piece}));
    EXPECT_FALSE(view->IsChanging());
    // No further release will come for this press. A capture taken now would never be given back,
    // and the next move would drag the piece.
    EXPECT_NE(CWnd::GetCapture(), view);
    EXPECT_EQ(m_doc->GetUndoList()->GetUndoCount(), 0);
    // The mouse goes on to a handle without a button: nothing is dragged,
    // and the handle then drags as it should.
    const CRect handle = piece->GetHandleRect(3);
    // A drag left over from the click would show here, as a move without a button that changes
    // something.
    SendTestMouse(view->m_hWnd, TestMouse::Move, handle.CenterPoint());
    ProcessTestEvents();
    EXPECT_EQ(view->Figure()->GetSelection(), (std::vector<CQvDrawObject*>{piece}));
    DragTestMouseInSteps(view->m_hWnd, handle.CenterPoint(), handle.CenterPoint() + CSize(40, 0));
    EXPECT_FLOAT_EQ(box->m_x, -200.0f);
    EXPECT_GT(box->m_width, 400.0f);
}

TEST_F(DrawView, ShiftDoubleClickDeselectsAndOnlyAPlainDoubleClickOpensTheProperties)
{
    CBoxesView* view = OpenBoxes({{-200, -100, 200, 100}});
    CQvDrawObject* piece = Piece(view, 0);
    // A plain double click selects the piece and opens its properties once, not once for each of
    // its clicks.
    DoubleClickTestMouseInSteps(view->m_hWnd, Centre(piece));
    EXPECT_EQ(CBoxPiece::s_propertiesShown, 1);
    EXPECT_TRUE(view->Figure()->IsSelected(piece));

    // The last argument holds Shift down. The piece is still selected from the double click above
    // and no single click goes first, so the deselection comes from the double click message
    // itself.
    SendTestMouse(view->m_hWnd, TestMouse::DoubleClick, Centre(piece), true);
    SendTestMouse(view->m_hWnd, TestMouse::Release, Centre(piece), true);
    ProcessTestEvents();
    EXPECT_FALSE(view->Figure()->IsSelected(piece));
    EXPECT_EQ(CBoxPiece::s_propertiesShown, 1);
}

TEST_F(DrawView, EnterInsertAndDeleteActOnlyWithoutCtrlShiftOrAlt)
{
    CBoxesView* view = OpenBoxes({{-400, -100, -200, 100}, {0, -100, 200, 100}});
    view->SetFocus();
    // Nothing selected: Delete is disabled and does nothing.
    PressTestKey(view->m_hWnd, VK_DELETE);
    EXPECT_EQ(m_doc->Root()->m_boxes->GetCount(), 2);

    ClickTestMouse(view->m_hWnd, Centre(Piece(view, 0)), {.inSteps = true});
    // The three flags of PressTestKey are Shift, Ctrl and Alt in that order: these lines send
    // Ctrl+Enter, Shift+Enter and Alt+Enter, and none of them may open the properties.
    PressTestKey(view->m_hWnd, VK_RETURN, false, true);
    PressTestKey(view->m_hWnd, VK_RETURN, true);
    PressTestKey(view->m_hWnd, VK_RETURN, false, false, true);
    EXPECT_EQ(CBoxPiece::s_propertiesShown, 0);
    PressTestKey(view->m_hWnd, VK_RETURN);
    EXPECT_EQ(CBoxPiece::s_propertiesShown, 1);

    PressTestKey(view->m_hWnd, VK_INSERT, false, true);
    EXPECT_EQ(view->Figure()->inserted, 0);
    PressTestKey(view->m_hWnd, VK_INSERT);
    EXPECT_EQ(view->Figure()->inserted, 1);

    // Shift+Delete leaves both boxes although one is selected; the plain key then removes that
    // one.
    PressTestKey(view->m_hWnd, VK_DELETE, true);
    EXPECT_EQ(m_doc->Root()->m_boxes->GetCount(), 2);
    PressTestKey(view->m_hWnd, VK_DELETE);
    EXPECT_EQ(m_doc->Root()->m_boxes->GetCount(), 1);
    // The deletion is the newest undo action and has a name of its own, different from that of a
    // mouse edit.
    EXPECT_EQ(m_doc->GetUndoList()->GetUndoNameId(), 27442);
}

TEST_F(DrawView, TabWalksThePiecesAndCtrlTabDoesNothing)
{
    CBoxesView* view = OpenBoxes({{-400, -100, -200, 100}, {0, -100, 200, 100}});
    view->SetFocus();
    // With no current piece yet, the first Tab takes the first piece, and each further Tab takes
    // the next.
    PressTestKey(view->m_hWnd, VK_TAB);
    EXPECT_EQ(view->Figure()->GetCurrentPiece(), Piece(view, 0));
    PressTestKey(view->m_hWnd, VK_TAB);
    EXPECT_EQ(view->Figure()->GetCurrentPiece(), Piece(view, 1));
    // Ctrl+Tab is the usual key for changing MDI windows, so the view must not take it for a Tab;
    // the current piece stays.
    PressTestKey(view->m_hWnd, VK_TAB, false, true);
    EXPECT_EQ(view->Figure()->GetCurrentPiece(), Piece(view, 1));
    // Shift+Tab goes one piece back, from the second to the first.
    PressTestKey(view->m_hWnd, VK_TAB, true);
    EXPECT_EQ(view->Figure()->GetCurrentPiece(), Piece(view, 0));
}

TEST_F(DrawView, CopyAndPasteAreDisabledAndCutDeletesTheSelection)
{
    CBoxesView* view = OpenBoxes({{-400, -100, -200, 100}, {0, -100, 200, 100}});
    EXPECT_FALSE(Enabled(view, ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(view, ID_EDIT_PASTE));
    // Cut needs a selection. It is disabled here and works after the click below, while Copy stays
    // disabled with a selection too.
    EXPECT_FALSE(Enabled(view, ID_EDIT_CUT));
    ClickTestMouse(view->m_hWnd, Centre(Piece(view, 1)), {.inSteps = true});
    EXPECT_FALSE(Enabled(view, ID_EDIT_COPY));
    EXPECT_TRUE(SendEnabledCommand(view, ID_EDIT_CUT));
    EXPECT_EQ(m_doc->Root()->m_boxes->GetCount(), 1);
}

TEST_F(DrawView, TheContextMenuGreysWhatCannotBeDoneAtTheClick)
{
    CBoxesView* view = OpenBoxes({{-200, -100, 200, 100}});
    // Built while nothing is selected: Delete is grey, but the options do not depend on a
    // selection and can be chosen.
    CMenu empty;
    empty.CreatePopupMenu();
    view->BuildContextMenu(empty);
    ASSERT_EQ(empty.GetMenuItemCount(), 7u);
    EXPECT_TRUE(empty.GetMenuState(ID_QV_DRAW_DELETE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(empty.GetMenuState(ID_QV_DRAW_OPTIONS, MF_BYCOMMAND) & MF_GRAYED);
    CString text;
    empty.GetMenuString(ID_QV_DRAW_DELETE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Slett markerte objekter");

    ClickTestMouse(view->m_hWnd, Centre(Piece(view, 0)), {.inSteps = true});
    // A second menu is built because the first one shows the state from before the click.
    CMenu selected;
    selected.CreatePopupMenu();
    view->BuildContextMenu(selected);
    EXPECT_FALSE(selected.GetMenuState(ID_QV_DRAW_DELETE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(selected.GetMenuState(ID_QV_DRAW_INSERT, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(selected.GetMenuState(ID_QV_DRAW_PROPERTIES, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(DrawView, TheSettingsOfAKindOfViewAreSavedWhenItClosesAndTakenByTheNext)
{
    CBoxesView* view = OpenBoxes({});
    // Settings of the view (zoom, grid step, grid) and of its frame (status bar) are changed,
    // because both are kept in the same data.
    view->SetZoom(1.5f);
    view->SetGridStep(250.0f);
    SendEnabledCommand(view, ID_QV_DRAW_SHOW_GRID);
    CTestDrawFrame* frame = DrawProgram::FrameOf(m_doc);
    SendEnabledCommand(frame, ID_QV_TOGGLE_STATUS_BAR);
    EXPECT_FALSE(frame->GetStatusBar()->GetStyle() & WS_VISIBLE);
    // Closing is what saves the settings, so they are read only afterwards. m_doc is not used
    // again until OpenBoxes sets it to a new document.
    m_doc->OnCloseDocument();
    ProcessTestEvents();

    // The data belongs to the application and is found by the resource id of the document type, so
    // it outlives the window. The rulers were not touched and are saved as shown.
    auto* data = DynamicDowncast<CQvDrawViewData>(m_program.m_app.FindDrawViewData(IDR_BOXESTYPE));
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->m_zoom, 1.5f);
    EXPECT_FLOAT_EQ(data->m_gridStep, 250.0f);
    EXPECT_EQ(data->m_bShowGrid, 1);
    EXPECT_EQ(data->m_bShowStatusBar, 0);
    EXPECT_EQ(data->m_bShowRulers, 1);

    CBoxesView* next = OpenBoxes({});
    EXPECT_FLOAT_EQ(next->GetZoom(), 1.5f);
    EXPECT_FLOAT_EQ(next->GetGridStep(), 250.0f);
    EXPECT_TRUE(next->IsGridShown());
    EXPECT_FALSE(DrawProgram::FrameOf(m_doc)->GetStatusBar()->GetStyle() & WS_VISIBLE);
    // Another kind of view keeps its own settings.
    CDrawDoc* points = m_program.OpenPoints();
    EXPECT_FLOAT_EQ(DrawProgram::ViewOf(points)->GetZoom(), 1.0f);
}

TEST_F(DrawView, TheFrameTogglesItsBarsAndTheRulersTogether)
{
    CBoxesView* view = OpenBoxes({});
    CTestDrawFrame* frame = DrawProgram::FrameOf(m_doc);
    ASSERT_NE(frame->GetHorzRuler(), nullptr);
    EXPECT_EQ(frame->GetHorzRuler()->GetDlgCtrlID(), 59644);
    EXPECT_EQ(frame->GetVertRuler()->GetDlgCtrlID(), 59643);
    EXPECT_EQ(frame->GetStatusBar()->GetDlgCtrlID(), 59645);
    // The frame has a status bar and two rulers but no tool field, so that command stays disabled.
    EXPECT_FALSE(CQvCommandState(frame, ID_QV_TOGGLE_TOOL_FIELD).IsEnabled());
    // One check mark stands for both rulers: it is set while at least one of them is visible and
    // cleared when both are hidden.
    EXPECT_EQ(CQvCommandState(frame, ID_QV_TOGGLE_RULERS).GetCheck(), 1);
    SendEnabledCommand(frame, ID_QV_TOGGLE_RULERS);
    EXPECT_FALSE(frame->GetHorzRuler()->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(frame->GetVertRuler()->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CQvCommandState(frame, ID_QV_TOGGLE_RULERS).GetCheck(), 0);
    // One ruler shown again by hand: the button is checked, and the toggle
    // turns each ruler over on its own.
    frame->GetHorzRuler()->ShowWindow(SW_SHOW);
    EXPECT_EQ(CQvCommandState(frame, ID_QV_TOGGLE_RULERS).GetCheck(), 1);
    // Before this toggle the horizontal ruler is visible and the vertical one hidden, so the two
    // swap instead of ending up alike.
    SendEnabledCommand(frame, ID_QV_TOGGLE_RULERS);
    EXPECT_FALSE(frame->GetHorzRuler()->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(frame->GetVertRuler()->GetStyle() & WS_VISIBLE);
    (void)view;

    CString text;
    // Rounding -0.4 to no decimals gives the text "-0". Only a text that reads as zero loses its
    // sign; "-0.5" keeps it.
    text.Format("%.0f", -0.4);
    EXPECT_EQ(text, "-0");
    FixNegativeZero(text);
    EXPECT_EQ(text, "0");
    CString other = "-0.5";
    FixNegativeZero(other);
    EXPECT_EQ(other, "-0.5");
}

TEST_F(DrawView, TheCrosshairFollowsTheMouseAndGoesWhenTheMouseLeaves)
{
    CDrawDoc* doc = m_program.OpenPoints();
    CQvDrawView* view = DrawProgram::ViewOf(doc);
    EXPECT_TRUE(SendEnabledCommand(view, ID_QV_DRAW_CROSSHAIR));
    EXPECT_TRUE(view->IsCrosshairOn());
    SendTestMouse(view->m_hWnd, TestMouse::Move, CPoint(100, 80));
    EXPECT_EQ(view->GetCrosshairPosition(), CPoint(100, 80));
    CTestDrawFrame* frame = DrawProgram::FrameOf(doc);
    EXPECT_NE(frame->GetHorzRuler()->GetMarker(), -1);
    EXPECT_NE(frame->GetVertRuler()->GetMarker(), -1);
    // Called directly in place of a mouse that leaves. One call on the frame clears the crosshair
    // of the view and the markers of both rulers; -1 means that there is none.
    frame->EraseTrackingMarks();
    EXPECT_EQ(view->GetCrosshairPosition(), CPoint(-1, -1));
    EXPECT_EQ(frame->GetHorzRuler()->GetMarker(), -1);
    EXPECT_EQ(frame->GetVertRuler()->GetMarker(), -1);
    // The crosshair is drawn by inverting: drawn and removed, the pixels
    // are as before.
    CClientDC dc(view);
    // The pixel (100, 40) lies on the vertical line of a crosshair at (100, 80), away from its
    // centre. It is read while no crosshair is shown.
    const COLORREF before = dc.GetPixel(100, 40);
    SendTestMouse(view->m_hWnd, TestMouse::Move, CPoint(100, 80));
    EXPECT_NE(CClientDC(view).GetPixel(100, 40), before);
    view->HideCrosshair();
    EXPECT_EQ(CClientDC(view).GetPixel(100, 40), before);

    // Minimised, the window is painted afresh: the marks are forgotten, not
    // inverted once more when the mouse comes back.
    SendTestMouse(view->m_hWnd, TestMouse::Move, CPoint(100, 80));
    ASSERT_EQ(view->GetCrosshairPosition(), CPoint(100, 80));
    frame->ShowWindow(SW_MINIMIZE);
    ProcessTestEvents();
    EXPECT_EQ(view->GetCrosshairPosition(), CPoint(-1, -1));
    EXPECT_EQ(frame->GetHorzRuler()->GetMarker(), -1);
    EXPECT_EQ(frame->GetVertRuler()->GetMarker(), -1);
    frame->ShowWindow(SW_RESTORE);
    ProcessTestEvents();
    // Painted at once, so that the colour read next comes from a fresh picture without a
    // crosshair.
    view->Invalidate(FALSE);
    view->UpdateWindow();
    const COLORREF restored = CClientDC(view).GetPixel(100, 40);
    // Drawing and hiding are two inversions and give the old colour back. A position remembered
    // from before minimising would add a third, to erase lines that are gone, and leave the pixel
    // inverted.
    SendTestMouse(view->m_hWnd, TestMouse::Move, CPoint(100, 80));
    view->HideCrosshair();
    EXPECT_EQ(CClientDC(view).GetPixel(100, 40), restored);
}

TEST_F(DrawView, RulerTicksStandOnTheMultiplesOfTheStepWithinTheVisibleModelArea)
{
    // Of the multiples of 500, only 500 and 1000 lie between 250 and 1250. A step of 0 gives an
    // empty list.
    EXPECT_EQ(CQvRuler::TickValues(250, 1250, 500), (std::vector<double>{500, 1000}));
    EXPECT_EQ(CQvRuler::TickValues(250, 1250, 0), std::vector<double>{});
    // Downwards from above the top to below the bottom: ticks just outside
    // stand off the ruler.
    EXPECT_EQ(CQvRuler::TickValuesDown(1250, 250, 500), (std::vector<double>{1500, 1000, 500, 0}));
    // A tick a rounding below 0 reads 0, never -0.
    EXPECT_EQ(CQvRuler::LabelText("%.0f", -1e-9), "0");
    EXPECT_EQ(CQvRuler::LabelText("%.0f", -500.0), "-500");

    CDrawDoc* doc = m_program.OpenPoints();
    auto* view = static_cast<CPointsView*>(DrawProgram::ViewOf(doc));
    CTestDrawFrame* frame = DrawProgram::FrameOf(doc);
    // The first figure maps the visible world's width onto model 250 .. 1250.
    const CQvRect visible = view->GetVisibleArea();
    const float width = visible.m_p2.x - visible.m_p1.x;
    CCoorFigure* figure = view->Figure();
    // The figure gets the visible width and 1000 model units across it. At the left edge the world
    // position scales to p1.x * 1000 / width; taking the origin away leaves 250, and the right
    // edge is 1000 further on. Heights are passed on unchanged.
    figure->SetSize(CQvSize(width, figure->GetSize().cy));
    figure->SetModelExtent(CQvSize(1000, figure->GetModelExtent().cy));
    figure->SetModelOrigin(CQvPoint(visible.m_p1.x * 1000 / width - 250, figure->GetModelOrigin().y));
    view->SetRulerSize(CQvSize(500, 100));
    const auto ticks = frame->GetHorzRuler()->MajorTicks();
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_DOUBLE_EQ(ticks[0].second, 500.0);
    EXPECT_DOUBLE_EQ(ticks[1].second, 1000.0);
    const int clientWidth = view->GetViewClientSize().cx;
    // The ticks stand over the view's positions of their values.
    const int offset = frame->GetHorzRuler()->RulerPosition(0);
    // 500 lies (500 - 250) / 1000 = 1/4 across the view and 1000 lies 3/4 across. The tolerance of
    // one pixel is for rounding.
    EXPECT_NEAR(ticks[0].first, clientWidth / 4 + offset, 1);
    EXPECT_NEAR(ticks[1].first, clientWidth * 3 / 4 + offset, 1);
    CPoint viewOrigin(0, 0);
    CPoint rulerOrigin(0, 0);
    view->ClientToScreen(&viewOrigin);
    frame->GetHorzRuler()->ClientToScreen(&rulerOrigin);
    EXPECT_EQ(offset, viewOrigin.x - rulerOrigin.x);
    EXPECT_EQ(frame->GetHorzRuler()->GetXOffset(), 3);
    EXPECT_EQ(frame->GetVertRuler()->GetYOffset(), 2);
    // A step of 0 hides the ticks.
    view->SetRulerSize(CQvSize(0, 100));
    EXPECT_TRUE(frame->GetHorzRuler()->MajorTicks().empty());
}

TEST_F(DrawView, AnArrowOfTheScrollBarMovesALineAndThePageAreaAWindow)
{
    CBoxesView* view = OpenBoxes({});
    CRect window;
    // Measured before the scale is set, to size the smaller world. The client area is measured
    // again in the loop because scroll bars may take room from it.
    view->GetClientRect(&window);
    // A world much larger than the window, and one a little larger only
    // (in tenths of a millimetre): the steps follow the window, not the
    // picture.
    const float aLittleLarger = static_cast<float>(std::max(window.Width(), window.Height()) + 120) * 254.0f /
                                static_cast<float>(ScreenPixelsPerInch().cx);
    for (const float world : {20000.0f, aLittleLarger}) {
        SCOPED_TRACE(world);
        view->SetScale(world, world, 1.0f, MM_LOMETRIC);
        // Each round starts from the corner, since the round before leaves the view scrolled
        // sideways.
        view->ScrollToPosition(CPoint(0, 0));
        CRect client;
        view->GetClientRect(&client);
        ASSERT_GT(view->GetScrollLimit(SB_VERT), 0);
        ASSERT_GT(view->GetScrollLimit(SB_HORZ), 0);

        // A line is at least 10 pixels and at most one window. The smaller of 10 and the scroll
        // limit is used in case the range itself is shorter than a line.
        view->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        const CPoint line = view->GetDeviceScrollPosition();
        EXPECT_GE(line.y, std::min(10, view->GetScrollLimit(SB_VERT)));
        EXPECT_LE(line.y, client.Height());
        // SB_LINEDOWN has the same value as SB_LINERIGHT, so this is one line to the right.
        view->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
        EXPECT_GE(view->GetDeviceScrollPosition().x, std::min(10, view->GetScrollLimit(SB_HORZ)));

        view->ScrollToPosition(CPoint(0, 0));
        view->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        // A page is the whole window height. In the slightly larger world the range may end
        // sooner, and then the view stops at its limit; one page up leads back to 0 in either
        // case.
        EXPECT_EQ(view->GetDeviceScrollPosition().y, std::min<int>(client.Height(), view->GetScrollLimit(SB_VERT)));
        view->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        EXPECT_EQ(view->GetDeviceScrollPosition().y, 0);
    }
}
