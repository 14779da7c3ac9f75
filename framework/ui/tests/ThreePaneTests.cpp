// The document window of three panes: its size and splitter positions,
// the saved show command, replacing the right panes, routing to an embedded
// graphic frame, messages between the panes and the title; the project
// tree's selection past pass-through items, held keys, label edits, cut,
// paste and drops; the form views' edit commands and navigation.
#include "PaneProgram.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CObjectListView.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WindowPeer.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A graphic frame embedded in the lower pane: a frame with one view that
// answers the zoom command.
class CZoomView : public CView {
    // Gives the class the run-time information by which a frame creates the view from
    // RUNTIME_CLASS alone; for that it must be constructible without arguments.
    DECLARE_DYNCREATE(CZoomView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CZoomView, CView)

constexpr UINT ID_ZOOM = 32900;

// Stands in the lower pane as a frame with a view of its own. The panes create it through its
// runtime class, so a test reaches it only through the pane frame and learns of handled commands
// from the static counter.
class CGraphicPaneFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CGraphicPaneFrame)
public:
    // Shared by all instances and kept from test to test, so a test sets it to 0 before it counts.
    static int s_zooms;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // Works on a copy, so the caller's context keeps its own view class while the other fields
        // are passed on. Without a context an empty one is used.
        CCreateContext context = pContext ? *pContext : CCreateContext{};
        context.m_pNewViewClass = RUNTIME_CLASS(CZoomView);
        // A result of FALSE makes the creation of the whole frame fail.
        return CreateView(&context) != nullptr;
    }
    // The handler is in the frame's message map and CZoomView has none, so a counted zoom shows
    // that the command got as far as the embedded frame.
    void OnZoom() { ++s_zooms; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CGraphicPaneFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CGraphicPaneFrame, CFrameWnd)
    ON_COMMAND(ID_ZOOM, OnZoom)
END_MESSAGE_MAP()
int CGraphicPaneFrame::s_zooms = 0;

// All spans in one list view (without a grid its row is set by the test).
class CSpanListView : public CObjectListView {
public:
    // Makes the one list both the main source and the source of the layout, so that a row number
    // is a span's position in that list.
    explicit CSpanListView(CQvRecordList* spans) : CObjectListView(IDD_PANE_FORM)
    {
        m_layout.SetMainSource(spans);
        m_layout.SetSource(spans);
        m_layout.SetColumn(0, 0);
    }
    // The layout is a member, so the pointer handed out is good only as long as the view.
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }
    CQvSpreadInfo m_layout;
};

// Whether the target's update handlers enable the command.
bool Enabled(CCmdTarget* target, UINT id)
{
    // Keeps the last state a handler sets, with no menu or button behind it.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override
        {
            // The base version runs as well, so that CCmdUI's own record of a changed state stays
            // right for DoUpdate.
            CCmdUI::Enable(on);
            m_enabled = on != FALSE;
        }
        // A handler that never calls Enable leaves its command enabled, hence the start at true.
        bool m_enabled = true;
    } probe;
    probe.m_nID = id;
    // TRUE disables a command that has no handler. A false result therefore means either that a
    // handler refused the command or that none was reached.
    probe.DoUpdate(target, TRUE);
    return probe.m_enabled;
}

class ThreePane : public testing::Test {
protected:
    // The log is shared by the probe views of every test. m_panes is built before this body runs,
    // so what the panes received while the frame opened is cleared too.
    ThreePane() { CProbePaneView::Received().clear(); }
    PaneProgram m_panes;
};

} // namespace

