// The graphic editor of an arbitrary beam section: its settings and modes,
// the insertion point kept or cleared when the new-point mode starts, the
// first corner of an empty section, the section chosen in the tree, the
// editor without an arbitrary section, the coordinates in the status bar
// and the corner chosen in the form's grid.
#include "BeamViewProgram.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvStatusBar.h"
#include "platform/app/CCmdUI.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvbeam/ui/CCoorFigureEx.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CTGeomQvRec.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Corners = std::vector<std::pair<float, float>>;

// Appends a section of the arbitrary kind to the run's geometry list and gives it exactly the
// corners passed, in that order. AddTail returns a position, which GetRecordAt turns into the
// record. The section stays in the list; the returned pointer is only a way to reach it.
CBVBjeTGQvRec* AddArbitrary(CBetBjelkeQvRec& run, const Corners& corners)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    auto* section = dynamic_cast<CBVBjeTGQvRec*>(
        geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(QB_KIND_ARBITRARY, TG_KIND))));
    CQvRecordList* points = section->GetPoints();
    // Whatever corners a new record may hold are dropped first, so an empty list of corners gives
    // a section with none, which the test of the first click depends on.
    points->RemoveAll();
    for (const auto& [z, y] : corners) {
        CQvRecord* point = points->GetRecordAt(points->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    return section;
}

// Catches what a command's update handler decides, without a menu or toolbar behind it. The start
// values stand when a handler leaves them alone: a command that only sets its check mark is still
// read as enabled, and one that only enables is read as unchecked.
struct UpdateProbe : CCmdUI {
    void Enable(BOOL on) override
    {
        // The base call is kept so that the base class also learns that the state was set;
        // DoUpdate runs on the same object.
        CCmdUI::Enable(on);
        enabled = on != FALSE;
    }
    void SetCheck(int check) override { checked = check; }
    bool enabled = true;
    int checked = 0;
};

// 300 wide in z and 500 high in y, the corners going round the outline. Index 1 is (300, 0) and
// index 2 is (300, 500); the insertion test below counts on that order.
const Corners kRectangle{{0, 0}, {300, 0}, {300, 500}, {0, 500}};

} // namespace

class SectionEditor : public testing::Test {
protected:
    // Opens the editor on a beam run with one arbitrary section for each entry. An empty argument
    // gives a run without such a section, while one empty entry gives a section without corners;
    // the two cases behave differently in the tests below.
    void Open(std::vector<Corners> sections)
    {
        // The builder holds its own copy of the corner lists, so it does not depend on the
        // argument still being there when it is called.
        m_view = dynamic_cast<CBVBjeTGB1GrafView*>(
            m_program.OpenView(BeamView::SectionEditor, QB_MODEL_BEAM, [sections](CBetBjelkeQvRec& run) {
                for (const Corners& corners : sections)
                    AddArbitrary(run, corners);
            }));
        ASSERT_NE(m_view, nullptr);
        m_frame = m_view->GetFrame();
        ASSERT_NE(m_frame, nullptr);
        m_figure = m_view->GetCornerFigure();
        ASSERT_NE(m_figure, nullptr);
    }
    // Asks the frame for the state of a command, starting from a new probe at each call so that no
    // answer is carried over from the last one. With TRUE, as in MFC, a command that nobody
    // handles comes back disabled.
    UpdateProbe Update(UINT id)
    {
        UpdateProbe probe;
        probe.m_nID = id;
        probe.DoUpdate(m_frame, TRUE);
        return probe;
    }
    // Sends the command as a menu would, with a zero notification code and no control. SendMessage
    // returns after the handler has run; the events are then processed so that posted follow-up
    // work is done before the test looks.
    void Command(UINT id)
    {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        ProcessTestEvents();
    }
    // Finds an arbitrary section by its number among the arbitrary ones, counted from 0;
    // geometries of other kinds in the list are passed over. A number that is too high throws from
    // at() instead of returning a stray pointer.
    CBVBjeTGQvRec* Section(int index)
    {
        std::vector<CBVBjeTGQvRec*> found;
        CTverrGeomKBList* geometries = m_program.Run()->GetSectionGeometries();
        for (int i = 0; i < geometries->GetCount(); ++i)
            if (auto* section = dynamic_cast<CBVBjeTGQvRec*>(geometries->GetAt(i)))
                found.push_back(section);
        return found.at(static_cast<size_t>(index));
    }
    // Makes the given corners, counted from 0, the whole selection. The call with a null piece
    // clears what was selected, and the calls after it add one mark at a time, so an empty list
    // just clears.
    void SelectCorners(std::vector<int> rows)
    {
        m_figure->SelectPiece(nullptr, FALSE, FALSE);
        for (const int row : rows)
            m_figure->SelectPiece(m_figure->GetMark(row), TRUE, FALSE);
    }

