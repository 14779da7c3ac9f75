// The graphic window of the capacity summary: which diagrams it shows for
// the model and its calculation state, when it builds them again, and its
// drawing.
#include "BeamViewProgram.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/CBetMinMaxDialog.h"
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Given to the Set calls of the model builder. The summary values are written with PutFloat, which
// takes no flags.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Two spans of 6 m with their sections, combinations of the kinds, the
// sections' summaries along made-up utilisation lines and the calculation
// state.
std::function<void(CBetBjelkeQvRec&)> Build(std::vector<int> combinationKinds, int calcState)
{
    // Captures by value because the returned function runs after Build has ended, when its
    // parameters are gone.
    return [=](CBetBjelkeQvRec& run) {
        CTverrGeomKBList* geometries = run.GetSectionGeometries();
        geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND));
        for (int i = 0; i < 2; ++i) {
            auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetRecordAt(run.GetSpans()->AddTail(nullptr)));
            // The length is set before the sections are generated, so they are made for a span of
            // 6000 mm.
            span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
            span->GenerateSections(500.0f);
        }
        // The list of kinds decides which checks have a combination to work on. With just
        // KB_KIND_SLS in it, the model has no ultimate combination.
        for (const int kind : combinationKinds) {
            CQvRecord* combination = run.GetCombinations()->GetRecordAt(run.GetCombinations()->AddTail(nullptr));
            combination->SetInt(kind, kTyped, nullptr, KB_KIND);
        }
        // Runs along the whole beam: section positions count from the start of their own span, so
        // the lengths of the spans already passed are added.
        double start = 0.0;
        for (CStavQvElem* span : RecordsOf<CStavQvElem>(run.GetSpans())) {
            for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
                // The results hang on a companion record, the first in the section's companion
                // list, and not on the section itself.
                auto* companion = dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
                CQvRecord* summary = companion->GetResult(QB_LIST_SECTION_SUMMARY);
                // Goes from 0 to 1 over the 12000 mm of both spans. The section at 3000 in the
                // second span gets (6000 + 3000) / 12000 = 0.75.
                const double x = (start + section->GetPosition()) / 12000.0;
                // One full sine wave over the beam: positive in the first span with 1 at 3000,
                // negative in the second with -1 at 9000.
                const double field = std::sin(M_PI * 2.0 * x);
                // Field 1 keeps the positive half: it peaks at 1.1 at 3000 and is zero in the
                // second span.
                summary->PutFloat(static_cast<float>(std::max(0.0, 1.1 * field)), 1);
                // Field 5 keeps the negative half, raised by 0.2: it is 0.2 throughout the first
                // span and reaches 0.8 + 0.2 = 1.0 at 9000.
                summary->PutFloat(static_cast<float>(std::max(0.0, -0.8 * field) + 0.2), 5);
                // Field 8 is largest at the supports, 0.3 + 0.5 = 0.8, and falls to 0.3 at 3000
                // and 9000. This gives the label test a curve that is high just where the support
                // lines stand.
                summary->PutFloat(static_cast<float>(0.3 + 0.5 * std::fabs(std::cos(M_PI * 2.0 * x))), 8);
                // Field 10 is 0.6 in the middle of both spans and about zero at the supports.
                summary->PutFloat(static_cast<float>(0.6 * std::fabs(field)), 10);
            }
            start += span->GetLength();
        }
        // Adds the given bits to the document's state; the case "not checked" passes 0 and so adds
        // none.
        run.GetDocument()->AddCalcState(calcState);
    };
}

// Turns each figure's caption id into its text. A figure of another class gives an empty string
// instead of being left out, so title i still belongs to figure i.
std::vector<std::string> Titles(const CSammenKBSnittGrafView& view)
{
    std::vector<std::string> titles;
    for (int i = 0; i < view.GetFigureCount(); ++i) {
        auto* figure = dynamic_cast<CMinMaxFigure*>(view.GetFigure(i));
        CString caption;
        if (figure)
            caption.LoadString(static_cast<UINT>(figure->GetCaption()));
        titles.emplace_back(LPCTSTR(caption));
    }
    return titles;
}

// Both checks done. Build puts these bits into the document, and the state-change test combines
// them with others.
constexpr int kChecked = QB_CALC_ULS_CHECK | QB_CALC_CRACKS;

} // namespace

