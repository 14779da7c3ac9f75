// The stirrup figure of the reinforcement window: where a zone draws its
// stirrups, the scale of the stirrup curves, the zones moved and stretched
// with the mouse, and several zones edited together in their dialog.
#include "ReinforcementWindowProgram.h"

#include "framework/model/CQvRecordList.h"
#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "statics/model/CStavKBList.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CArmFigure.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBArmDrawObject.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsEditorResources.h"

#include <vector>

namespace {

// The vertical lines a figure draws from y1 to y2: their x.
std::vector<double> VerticalLines(const CRecordingDrawing& surface, double y1, double y2)
{
    std::vector<double> xs;
    // The pen's current position, followed through every MoveTo and LineTo, since a recorded
    // LineTo holds only its end point.
    double x = 0.0, y = 0.0;
    for (const CRecordedCall& call : surface.calls) {
        if (call.name == "MoveTo") {
            x = call.values[0];
            y = call.values[1];
        } else if (call.name == "LineTo") {
            // The comparison is exact and directed: a line from y2 up to y1 does not count.
            if (call.values[0] == x && y == y1 && call.values[1] == y2)
                xs.push_back(x);
            // A line leaves the pen at its end, so the next LineTo may start there without a
            // MoveTo.
            x = call.values[0];
            y = call.values[1];
        }
    }
    return xs;
}

// Keeps the order of drawing, which the tests compare as well.
std::vector<std::string> Texts(const CRecordingDrawing& surface)
{
    std::vector<std::string> texts;
    for (const CRecordedCall& call : surface.CallsOf("TextOut"))
        texts.push_back(call.text);
    return texts;
}

// Every station's required-reinforcement record gets the two stirrup
// values.
void SetStirrupValues(CBetBjelkeQvRec& run, float laidIn, float required)
{
    for (int s = 0; s < run.GetSpans()->GetCount(); ++s) {
        auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetAt(s));
        for (int i = 0; i < span->GetStations()->GetCount(); ++i) {
            CQvRecord* record = CArmFigure::RequiredOf(span->GetStation(i));
            // Leaves this helper only; the calling test goes on with the stations set so far.
            ASSERT_NE(record, nullptr);
            // These two fields are the values GetCurveScale is tested against: the larger of them
            // in size sets the scale of both curves.
            record->PutFloat(laidIn, 4);
            record->PutFloat(required, 5);
        }
    }
}

using Lines = std::vector<double>;

} // namespace

// Checks the computed positions and the drawn lines against the same list, so the two cannot drift
// apart. For 1000 at 300 three whole spacings take 900, and half of the remaining 100 gives the
// first stirrup at 50. In the zone from 1000 to 1600 nothing is left over: it starts at 1000 and
// has no stirrup at 1600. A zone shorter than its spacing gets one in its middle.
TEST(StirrupZone, TheStirrupsAreCentredInTheZoneAtTheirSpacing)
{
    struct Case {
        const char* name;
        float x1, x2, spacing;
        Lines stirrups;
    };
    const Case cases[] = {
        {"1000 at 300: 100 left over, 50 at each end", 0.0f, 1000.0f, 300.0f, {50.0, 350.0, 650.0, 950.0}},
        {"a whole number of spacings", 1000.0f, 1600.0f, 200.0f, {1000.0, 1200.0, 1400.0}},
        {"shorter than the spacing", 0.0f, 100.0f, 300.0f, {50.0}},
        {"spacing 0: the frame alone", 0.0f, 1000.0f, 0.0f, {}},
        {"a negative spacing: the frame alone", 0.0f, 1000.0f, -300.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected positions are kept as doubles for the recorded calls and turned into floats
        // for this comparison.
        EXPECT_EQ(CBArmDrawObject::StirrupPositions(c.x1, c.x2, c.spacing), std::vector<float>(c.stirrups.begin(), c.stirrups.end()));
        CBArmDrawObject zone(2, 10.0f, c.spacing, c.x1, c.x2);
        CRecordingDrawing surface;
        zone.OnDraw(&surface);
        // The frame does not disturb the count, as it is drawn with Rectangle and not with lines.
        EXPECT_EQ(VerticalLines(surface, 0.0, -200.0), c.stirrups);
        // The frame: four bars 50 thick.
        EXPECT_EQ(surface.CallsOf("Rectangle").size(), 4u);
    }
}

TEST_F(ReinforcementWindow, AZoneIsDrawnWhereItsRecordLiesAndLabelledWithSpacingAndDiameter)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        // The range counts from the start of the span with index 1, so the stirrups at 50, 350,
        // 650 and 950 are drawn 6000 further along.
        AddStirrups(run, 1, 0.0f, 1000.0f, 300.0f, 12.0f);
    });
    ASSERT_EQ(Stirrups()->GetZoneCount(), 1);
    const CRecordingDrawing surface = Record(Stirrups());
    // The second span starts at 6000.
    EXPECT_EQ(VerticalLines(surface, 0.0, -200.0), (Lines{6050.0, 6350.0, 6650.0, 6950.0}));
    // The figure's title is drawn first, so the zone's labels are the texts 1 and 2 below.
    EXPECT_EQ(Texts(surface), (std::vector<std::string>{"Bøylearmering", "cc 300", "ø12"}));
    // The labels under the zone, centred on it.
    const std::vector<CRecordedCall> texts = surface.CallsOf("TextOut");
    // The middle of the zone: 6000 + 1000 / 2 = 6500.
    EXPECT_EQ(texts[1].values, (std::vector<double>{6500.0, -700.0}));
    EXPECT_EQ(texts[2].values, (std::vector<double>{6500.0, -1200.0}));
}