    BeamViewProgram m_program;
    // These three are set by Open and point into the opened window; the fixture does not delete
    // them.
    CBVBjeTGB1GrafView* m_view = nullptr;
    CBVBjeTGB1GrafFrame* m_frame = nullptr;
    CCoorFigureEx* m_figure = nullptr;
};

TEST_F(SectionEditor, TheEditorsSettingsAndModes)
{
    Open({kRectangle});
    EXPECT_EQ(m_view->GetViewFlags(), 0x3Fu);
    EXPECT_FLOAT_EQ(m_view->GetGridStep(), 100.0f);
    EXPECT_TRUE(m_view->IsSnapOn());
    EXPECT_TRUE(m_view->IsGridShown());
    EXPECT_FLOAT_EQ(m_view->GetRulerSize().cx, 500.0f);
    EXPECT_FLOAT_EQ(m_view->GetRulerSize().cy, 100.0f);
    EXPECT_EQ(m_figure->GetPointSlot(), 6);
    EXPECT_EQ(m_figure->GetLineSlot(), 8);
    EXPECT_EQ(m_figure->GetTextSlot(), 7);
    ASSERT_TRUE(m_frame->GetStatusBar() && m_frame->GetHorzRuler() && m_frame->GetVertRuler());
    EXPECT_EQ(m_frame->GetStatusBar()->GetPaneText(0), "Z-koord:");
    EXPECT_EQ(m_frame->GetStatusBar()->GetPaneText(2), "Y-koord:");

    // Mode 1 goes with the edit command and mode 2 with the new-point command. The check marks
    // follow the mode, so one of the two commands is checked at a time.
    EXPECT_EQ(m_frame->GetMode(), 1);
    EXPECT_EQ(Update(ID_QB_EDIT_MODE).checked, 1);
    EXPECT_TRUE(Update(ID_QB_NEW_POINT_MODE).enabled);
    Command(ID_QB_NEW_POINT_MODE);
    EXPECT_EQ(m_frame->GetMode(), 2);
    EXPECT_EQ(Update(ID_QB_NEW_POINT_MODE).checked, 1);
    EXPECT_EQ(Update(ID_QB_EDIT_MODE).checked, 0);
    Command(ID_QB_EDIT_MODE);
    EXPECT_EQ(m_frame->GetMode(), 1);
    // Going into the new-point mode and back places nothing: the rectangle still has its four
    // parts, one for each corner.
    EXPECT_EQ(m_figure->GetPartCount(), 4);
}

