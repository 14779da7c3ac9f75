// The section markers of the reinforcement window: where a marker is drawn,
// which sections have none, and a marker dragged along the beam onto the
// neighbouring span or to the end of the last.
#include "ReinforcementWindowProgram.h"

#include "framework/model/CQvRecordList.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "platform/gdi/CImageDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/CommonControls.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/ArmSnittDrawing.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CArmSnittDrawObject.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/SpanPositions.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// With QB_CALC_STATICS alone a marker cannot be moved and the section dialog is closed to changes.
// With all three bits set both are open, so the tests that drag or edit a section set this state
// first.
constexpr int kDesigned = QB_CALC_STATICS | QB_CALC_REQUIRED | QB_CALC_SECTION_REINFORCEMENT;

// Spans of 6 m and 4 m with their 21 stations (every 300 and every 200),
// a section A at 5700 in the first and B at 3800 in the second.
void TwoSpansWithSections(CBetBjelkeQvRec& run)
{
    BuildSpans(run, {6000.0f, 4000.0f}, 200.0f);
    // The last argument is a station index: 19 * 300 = 5700 here, and 19 * 200 = 3800 for B. The
    // end stations do not follow that product: station 0 lies at 150, and station 20 at 5850 and
    // 3850. A becomes row 0 and B row 1 of the drawn sections, and the tests rely on that order.
    AddSection(run, "A", 0, 19);
    AddSection(run, "B", 1, 19);
}

} // namespace

// Records the figure's drawing calls instead of looking at pixels, so the coordinates compared are
// model units along the whole beam.
TEST_F(ReinforcementWindow, AMarkerStandsAtItsSectionWithItsNameAtItsFoot)
{
    Open(TwoSpansWithSections);
    SetCalcState(kDesigned);
    const CRecordingDrawing surface = Record(Sections());
    const std::vector<CRecordedCall> arrows = surface.CallsOf("DrawArrow");
    // Two arrows for each of the two markers. The assertion stops the test here if one is missing,
    // since the lines below index into the list.
    ASSERT_EQ(arrows.size(), 4u);
    // The line down from 500, then the doubled head 250 along the beam.
    EXPECT_EQ(arrows[0].values, (std::vector<double>{5700.0, 500.0, 5700.0, 0.0, ARROW_NO_HEAD}));
    EXPECT_EQ(arrows[1].values, (std::vector<double>{5700.0, 500.0, 5950.0, 500.0, ARROW_DOUBLE_SIZE}));
    // A section's position counts from the start of its span, a marker's from the start of the
    // beam: 6000 + 3800 = 9800.
    EXPECT_EQ(arrows[2].values[0], 9800.0);
    const std::vector<CRecordedCall> names = surface.CallsOf("TextOut");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, "A");
    // The name starts below the tip of the head, 5700 + 250 = 5950, at the level 0 where the
    // marker's line ends.
    EXPECT_EQ(names[0].values, (std::vector<double>{5950.0, 0.0}));
    EXPECT_EQ(names[1].text, "B");
}

TEST_F(ReinforcementWindow, ASectionLeftOutOfTheDrawingHasNoMarkerAndAnEmptyListDrawsNothing)
{
    Open(TwoSpansWithSections);
    // Only the record of A is changed. The test runs no events before it records the figure again,
    // so the flag has to count at the next drawing.
    Run()->GetDrawnSections()->GetAt(0)->SetInt(0, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, AS_DRAWN);
    const std::vector<CRecordedCall> names = Record(Sections()).CallsOf("TextOut");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "B");
    Run()->GetDrawnSections()->RemoveAll();
    ProcessTestEvents();
    // Stricter than counting names: with no sections left the figure may not make a single drawing
    // call, not even a line.
    EXPECT_TRUE(Record(Sections()).calls.empty());
}

