// rozezud's document window: its three panes and their sizes, the tabs of
// the input sheet kept the size of their pane, the plot and table modes
// with their check marks, and the project dialog.
#include "programs/rozezud/ui/tests/RozezudProgram.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CPropertyPage.h"
#include "platform/window/CSplitterWnd.h"

namespace {

// Gathers the captions in page order, so that comparing the whole vector checks the number, the
// order and the wording of the tabs at once.
std::vector<CString> TabCaptions(CPropertySheet* sheet)
{
    std::vector<CString> captions;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        captions.push_back(sheet->GetPage(i)->GetCaption());
    return captions;
}

// A view without a window that writes down the hints it hears.
class CHintWatcher : public CView {
public:
    // Keeps each hint in the order heard, repeats included, so a comparison with a vector also
    // shows how many updates were sent.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }
    void OnDraw(CDC*) override {}
    std::vector<LPARAM> hints;
};

} // namespace

using RozezudInputFrame = RozezudProgram;

TEST_F(RozezudInputFrame, ThreePanesWithTheirSizes)
{
    ASSERT_TRUE(Start());
    // A fixed size makes the panes' shares predictable: 400 goes to the input pane each way, which
    // leaves something under 800 across for the plot and under 500 down for the table.
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    ActiveFrame()->MDIMaximize();
    Process();
    CInputFrame* frame = ActiveFrame();
    CSplitterWnd& outer = frame->GetOuterSplitter();
    CSplitterWnd& top = frame->GetTopSplitter();
    // These counts are asserted, not just expected, because the GetPane calls below address the
    // rows and columns by index.
    ASSERT_EQ(outer.GetRowCount(), 2);
    ASSERT_EQ(outer.GetColumnCount(), 1);
    ASSERT_EQ(top.GetRowCount(), 1);
    ASSERT_EQ(top.GetColumnCount(), 2);
    // The splitters are nested: the upper row of the outer one is the top splitter itself, with
    // input left and plot right, and the table lies below both. The casts bring both sides to one
    // pointer type.
    EXPECT_EQ(outer.GetPane(0, 0), static_cast<CWnd*>(&top));
    EXPECT_EQ(top.GetPane(0, 0), static_cast<CWnd*>(frame->GetInputPane()));
    EXPECT_EQ(top.GetPane(0, 1), static_cast<CWnd*>(frame->GetPlotPane()));
    EXPECT_EQ(outer.GetPane(1, 0), static_cast<CWnd*>(frame->GetTablePane()));
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(frame->GetInputPane()));

    struct Size {
        int current;
        int least;
    };
    Size upper{}, lower{}, input{}, plot{};
    outer.GetRowInfo(0, upper.current, upper.least);
    outer.GetRowInfo(1, lower.current, lower.least);
    top.GetColumnInfo(0, input.current, input.least);
    top.GetColumnInfo(1, plot.current, plot.least);
    EXPECT_EQ(upper.current, 400);
    EXPECT_EQ(input.current, 400);
    EXPECT_EQ(upper.least, 50);
    EXPECT_EQ(lower.least, 10);
    EXPECT_EQ(input.least, 50);
    EXPECT_EQ(plot.least, 50);
    // The client area is measured as well as the splitter's record, since a stored size of 400
    // alone would not show that the pane was laid out to it.
    EXPECT_EQ(ClientSize(frame->GetInputPane()).cx, 400);
    EXPECT_EQ(ClientSize(frame->GetInputPane()).cy, 400);
    // The plot and the report get the rest.
    EXPECT_GT(ClientSize(frame->GetPlotPane()).cx, 400);
    EXPECT_GT(ClientSize(frame->GetTablePane()).cy, 200);
}

