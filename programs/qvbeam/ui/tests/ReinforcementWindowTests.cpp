// The reinforcement window: its figures built from the run record, its
// tools and when they may be used, the automatic update of the sections'
// reinforcement, the positions in the status bar, a table's record shown
// as its drawing, and the picture of a designed beam.
#include "ReinforcementWindowProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CArmSnittPropDlg.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "programs/qvbeam/ui/CLArmFigure.h"
#include "programs/qvbeam/ui/CLArmDrawTool.h"
#include "statics/model/CQvTverrElem.h"
#include "platform/dialog/CDialog.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/SpanPositions.h"
#include "statics/model/CStavQvElem.h"
#include "programs/qvbeam/ui/CArmSnittDrawObject.h"
#include "programs/qvbeam/ui/CBArmDrawObject.h"
#include "programs/qvbeam/ui/CLArmDrawObject.h"
#include "statics/ui/StaticsEditorResources.h"

#include <utility>
#include <vector>

namespace {

// Enabled and checked are compared as one value, so a failed expectation covers both. The
// defaulted operator is what EXPECT_EQ needs for that.
struct CommandState {
    bool enabled;
    int check;
    bool operator==(const CommandState&) const = default;
};

CommandState StateOf(CCmdTarget* target, UINT id)
{
    // The state object is built for this target and id and asked at once, so each call gives the
    // state of that moment and nothing is kept between calls.
    CQvCommandState state(target, id);
    return {state.IsEnabled() != FALSE, state.GetCheck()};
}

// The common beam of these tests: 12000 long with its inner support at 6000. The bottom bars run
// from end to end, the top bars lie across the support, and each span has its own stirrup zone.
// The spans are built first because the stirrups point to them.
void TwoSpansWithBars(CBetBjelkeQvRec& run)
{
    BuildSpans(run, {6000.0f, 6000.0f});
    AddBars(run, true, 0.0f, 12000.0f, 0);
    AddBars(run, false, 4500.0f, 7500.0f, 0);
    AddStirrups(run, 0, 0.0f, 6000.0f, 200.0f);
    AddStirrups(run, 1, 0.0f, 6000.0f, 200.0f);
}

} // namespace

TEST_F(ReinforcementWindow, TheViewBuildsTheThreeFiguresFromTheRunRecord)
{
    Open(TwoSpansWithBars);
    ASSERT_EQ(View()->GetFigureCount(), 3);
    // Sections on top, then the main bars, then the stirrups.
    EXPECT_EQ(View()->GetFigure(0), static_cast<CQvFigure*>(Sections()));
    // The index is the stacking order, with 0 on top.
    EXPECT_EQ(View()->GetFigure(1), static_cast<CQvFigure*>(Bars()));
    EXPECT_EQ(View()->GetFigure(2), static_cast<CQvFigure*>(Stirrups()));
    // The frame must hand out the very same figure objects as the view, not figures of its own.
    EXPECT_EQ(Frame()->GetBarFigure(), Bars());
    EXPECT_EQ(Frame()->GetStirrupFigure(), Stirrups());
    EXPECT_EQ(Frame()->GetSectionFigure(), Sections());
    // The argument picks the side: 1 for the bottom bars, 0 for the top bars.
    EXPECT_EQ(Bars()->GetBarCount(1), 1);
    EXPECT_EQ(Bars()->GetBarCount(0), 1);
    EXPECT_EQ(Stirrups()->GetZoneCount(), 2);
    // The window's grid: 50, placed on, not shown; the selection tool.
    EXPECT_EQ(View()->GetGridStep(), 50.0f);
    EXPECT_TRUE(View()->IsSnapOn());
    EXPECT_FALSE(View()->IsGridShown());
    EXPECT_EQ(Frame()->GetToolId(), QB_TOOL_EDIT);
    // Of the two tools only the one in use is checked, though both are enabled.
    EXPECT_EQ(StateOf(Frame(), ID_BJ_TOOL_SELECT), (CommandState{true, 1}));
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_BARS), (CommandState{true, 0}));
}