TEST_F(SectionEditor, TheNewPointModeKeepsOneSelectedCornerAsTheInsertionPoint)
{
    struct Case {
        std::vector<int> selected;
        size_t kept;
    };
    // One selected corner is a clear place to insert after and is kept. With three or two selected
    // there is no single such place, so the selection is cleared; with none there is nothing to
    // keep.
    const Case cases[] = {{{0, 1, 2}, 0}, {{0, 2}, 0}, {{1}, 1}, {{}, 0}};
    Open({kRectangle});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.size());
        // The case before ended in the new-point mode, so the editor goes back first; otherwise
        // the command below would not be a change of mode.
        Command(ID_QB_EDIT_MODE);
        SelectCorners(c.selected);
        // Shows that the corners really were selected. Without this the cases that expect 0 would
        // also pass if the selection had never been made.
        ASSERT_EQ(m_figure->GetSelection().size(), c.selected.size());
        Command(ID_QB_NEW_POINT_MODE);
        EXPECT_EQ(m_figure->GetSelection().size(), c.kept);
    }

    // With corner 2 selected a click inserts the new corner after it, on
    // the grid.
    Command(ID_QB_EDIT_MODE);
    // Row 1 is corner 2, the one at (300, 0).
    SelectCorners({1});
    Command(ID_QB_NEW_POINT_MODE);
    // The click is given in model coordinates and converted to client pixels. With snapping on and
    // a grid step of 100, (410, 190) goes to the nearest grid point, (400, 200).
    ClickTestMouse(m_view->m_hWnd, m_figure->ModelToClient(CQvPoint(410.0f, 190.0f)));
    ProcessTestEvents();
    CQvRecordList* points = Section(0)->GetPoints();
    ASSERT_EQ(points->GetCount(), 5);
    // Inserted after index 1, the new corner gets index 2, and the old corner (300, 500) moves
    // from index 2 to 3. A corner added at the end would have had index 4.
    EXPECT_FLOAT_EQ(points->GetAt(2)->GetFloat(PT_Z), 400.0f);
    EXPECT_FLOAT_EQ(points->GetAt(2)->GetFloat(PT_Y), 200.0f);
    EXPECT_FLOAT_EQ(points->GetAt(3)->GetFloat(PT_Z), 300.0f);
    EXPECT_FLOAT_EQ(points->GetAt(3)->GetFloat(PT_Y), 500.0f);
}

TEST_F(SectionEditor, TheFirstClickOnAnEmptySectionIsCornerOne)
{
    Open({{}});
    // A section without corners is still a section the editor can bind to, unlike the run without
    // any arbitrary section further down.
    EXPECT_TRUE(m_view->IsBound());
    Command(ID_QB_NEW_POINT_MODE);
    // No corner exists to insert after, so the click must start the list. The origin is a grid
    // point, which means snapping leaves it where it is.
    ClickTestMouse(m_view->m_hWnd, m_figure->ModelToClient(CQvPoint(0.0f, 0.0f)));
    ProcessTestEvents();
    CQvRecordList* points = Section(0)->GetPoints();
    ASSERT_EQ(points->GetCount(), 1);
    EXPECT_FLOAT_EQ(points->GetAt(0)->GetFloat(PT_Z), 0.0f);
    EXPECT_FLOAT_EQ(points->GetAt(0)->GetFloat(PT_Y), 0.0f);
    EXPECT_EQ(m_figure->GetPartCount(), 1);
}

TEST_F(SectionEditor, ASectionChosenInTheTreeTakesThePlaceOfTheOldOne)
{
    // Four corners in one section and three in the other, so the number of parts alone tells which
    // of them is drawn.
    Open({kRectangle, {{0, 0}, {600, 0}, {600, 200}}});
    // On opening, the editor shows the first arbitrary section of the run.
    EXPECT_EQ(m_figure->GetPointList(), Section(0)->GetPoints());
    EXPECT_EQ(m_figure->GetPartCount(), 4);

    CQvChangeView* place = Section(1)->GetChangeView(0, false);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(m_view->ShowChangeView(place));
    EXPECT_EQ(m_figure->GetPointList(), Section(1)->GetPoints());
    EXPECT_EQ(m_figure->GetPartCount(), 3);

    // The figure follows the new list: a corner typed there is drawn, one
    // typed into the old section is not.
    Section(1)->GetPoints()->GetAt(2)->SetFloat(300.0f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, PT_Y);
    // If the figure still listened to the old section, this corner would change its number of
    // parts; it has to stay at the triangle's 3.
    Section(0)->GetPoints()->AddTail(nullptr);
    EXPECT_EQ(m_figure->GetPartCount(), 3);
    // The triangle's last corner was moved from (600, 200) to (600, 300), so a piece found here
    // proves that the drawing was updated and not just the record.
    const CPoint moved = m_figure->ModelToClient(CQvPoint(600.0f, 300.0f));
    EXPECT_NE(m_figure->FindPiecesAt(moved), nullptr);

    // A place without a record is not taken.
    EXPECT_FALSE(m_view->ShowChangeView(nullptr));
}