TEST_F(RozezudInputFrame, TheTabsOfEachElementAndTheSheetFollowsItsPane)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    ActiveFrame()->MDIMaximize();
    Process();
    // Both elements have five tabs, so a count could not tell them apart: here "Beregning" comes
    // first, for the corbel last, and the corbel has "Armeringstype" in place of "Armering".
    EXPECT_EQ(TabCaptions(ActiveSheet()),
              (std::vector<CString>{"Beregning", "Geometri", "Materiale", "Armering", "Belastning"}));
    EXPECT_EQ(ActiveSheet()->GetActiveIndex(), 0);
    Command(ID_NEW_CORBEL);
    // The corbel opened in a window of its own, so it needs maximising too, and the view and sheet
    // are fetched anew from here on.
    ActiveFrame()->MDIMaximize();
    Process();
    EXPECT_EQ(TabCaptions(ActiveSheet()),
              (std::vector<CString>{"Geometri", "Materiale", "Armeringstype", "Belastning", "Beregning"}));
    EXPECT_EQ(ActiveSheet()->GetActiveIndex(), 0);

    // The sheet and its tab strip fill the pane, also after the splitter
    // bar is moved and after the window was minimised and restored.
    CInputView* view = ActiveInputView();
    // The sheet's rectangle comes in screen coordinates and is moved into the view's, where a
    // fitted sheet starts at (0, 0). The tab strip is compared by width only, which needs no
    // conversion.
    const auto expectFitted = [&](const char* when) {
        const CSize pane = ClientSize(view);
        CRect sheet;
        ActiveSheet()->GetWindowRect(&sheet);
        view->ScreenToClient(&sheet);
        EXPECT_EQ(sheet, CRect(CPoint(0, 0), pane)) << when;
        CRect tabs;
        ActiveSheet()->GetTabControl()->GetWindowRect(&tabs);
        EXPECT_EQ(tabs.Width(), pane.cx) << when; // the strip of tabs across the pane
    };
    expectFitted("at the start");
    CSplitterWnd& top = ActiveFrame()->GetTopSplitter();
    // Stands in for dragging the bar: 300 is narrower than the starting 400 but above the least
    // width of 50, so the pane must get exactly 300.
    top.SetColumnInfo(0, 300, 50);
    top.RecalcLayout();
    Process();
    EXPECT_EQ(ClientSize(view).cx, 300);
    expectFitted("after the bar moved");
    // Process() runs between the two steps so that the minimised state takes effect before the
    // window is restored.
    ActiveFrame()->ShowWindow(SW_MINIMIZE);
    Process();
    ActiveFrame()->ShowWindow(SW_RESTORE);
    Process();
    expectFitted("restored");
    Picture(ActiveFrame(), "rozezud-input-frame-narrow");
}

TEST_F(RozezudInputFrame, PlotAndTableModesWithTheirCheckMarks)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActiveFrame()->GetPlotPane();
    CTableView* table = ActiveFrame()->GetTablePane();
    struct Mode {
        UINT command;
        int value;
    };
    const Mode plotModes[] = {{ID_PLOT_GEOMETRY, PLOT_GEOMETRY},
                              {ID_PLOT_LOADS, PLOT_LOADS},
                              {ID_PLOT_REINFORCEMENT, PLOT_REINFORCEMENT},
                              {ID_PLOT_STRESS_FIELD, PLOT_STRESS_FIELD}};
    const Mode tools[] = {{ID_PLOT_ZOOM_IN, TOOL_ZOOM_IN},
                          {ID_PLOT_ZOOM_OUT, TOOL_ZOOM_OUT},
                          {ID_PLOT_PAN, TOOL_PAN},
                          {ID_PLOT_ZOOM_AREA, TOOL_ZOOM_AREA},
                          {ID_PLOT_MARK_AREA, TOOL_MARK_AREA}};
    const Mode tables[] = {{ID_TABLE_GEOMETRY, TABLE_GEOMETRY},         {ID_TABLE_MATERIAL, TABLE_MATERIAL},
                           {ID_TABLE_LOADS, TABLE_LOADS},               {ID_TABLE_REINFORCEMENT, TABLE_REINFORCEMENT},
                           {ID_TABLE_CONCRETE, TABLE_CONCRETE},         {ID_TABLE_REPORT, TABLE_REPORT}};
    // Walks the whole group, so a mark left on the previous mode fails just as a missing one does.
    // The parameter is generic because the three arrays differ in length: 4, 5 and 6.
    const auto checkedOnly = [&](const auto& group, UINT command) {
        for (const Mode& mode : group)
            EXPECT_EQ(CommandChecked(mode.command), mode.command == command) << command << " " << mode.command;
    };
    for (const Mode& mode : plotModes) {
        Command(mode.command);
        EXPECT_EQ(plot->m_nPlotMode, mode.value);
        checkedOnly(plotModes, mode.command);
    }
    // The tools are a group apart from the plot modes, with a mark of their own; each loop looks
    // only at its own group.
    for (const Mode& mode : tools) {
        Command(mode.command);
        EXPECT_EQ(plot->GetTool(), mode.value);
        checkedOnly(tools, mode.command);
    }
    for (const Mode& mode : tables) {
        Command(mode.command);
        EXPECT_EQ(table->m_nTableMode, mode.value);
        checkedOnly(tables, mode.command);
    }
    // The modes belong to each document window.
    Command(ID_NEW_CORBEL);
    // The first window was left on PLOT_STRESS_FIELD, so geometry here is the new window's own
    // starting mode. The pane is fetched again because plot still points into the first window.
    EXPECT_EQ(ActiveFrame()->GetPlotPane()->m_nPlotMode, PLOT_GEOMETRY);
    EXPECT_TRUE(CommandChecked(ID_PLOT_GEOMETRY));
    EXPECT_TRUE(CommandChecked(ID_TABLE_REPORT));
    EXPECT_TRUE(CommandEnabled(ID_PLOT_SHOW_ALL));
}