TEST_F(ReinforcementWindow, ANewSectionCanBePlacedOnlyOnceTheSectionsReinforcementIsCalculated)
{
    Open(TwoSpansWithBars);
    struct Case {
        int state;
        bool enabled;
    };
    // Neither bit is enough alone: the tool needs the statics and the sections' reinforcement
    // together. The case with both comes last, so that state still stands after the loop.
    const Case cases[] = {{0, false},
                          {QB_CALC_STATICS, false},
                          {QB_CALC_SECTION_REINFORCEMENT, false},
                          {QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetCalcState(c.state);
        // Asked before the tool is chosen, so the check is 0 even where the command is enabled.
        EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_SECTION), (CommandState{c.enabled, 0}));
        // The command itself refuses too.
        UseTool(ID_QB_TOOL_SECTION);
        // UseTool sends the command even when it is disabled, so a refusal shows as the selection
        // tool still being in use.
        EXPECT_EQ(Frame()->GetToolId(), c.enabled ? QB_TOOL_SECTION : QB_TOOL_EDIT);
        EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_SECTION).check, c.enabled ? 1 : 0);
        // Back to the selection tool, so that the next case starts with the section tool
        // unchecked.
        UseTool(ID_BJ_TOOL_SELECT);
    }
    // A window in the section mode whose state goes falls back to the
    // selection tool.
    UseTool(ID_QB_TOOL_SECTION);
    // Works only because the last case left both bits set. Without this assertion the fallback
    // below could pass with the section tool never chosen.
    ASSERT_EQ(Frame()->GetToolId(), QB_TOOL_SECTION);
    // Only the statics bit remains, so one lost bit is enough to end the section mode.
    SetCalcState(QB_CALC_STATICS);
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_SECTION), (CommandState{false, 0}));
    EXPECT_EQ(Frame()->GetToolId(), QB_TOOL_EDIT);
}

TEST_F(ReinforcementWindow, TheSectionToolPlacesANewSectionWhereItIsClicked)
{
    Open(TwoSpansWithBars);
    // Both bits have to be set before the tool is chosen, or the command is refused and the click
    // places nothing.
    SetCalcState(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    UseTool(ID_QB_TOOL_SECTION);
    CQvRecordList* sections = Run()->GetDrawnSections();
    // The click is given along the beam, but the record stores the span and the position in it:
    // 7500 lies past the support at 6000, so it becomes span 1 and 1500.
    ClickAt(Sections(), 7500.0f, 200.0f);
    ASSERT_EQ(sections->GetCount(), 1);
    EXPECT_EQ(sections->GetAt(0)->GetRecordPtr(AS_SPAN), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(sections->GetAt(0)->GetFloat(AS_POSITION), 1500.0f);
    EXPECT_EQ(Sections()->GetMarkerCount(), 1);
    // Outside the beam nothing is placed.
    ClickAt(Sections(), 13000.0f, 200.0f);
    // The beam ends at 12000, so a click at 13000 hits no span and the count stays at the one
    // section placed before.
    EXPECT_EQ(sections->GetCount(), 1);
}

TEST_F(ReinforcementWindow, AutoUpdatesTheReinforcementOfEverySectionAtOnce)
{
    Open(TwoSpansWithBars);
    SetCalcState(0);
    // Auto needs the statics alone, unlike the section tool, which also needs the sections'
    // reinforcement.
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_AUTO), (CommandState{false, 0}));
    SetCalcState(QB_CALC_STATICS);
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_AUTO), (CommandState{true, 0}));
    // Station 3 of the first span lies at 1500 and station 9 of the second at 6000 + 4500 = 10500.
    // Both are clear of the top bars from 4500 to 7500, so what appears there comes from the
    // bottom bars.
    CQvRecord* first = CArmFigure::RequiredOf(static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStation(3));
    CQvRecord* last = CArmFigure::RequiredOf(static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(1))->GetStation(9));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Field 0 must start at zero, or the check for a positive value after the command would prove
    // nothing. The two pointers are used again then, so the update has to write into the existing
    // records.
    EXPECT_EQ(first->GetFloat(0), 0.0f);
    // Unlike UseTool this goes through the enabled state, so the assertion also shows that the
    // command was available.
    ASSERT_TRUE(SendEnabledCommand(Frame(), ID_QB_TOOL_AUTO));
    ProcessTestEvents();
    EXPECT_EQ(Run()->GetAutoRecalc(), 1);
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_AUTO), (CommandState{true, 1}));
    // The bottom bars run the whole beam: every section has them laid in.
    EXPECT_GT(first->GetFloat(0), 0.0f);
    EXPECT_GT(last->GetFloat(0), 0.0f);
    // Switching auto on also sets the bit that the section tool waits for, without a separate
    // calculation.
    EXPECT_TRUE(View()->GetDocument() &&
                (m_program.m_doc->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT) != 0);
    // Off again; and without the statics it is off and disabled.
    ASSERT_TRUE(SendEnabledCommand(Frame(), ID_QB_TOOL_AUTO));
    EXPECT_EQ(Run()->GetAutoRecalc(), 0);
    // Switched on once more, so that the next step shows the loss of the statics clearing it and
    // not the command.
    ASSERT_TRUE(SendEnabledCommand(Frame(), ID_QB_TOOL_AUTO));
    SetCalcState(0);
    EXPECT_EQ(StateOf(Frame(), ID_QB_TOOL_AUTO), (CommandState{false, 0}));
    EXPECT_EQ(Run()->GetAutoRecalc(), 0);
}