// The cases share one window and run in order, each starting where the one before left its
// section. A goes from 5700 to 6200, which is 200 into the second span, and the next case brings
// it back to 5700. B goes from 9800 past the beam's end at 10000 and stops at station 20, then
// from 9850 back to 8000, which is 2000 into its span and so station 10.
TEST_F(ReinforcementWindow, AMarkerDraggedPastItsSpanGoesOnToTheNextAndStopsAtTheBeamsEnd)
{
    Open(TwoSpansWithSections);
    SetCalcState(kDesigned);
    auto* span1 = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0));
    auto* span2 = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(1));
    struct Case {
        const char* name;
        int row;
        float by;
        CStavQvElem* span;
        int station;
    };
    // The section goes to the station nearest to where the marker is let
    // go: the first span's every 300, the second's every 200, and the
    // support faces 150 from the nodes.
    const Case cases[] = {
        {"200 past the end of the first span: 200 into the second", 0, 500.0f, span2, 1},
        {"back before the second span's start: into the first", 0, -500.0f, span1, 19},
        {"past the end of the last span: at its end", 1, 400.0f, span2, 20},
        {"within its span", 1, -1850.0f, span2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvRecord* section = Run()->GetDrawnSections()->GetAt(c.row);
        // Worked out anew for each case, because the earlier drags have moved the section, perhaps
        // to another span.
        const float x = StartNodePosition(section->GetRecordPtr(AS_SPAN)) + section->GetFloat(AS_POSITION);
        const int before = UndoCount();
        // The marker is gripped 100 to the right of its line, just below its head at 500. Both
        // ends of the drag carry the same 100, so the marker itself moves by exactly c.by.
        DragFromTo(Sections(), x + 100.0f, 450.0f, x + 100.0f + c.by, 450.0f);
        // Read from the station rather than multiplied out, because the end stations lie at the
        // support faces: station 20 of the second span is at 3850, not 4000.
        const float distance = c.span->GetStation(c.station)->GetPosition();
        EXPECT_EQ(section->GetRecordPtr(AS_SPAN), c.span);
        EXPECT_EQ(section->GetInt(AS_STATION), c.station);
        EXPECT_EQ(section->GetFloat(AS_POSITION), distance);
        // A drag changes span, station and position, yet must be a single step to undo.
        EXPECT_EQ(UndoCount(), before + 1);
        // The marker follows its record, also after the drag.
        EXPECT_EQ(Sections()->GetMarker(c.row)->GetCurrentDistance(), distance);
        EXPECT_FALSE(Sections()->GetMarker(c.row)->IsDragging());
    }
    // The loop compares with whatever GetStation reports. This ties the first case to a number:
    // 6200 - 6000 = 200.
    EXPECT_EQ(span2->GetStation(1)->GetPosition(), 200.0f);
}

TEST_F(ReinforcementWindow, AMarkerCannotBeMovedBeforeTheSectionsReinforcementIsCalculated)
{
    Open(TwoSpansWithSections);
    SetCalcState(QB_CALC_STATICS);
    Paint();
    EXPECT_FALSE(Sections()->GetMarker(0)->IsMovable());
    // The same drag by 500 that carries A into the second span once the state is kDesigned. Here
    // the record must keep its 5700.
    DragFromTo(Sections(), 5800.0f, 450.0f, 6300.0f, 450.0f);
    EXPECT_EQ(Run()->GetDrawnSections()->GetAt(0)->GetFloat(AS_POSITION), 5700.0f);
    // The window stays open: the same marker must become movable from the change of state and a
    // repaint alone.
    SetCalcState(kDesigned);
    Paint();
    EXPECT_TRUE(Sections()->GetMarker(0)->IsMovable());
}