TEST_F(SectionEditor, WithoutAnArbitrarySectionNothingIsDrawnAndNoPointCanBePlaced)
{
    Open({});
    EXPECT_FALSE(m_view->IsBound());
    EXPECT_EQ(m_figure->GetPartCount(), 0);
    // Without a section there is no list to put a corner in, so the new-point command is off,
    // while the edit mode can still be chosen.
    EXPECT_FALSE(Update(ID_QB_NEW_POINT_MODE).enabled);
    EXPECT_TRUE(Update(ID_QB_EDIT_MODE).enabled);
    // The point (-100, -100) is brought into view.
    m_view->CenterView();
    const CPoint corner = m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f));
    CRect client;
    m_view->GetClientRect(&client);
    EXPECT_TRUE(client.PtInRect(corner)) << corner.x << ", " << corner.y;
    // At the window's lower left corner, also after the view was scrolled
    // elsewhere.
    for (const CQvPoint& from : {CQvPoint(0.0f, 0.0f), CQvPoint(800.0f, 900.0f)}) {
        // The view is first scrolled to another place, the second time far from the corner, so
        // that CenterView has to bring it back and cannot pass by leaving the view alone.
        m_figure->EnsureVisible(from, QV_ANCHOR_CENTRE);
        m_view->CenterView();
        const CPoint at = m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f));
        EXPECT_NEAR(at.x, client.left, 1);
        // The bottom edge of a client rectangle lies just outside the window, and PtInRect does
        // not count it as inside. The last visible pixel row is therefore bottom - 1; one pixel
        // either way is allowed for rounding.
        EXPECT_NEAR(at.y, client.bottom - 1, 1);
        EXPECT_TRUE(client.PtInRect(at)) << at.x << ", " << at.y;
    }
}

TEST_F(SectionEditor, AnEditorCentredBeforeItHasASizeIsCentredWhenItGetsOne)
{
    // As in a pane that is laid out after the frame was shown.
    Open({});
    CRect client;
    m_view->GetClientRect(&client);
    // With no size there is no corner of the window to place the point in. The request made now
    // has to be remembered until a size arrives, since CenterView is not called again before the
    // check.
    m_view->MoveWindow(0, 0, 0, 0);
    m_view->CenterView();
    m_view->MoveWindow(0, 0, client.Width(), client.Height());
    ProcessTestEvents();
    // MoveWindow sets the outer size, so the client area is read again instead of being taken as
    // the size asked for.
    m_view->GetClientRect(&client);
    const CPoint at = m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f));
    EXPECT_NEAR(at.x, client.left, 1);
    EXPECT_NEAR(at.y, client.bottom - 1, 1);
    // Later sizes leave the view where the user scrolled it.
    m_figure->EnsureVisible(CQvPoint(800.0f, 900.0f), QV_ANCHOR_CENTRE);
    // The reference for the next check: the remembered request was used up by the first real size,
    // so a later resize must not centre the view again.
    const CPoint scrolled = m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f));
    m_view->MoveWindow(0, 0, client.Width() - 10, client.Height() - 10);
    ProcessTestEvents();
    EXPECT_EQ(m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f)).x, scrolled.x);
    // Laid out in the beam window's lower pane, it is centred for the
    // pane's size.
    m_view->MoveWindow(0, 0, client.Width() - 40, client.Height() - 60);
    // Becoming the lower pane centres the view anew, even though the user has scrolled it and the
    // first request is spent.
    m_view->OnBecameLowerPane();
    m_view->GetClientRect(&client);
    const CPoint inPane = m_figure->ModelToClient(CQvPoint(-100.0f, -100.0f));
    EXPECT_NEAR(inPane.x, client.left, 1);
    EXPECT_NEAR(inPane.y, client.bottom - 1, 1);
}