TEST_F(ReinforcementWindow, TheStatusBarShowsTheBeamAndSpanPositionsAndNeverMinusZero)
{
    Open(TwoSpansWithBars);
    struct Case {
        const char* name;
        float x;
        bool stirrups;
        const char* beam;
        const char* span;
    };
    // The span position restarts at each support: 7500 gives 7500 - 6000 = 1500, and 6000 itself
    // belongs to the second span as 0. With a grid of 50, -10 snaps to 0 and must not be shown as
    // -0, while -500 is on the grid already and counts from the first span's start.
    const Case cases[] = {
        {"in the first span", 2500.0f, true, "2500", "2500"},
        {"in the second span", 7500.0f, true, "7500", "1500"},
        {"at the support", 6000.0f, false, "6000", "0"},
        {"just before the beam, snapped to 0", -10.0f, true, "0", "0"},
        {"before the beam", -500.0f, false, "-500", "-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches of the conditional a common figure type. The height differs
        // because each figure has model coordinates of its own.
        MoveMouseTo(c.stirrups ? static_cast<CQvFigure*>(Stirrups()) : Bars(), c.x, c.stirrups ? -100.0f : 1000.0f);
        EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_BEAM_X), c.beam);
        EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_SPAN_X), c.span);
    }
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_BEAM_LABEL), "Bjelkeplassering:");
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_SPAN_LABEL), "Feltplassering:");
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_EXTENT_LABEL), "Utbredelse:");
    // A small negative value that rounds to zero, the case where plain formatting would print -0.
    Frame()->ShowExtent(-0.2f);
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_EXTENT), "0");
    // Clearing empties the pane, which is not the same as showing an extent of 0.
    Frame()->ClearExtent();
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_EXTENT), "");
}

TEST_F(ReinforcementWindow, ARecordShownByItsTableSelectsItsDrawing)
{
    Open([](CBetBjelkeQvRec& run) {
        TwoSpansWithBars(run);
        AddSection(run, "A", 0, 6);
    });
    CQvRecord* bar = Run()->GetTopBars()->GetAt(0);
    CQvRecord* stirrups = Run()->GetStirrups()->GetAt(1);
    CQvRecord* section = Run()->GetDrawnSections()->GetAt(0);
    // The record travels in WPARAM and the table's id in LPARAM, and the handler's answer is
    // returned.
    const auto show = [&](CQvRecord* record, int table) {
        return View()->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(record), table);
    };
    EXPECT_EQ(show(bar, IDC_QB_BAR_GRID_BEAM), TRUE);
    ASSERT_EQ(Bars()->GetSelection().size(), 1u);
    // The side comes first and the place in that side's list second, so (0, 0) is the first top
    // bar.
    EXPECT_EQ(Bars()->GetSelection()[0], static_cast<CQvDrawObject*>(Bars()->GetBar(0, 0)));
    EXPECT_EQ(show(stirrups, IDC_QB_STIRRUP_GRID), TRUE);
    ASSERT_EQ(Stirrups()->GetSelection().size(), 1u);
    // The second stirrup record answers to zone 1: zones are numbered in the order of their
    // records.
    EXPECT_EQ(Stirrups()->GetSelection()[0], static_cast<CQvDrawObject*>(Stirrups()->GetZone(1)));
    EXPECT_EQ(show(section, IDC_QB_DRAWN_SECTION_GRID), TRUE);
    ASSERT_EQ(Sections()->GetSelection().size(), 1u);
    EXPECT_EQ(Sections()->GetSelection()[0], static_cast<CQvDrawObject*>(Sections()->GetMarker(0)));
    // No record clears the figure's selection; a record of another class
    // is refused; another table is no business of the window.
    EXPECT_EQ(show(nullptr, IDC_QB_STIRRUP_GRID), FALSE);
    // Null is answered with FALSE, yet it still takes effect by dropping the selection made above.
    EXPECT_TRUE(Stirrups()->GetSelection().empty());
    EXPECT_EQ(show(stirrups, IDC_QB_BAR_GRID_SLAB), FALSE);
    // An unknown table is answered with TRUE although nothing is selected, so FALSE is left for a
    // null record or one of the wrong class.
    EXPECT_EQ(show(bar, 1234), TRUE);
}