// Calls the section drawing directly, outside the window's figures: first into recorded surfaces
// to compare the modes, then into an image to have a picture of it.
TEST_F(ReinforcementWindow, ASectionIsDrawnAtItsStationWithItsBarsAndCaption)
{
    Open(BuildDesignedBeam);
    CQvRecord* section = Run()->GetDrawnSections()->GetAt(0);
    struct Case {
        const char* name;
        int mode;
        // The expected return value: 1 when the section was drawn, 0 when it cannot be, as the
        // next test shows.
        int drawn;
        bool caption;
    };
    const Case cases[] = {
        {"all", ASD_ALL, 1, true},
        {"the outline", ASD_OUTLINE, 1, false},
        {"the section with its caption", ASD_WITH_CAPTION, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each mode, since the recorded calls of an earlier one would otherwise
        // be found again, the caption among them.
        CRecordingDrawing surface;
        EXPECT_EQ(DrawReinforcementSection(*section, surface, c.mode), c.drawn);
        bool captioned = false;
        for (const CRecordedCall& call : surface.CallsOf("TextOut")) {
            // The caption is found by its full text, as the section may write other texts too. Its
            // place is checked only when it is found, and the flag then tells whether it should
            // have been there.
            if (call.text == "Snitt: A") {
                captioned = true;
                EXPECT_EQ(call.values, (std::vector<double>{0.0, 0.0}));
            }
        }
        EXPECT_EQ(captioned, c.caption);
        // In the outline mode no caption is expected, so this is what shows that something was
        // drawn at all.
        EXPECT_FALSE(surface.calls.empty());
    }
    // The bars of the section: drawn in its mode 1 only.
    CRecordingDrawing outline, full;
    DrawReinforcementSection(*section, outline, ASD_OUTLINE);
    DrawReinforcementSection(*section, full, ASD_WITH_CAPTION);
    EXPECT_GT(full.calls.size(), outline.calls.size());

    CImageDC dc(400, 400);
    const CRect client(0, 0, 400, 400);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    {
        // The inner block ends the drawing surface before the image is saved, so the surface has
        // let go of the DC by then.
        CClientDCDrawing surface(&dc, FALSE, 400, 400);
        EXPECT_EQ(DrawReinforcementSectionInPane(*section, surface), 1);
    }
    dc.SaveAsPng(TestOutputFolder() + "/Armeringssnitt A.png");
}

// Walks through the conditions one at a time on the same record. Each refusal but the last is
// followed by a valid value that draws again, so a 0 can only come from the condition just
// changed. The surface is shared, because only the return values matter.
TEST_F(ReinforcementWindow, ASectionThatCannotStandAtAStationIsNotDrawn)
{
    Open(TwoSpansWithSections);
    CQvRecord* section = Run()->GetDrawnSections()->GetAt(0);
    CRecordingDrawing surface;
    // Without a calculation state.
    SetCalcState(0);
    EXPECT_EQ(DrawReinforcementSection(*section, surface, ASD_ALL), 0);
    SetCalcState(QB_CALC_STATICS);
    // The statics are enough for drawing a section, although not for moving its marker.
    EXPECT_EQ(DrawReinforcementSection(*section, surface, ASD_ALL), 1);
    // A station beyond the span's 21.
    section->PutInt(21, AS_STATION);
    // Stations are numbered 0 to 20, so 21 is the first index outside the span.
    EXPECT_EQ(DrawReinforcementSection(*section, surface, ASD_ALL), 0);
    section->PutInt(20, AS_STATION);
    EXPECT_EQ(DrawReinforcementSection(*section, surface, ASD_ALL), 1);
    // Without a span.
    section->PutRecordPtr(nullptr, AS_SPAN);
    // The state and station 20 are still valid here, so the null span alone is the reason for the
    // 0.
    EXPECT_EQ(DrawReinforcementSection(*section, surface, ASD_ALL), 0);
}

namespace {

// The spin button of the dialog pressed: the up arrow's change is
// negative.
void Spin(CDialog& dialog, bool up)
{
    CWnd* spin = dialog.GetDlgItem(IDC_QB_SECTION_SPIN);
    // A failed assertion leaves this function only; the calling test goes on.
    ASSERT_NE(spin, nullptr);
    // Builds the notification an up-down control sends its parent before it changes, and hands it
    // to the dialog without touching the control.
    NMUPDOWN change{};
    change.hdr.hwndFrom = spin->m_hWnd;
    change.hdr.idFrom = static_cast<UINT_PTR>(IDC_QB_SECTION_SPIN);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = up ? -1 : 1;
    // SendMessage returns when the dialog has handled the notification, so the caller can read the
    // fields at once.
    dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(IDC_QB_SECTION_SPIN), reinterpret_cast<LPARAM>(&change));
}

// The id must belong to a control of the dialog.
std::string TextOf(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text.c_str();
}

} // namespace