TEST(ThreePaneSizes, SavedSplittersAreKeptInsideTheFrame)
{
    // Traced for the first row: the tree keeps 300, and 900 is cut to the 700 left of 1000; the
    // upper pane keeps 200, and 400 is cut to the 300 left of 500. No text, or fewer than four
    // numbers, gives a fifth of the width to the tree (160 of 800) and half the height to each
    // right pane. Zeros are raised to 10, and a fifth number is ignored.
    const struct {
        const char* saved;
        int width;
        int height;
        QvPaneSizes expected;
    } cases[] = {
        {"300,900,200,400", 1000, 500, {300, 700, 200, 300}},
        {"300;500;200;100", 1000, 500, {300, 500, 200, 100}},
        {nullptr, 800, 500, {160, 640, 250, 250}},
        {"1,2,3", 800, 500, {160, 640, 250, 250}},
        {"0,0,0,0", 800, 500, {10, 10, 10, 10}},
        {"300,900,200,400,77", 1000, 500, {300, 700, 200, 300}},
        // Numbers no frame has, as the settings may hold them.
        {"100000,100000,100000,100000", 1000, 500, {990, 10, 490, 10}},
        {"-2147483648,2147483647,-2147483648,2147483647", 1000, 500, {10, 990, 10, 490}},
        {"99999999999,-99999999999,4294967596,1", 1000, 500, {990, 10, 490, 10}},
    };
    // In the last three rows each number is held between 10 and the frame's extent less 10, then
    // the second of each pair to what is left: 990 and 10 of 1000, 490 and 10 of 500. 4294967596
    // is 2^32 + 300; it must end at 490, not wrap round to 300.
    for (const auto& c : cases) {
        const QvPaneSizes sizes = C3WaySplitterFrame::ComputePaneSizes(c.saved, c.width, c.height);
        EXPECT_EQ(sizes.tree, c.expected.tree) << (c.saved ? c.saved : "none");
        EXPECT_EQ(sizes.right, c.expected.right) << (c.saved ? c.saved : "none");
        EXPECT_EQ(sizes.upper, c.expected.upper) << (c.saved ? c.saved : "none");
        EXPECT_EQ(sizes.lower, c.expected.lower) << (c.saved ? c.saved : "none");
    }
}

TEST_F(ThreePane, AFrameOpensAtEightyPercentOfTheMainWindowAtMost870By500)
{
    CAppUserFile settings;
    // An empty entry means no saved placement, so the size is worked out from the main window.
    settings.WriteString("Oppsett0", "Vindu1", "");
    // 80% of 1000 x 700 is 800 x 560, and the height is cut to 500. 600 x 400 gives 480 x 320 with
    // no cut. 1200 x 900 gives 960 x 720, cut both ways to 870 x 500.
    const struct {
        int width;
        int height;
        CSize expected;
    } cases[] = {{1000, 700, {800, 500}}, {600, 400, {480, 320}}, {1200, 900, {870, 500}}};
    for (const auto& c : cases) {
        m_panes.m_program.m_main->MoveWindow(0, 0, c.width, c.height);
        CREATESTRUCT cs{};
        m_panes.m_frame->GetInitialSize(cs);
        EXPECT_EQ(CSize(cs.cx, cs.cy), c.expected) << c.width << " x " << c.height;
    }
    // A saved placement gives its normal size.
    settings.WriteString("Oppsett0", "Vindu1", "44,0,1,0,0,0,0,10,20,610,420");
    // The last four numbers are left, top, right and bottom: 610 - 10 = 600 wide and 420 - 20 =
    // 400 high.
    CREATESTRUCT cs{};
    m_panes.m_frame->GetInitialSize(cs);
    EXPECT_EQ(CSize(cs.cx, cs.cy), CSize(600, 400));
    // The entry is emptied again so that the saved placement does not reach frames opened later.
    settings.WriteString("Oppsett0", "Vindu1", "");
}

TEST_F(ThreePane, OnlyTheFirstFrameOfTheRunTakesTheSavedShowCommand)
{
    // The fixture has opened a frame already, and that one counts as the first of the run.
    EXPECT_EQ(C3WaySplitterFrame::GetShownFrameCount(), 1);
    // Saved minimised (a maximised one would make every later child of the
    // main window maximised as well).
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "44,0,2,0,0,0,0,10,20,610,420");
    // Forgets the fixture's frame, so the next one opened is the first again and takes the saved
    // show command. The third number of the entry is that command; 2 is minimised.
    C3WaySplitterFrame::ResetShownFrameCount();
    CPaneFrame* first = m_panes.OpenFrame();
    CPaneFrame* second = m_panes.OpenFrame();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsIconic());
    EXPECT_FALSE(second->IsIconic());
    // Both frames are counted, though only the first used the saved command.
    EXPECT_EQ(C3WaySplitterFrame::GetShownFrameCount(), 2);
    second->DestroyWindow();
    first->DestroyWindow();
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "");
}