TEST_F(ReinforcementWindow, ALongBeamCanBeScrolledToItsEndWhereAChosenDrawingIsBroughtIntoView)
{
    // Two spans of 30 m: longer than the figures' first model width.
    Open([](CBetBjelkeQvRec& run) {
        // The pieces are put where the start of the beam cannot show them: the bars at 56000 to
        // 59000, the stirrups at the same place as 30000 + 26000 to 30000 + 29000, and the section
        // at station 10, which is 30000 + 5000 = 35000.
        BuildSpans(run, {30000.0f, 30000.0f});
        AddBars(run, true, 56000.0f, 59000.0f, 0);
        AddStirrups(run, 1, 26000.0f, 29000.0f, 200.0f);
        AddSection(run, "A", 1, 10);
    });
    const float beamEnd = 60000.0f;
    for (CQvFigure* figure : {static_cast<CQvFigure*>(Sections()), static_cast<CQvFigure*>(Bars()),
                              static_cast<CQvFigure*>(Stirrups())}) {
        SCOPED_TRACE(figure->GetRuntimeClass()->m_lpszClassName);
        EXPECT_GE(figure->GetModelExtent().cx - figure->GetModelOrigin().x, beamEnd);
    }
    CRect client;
    View()->GetClientRect(&client);
    struct Case {
        CQvRecord* record;
        int table;
        CQvFigure* figure;
    };
    const Case cases[] = {{Run()->GetBottomBars()->GetAt(0), IDC_QB_BAR_GRID_BEAM, Bars()},
                          {Run()->GetStirrups()->GetAt(0), IDC_QB_STIRRUP_GRID, Stirrups()},
                          {Run()->GetDrawnSections()->GetAt(0), IDC_QB_DRAWN_SECTION_GRID, Sections()}};
    // Paints after the message, so that the rectangles read next belong to the new scroll
    // position.
    const auto show = [&](const Case& c) {
        EXPECT_EQ(View()->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(c.record), c.table), TRUE);
        Paint();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // This first call only makes the drawing the current piece, so that the test can get hold
        // of it.
        show(c);
        const CQvDrawObject* piece = c.figure->GetCurrentPiece();
        ASSERT_NE(piece, nullptr);
        // From the beam's start, where the drawing is out of the window.
        Bars()->EnsureVisible(CQvPoint(0.0f, 0.0f), QV_ANCHOR_TOP_LEFT);
        // The scroll on the bar figure serves all three cases, as the view moves its figures
        // together along the beam.
        Paint();
        // Makes sure the drawing really is out of the window, or the next call could pass without
        // scrolling.
        EXPECT_FALSE(client.PtInRect(piece->GetClientRect().CenterPoint()));
        show(c);
        const CPoint middle = piece->GetClientRect().CenterPoint();
        EXPECT_TRUE(client.PtInRect(middle)) << middle.x << ", " << middle.y;
        // Shown again, in the window already: it stays where it is.
        show(c);
        // Compared with the exact point from before, so even a small needless scroll fails.
        EXPECT_EQ(piece->GetClientRect().CenterPoint(), middle);
    }
}

TEST_F(ReinforcementWindow, TheFiguresAreBuiltAgainAfterACalculation)
{
    Open(TwoSpansWithBars);
    // A calculation changes the records without telling the figures.
    View()->SendMessage(WM_QV_SUSPENDUPDATES, 0, 0);
    Run()->GetStirrups()->GetAt(1)->PutFloat(150.0f, BO_SPACING);
    Run()->GetBottomBars()->GetAt(0)->PutFloat(25.0f, LA_DIAMETER);
    // Read between the two messages, this shows that the figure still holds the value from before
    // the change.
    EXPECT_EQ(Stirrups()->GetZone(1)->GetSpacing(), 200.0f);
    View()->SendMessage(WM_QV_RESUMEUPDATES, 0, 0);
    // The zone is fetched again instead of being kept from before, since resuming builds the
    // drawings anew.
    EXPECT_EQ(Stirrups()->GetZone(1)->GetSpacing(), 150.0f);
    EXPECT_EQ(Bars()->GetBar(1, 0)->GetValues().diameter, 25.0f);
    // The lock must be back at 0 after the pair of messages, or later changes would stay held
    // back.
    EXPECT_EQ(View()->GetUpdateLock(), 0);
}