TEST_F(ReinforcementWindow, TheSectionDialogsSpinWalksFromSpanToSpan)
{
    Open(TwoSpansWithSections);
    SetCalcState(kDesigned);
    Sections()->SelectPiece(Sections()->GetMarker(0), FALSE, FALSE);
    // Lays the pointer on the marker of A, whose head runs from 5700 to 5950 at height 500. The
    // properties are asked for with the pointer there.
    MoveMouseTo(Sections(), 5750.0f, 450.0f);
    std::vector<std::string> places;
    // Nothing in here runs yet: the steps wait until ShowProperties opens the dialog. They hold
    // references to the test's locals, which therefore have to live until then.
    WhenDialogRuns([&](CDialog& dialog) {
        // Notes what the dialog shows as "span/station distance", for instance "1/19 5700". Spans
        // are counted from 1 here and stations from 0.
        const auto place = [&] {
            places.push_back(TextOf(dialog, IDC_QB_SECTION_SPAN) + "/" + TextOf(dialog, IDC_QB_SECTION_STATION) + " " +
                             TextOf(dialog, IDC_QB_SECTION_DISTANCE));
        };
        place();
        // Three steps on and three back cross the support both ways: 1/19, 1/20, 2/0, 2/1 and then
        // the same places in reverse.
        for (const bool up : {true, true, true, false, false, false})
            Spin(dialog, up), place();
        // Not before the first station of the first span.
        dialog.GetDlgItem(IDC_QB_SECTION_STATION)->SetWindowText("0");
        // The place must stay 1/0 at 150, as there is no earlier span to step into.
        Spin(dialog, false);
        place();
        // Nor beyond the last of the last.
        dialog.GetDlgItem(IDC_QB_SECTION_SPAN)->SetWindowText("2");
        dialog.GetDlgItem(IDC_QB_SECTION_STATION)->SetWindowText("20");
        // The place must stay 2/20 at 3850, as there is no later span.
        Spin(dialog, true);
        place();
        // A span that does not exist: the first span's first station.
        dialog.GetDlgItem(IDC_QB_SECTION_SPAN)->SetWindowText("7");
        place();
        // The span is the first again after the 7 above, so the section is to end at 10 * 300 =
        // 3000.
        dialog.GetDlgItem(IDC_QB_SECTION_STATION)->SetWindowText("10");
        dialog.GetDlgItem(IDC_QB_SECTION_NAME_EDIT)->SetWindowText("C");
        SaveViewPicture(dialog, "Armeringssnitt.png");
    });
    // Counted before the dialog opens, so that every change it makes falls within the one step
    // expected below.
    const int before = UndoCount();
    Sections()->ShowProperties();
    ProcessTestEvents();
    // Ten places: the opening one, six from the spins and three from the typed values. The
    // distances at a support come from its faces: 6000 - 150 = 5850 on one side and 150 on the
    // other.
    EXPECT_EQ(places, (std::vector<std::string>{"1/19 5700", "1/20 5850", "2/0 150", "2/1 200", "2/0 150", "1/20 5850",
                                                "1/19 5700", "1/0 150", "2/20 3850", "1/0 150"}));
    // OK: the section takes the dialog's values in one step; its marker
    // follows.
    CQvRecord* section = Run()->GetDrawnSections()->GetAt(0);
    EXPECT_EQ(section->GetString(AS_NAME), "C");
    EXPECT_EQ(section->GetRecordPtr(AS_SPAN), Run()->GetSpans()->GetAt(0));
    EXPECT_EQ(section->GetInt(AS_STATION), 10);
    EXPECT_EQ(section->GetFloat(AS_POSITION), 3000.0f);
    EXPECT_EQ(Sections()->GetMarker(0)->GetName(), "C");
    EXPECT_EQ(UndoCount(), before + 1);
}