// A diagram needs both its combination and its check: the first three want an ultimate combination
// with QB_CALC_ULS_CHECK, the last a serviceability combination with QB_CALC_CRACKS. The statics
// model shows none even when it has all of these.
TEST(SummaryGraph, TheDiagramsOfTheModelAndItsState)
{
    using Titles_ = std::vector<std::string>;
    // In the order of the figures, with the crack diagram last. Cases without it therefore take
    // the range up to all.end() - 1.
    const Titles_ all = {"Momentutnyttelse UK", "Momentutnyttelse OK", "Skjærutnyttelse", "Rissutnyttelse"};
    struct Case {
        const char* name;
        int modelKind;
        std::vector<int> kinds;
        int state;
        Titles_ titles;
    };
    const Case cases[] = {
        {"beam, both checks", QB_MODEL_BEAM, {KB_KIND_ULS, KB_KIND_SLS}, kChecked, all},
        {"slab, both checks", QB_MODEL_SLAB, {KB_KIND_ULS, KB_KIND_SLS}, kChecked, all},
        {"statics only", QB_MODEL_STATICS, {KB_KIND_ULS, KB_KIND_SLS}, kChecked, {}},
        {"no ultimate combination", QB_MODEL_BEAM, {KB_KIND_SLS}, kChecked, {"Rissutnyttelse"}},
        {"no serviceability combination", QB_MODEL_BEAM, {KB_KIND_ULS}, kChecked, Titles_(all.begin(), all.end() - 1)},
        {"without the crack check", QB_MODEL_BEAM, {KB_KIND_ULS, KB_KIND_SLS}, QB_CALC_ULS_CHECK,
         Titles_(all.begin(), all.end() - 1)},
        {"not checked", QB_MODEL_BEAM, {KB_KIND_ULS, KB_KIND_SLS}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case, so neither the model nor the calculation state carries
        // over.
        BeamViewProgram program;
        auto* view = dynamic_cast<CSammenKBSnittGrafView*>(
            program.OpenView(BeamView::Summary, c.modelKind, Build(c.kinds, c.state)));
        ASSERT_NE(view, nullptr);
        // Comparing the whole list checks the number of diagrams and their order as well as their
        // titles.
        EXPECT_EQ(Titles(*view), c.titles);
    }
}

TEST(SummaryGraph, TheDiagramsReadTheSectionsSummaries)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CSammenKBSnittGrafView*>(
        program.OpenView(BeamView::Summary, QB_MODEL_BEAM, Build({KB_KIND_ULS, KB_KIND_SLS}, kChecked)));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetFigureCount(), 4);
    struct Expected {
        int first, second;
        bool reversed;
    };
    // Each figure reads one summary field, and -1 marks the slot it leaves unused. The bottom face
    // has its field in the second slot and is reversed. The fields 1, 5, 8 and 10 are those that
    // Build fills.
    const Expected expected[] = {{-1, 1, true}, {5, -1, false}, {8, -1, false}, {10, -1, false}};
    CQvTverrElem* station = static_cast<CStavQvElem*>(program.Run()->GetSpans()->GetAt(0))->GetStation(1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* figure = dynamic_cast<CMinMaxFigure*>(view->GetFigure(i));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GetListType(), QB_LIST_SECTION_SUMMARY);
        EXPECT_EQ(figure->GetFirstField(), expected[i].first);
        EXPECT_EQ(figure->GetSecondField(), expected[i].second);
        EXPECT_EQ(figure->IsReversed(), expected[i].reversed);
        EXPECT_TRUE(figure->IsUtilisation());
        // The figure finds the summary on the section's companion.
        auto* companion = dynamic_cast<CStatikkBetTverrKB*>(station->GetList(ST_LIST_COMPANION)->GetAt(0));
        // Both sides must be the same list, not merely lists with equal values.
        EXPECT_EQ(figure->ResultListOf(station), companion->GetResultList(QB_LIST_SECTION_SUMMARY));
    }
    // Invalidate just marks the window for painting; handling the waiting messages then paints it.
    view->Invalidate(TRUE);
    ProcessTestEvents();
    // The sagging utilisation reaches 1.1 in the first span.
    auto* bottom = dynamic_cast<CMinMaxFigure*>(view->GetFigure(0));
    // Build's first line peaks at 1.1 * sin(pi / 2) = 1.1 at 3000. The small tolerance allows for
    // float rounding.
    EXPECT_NEAR(bottom->GetLargestMagnitude(), 1.1f, 0.01f);
    SaveViewPicture(*view, "Kapasitetskontroll utnyttelse.png");
}