TEST_F(ReinforcementWindow, PictureOfADesignedTwoSpanBeam)
{
    Open(BuildDesignedBeam);
    const int state = m_program.m_doc->GetCalcState();
    // BuildDesignedBeam adds the bits of both its runs to the document, and they must still be
    // there once the window is open.
    EXPECT_TRUE(state & QB_CALC_REQUIRED);
    EXPECT_TRUE(state & QB_CALC_SECTION_REINFORCEMENT);
    EXPECT_GT(Bars()->GetBarCount(1), 0);
    EXPECT_GT(Bars()->GetBarCount(0), 0);
    EXPECT_GT(Stirrups()->GetZoneCount(), 0);
    // One marker for each of the sections A and B that the builder adds after the calculation.
    EXPECT_EQ(Sections()->GetMarkerCount(), 2);
    // The laid-in bars cover the required ones: both curves are drawn.
    EXPECT_EQ(Record(Bars()).CallsOf("Polyline").size(), 4u);
    EXPECT_EQ(Record(Stirrups()).CallsOf("Polyline").size(), 2u);
    Paint();
    SaveViewPicture(*Frame(), "Armeringsvindu tofeltsbjelke.png");
    // The dialog of section A with its preview.
    Sections()->SelectPiece(Sections()->GetMarker(0), FALSE, FALSE);
    // AS_POSITION counts from the span's start, so the start node's position is added to get a
    // place along the beam: 0 + 3000 for section A.
    const float x = StartNodePosition(Run()->GetDrawnSections()->GetAt(0)->GetRecordPtr(AS_SPAN)) +
                    Run()->GetDrawnSections()->GetAt(0)->GetFloat(AS_POSITION);
    MoveMouseTo(Sections(), x + 50.0f, 450.0f);
    bool shown = false;
    // Set up before ShowProperties, because that call runs the dialog and does not return until it
    // closes. The callback works while the dialog is up, and IDCANCEL then closes it without
    // taking over any values.
    WhenDialogRuns(
        [&](CDialog& dialog) {
            shown = true;
            // Painted first, so that the picture does not catch a dialog still waiting to be
            // drawn.
            dialog.UpdateWindow();
            ProcessTestEvents();
            SaveViewPicture(dialog, "Armeringssnitt egenskaper.png");
        },
        IDCANCEL);
    Sections()->ShowProperties();
    ProcessTestEvents();
    // Without this flag the test would pass even if no dialog came up.
    EXPECT_TRUE(shown);
}

TEST_F(ReinforcementWindow, TheSectionPreviewKeepsEveryLabelInside)
{
    Open(BuildDesignedBeam);
    Sections()->SelectPiece(Sections()->GetMarker(0), FALSE, FALSE);
    const float x = StartNodePosition(Run()->GetDrawnSections()->GetAt(0)->GetRecordPtr(AS_SPAN)) +
                    Run()->GetDrawnSections()->GetAt(0)->GetFloat(AS_POSITION);
    MoveMouseTo(Sections(), x + 50.0f, 450.0f);
    bool checked = false;
    WhenDialogRuns(
        [&](CDialog& dialog) {
            // The callback gets a plain CDialog, so the cast also checks that it is the section's
            // property dialog.
            auto* properties = dynamic_cast<CArmSnittPropDlg*>(&dialog);
            CWnd* preview = dialog.GetDlgItem(IDC_QB_SECTION_PREVIEW);
            // A failed assertion here leaves only the callback. The flag checked then stays false,
            // and the last line fails the test as well.
            ASSERT_NE(properties, nullptr);
            ASSERT_NE(preview, nullptr);
            CRect client;
            preview->GetClientRect(&client);
            // As large as the preview control, so the recorded rectangles can be compared directly
            // with its client area.
            CRecordingDC dc(client.Width(), client.Height());
            properties->DrawPreview(dc, client);
            const std::vector<std::pair<CString, CRect>> labels = TestLabelsOfLastDrawing(dc);
            // The exact count also keeps the loop from passing on an empty list.
            EXPECT_EQ(labels.size(), 3u);
            for (const auto& [text, rect] : labels) {
                SCOPED_TRACE(static_cast<const char*>(text));
                EXPECT_GE(rect.left, client.left);
                EXPECT_LE(rect.right, client.right);
                EXPECT_GE(rect.top, client.top);
                EXPECT_LE(rect.bottom, client.bottom);
            }
            checked = true;
        },
        IDCANCEL);
    Sections()->ShowProperties();
    ProcessTestEvents();
    EXPECT_TRUE(checked);
}