TEST_F(RozezudInputFrame, TheProjectDialogWritesEveryKeystrokeThrough)
{
    ASSERT_TRUE(Start());
    CInputDoc* document = ActiveDocument();
    CDiskDoc& data = *document->GetDiskDoc();
    // Written straight into the record, so the dialog must fill its edit from there.
    data.m_strDoneBy = "KLN";
    CHintWatcher watcher;
    document->AddView(&watcher);
    bool shown = false;
    // Set up before the command, because Command(ID_PROJECT) returns only once the dialog has
    // closed; all work on the open dialog happens in this lambda.
    WhenModalLoopRuns([&] {
        CWnd* dialog = ModalWindow();
        ASSERT_NE(dialog, nullptr);
        // A failed ASSERT leaves only the lambda, and a lambda that never ran would fail nothing;
        // the flag lets the test body notice both.
        shown = true;
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, "Prosjektopplysninger");
        EXPECT_EQ(ControlText(dialog, IDC_PROJ_PROJECT), "Rammeknute beregning 1");
        EXPECT_EQ(ControlText(dialog, IDC_PROJ_DONE_BY), "KLN");
        TypeInto(dialog, IDC_PROJ_PROJECT, "Kaifront Ålesund, rammehjørne");
        // The record is read while the dialog is still open, so no confirming button has stored
        // the text. The Å and ø must come through the typing unchanged.
        EXPECT_EQ(data.m_strProject, "Kaifront Ålesund, rammehjørne");
        Picture(dialog, "rozezud-prosjekt");
        // Forty characters fill the project; a 41st is refused.
        const CString forty(std::string(40, 'x'));
        // 42 characters are typed: the forty x's are taken, the y and the z are not, and edit and
        // record agree.
        TypeInto(dialog, IDC_PROJ_PROJECT, (forty + "yz").c_str());
        EXPECT_EQ(ControlText(dialog, IDC_PROJ_PROJECT), forty);
        EXPECT_EQ(data.m_strProject, forty);
        const CString thirty(std::string(30, 'd'));
        // This field has a limit of its own: of 31 characters the first 30 stay.
        TypeInto(dialog, IDC_PROJ_DONE_BY, (thirty + "e").c_str());
        EXPECT_EQ(data.m_strDoneBy, thirty);
        ClearControl(dialog, IDC_PROJ_DONE_BY);
        EXPECT_EQ(data.m_strDoneBy, "");
        EXPECT_TRUE(watcher.hints.empty()); // the views hear of it when the dialog closes
        // The key goes to the control that has the focus, as a real key press would, and must end
        // the dialog for the command below to return.
        PressTestKey(CWnd::GetFocus()->GetSafeHwnd(), VK_ESCAPE);
        Process();
    });
    Command(ID_PROJECT);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ModalWindow(), static_cast<CWnd*>(MainFrame()));
    // Esc keeps what was typed.
    EXPECT_EQ(data.m_strDoneBy, "");
    EXPECT_EQ(data.m_strProject, CString(std::string(40, 'x')));
    EXPECT_TRUE(document->IsModified());
    // All the edits together send a single hint, after the dialog has closed.
    EXPECT_EQ(watcher.hints, std::vector<LPARAM>{HINT_CALCULATED});
    // The characters beyond the limits were dropped without a message.
    EXPECT_TRUE(TestResponder().Shown().empty());
    // The watcher lives on the stack, so the document must let go of it before the test returns.
    document->RemoveView(&watcher);
}