// The scale is the band's share of 4500 divided by the larger of the two values in size, their
// signs ignored. With 100 and -450 it is about 2045.45 / 450 = 4.545, with 900 and 300 about
// 2.273. Values as small as 5e-21 count as none, since dividing by them would give a scale of
// about 4e23.
TEST_F(ReinforcementWindow, TheStirrupCurvesFillTheirBandOrKeepScaleOneWithoutValues)
{
    struct Case {
        const char* name;
        float laidIn, required;
        float scale;
    };
    const Case cases[] = {
        {"no values", 0.0f, 0.0f, 1.0f},
        {"values below 1e-20", 1e-21f, -5e-21f, 1.0f},
        {"the required the larger", 100.0f, -450.0f, 4500.0f * 0.45454544f / 450.0f},
        {"the laid-in the larger", 900.0f, 300.0f, 4500.0f * 0.45454544f / 900.0f},
    };
    Open([](CBetBjelkeQvRec& run) { BuildSpans(run, {6000.0f, 6000.0f}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every station is overwritten for each case, so nothing of the previous one can remain as
        // the largest value.
        SetStirrupValues(*Run(), c.laidIn, c.required);
        EXPECT_FLOAT_EQ(Stirrups()->GetCurveScale(), c.scale);
    }
}

TEST_F(ReinforcementWindow, TheCurvesFollowTheCalculationState)
{
    Open([](CBetBjelkeQvRec& run) { BuildSpans(run, {6000.0f, 6000.0f}); });
    // Both values are above zero, so a missing curve can only come from the calculation state.
    SetStirrupValues(*Run(), 100.0f, 200.0f);
    struct Case {
        int state;
        size_t curves;
    };
    // Each of the two bits brings one curve, and together they bring both. Without either bit the
    // values stay in the records and no curve is drawn.
    const Case cases[] = {{0, 0u}, {QB_CALC_REQUIRED, 1u}, {QB_CALC_SECTION_REINFORCEMENT, 1u},
                          {QB_CALC_REQUIRED | QB_CALC_SECTION_REINFORCEMENT, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetCalcState(c.state);
        const std::vector<CRecordedCall> curves = Record(Stirrups()).CallsOf("Polyline");
        ASSERT_EQ(curves.size(), c.curves);
        for (const CRecordedCall& curve : curves) {
            // From the beam's start on the band's axis, through every
            // station of both spans (13 each), to the beam's end.
            ASSERT_EQ(curve.values.size(), 2u * (2 + 26));
            // The values are x and y in turn: 28 points make 56 numbers, the first two are the
            // starting point, and the last x is the second from the end.
            EXPECT_EQ(curve.values[0], 0.0);
            EXPECT_EQ(curve.values[1], 500.0);
            EXPECT_EQ(curve.values[curve.values.size() - 2], 12000.0);
        }
    }
}

// Two ways of changing a zone: the whole zone dragged through the helper, then its right end
// pulled with single mouse messages.
TEST_F(ReinforcementWindow, AZoneDraggedAlongTheBeamMovesItsRangeAndAStretchShowsItsLength)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        AddStirrups(run, 0, 1000.0f, 3000.0f, 200.0f);
    });
    CQvRecord* record = Run()->GetStirrups()->GetAt(0);
    const int before = UndoCount();
    // Gripped in the middle of the zone from 1000 to 3000, away from its ends, so both ends move
    // by 500 and the length stays 2000. The first span starts at 0, so record and beam positions
    // are the same here.
    DragFromTo(Stirrups(), 2000.0f, -100.0f, 2500.0f, -100.0f);
    EXPECT_EQ(record->GetFloat(BO_START), 1500.0f);
    EXPECT_EQ(record->GetFloat(BO_END), 3500.0f);
    EXPECT_EQ(UndoCount(), before + 1);
    // The zone follows its record.
    EXPECT_EQ(Stirrups()->GetZone(0)->GetX1(), 1500.0f);
    // The right handle 1000 further while the button is down: the status
    // bar shows the new length; it is cleared when the button comes up.
    Paint();
    // Asked for after the paint above, so that the handle is the one of the moved zone.
    const CPoint handle = Stirrups()->GetZone(0)->GetHandleRect(3).CenterPoint();
    // The 1000 in the model becomes a distance in client pixels, rounded to whole ones. The new
    // end can therefore miss 4500 a little, hence the tolerance of 50 below.
    const CPoint to = handle + Stirrups()->ModelSizeToClient(CQvSize(1000.0f, 0.0f));
    // Press, move and release are sent one by one, with the events handled between them, so that
    // the zone goes through the stretching state.
    SendTestMouse(View()->m_hWnd, TestMouse::Press, handle);
    ProcessTestEvents();
    SendTestMouse(View()->m_hWnd, TestMouse::Move, to);
    ProcessTestEvents();
    SendTestMouse(View()->m_hWnd, TestMouse::Release, to);
    ProcessTestEvents();
    EXPECT_NEAR(record->GetFloat(BO_END), 4500.0f, 50.0f);
    // Stretching at the right handle must leave the other end alone.
    EXPECT_EQ(record->GetFloat(BO_START), 1500.0f);
    EXPECT_EQ(Frame()->GetPaneText(ID_BJ_PANE_EXTENT), "");
}