TEST_F(ReinforcementWindow, TheDeleteCommandRemovesTheRecordsOfTheSelectedDrawings)
{
    Open([](CBetBjelkeQvRec& run) {
        TwoSpansWithBars(run);
        AddSection(run, "A", 0, 6);
    });
    SetCalcState(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    struct Case {
        const char* name;
        CQvFigure* figure;
        CQvDrawObject* piece;
        CQvRecordList* list;
        // The records left after the deletion: of the two stirrup zones one stays, while the
        // bottom bars and the sections have one record each and go to 0.
        int left;
    };
    // The pieces are fetched before the first deletion, so each case uses a figure of its own:
    // deleting and undoing in one must leave the pieces of the others in place.
    const Case cases[] = {
        {"a bottom bar", Bars(), Bars()->GetBar(1, 0), Run()->GetBottomBars(), 0},
        {"a stirrup zone", Stirrups(), Stirrups()->GetZone(1), Run()->GetStirrups(), 1},
        {"a section", Sections(), Sections()->GetMarker(0), Run()->GetDrawnSections(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.figure->SelectPiece(c.piece, FALSE, FALSE);
        View()->SetCurrentFigure(c.figure);
        const int before = UndoCount();
        c.figure->DeleteSelection();
        ProcessTestEvents();
        EXPECT_EQ(c.list->GetCount(), c.left);
        // One deletion has to be one undo step, or the single Undo below would not bring the
        // record back.
        EXPECT_EQ(UndoCount(), before + 1);
        Undo();
        // The undo also restores the full beam for the next case.
        EXPECT_EQ(c.list->GetCount(), c.left + 1);
    }
    // The drawings came back with their records.
    EXPECT_EQ(Bars()->GetBarCount(1), 1);
    EXPECT_EQ(Stirrups()->GetZoneCount(), 2);
    EXPECT_EQ(Sections()->GetMarkerCount(), 1);
}

TEST_F(ReinforcementWindow, TheSectionTablesDrawingFitsItsLabelsInASmallPane)
{
    Open(BuildDesignedBeam);
    auto* section = static_cast<CArmSnittRec*>(Run()->GetDrawnSections()->GetAt(0));
    for (const CSize pane : {CSize(150, 110), CSize(200, 150), CSize(420, 300)}) {
        SCOPED_TRACE(pane.cx);
        CRecordingDC dc(pane.cx, pane.cy);
        const CRect area(0, 0, pane.cx, pane.cy);
        // Draws straight on the recorder with no pane window, so any size can be tried.
        ASSERT_TRUE(CArmSnittListViewNy::PaintSection(dc, area, *section));
        CString picture;
        picture.Format("Armeringssnitt i rute %dx%d.png", static_cast<int>(pane.cx), static_cast<int>(pane.cy));
        // Saved before the labels are checked, so a failing size still leaves its picture.
        dc.SaveAsPng(TestOutputFolder() + "/" + picture);
        const std::vector<std::pair<CString, CRect>> labels = TestLabelsOfLastDrawing(dc);
        EXPECT_GE(labels.size(), 3u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(static_cast<const char*>(labels[i].first));
            // Only the right edge is checked against the pane.
            EXPECT_LE(labels[i].second.right, area.right);
            // Starting at i + 1 takes each pair once, so three labels give three comparisons and
            // none is compared with itself.
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                CRect both;
                // IntersectRect gives FALSE when the rectangles share no area, so labels that
                // merely touch are accepted.
                EXPECT_FALSE(both.IntersectRect(labels[i].second, labels[j].second))
                    << static_cast<const char*>(labels[j].first);
            }
        }
    }
}