TEST_F(ThreePane, AFrameOpenedAgainAfterTheLastWasClosedTakesTheSavedShowCommand)
{
    // Saved minimised (maximised would make the fixture's frame so too).
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "44,0,2,0,0,0,0,10,20,610,420");
    C3WaySplitterFrame::ResetShownFrameCount();
    CPaneFrame* first = m_panes.OpenFrame();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsIconic());
    first->DestroyWindow();
    // Whatever closing the frame has left in the queue is run before the count is read.
    ProcessTestEvents();
    // The fixture's frame is still open, but the reset above dropped it from the count, so closing
    // the one frame opened since brings it back to 0.
    EXPECT_EQ(C3WaySplitterFrame::GetShownFrameCount(), 0);
    // Written anew so that the second opening starts from a known entry, whatever closing the
    // first frame did to it.
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "44,0,2,0,0,0,0,10,20,610,420");
    CPaneFrame* again = m_panes.OpenFrame();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsIconic());
    again->DestroyWindow();
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "");
}

TEST_F(ThreePane, ASavedPlacementOpensTheFrameOnTheScreenAndShown)
{
    const CRect screen = vkalo::peer::PeerScreenRect();
    // Makes the default size 480 x 320, 80% of 600 x 400, which the third case expects.
    m_panes.m_program.m_main->MoveWindow(0, 0, 600, 400);
    // The first rectangle lies far off the screen and is 200000 each way. The second is 4294967295
    // wide, more than an int can hold, and must still come out as the screen's size. The third has
    // its right and bottom before its left and top, so it counts as no placement.
    const struct {
        const char* saved;
        CSize size;
    } cases[] = {
        {"44,0,1,0,0,0,0,100000,100000,300000,300000", screen.Size()},
        {"44,0,1,0,0,0,0,-2147483648,-2147483648,2147483647,2147483647", screen.Size()},
        {"44,0,1,0,0,0,0,2147483647,2147483647,-2147483648,-2147483648", CSize(480, 320)}, // none: the default
    };
    for (const auto& c : cases) {
        CAppUserFile().WriteString("Oppsett0", "Vindu1", c.saved);
        CREATESTRUCT cs{};
        m_panes.m_frame->GetInitialSize(cs);
        EXPECT_EQ(CSize(cs.cx, cs.cy), c.size) << c.saved;
    }
    // A frame saved hidden, or with a show command there is none of, shows.
    for (const char* saved : {"44,0,0,0,0,0,0,10,20,610,420", "44,0,100000,0,0,0,0,10,20,610,420"}) {
        CAppUserFile().WriteString("Oppsett0", "Vindu1", saved);
        // Without the reset the frame would be a later one of the run and would not take the saved
        // show command, so the check would prove nothing.
        C3WaySplitterFrame::ResetShownFrameCount();
        CPaneFrame* frame = m_panes.OpenFrame();
        ASSERT_TRUE(frame) << saved;
        // The saved commands are 0, which is SW_HIDE, and 100000, which is no show command; taken
        // as they stand they could leave a frame nobody sees.
        EXPECT_TRUE(frame->IsWindowVisible()) << saved;
        frame->DestroyWindow();
    }
    CAppUserFile().WriteString("Oppsett0", "Vindu1", "");
}

TEST_F(ThreePane, TheUpperPaneIsRebuiltOnlyForAnotherClassOrWhenForced)
{
    CPaneFrame* frame = m_panes.m_frame;
    CWnd* upper = frame->GetFirstRightView();
    ASSERT_TRUE(upper && upper->IsKindOf(RUNTIME_CLASS(CRunView)));
    // The same class without force succeeds and does nothing: the view, and whatever it holds,
    // stays.
    EXPECT_TRUE(frame->ReplaceUpperPane(RUNTIME_CLASS(CRunView), FALSE));
    EXPECT_EQ(frame->GetFirstRightView(), upper);
    EXPECT_TRUE(frame->ReplaceUpperPane(RUNTIME_CLASS(CRunView), TRUE));
    CWnd* rebuilt = frame->GetFirstRightView();
    // The old view has been replaced, so its pointer is only compared from here on, not followed.
    EXPECT_NE(rebuilt, upper);
    // A splitter finds its panes by control id, so the new view must carry the id of its row and
    // column. With another id GetPane would not find it.
    EXPECT_EQ(rebuilt->GetDlgCtrlID(), frame->GetInnerSplitter().IdFromRowCol(0, 0));
    EXPECT_EQ(frame->GetInnerSplitter().GetPane(0, 0), rebuilt);
    EXPECT_TRUE(frame->ReplaceUpperPane(RUNTIME_CLASS(CSpanView), FALSE));
    EXPECT_TRUE(frame->GetFirstRightView()->IsKindOf(RUNTIME_CLASS(CSpanView)));
    // The lower pane keeps its row.
    ProcessTestEvents();
    int lower = 0;
    int least = 0;
    frame->GetInnerSplitter().GetRowInfo(1, lower, least);
    // 10 is the least a pane size is raised to, so a lower pane that collapsed during the
    // replacement would fail here.
    EXPECT_GT(lower, 10);
    // A class that is no view leaves the pane as it was.
    CWnd* before = frame->GetFirstRightView();
    // A frame class is refused here, though the lower pane takes the same class when
    // QV_LOWER_PANE_FRAME is given.
    EXPECT_FALSE(frame->ReplaceUpperPane(RUNTIME_CLASS(CGraphicPaneFrame), FALSE));
    EXPECT_EQ(frame->GetFirstRightView(), before);
}