// Each figure is drawn on a recording surface, and the recorded calls are replayed in order. The
// text alignment last pushed is remembered, so each label can be judged by its anchor point, its
// alignment and the curve beside it.
TEST(SummaryGraph, TheValuesAreWrittenClearOfTheCurvesAndTheSupportLines)
{
    // Two spans of 6 m: supports at 0, 6000 and 12000. The bottom face's
    // utilisation (1.10 at 3000) is drawn below the axis; the others
    // above it.
    BeamViewProgram program;
    auto* view = dynamic_cast<CSammenKBSnittGrafView*>(
        program.OpenView(BeamView::Summary, QB_MODEL_BEAM, Build({KB_KIND_ULS, KB_KIND_SLS}, kChecked)));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetFigureCount(), 4);
    const float supports[] = {0.0f, 6000.0f, 12000.0f};
    const std::vector<std::string> titles = Titles(*view);
    for (int i = 0; i < view->GetFigureCount(); ++i) {
        SCOPED_TRACE(titles[static_cast<size_t>(i)]);
        auto* figure = dynamic_cast<CMinMaxFigure*>(view->GetFigure(i));
        ASSERT_NE(figure, nullptr);
        CRecordingDrawing surface;
        figure->DrawAll(&surface);
        // The curve's values at the sections along the beam.
        const int field = figure->GetFirstField() != -1 ? figure->GetFirstField() : figure->GetSecondField();
        std::vector<std::pair<float, float>> curve;
        float start = 0.0f;
        for (CStavQvElem* span : RecordsOf<CStavQvElem>(program.Run()->GetSpans())) {
            // Positions are made to count from the beam's start, as the labels' x values do, so
            // the two can be compared directly.
            for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations()))
                curve.emplace_back(start + section->GetPosition(), figure->ResultListOf(section)->GetAt(0)->GetFloat(field));
            start += span->GetLength();
        }
        UINT align = 0;
        int labels = 0;
        std::set<std::pair<long, long>> places;
        bool below = false;
        for (const CRecordedCall& call : surface.calls) {
            // The alignment is pushed by a call of its own ahead of the text, so it has to be
            // carried over to the TextOut calls that follow.
            if (call.name == "PushTextAlign")
                align = static_cast<UINT>(call.values[0]);
            // The figure's title is written with TextOut too but is no value label, so it is
            // passed over.
            if (call.name != "TextOut" || call.text == titles[static_cast<size_t>(i)])
                continue;
            ++labels;
            const double x = call.values[0];
            const double y = call.values[1];
            // Negative y is under the axis. A text inside the band there does not count; it has to
            // lie farther down than the band's height.
            below = below || y < -figure->GetBandHeight(); // beyond the band under the axis
            SCOPED_TRACE(call.text + " at " + std::to_string(x) + ", " + std::to_string(y));
            // Above a point over the axis (the text's foot on the point),
            // below one under it (hanging from the point).
            EXPECT_EQ((align & TA_BOTTOM) != 0, y >= 0.0);
            // No two labels at one place.
            EXPECT_TRUE(places.insert({std::lround(x), std::lround(y)}).second);
            // Near a support the text is not centred across the line: it
            // starts after the line or ends before it, a little way off
            // (at the beam's end before it).
            for (const float support : supports) {
                // Labels farther than 250 mm from a support are free to be centred. One at 5800 is
                // tested against the support at 6000, one at 3000 against none.
                if (std::fabs(x - support) > 250.0)
                    continue;
                // The mask is needed because TA_LEFT is 0 and TA_CENTER contains the bit of
                // TA_RIGHT. Testing single bits would take centred text for right-aligned text.
                const UINT horizontal = align & (TA_LEFT | TA_CENTER | TA_RIGHT);
                EXPECT_NE(horizontal, static_cast<UINT>(TA_CENTER));
                if (horizontal == TA_LEFT) {
                    EXPECT_GT(x, support);
                }
                if (horizontal == TA_RIGHT) {
                    EXPECT_LT(x, support);
                }
                if (support == 12000.0f) {
                    EXPECT_EQ(horizontal, static_cast<UINT>(TA_RIGHT));
                }
                // Over the next 500 mm the text covers, the curve stays on
                // the axis' side of the text.
                const float from = horizontal == TA_LEFT ? support : support - 500.0f;
                // Sections outside the 500 mm under the text are skipped. At the support at 6000,
                // left-aligned text covers 6000 to 6500 and right-aligned text 5500 to 6000.
                for (const auto& [position, value] : curve) {
                    if (position < from || position > from + 500.0f)
                        continue;
                    // The figure's scale brings the utilisation into the units of the label's y.
                    // The 1e-3 in the comparisons absorbs rounding.
                    const float drawn = figure->GetScale() * value;
                    if (y >= 0.0) {
                        EXPECT_GE(y, drawn - 1e-3) << position;
                    } else {
                        EXPECT_LE(y, drawn + 1e-3) << position;
                    }
                }
            }
        }
        // Without a minimum, a figure that wrote no labels would pass, since the checks above run
        // once per label.
        EXPECT_GE(labels, 3);
        // Only the bottom face's utilisation is written under the axis
        // beyond the band.
        EXPECT_EQ(below, i == 0);
    }
}

