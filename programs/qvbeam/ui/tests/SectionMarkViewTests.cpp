// The views of the reinforcement sections: the form of one section with its
// spin button and its enabling, and the table beside the drawing of the
// chosen section.
#include "BeamViewProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CArmSnittView.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Values are set as if they were entered in the form, with validation, the hook after the change
// and the echo.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Two spans of 6000 mm with stations every 1000 mm; section "A" at the last
// station of span 1, section "B" without a span.
void BuildBeam(CBetBjelkeQvRec& run)
{
    CStavKBList* spans = run.GetSpans();
    for (int i = 0; i < 2; ++i) {
        auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
        span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
        // The stations are made from the span's length, so the length has to be set first.
        span->GenerateSections(1000.0f);
    }
    CQvRecordList* sections = run.GetDrawnSections();
    auto* first = static_cast<CArmSnittRec*>(sections->GetRecordAt(sections->AddTail(nullptr)));
    // The span comes before the station, since a station number has a meaning only within a span.
    first->SetRecordPtr(spans->GetAt(0), kTyped, nullptr, AS_SPAN);
    // The last station is read from the list instead of being worked out from 6000 / 1000, so the
    // tests do not depend on how the ends are counted.
    const int last = static_cast<CStavQvElem*>(spans->GetAt(0))->GetStations()->GetCount() - 1;
    first->SetInt(last, kTyped, nullptr, AS_STATION);
    sections->AddTail(nullptr);
}

// The list of drawn sections holds records of this type, which is what the unchecked cast relies
// on. The index counts from 0: section "A" is 0 and "B" is 1.
CArmSnittRec* Section(CBetBjelkeQvRec* run, int index)
{
    return static_cast<CArmSnittRec*>(run->GetDrawnSections()->GetAt(index));
}

// Gives the span's place in the list, counted from 0. The form and the table show it counted from
// 1, so index 1 appears there as "2".
int SpanOf(CBetBjelkeQvRec* run, const CArmSnittRec* section)
{
    return run->GetSpans()->IndexOf(section->GetSpan());
}

// A control that the form does not have counts as disabled.
bool IsEnabled(CWnd& form, int id)
{
    CWnd* control = form.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

} // namespace

class SectionMarkForm : public testing::Test {
protected:
    // Opens the form on the two-span beam and then sets what has been calculated. The undo list is
    // emptied last, so that the tests count only the steps they make themselves.
    void Open(int state)
    {
        m_view = dynamic_cast<CArmSnittView*>(m_program.Open(BeamView::SectionMark, QB_MODEL_BEAM, BuildBeam));
        ASSERT_NE(m_view, nullptr);
        m_program.Document()->SetCalcState(state);
        m_program.Document()->GetUndoList()->Clear();
    }
    BeamViewProgram m_program;
    CArmSnittView* m_view = nullptr;
};