TEST_F(SectionEditor, TheStatusBarShowsWholeMillimetresAndNeverMinusZero)
{
    Open({kRectangle});
    CQvStatusBar* status = m_frame->GetStatusBar();
    // Snapping is turned off so that the grid plays no part and the small negative coordinates
    // sought below are used as they are.
    m_view->SetSnap(FALSE);
    CPoint client;
    bool found = false;
    // Looks for a pixel whose model coordinates both lie between -0.5 and 0. Such a value, say
    // -0.3, rounds to zero, but plain formatting would write it as "-0". Whether a pixel falls in
    // that range depends on the zoom, so the zoom is lowered in steps of 0.1 until one does.
    for (float zoom = m_view->GetMaxZoom(); zoom >= 1.0f && !found; zoom -= 0.1f) {
        m_view->SetZoom(zoom);
        // Each zoom changes the mapping, so the origin is centred and converted again before its
        // neighbours are tried.
        m_figure->EnsureVisible(CQvPoint(0.0f, 0.0f), QV_ANCHOR_CENTRE);
        const CPoint origin = m_figure->ModelToClient(CQvPoint(0.0f, 0.0f));
        // Client y grows downwards and model y upwards, so adding d to x and taking it from y
        // moves both model coordinates the same way. Starting at 1 allows for the origin's own
        // pixel being rounded.
        for (int d = 1; d > -4 && !found; --d) {
            const CQvPoint model = m_figure->ClientToModel(CPoint(origin.x + d, origin.y - d));
            if (model.x < 0.0f && model.x > -0.5f && model.y < 0.0f && model.y > -0.5f) {
                client = CPoint(origin.x + d, origin.y - d);
                found = true;
            }
        }
    }
    // The checks below mean something only for a pixel in that range, so the test stops here if
    // there was none.
    ASSERT_TRUE(found);
    m_frame->UpdateRulers(0, client.x, client.y);
    // Panes 1 and 3 hold the values; panes 0 and 2 before them are the labels.
    EXPECT_EQ(status->GetPaneText(1), "0");
    EXPECT_EQ(status->GetPaneText(3), "0");
    const CPoint away = m_figure->ModelToClient(CQvPoint(-20.0f, 250.0f));
    m_frame->UpdateRulers(0, away.x, away.y);
    // A real negative value keeps its sign. Only the sign is checked, as the conversion to a pixel
    // and back may shift the number a little.
    EXPECT_EQ(status->GetPaneText(1).Left(1), "-");
}

TEST_F(SectionEditor, ACornerChosenInTheFormsGridIsChosenHere)
{
    Open({kRectangle});
    CQvRecord* second = Section(0)->GetPoints()->GetAt(1);
    struct Case {
        WPARAM record;
        LPARAM sender;
        LRESULT answer;
        size_t selected;
    };
    // The cases run in this order on one figure, and each starts with the selection the last one
    // left. The second and third expect the corner chosen by the first to be still selected, and
    // the fourth then clears it.
    const Case cases[] = {
        {reinterpret_cast<WPARAM>(second), 2053, 1, 1},
        {reinterpret_cast<WPARAM>(Section(0)), 2053, 0, 1}, // no corner: nothing changes
        {reinterpret_cast<WPARAM>(second), 2001, 1, 1},     // another grid: nothing done
        {0, 2053, 0, 0},                                    // no record clears
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_view->SendMessage(WM_QV_SHOWRECORD, c.record, c.sender), c.answer);
        EXPECT_EQ(m_figure->GetSelection().size(), c.selected);
    }
    // The selection is empty after the last case, so this selects afresh. The check goes beyond
    // the count: the selected object must be the one drawn for this very record.
    m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(second), 2053);
    ASSERT_EQ(m_figure->GetSelection().size(), 1u);
    EXPECT_EQ(m_figure->GetSelection()[0], m_figure->GetDrawObjectFor(second));
    EXPECT_EQ(m_view->SendMessage(0x8066, 0, 0), 0);
}

TEST_F(SectionEditor, PictureOfTheEditorWithItsRulers)
{
    // An upside-down T: a foot 1000 wide and 200 high, with a stem from z 400 to 600 reaching up
    // to y 800. The frame is activated and its events processed before the picture is taken, so
    // that the rulers are in place.
    Open({{{0, 0}, {1000, 0}, {1000, 200}, {600, 200}, {600, 800}, {400, 800}, {400, 200}, {0, 200}}});
    m_frame->ActivateFrame();
    ProcessTestEvents();
    SaveViewPicture(*m_frame, "section-editor.png");
}