TEST(SummaryGraph, AStateChangeRebuildsOnlyWhenTheCheckBitsChange)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CSammenKBSnittGrafView*>(
        program.OpenView(BeamView::Summary, QB_MODEL_BEAM, Build({KB_KIND_ULS, KB_KIND_SLS}, kChecked)));
    ASSERT_NE(view, nullptr);
    // The number of builds during opening is not what is tested, so later counts are taken
    // relative to it.
    const int built = view->GetBuildCount();
    // The first change after opening always builds.
    view->SendMessage(WM_QV_CALCSTATECHANGED, kChecked | QB_CALC_STATICS, 0);
    // The check bits are the same as at opening, yet the view builds, so this first message cannot
    // be used to show that a build is skipped. The next one does that.
    EXPECT_EQ(view->GetBuildCount(), built + 1);
    // Other bits change, 0x40 and 0x100 stay: nothing is built.
    view->SendMessage(WM_QV_CALCSTATECHANGED, kChecked | QB_CALC_QUANTITIES, 0);
    EXPECT_EQ(view->GetBuildCount(), built + 1);
    EXPECT_EQ(view->GetFigureCount(), 4);
    // The crack check lost: built again, without the crack diagram.
    program.Document()->SetCalcState(QB_CALC_ULS_CHECK);
    // The document got the new state before the message went out, so both say the same when the
    // view builds its figures.
    view->SendMessage(WM_QV_CALCSTATECHANGED, QB_CALC_ULS_CHECK, 0);
    EXPECT_EQ(view->GetBuildCount(), built + 2);
    // The serviceability combination is still in the model; the missing check bit alone takes the
    // fourth diagram away.
    EXPECT_EQ(view->GetFigureCount(), 3);
    // The end of a calculation always builds.
    view->SendMessage(WM_QV_RESUMEUPDATES, 0, 0);
    EXPECT_EQ(view->GetBuildCount(), built + 3);
}

TEST(SummaryGraph, TheSectionDialogShowsTheSectionsUtilisations)
{
    // A section with its summary shows the four utilisations in their
    // formats; a section without one leaves the fields empty.
    BeamViewProgram program;
    auto* view = dynamic_cast<CSammenKBSnittGrafView*>(
        program.OpenView(BeamView::Summary, QB_MODEL_BEAM, Build({KB_KIND_ULS, KB_KIND_SLS}, kChecked)));
    ASSERT_NE(view, nullptr);
    auto* span = static_cast<CStavQvElem*>(program.Run()->GetSpans()->GetAt(0));
    // Two stations of the same span, which Build gave a summary each. One gets known values below
    // and the other has its summary removed.
    CQvTverrElem* with = span->GetStation(2);
    CQvTverrElem* without = span->GetStation(3);
    auto* companion = dynamic_cast<CStatikkBetTverrKB*>(with->GetList(ST_LIST_COMPANION)->GetAt(0));
    CQvRecord* summary = companion->GetResult(QB_LIST_SECTION_SUMMARY);
    // 1.234 has a third decimal so that the rounding shows: the dialog is expected to write
    // "1,23", with two decimals and a decimal comma.
    const float values[] = {1.234f, 0.5f, 0.75f, 0.25f};
    const int fields[] = {1, 5, 8, 10};
    for (int i = 0; i < 4; ++i)
        summary->PutFloat(values[i], fields[i]);
    dynamic_cast<CStatikkBetTverrKB*>(without->GetList(ST_LIST_COMPANION)->GetAt(0))
        ->GetResultList(QB_LIST_SECTION_SUMMARY)
        ->RemoveAll();
    // In the same order as the fields 1, 5, 8 and 10 above, so control i shows values[i].
    const int controls[] = {IDC_QB_USE_MAX_MOMENT, IDC_QB_USE_MIN_MOMENT, IDC_QB_USE_SHEAR, IDC_QB_USE_CRACK};
    struct Case {
        const char* name;
        CQvTverrElem* section;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"with a summary", with, {"1,23", "0,50", "0,75", "0,25"}},
        {"without a summary", without, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBetMinMaxDialog dialog(c.section, 0, CMinMaxDialog::kUltimate, program.m_main);
        dialog.SetDocument(program.Document());
        std::vector<std::string> shown;
        std::string caption;
        // DoModal does not return until the dialog closes, so the reading is handed over
        // beforehand and runs inside the modal loop. The lambda may capture by reference because
        // the locals it fills outlive the DoModal call below.
        WhenModalLoopRuns([&] {
            ProcessTestEvents();
            for (const int id : controls) {
                CString text;
                dialog.GetDlgItemText(id, text);
                shown.emplace_back(LPCTSTR(text));
            }
            CString title;
            dialog.GetWindowText(title);
            caption = LPCTSTR(title);
            if (c.section == with) {
                EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, TestOutputFolder() + "/Snittkrefter og utnyttelse.png"));
            }
            // Ends the modal loop; without it DoModal would keep waiting and the comparisons would
            // not be reached.
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
        dialog.DoModal();
        EXPECT_EQ(caption, "Snittkrefter og utnyttelse");
        EXPECT_EQ(shown, c.shown);
    }
}