// Goes through the real mouse messages instead of a notification made by hand, so the spin button
// has to turn a click into a step itself. The first four clicks go to the spin button's window,
// the last four to the dialog at the same spots.
TEST_F(ReinforcementWindow, TheSectionDialogsSpinArrowsClickedWithTheMouseWalkFromSpanToSpan)
{
    Open(TwoSpansWithSections);
    SetCalcState(kDesigned);
    MoveMouseTo(Sections(), 5750.0f, 450.0f);
    std::vector<std::string> places;
    WhenDialogRuns(
        [&](CDialog& dialog) {
            CWnd* spin = dialog.GetDlgItem(IDC_QB_SECTION_SPIN);
            ASSERT_NE(spin, nullptr);
            CRect arrows;
            spin->GetClientRect(&arrows);
            // Keeps the two click points in different halves: at a height of 4 they lie at 1 and
            // 3.
            ASSERT_GT(arrows.Height(), 3);
            // The upper arrow steps to the next station, the lower one back.
            const CPoint up(arrows.Width() / 2, arrows.Height() / 4);
            const CPoint down(arrows.Width() / 2, arrows.Height() * 3 / 4);
            // On the arrows themselves, and where the dialog shows them.
            for (const CPoint& at : {up, up, down, down}) {
                ClickTestMouse(spin->m_hWnd, at);
                // Lets the messages of the click be handled before the fields are read.
                ProcessTestEvents();
                places.push_back(TextOf(dialog, IDC_QB_SECTION_SPAN) + "/" +
                                 TextOf(dialog, IDC_QB_SECTION_STATION) + " " +
                                 TextOf(dialog, IDC_QB_SECTION_DISTANCE));
            }
            // Taken by value, because MapWindowPoints rewrites the point, from the spin button's
            // coordinates to the dialog's.
            for (CPoint at : {up, up, down, down}) {
                spin->MapWindowPoints(&dialog, &at, 1);
                ClickTestMouse(dialog.m_hWnd, at);
                ProcessTestEvents();
                places.push_back(TextOf(dialog, IDC_QB_SECTION_SPAN) + "/" +
                                 TextOf(dialog, IDC_QB_SECTION_STATION) + " " +
                                 TextOf(dialog, IDC_QB_SECTION_DISTANCE));
            }
        },
        IDCANCEL);
    Sections()->ShowProperties();
    ProcessTestEvents();
    // Both rounds start and end at 1/19, so the same four places come twice.
    EXPECT_EQ(places, (std::vector<std::string>{"1/20 5850", "2/0 150", "1/20 5850", "1/19 5700", "1/20 5850",
                                                "2/0 150", "1/20 5850", "1/19 5700"}));
}