TEST_F(ThreePane, CommandsReachTheEmbeddedGraphicFrameOnlyWhileItsViewIsActive)
{
    CPaneFrame* frame = m_panes.m_frame;
    // The flag says that the class is a frame and not a view.
    ASSERT_TRUE(frame->ReplaceLowerPane(RUNTIME_CLASS(CGraphicPaneFrame), QV_LOWER_PANE_FRAME, FALSE));
    ASSERT_NE(frame->GetEmbeddedFrame(), nullptr);
    // With a frame embedded, the second right view is the view inside it; the frame itself comes
    // from GetEmbeddedFrame.
    auto* lower = DynamicDowncast<CView>(frame->GetSecondRightView());
    ASSERT_TRUE(lower && lower->IsKindOf(RUNTIME_CLASS(CZoomView)));
    CGraphicPaneFrame::s_zooms = 0;

    // With the upper view active the command finds no handler, since only the embedded frame's map
    // has one. OnCmdMsg then returns FALSE.
    frame->SetActiveView(DynamicDowncast<CView>(frame->GetFirstRightView()));
    EXPECT_FALSE(frame->OnCmdMsg(ID_ZOOM, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(CGraphicPaneFrame::s_zooms, 0);
    frame->SetActiveView(lower);
    EXPECT_TRUE(frame->OnCmdMsg(ID_ZOOM, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(CGraphicPaneFrame::s_zooms, 1);

    // The same frame class again is not rebuilt; a plain view replaces it.
    CFrameWnd* embedded = frame->GetEmbeddedFrame();
    EXPECT_TRUE(frame->ReplaceLowerPane(RUNTIME_CLASS(CGraphicPaneFrame), QV_LOWER_PANE_FRAME, FALSE));
    EXPECT_EQ(frame->GetEmbeddedFrame(), embedded);
    // Without the flag the class is taken as a plain view, and the embedded frame must be gone,
    // not merely covered.
    EXPECT_TRUE(frame->ReplaceLowerPane(RUNTIME_CLASS(CProbePaneView), 0, FALSE));
    EXPECT_EQ(frame->GetEmbeddedFrame(), nullptr);
    EXPECT_TRUE(frame->GetSecondRightView()->IsKindOf(RUNTIME_CLASS(CProbePaneView)));
}

// Alternates the two kinds of lower window, because each change swaps the window that the splitter
// lays out, and looks at the real rectangles after each step.
TEST_F(ThreePane, TheLowerPaneTakesItsRowAgainAfterEachReplacement)
{
    CPaneFrame* frame = m_panes.m_frame;
    frame->MoveWindow(0, 0, 800, 600);
    ProcessTestEvents();
    // Frame, view, frame, view: each new lower window fills the lower row.
    const struct {
        CRuntimeClass* windowClass;
        DWORD flags;
    } steps[] = {{RUNTIME_CLASS(CGraphicPaneFrame), QV_LOWER_PANE_FRAME},
                 {RUNTIME_CLASS(CProbePaneView), 0},
                 {RUNTIME_CLASS(CGraphicPaneFrame), QV_LOWER_PANE_FRAME},
                 {RUNTIME_CLASS(CProbePaneView), 0},
                 {RUNTIME_CLASS(CGraphicPaneFrame), QV_LOWER_PANE_FRAME}};
    int step = 0;
    for (const auto& s : steps) {
        // The classes repeat, so the step number is what tells in a failure which replacement went
        // wrong.
        SCOPED_TRACE(step++);
        ASSERT_TRUE(frame->ReplaceLowerPane(s.windowClass, s.flags, FALSE));
        ProcessTestEvents();
        // The window in the splitter's row is the embedded frame if there is one, else the view.
        CWnd* lower = frame->GetEmbeddedFrame() ? static_cast<CWnd*>(frame->GetEmbeddedFrame())
                                                : frame->GetSecondRightView();
        ASSERT_NE(lower, nullptr);
        CRect inner;
        frame->GetInnerSplitter().GetWindowRect(&inner);
        CRect upper;
        frame->GetFirstRightView()->GetWindowRect(&upper);
        CRect place;
        lower->GetWindowRect(&place);
        // Reads the window's own style bit. IsWindowVisible would also depend on its parents being
        // shown.
        EXPECT_TRUE((lower->GetStyle() & WS_VISIBLE) != 0);
        EXPECT_GT(place.Height(), 20);
        EXPECT_GE(place.left, inner.left);
        EXPECT_LE(place.right, inner.right);
        // GetWindowRect gives screen coordinates for all three windows, so their edges compare
        // directly.
        EXPECT_GE(place.top, upper.bottom);
        EXPECT_LE(place.bottom, inner.bottom);
    }
}

TEST_F(ThreePane, BroadcastGoesUpperLowerTreeAndSkipsTheSender)
{
    CPaneFrame* frame = m_panes.m_frame;
    // With a probe view in the upper pane as well, all three panes write to the log, in the order
    // they are reached.
    ASSERT_TRUE(frame->ReplaceUpperPane(RUNTIME_CLASS(CProbePaneView), FALSE));
    CWnd* upper = frame->GetFirstRightView();
    CWnd* lower = frame->GetSecondRightView();
    CWnd* tree = frame->GetTreeView();
    EXPECT_EQ(frame->BroadcastToPanes(WM_QV_SHOWRECORD, 0, 0, nullptr), 7);
    EXPECT_EQ(CProbePaneView::Received(),
              (std::vector<std::pair<CWnd*, UINT>>{{upper, WM_QV_SHOWRECORD}, {lower, WM_QV_SHOWRECORD},
                                                   {tree, WM_QV_SHOWRECORD}}));
    // The log grows with each broadcast and is emptied so that the next check sees only its own
    // messages.
    CProbePaneView::Received().clear();
    frame->BroadcastToPanes(WM_QV_SHOWRECORD, 0, 0, lower);
    EXPECT_EQ(CProbePaneView::Received(),
              (std::vector<std::pair<CWnd*, UINT>>{{upper, WM_QV_SHOWRECORD}, {tree, WM_QV_SHOWRECORD}}));
    CProbePaneView::Received().clear();
    // With the tree as the sender the result is the tree's own pointer and not 7, and only the two
    // right panes get the message.
    EXPECT_EQ(frame->BroadcastToPanes(WM_QV_SHOWRECORD, 0, 0, tree), reinterpret_cast<LRESULT>(tree));
    EXPECT_EQ(CProbePaneView::Received().size(), 2u);
}

TEST_F(ThreePane, TheTitleNamesTheDocumentAndTheSelectedItem)
{
    m_panes.Item("Bjelke").Select();
    // The title and the panes are looked at only after the pending events have run.
    ProcessTestEvents();
    CString title;
    m_panes.m_frame->GetWindowText(title);
    // The document has a frame of its own beside this one.
    const CString document = m_panes.m_program.m_doc->GetTitle() + ":2";
    EXPECT_EQ(title, document + " - Bjelke");
    m_panes.Item("Felt 2").Select();
    ProcessTestEvents();
    m_panes.m_frame->GetWindowText(title);
    // An item below a heading is named with the heading in front, where "Bjelke" stands alone.
    EXPECT_EQ(title, document + " - Spenn: Felt 2");
    EXPECT_TRUE(m_panes.m_frame->GetFirstRightView()->IsKindOf(RUNTIME_CLASS(CSpanView)));
    CString name;
    m_panes.m_frame->GetFirstRightView()->GetDlgItemText(IDC_PANE_NAME, name);
    EXPECT_EQ(name, "Felt 2");
    // Saves a picture to look at; nothing is checked on it.
    SaveWindowPicture(m_panes.m_program.m_main->m_hWnd, TestOutputFolder() + "/three-pane-frame.png");
}

TEST_F(ThreePane, AHeadingPassesTheSelectionOnToASelectableItem)
{
    m_panes.Item("Bjelke").Select();
    ProcessTestEvents();
    // A heading with children: its first child.
    m_panes.Item("Spenn").Select();
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Felt 1");
    // A heading without children: the next selectable item below.
    m_panes.Item("Laster").Select();
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Resultat");
}

TEST_F(ThreePane, UpOntoAHeadingMovesToThePreviousSelectableItem)
{
    m_panes.Item("Felt 1").Select();
    ProcessTestEvents();
    // The tree takes the key as the focused window, as it would from the keyboard.
    m_panes.Tree()->SetFocus();
    // The item above "Felt 1" is its heading "Spenn". Passing the selection on to the first child,
    // as a plain selection of the heading does, would lead straight back to "Felt 1", so the way
    // up needs a rule of its own.
    PressTestKey(m_panes.Tree()->m_hWnd, VK_UP);
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Bjelke");
    // At the root the selection stays.
    PressTestKey(m_panes.Tree()->m_hWnd, VK_UP);
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Bjelke");
}

TEST_F(ThreePane, AHeldKeyMovesTheSelectionOnlyTwice)
{
    m_panes.Item("Felt 1").Select();
    ProcessTestEvents();
    m_panes.Tree()->SetFocus();
    // The hold counts for two steps, "Felt 1" to "Felt 2" to "Felt 3". The rest of it is ignored
    // until the key is released.
    HoldTestKey(m_panes.Tree()->m_hWnd, VK_DOWN, 4);
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Felt 3");
    // Released, it moves again.
    PressTestKey(m_panes.Tree()->m_hWnd, VK_DOWN);
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Felt 4");
}

TEST_F(ThreePane, KeysSentByTheFrameAndTheListViewAreOneExtendedKeyStroke)
{
    // Repeat count 1 and the extended-key flag: 0x1000001.
    constexpr LPARAM kOneExtendedKey = 0x1000001;
    // The log of the tree's keys is static, so older strokes are cleared first.
    CProjectTree::Keys().clear();
    m_panes.m_frame->SendKeyToTree(VK_DOWN);
    // Key-down and key-up carry the same lParam: one repeat in the low word and bit 24 for the
    // extended key.
    EXPECT_EQ(CProjectTree::Keys(), (std::vector<KeyMessage>{{WM_KEYDOWN, VK_DOWN, kOneExtendedKey},
                                                             {WM_KEYUP, VK_DOWN, kOneExtendedKey}}));

    // The list view's Forrige and Neste move the grid's active row.
    class CKeyLog : public CWnd {
    public:
        // Logs the key messages and then handles them as any window would, standing in for the
        // grid.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_KEYDOWN || message == WM_KEYUP)
                keys.push_back({message, wParam, lParam});
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<KeyMessage> keys;
    } grid;
    // SendMessage and PostMessage need a real window handle, so the log is created as a small
    // popup, without being shown.
    ASSERT_TRUE(grid.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    class CGridListView : public CSpanListView {
    public:
        CGridListView(CQvRecordList* spans, CWnd* grid) : CSpanListView(spans), m_grid(grid) {}
        CWnd* GetGrid() override { return m_grid; }
        CWnd* m_grid;
    } view(&m_panes.Spans(), &grid);
    // Called directly, since the view has no window of its own here; GetGrid leads the keys to the
    // log.
    view.OnNext();
    view.OnPrevious();
    // The list view sends only the key-down, where the frame above sends the key-up as well.
    EXPECT_EQ(grid.keys, (std::vector<KeyMessage>{{WM_KEYDOWN, VK_DOWN, kOneExtendedKey},
                                                  {WM_KEYDOWN, VK_UP, kOneExtendedKey}}));
    grid.DestroyWindow();
}

TEST_F(ThreePane, ALabelEditRenamesTheRecordAsOneUndoStep)
{
    CTreeItemRef item = m_panes.Item("Felt 2");
    CQvUndoList* undo = m_panes.m_program.m_doc->GetUndoList();
    ASSERT_NE(undo, nullptr);
    const int before = undo->GetUndoCount();
    // The notifications are filled in by hand and sent to the tree's parent, where a tree control
    // sends its own. No edit box is opened.
    NMTVDISPINFO info{};
    info.hdr.hwndFrom = m_panes.Tree()->m_hWnd;
    info.hdr.code = TVN_BEGINLABELEDIT;
    info.item.hItem = item.GetHandle();
    // For TVN_BEGINLABELEDIT a result of 0 lets the edit go on and any other cancels it.
    EXPECT_EQ(m_panes.Tree()->GetParent()->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info)),
              0);
    info.hdr.code = TVN_ENDLABELEDIT;
    info.item.pszText = const_cast<LPTSTR>("Midtfelt");
    m_panes.Tree()->GetParent()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    // The list counts from 0, so "Felt 2" is at 1.
    auto* span = static_cast<CSpanRecord*>(m_panes.Spans().GetAt(1));
    EXPECT_EQ(span->m_name, "Midtfelt");
    EXPECT_EQ(item.GetText(), "Midtfelt");
    // The record and the tree's text have both changed, yet there must be a single step to take
    // back.
    EXPECT_EQ(undo->GetUndoCount(), before + 1);
    EXPECT_EQ(undo->GetUndoNameId(), 27446);

    // An empty label changes nothing.
    info.item.pszText = const_cast<LPTSTR>("");
    m_panes.Tree()->GetParent()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(span->m_name, "Midtfelt");
    EXPECT_EQ(undo->GetUndoCount(), before + 1);

    // A heading's label cannot be edited.
    info.hdr.code = TVN_BEGINLABELEDIT;
    // "Bjelke" cannot be renamed in the tree, so the same notification must now be answered with
    // something other than 0.
    info.item.hItem = m_panes.Item("Bjelke").GetHandle();
    EXPECT_NE(m_panes.Tree()->GetParent()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
}

TEST_F(ThreePane, ADropFromATreeOfTheSameDocumentIsRefused)
{
    // The drag source is static, shared by the tree views, and is set by hand here in place of a
    // real drag.
    CTreeViewEx::SetDragSourceDocument(m_panes.m_program.m_doc);
    COleDataObject data;
    // 0 is DROPEFFECT_NONE, which refuses the drop.
    EXPECT_EQ(m_panes.Tree()->OnDragEnter(&data), 0u);
    EXPECT_EQ(m_panes.Tree()->OnDragOver(&data), 0u);
    // Data no item takes: nothing to drop, no undo step.
    CTreeViewEx::SetDragSourceDocument(nullptr);
    EXPECT_EQ(m_panes.Tree()->OnDragEnter(&data), 0u);
    CQvUndoList* undo = m_panes.m_program.m_doc->GetUndoList();
    const int before = undo->GetUndoCount();
    // 2 is the move effect and 1 the copy effect. With data no item takes, the move reports FALSE
    // and the copy TRUE, and neither may add an undo step.
    EXPECT_FALSE(m_panes.Tree()->OnDrop(&data, 2));
    EXPECT_TRUE(m_panes.Tree()->OnDrop(&data, 1));
    EXPECT_EQ(undo->GetUndoCount(), before);
    // The lock must be back at 0 also when nothing was dropped.
    EXPECT_EQ(m_panes.Tree()->GetUpdateLock(), 0);
}

TEST_F(ThreePane, TheItemViewsNavigationFollowsThePositionInTheList)
{
    const struct {
        const char* item;
        bool previous;
        bool next;
    } cases[] = {{"Felt 1", false, true}, {"Felt 2", true, true}, {"Felt 4", true, false}};
    for (const auto& c : cases) {
        m_panes.Item(c.item).Select();
        ProcessTestEvents();
        CPaneFrame* frame = m_panes.m_frame;
        // Asked through the frame, so the form view must be reached first. Enabled gives false for
        // a command without a handler, so a broken route fails here as well.
        EXPECT_EQ(Enabled(frame, ID_QV_NAV_PREVIOUS), c.previous) << c.item;
        EXPECT_EQ(Enabled(frame, ID_QV_NAV_NEXT), c.next) << c.item;
        EXPECT_TRUE(Enabled(frame, ID_QV_NAV_OVERVIEW)) << c.item;
        EXPECT_FALSE(Enabled(frame, ID_QV_NAV_EDIT)) << c.item;
    }
    // "Neste" on the view selects the next span in the tree.
    m_panes.Item("Felt 2").Select();
    ProcessTestEvents();
    // Sent to the view itself; the new selection must still show in the tree.
    m_panes.m_frame->GetFirstRightView()->SendMessage(WM_COMMAND, ID_QV_NAV_NEXT);
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Felt 3");
    // A view without a bound record disables them all.
    m_panes.Item("Bjelke").Select();
    ProcessTestEvents();
    EXPECT_FALSE(Enabled(m_panes.m_frame, ID_QV_NAV_NEW));
    EXPECT_FALSE(Enabled(m_panes.m_frame, ID_QV_NAV_OVERVIEW));
}

TEST_F(ThreePane, UndoWithNothingToTakeBackInTheFieldGoesToTheDocument)
{
    m_panes.Item("Felt 2").Select();
    ProcessTestEvents();
    CWnd* view = m_panes.m_frame->GetFirstRightView();
    CWnd* edit = view->GetDlgItem(IDC_PANE_NAME);
    ASSERT_NE(edit, nullptr);
    // With the focus in the field, Undo concerns the field first. Nothing has been typed there, so
    // the command has to go on to the document.
    edit->SetFocus();
    // A step on the document's undo list: Undo is enabled through the
    // document, and taken back there.
    CQvUndoList* undo = m_panes.m_program.m_doc->GetUndoList();
    auto* span = static_cast<CSpanRecord*>(m_panes.Spans().GetAt(1));
    // BeginAction and EndAction enclose the change so that one Undo takes back all of it.
    undo->BeginAction(27446);
    span->SetString("Endret", 0x800, nullptr, 0);
    undo->EndAction();
    EXPECT_TRUE(Enabled(m_panes.m_frame, ID_EDIT_UNDO));
    m_panes.m_frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO);
    EXPECT_EQ(span->m_name, "Felt 2");
}

TEST_F(ThreePane, ADataWindowCommandIsTickedWhileItsPlaceIsSelected)
{
    // Starts from false and -1, and no case expects a check of -1, so a SetCheck that never comes
    // is noticed.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { m_enabled = on != FALSE; }
        void SetCheck(int check) override { m_check = check; }
        bool m_enabled = false;
        int m_check = -1;
    };
    m_panes.Item("Felt 2").Select();
    ProcessTestEvents();
    // With "Felt 2" selected its own record, at 1, is ticked; another record is offered without a
    // tick; no record at all disables the command and clears the tick.
    const struct {
        CQvDataSource* source;
        bool enabled;
        int check;
    } cases[] = {
        {m_panes.Spans().GetAt(1), true, 1},
        {m_panes.Spans().GetAt(0), true, 0},
        {nullptr, false, 0},
    };
    for (const auto& c : cases) {
        Probe probe;
        m_panes.m_frame->UpdateViewCommand(&probe, c.source, 0);
        EXPECT_EQ(probe.m_enabled, c.enabled);
        EXPECT_EQ(probe.m_check, c.check);
    }
}

TEST_F(ThreePane, TheListViewsNavigationFollowsTheActiveRow)
{
    // The view is never given a window; the update handler is called directly and works from the
    // list and the current row.
    CSpanListView view(&m_panes.Spans());
    const UINT commands[] = {ID_QV_NAV_PREVIOUS, ID_QV_NAV_OVERVIEW, ID_QV_NAV_NEW,
                             ID_QV_NAV_EDIT,     ID_QV_NAV_DELETE,   ID_QV_NAV_NEXT};
    // Asks for the six commands in the order of the array, so each expected vector below reads
    // from left to right like the buttons.
    auto states = [&]() {
        std::vector<bool> enabled;
        for (UINT id : commands) {
            struct Probe : CCmdUI {
                void Enable(BOOL on) override { m_enabled = on != FALSE; }
                // Starts at true, so a command shows as disabled only if the handler says so.
                bool m_enabled = true;
            } probe;
            probe.m_nID = id;
            view.OnUpdateNavigation(&probe);
            enabled.push_back(probe.m_enabled);
        }
        return enabled;
    };
    // Forrige, Oversikt, Ny, Editere, Slette, Neste.
    view.SetCurrentRow(0);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true}));
    // Row 3 is the last of the four spans, so "Neste" goes off and "Forrige" comes on. "Oversikt"
    // is off in all three states.
    view.SetCurrentRow(3);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true, true, false}));
    // An empty list: only "Ny".
    m_panes.Spans().RemoveAll();
    ASSERT_EQ(m_panes.Spans().GetCount(), 0);
    // Row 0 is set although the list has no rows. The commands that need a record must therefore
    // look at the count, not just at the row number.
    view.SetCurrentRow(0);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false, false, false}));
}