TEST_F(ReinforcementWindow, ThreeZonesEditedTogetherTakeTheNewSpacingInOneUndoStep)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        AddStirrups(run, 0, 0.0f, 2000.0f, 200.0f);
        AddStirrups(run, 0, 2000.0f, 6000.0f, 300.0f);
        AddStirrups(run, 1, 0.0f, 6000.0f, 250.0f);
    });
    // The first zone replaces the selection and the following ones are added to it.
    for (int i = 0; i < 3; ++i)
        Stirrups()->SelectPiece(Stirrups()->GetZone(i), i > 0, FALSE);
    ASSERT_EQ(Stirrups()->GetSelection().size(), 3u);
    // A point inside the first zone, halfway down its stirrups, which run from 0 to -200.
    MoveMouseTo(Stirrups(), 1000.0f, -100.0f);
    const int before = UndoCount();
    // Each flag starts opposite to what is expected, so the test also fails if the dialog never
    // opens.
    bool startEnabled = true, endEnabled = true, spacingEnabled = false;
    std::string caption;
    WhenDialogRuns([&](CDialog& dialog) {
        CString text;
        dialog.GetWindowText(text);
        caption = text.c_str();
        startEnabled = dialog.GetDlgItem(IDC_QB_ZONE_START)->IsWindowEnabled();
        endEnabled = dialog.GetDlgItem(IDC_QB_ZONE_END)->IsWindowEnabled();
        spacingEnabled = dialog.GetDlgItem(IDC_QB_ZONE_SPACING)->IsWindowEnabled();
        // The only field typed into, so the zones must keep the rest of their own values.
        dialog.GetDlgItem(IDC_QB_ZONE_SPACING)->SetWindowText("150");
        SaveViewPicture(dialog, "Bøylearmering egenskaper.png");
    });
    Stirrups()->ShowProperties();
    ProcessTestEvents();
    EXPECT_EQ(caption, "Bøylearmering egenskaper");
    EXPECT_FALSE(startEnabled);
    EXPECT_FALSE(endEnabled);
    EXPECT_TRUE(spacingEnabled);
    // Both sides are checked: the spacing stored in the record and the one its zone in the figure
    // draws with.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Run()->GetStirrups()->GetAt(i)->GetFloat(BO_SPACING), 150.0f) << i;
        EXPECT_EQ(Stirrups()->GetZone(i)->GetSpacing(), 150.0f) << i;
    }
    // The ranges stay.
    EXPECT_EQ(Run()->GetStirrups()->GetAt(1)->GetFloat(BO_START), 2000.0f);
    EXPECT_EQ(UndoCount(), before + 1);
    // One undo has to give each zone back its own spacing, not a common one.
    Undo();
    const float spacings[] = {200.0f, 300.0f, 250.0f};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Run()->GetStirrups()->GetAt(i)->GetFloat(BO_SPACING), spacings[i]) << i;
}

// The counterpart of the test above: with a single zone selected the range fields are open.
TEST_F(ReinforcementWindow, OneZoneEditedMayChangeItsRange)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f});
        AddStirrups(run, 0, 0.0f, 2000.0f, 200.0f);
    });
    Stirrups()->SelectPiece(Stirrups()->GetZone(0), FALSE, FALSE);
    MoveMouseTo(Stirrups(), 1000.0f, -100.0f);
    // Starts as false, so a dialog that never opens fails the check.
    bool startEnabled = false;
    WhenDialogRuns([&](CDialog& dialog) {
        startEnabled = dialog.GetDlgItem(IDC_QB_ZONE_START)->IsWindowEnabled();
        dialog.GetDlgItem(IDC_QB_ZONE_END)->SetWindowText("2500");
    });
    // Taken before ShowProperties, as the registered steps do not run until the dialog is open.
    const int before = UndoCount();
    Stirrups()->ShowProperties();
    ProcessTestEvents();
    EXPECT_TRUE(startEnabled);
    EXPECT_EQ(Run()->GetStirrups()->GetAt(0)->GetFloat(BO_END), 2500.0f);
    // The zone in the figure must have taken over the new end from the record.
    EXPECT_EQ(Stirrups()->GetZone(0)->GetX2(), 2500.0f);
    EXPECT_EQ(UndoCount(), before + 1);
}