// Types places that overflow or underflow a span and follows the limits on the section's own
// record while the dialog is open. Cancel must then put everything back.
TEST_F(ReinforcementWindow, TheSectionDialogGivesTheSectionTheStationLimitsOfTheSpanChosen)
{
    // Section B stands in the last of two spans of 21 stations each.
    Open(TwoSpansWithSections);
    SetCalcState(kDesigned);
    auto* section = dynamic_cast<CArmSnittRec*>(Run()->GetDrawnSections()->GetAt(1));
    ASSERT_NE(section, nullptr);
    // 50 to the right of the marker of B at 9800, thus on its head.
    MoveMouseTo(Sections(), 6000.0f + 3850.0f, 450.0f);
    // The steps build on each other: each is typed into the place the step before left behind.
    struct Step {
        const char* span;    // typed into the span, or null
        const char* station; // typed into the station, or null
        std::string place;   // span/station distance shown
        int lower;           // the section's station limits
        int upper;
    };
    // The limits reach one station beyond the span where a neighbour exists: 21 in the first span
    // leads to 2/0, and -1 in the last leads to the first span's end. At the beam's own ends they
    // stop at 0 and 20. A station far outside, such as 57 or -5, ends at the same places as one
    // just outside.
    const std::vector<Step> steps{
        {nullptr, nullptr, "2/19 3800", -1, 20}, // its own span, the last
        {"1", nullptr, "1/19 5700", 0, 21},      // the first span
        {nullptr, "21", "2/0 150", -1, 20},      // one past the first span's end
        {nullptr, "57", "2/20 3850", -1, 20},    // beyond the last span's end
        {nullptr, "-5", "1/20 5850", 0, 21},     // below the last span's start
        {nullptr, "-5", "1/0 150", 0, 21},       // below the first span's start
    };
    std::vector<std::string> places;
    std::vector<std::pair<int, int>> limits;
    WhenDialogRuns(
        [&](CDialog& dialog) {
            for (const Step& step : steps) {
                // Null leaves the field alone; the first step types nothing and so notes the place
                // the dialog opened with.
                if (step.span)
                    dialog.GetDlgItem(IDC_QB_SECTION_SPAN)->SetWindowText(step.span);
                if (step.station)
                    dialog.GetDlgItem(IDC_QB_SECTION_STATION)->SetWindowText(step.station);
                places.push_back(TextOf(dialog, IDC_QB_SECTION_SPAN) + "/" +
                                 TextOf(dialog, IDC_QB_SECTION_STATION) + " " +
                                 TextOf(dialog, IDC_QB_SECTION_DISTANCE));
                // Read from the record, not the dialog: the limits follow the span chosen before
                // the dialog is closed.
                limits.emplace_back(section->GetStationLower(), section->GetStationUpper());
            }
        },
        IDCANCEL);
    Sections()->ShowProperties();
    ProcessTestEvents();
    ASSERT_EQ(places.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i], steps[i].place);
        EXPECT_EQ(limits[i], std::pair(steps[i].lower, steps[i].upper));
    }
    // Cancelled: the section stays where it was, with its own span's limits.
    EXPECT_EQ(section->GetSpan(), Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(section->GetStation(), 19);
    // The last step left the limits at 0 and 21, so -1 and 20 here show that cancelling restored
    // them.
    EXPECT_EQ(section->GetStationLower(), -1);
    EXPECT_EQ(section->GetStationUpper(), 20);
}

TEST_F(ReinforcementWindow, TheSectionDialogIsClosedToChangesUntilTheSectionsReinforcementIsCalculated)
{
    Open(TwoSpansWithSections);
    struct Case {
        int state;
        bool enabled;
    };
    // Both states are tried in the same window, so the dialog has to look at the state each time
    // it opens.
    for (const Case& c : {Case{QB_CALC_STATICS, false}, Case{kDesigned, true}}) {
        SCOPED_TRACE(c.state);
        SetCalcState(c.state);
        MoveMouseTo(Sections(), 5750.0f, 450.0f);
        std::vector<bool> enabled;
        bool message = false;
        WhenDialogRuns(
            [&](CDialog& dialog) {
                for (const int id : {IDC_QB_SECTION_NAME_EDIT, IDC_QB_SECTION_SPAN, IDC_QB_SECTION_STATION,
                                     IDC_QB_SECTION_SPIN, IDC_QB_SECTION_DRAWN})
                    enabled.push_back(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE);
                // The control's own style bit is asked, because IsWindowVisible also answers no
                // while a parent window is hidden.
                message = (dialog.GetDlgItem(IDC_QB_SECTION_MISSING)->GetStyle() & WS_VISIBLE) != 0;
            },
            IDCANCEL);
        Sections()->ShowProperties();
        ProcessTestEvents();
        // The five controls open and close together; a single one that differs fails the
        // comparison.
        EXPECT_EQ(enabled, std::vector<bool>(5, c.enabled));
        // The message takes the place of the permission: it shows exactly when the controls are
        // closed.
        EXPECT_EQ(message, !c.enabled);
    }
}