TEST_F(SectionMarkForm, TheSpinButtonWalksAcrossTheSpanEndAndBack)
{
    Open(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    CBetBjelkeQvRec* run = m_program.Run();
    CArmSnittRec* section = Section(run, 0);
    ASSERT_EQ(m_view->GetSection(), section);
    const int last = section->GetStation();

    // The section stands at the last station of span 1, so one step up goes on to station 0 of
    // span 2 instead of stopping.
    m_view->StepStation(1);
    EXPECT_EQ(SpanOf(run, section), 1);
    EXPECT_EQ(section->GetStation(), 0);
    EXPECT_EQ(ControlText(*m_view, IDC_QB_MARK_STATION), "0");
    EXPECT_EQ(ControlText(*m_view, IDC_QB_MARK_SPAN), "2");
    CQvUndoList* undo = m_program.Document()->GetUndoList();
    // Span and station both changed, yet there is one step to undo, under the name used for
    // written data.
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_EQ(undo->GetUndoNameId(), static_cast<int>(IDS_QV_ACTION_WRITE_DATA));

    m_view->StepStation(-1);
    EXPECT_EQ(SpanOf(run, section), 0);
    // One step down from station 0 lands on the last station of the span before, the place where
    // the walk began.
    EXPECT_EQ(section->GetStation(), last);
}

TEST_F(SectionMarkForm, ControlsAreEnabledByWhatTheSectionLacks)
{
    struct Case {
        int section;
        int state;
        bool named;  // 0x01 and 0x10 of the section's own state disable its name and span
        bool placed;
    };
    // The name and span are locked in one case: a section that has a span, while the section
    // reinforcement is not calculated. The fields for the place in the span depend on the span
    // alone. Section "B" keeps its span field open in both states, so it can still be given one.
    const Case cases[] = {{0, QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT, true, true},
                          {1, QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT, true, false},
                          {0, QB_CALC_STATICS, false, true},
                          {1, QB_CALC_STATICS, true, false}};
    Open(QB_CALC_STATICS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section * 10 + c.state);
        // The state is changed before the section is put in the form, so the controls are set up
        // under the new state.
        m_program.Document()->SetCalcState(c.state);
        m_view->SetChangeView(Section(m_program.Run(), c.section));
        EXPECT_EQ(IsEnabled(*m_view, IDC_QB_MARK_NAME), c.named);
        EXPECT_EQ(IsEnabled(*m_view, IDC_QB_MARK_SPAN), c.named);
        for (const int id : {IDC_QB_MARK_STATION, IDC_QB_MARK_STATION_SPIN, IDC_QB_MARK_DISTANCE, IDC_QB_MARK_DRAWN})
            EXPECT_EQ(IsEnabled(*m_view, id), c.placed) << id;
        // The message and the place fields exclude each other: a section that cannot be placed
        // shows the reason instead.
        EXPECT_EQ(ShowsControl(*m_view, IDC_QB_MARK_NO_DATA), !c.placed);
    }
    m_program.Document()->SetCalcState(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    m_view->SetChangeView(Section(m_program.Run(), 0));
    ProcessTestEvents();
    SaveViewPicture(*m_view, "Et armeringssnitt.png");
    m_view->SetChangeView(Section(m_program.Run(), 1));
    EXPECT_EQ(ControlText(*m_view, IDC_QB_MARK_NO_DATA),
              "Data for snittegning mangler. Velg først beregning av nødvendig armering eller visning av "
              "inndekningskurver.");
}

TEST_F(SectionMarkForm, ANameInUseIsRefused)
{
    Open(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    // The form opens on section "A", so it is moved to "B" before the name already taken is typed.
    m_view->SetChangeView(Section(m_program.Run(), 1));
    // Earlier messages are cleared, so the first text found below belongs to this attempt.
    TestResponder().Reset();
    TypeInto(*m_view, IDC_QB_MARK_NAME, "A");
    // The refused name does not reach the record; the old one stands.
    EXPECT_EQ(Section(m_program.Run(), 1)->GetName(), "B");
    ASSERT_FALSE(TestResponder().Texts().empty());
    EXPECT_EQ(TestResponder().Texts()[0], "Dette navnet er allerede i bruk");
}

class SectionMarkTable : public testing::Test {
protected:
    void SetUp() override
    {
        m_view = dynamic_cast<CArmSnittListViewNy*>(
            m_program.Open(BeamView::SectionMarksDrawn, QB_MODEL_BEAM, BuildBeam));
        ASSERT_NE(m_view, nullptr);
        // Both calculations are marked as done, which the drawing of a section needs; the test of
        // the current row takes one away again to see the message.
        m_program.Document()->SetCalcState(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
        m_program.Document()->GetUndoList()->Clear();
        m_grid = m_view->GetSectionGrid();
        ASSERT_NE(m_grid, nullptr);
    }
    // The painter is shared by the whole class and would stay for later tests. Putting it back
    // also drops a painter that refers to a local variable of the test that has just ended.
    void TearDown() override { RegisterBeamReportFigures(); } // the program's own painter again

    BeamViewProgram m_program;
    CArmSnittListViewNy* m_view = nullptr;
    CSpreadControl* m_grid = nullptr;
};

TEST_F(SectionMarkTable, TheColumnsAndTheRowsOfTheSections)
{
    const char* headings[] = {"Snitt", "Feltnr", "Nr", "x(mm)", "Tegnes?"};
    // Columns count from 1 and the array from 0; row 0 is the heading row.
    for (long column = 1; column <= 5; ++column)
        EXPECT_EQ(std::string(m_grid->GetCellText(column, 0)), headings[column - 1]) << column;
    EXPECT_EQ(std::string(m_grid->GetCellText(1, 1)), "A");
    EXPECT_EQ(std::string(m_grid->GetCellText(2, 1)), "1");
    // Nothing in the beam's setup sets this, so a new section is marked to be drawn from the
    // start.
    EXPECT_EQ(std::string(m_grid->GetCellText(5, 1)), "Ja");
    EXPECT_EQ(std::string(m_grid->GetCellText(1, 2)), "B");
    ProcessTestEvents();
    SaveViewPicture(*m_view, "Armeringssnitt.png");
}

TEST_F(SectionMarkTable, TheTableStandsBesideTheDrawingFourteenRowsHigh)
{
    // Rows enough to fill it: the fourteenth is the last one whole in view.
    m_grid->SetMaxRows(20);
    ProcessTestEvents();
    CRect window;
    m_grid->GetWindowRect(&window);
    CRect corner, first, fourteenth, fifteenth;
    ASSERT_TRUE(m_grid->GetCellRect(0, 0, corner));
    ASSERT_TRUE(m_grid->GetCellRect(0, 1, first));
    ASSERT_TRUE(m_grid->GetCellRect(0, 14, fourteenth));
    EXPECT_EQ(first.top, corner.bottom);
    // The top of the corner cell is the width of the grid's border. The same width is taken off at
    // the bottom, so row 14 must end exactly at the inner edge.
    EXPECT_EQ(fourteenth.bottom, window.Height() - corner.top);
    // Row 15 may be reported as partly visible; it must not be whole in view.
    EXPECT_FALSE(m_grid->GetCellRect(0, 15, fifteenth) && fifteenth.bottom <= window.Height() - corner.top);
    // The drawing area beside it is not covered.
    CRect area;
    m_view->GetDlgItem(IDC_QB_MARK_DRAWING)->GetWindowRect(&area);
    CRect overlap;
    // Both rectangles are in screen coordinates and can be compared directly, unlike the cell
    // rectangles above, which are relative to the grid. IntersectRect returns false when they
    // share no area.
    EXPECT_FALSE(overlap.IntersectRect(window, area)) << window.right << " > " << area.left;
}

TEST_F(SectionMarkTable, AStationTypedIsOneWriteStepAndMayMoveIntoTheNextSpan)
{
    CBetBjelkeQvRec* run = m_program.Run();
    CArmSnittRec* section = Section(run, 0);
    // Stations run from 0 to count - 1, so typing count asks for the one just past the end of the
    // span.
    const int count = section->GetSpan()->GetStations()->GetCount();
    // Column 3 is the station column, headed "Nr", and 0 is the first section. With no such
    // station in span 1, the section goes to station 0 of span 2, as it does with the form's spin
    // button.
    EXPECT_TRUE(m_view->StoreSpanOrStation(3, 0, count));
    EXPECT_EQ(SpanOf(run, section), 1);
    EXPECT_EQ(section->GetStation(), 0);
    CQvUndoList* undo = m_program.Document()->GetUndoList();
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_EQ(undo->GetUndoNameId(), static_cast<int>(IDS_QV_ACTION_WRITE_DATA));
    // One undo brings back both the span and the station, so the move is never left half undone.
    undo->Undo();
    EXPECT_EQ(SpanOf(run, section), 0);
    EXPECT_EQ(section->GetStation(), count - 1);
    // The name column is not one of them.
    EXPECT_FALSE(m_view->StoreSpanOrStation(1, 0, 3));
}

TEST_F(SectionMarkTable, TheCurrentRowsSectionIsDrawnOrTheMessageTellsWhyNot)
{
    int painted = 0;
    // The test's painter counts its calls and draws nothing. It reports success for section "A"
    // alone.
    CArmSnittListViewNy::SetSectionPainter([&](CDC&, const CRect&, CArmSnittRec& section) {
        ++painted;
        return section.GetName() == "A";
    });
    m_view->OnCurrentRowChanged(0);
    EXPECT_EQ(m_view->GetShownSection(), Section(m_program.Run(), 0));
    // Choosing the row paints once, not once for the choice and again for a redraw.
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(m_view->ShowsNoDataMessage());

    // The section without a span is not drawn.
    m_view->OnCurrentRowChanged(1);
    // The count has not moved: the view turns the section away before the painter is asked, and
    // shows the message.
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(m_view->ShowsNoDataMessage());

    // A section chosen elsewhere becomes the shown one.
    m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(Section(m_program.Run(), 0)), 0);
    EXPECT_EQ(m_view->GetShownSection(), Section(m_program.Run(), 0));
    // The message left by "B" goes away when a section that can be drawn takes its place.
    EXPECT_FALSE(m_view->ShowsNoDataMessage());

    m_program.Document()->SetCalcState(QB_CALC_STATICS);
    // The same section is still chosen, but its calculation is gone, so the redraw must end in the
    // message although the painter would accept it.
    m_view->RedrawSection();
    EXPECT_TRUE(m_view->ShowsNoDataMessage());
}

TEST_F(SectionMarkTable, ASectionRemovedIsNoLongerShown)
{
    // This painter accepts any section, so a message seen below can only come from there being no
    // section to draw.
    CArmSnittListViewNy::SetSectionPainter([](CDC&, const CRect&, CArmSnittRec&) { return true; });
    m_view->OnCurrentRowChanged(0);
    ASSERT_EQ(m_view->GetShownSection(), Section(m_program.Run(), 0));
    m_program.Run()->GetDrawnSections()->RemoveAtIndex(0);
    // The view must forget the record when it leaves the list; a pointer kept here would be used
    // by the redraw that follows.
    EXPECT_EQ(m_view->GetShownSection(), nullptr);
    m_view->RedrawSection();
    // A redraw without a section is allowed and shows the message. The update after it must not
    // bring the removed section back.
    EXPECT_TRUE(m_view->ShowsNoDataMessage());
    m_view->OnUpdate(nullptr, 32872, nullptr); // the reinforcement worked out again
    EXPECT_TRUE(m_view->ShowsNoDataMessage());
}
