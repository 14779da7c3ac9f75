// The tables of a span's sections and of the spans: the headers in the
// order of their columns (two-line ones included), the values of the
// result records under them, the span shown, each table's form, grid,
// help text and column widths, the navigation from span to span, the
// summary's rows that open their spans, and pictures of each table.
#include "BeamViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StringTable.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CSpreadControlColData.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CKGenArmKBView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/StaticsTableIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The three flags are joined into the one mode argument that SetFloat takes, so the span lengths
// in Build go in under the same mode.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Two spans of 6 m and 4 m; every result record of every section holds
// 10 x (field + 1) + 1000 x the section's index + 0.04 (the same in every
// format), and the checks ran.
void Build(CBetBjelkeQvRec& run)
{
    // Build is the callback that the tests hand to program.Open, so its spans, sections and
    // results belong to the run of the program being opened.
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND));
    // Sections are generated with a step of 1000 mm, so the 6000 mm span gets two more than the
    // 4000 mm span. The navigation test counts on that difference.
    for (const float length : {6000.0f, 4000.0f}) {
        // AddTail with a null record returns a position, and GetRecordAt turns it into the span,
        // so the record is reached through the list and not created here.
        auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetRecordAt(run.GetSpans()->AddTail(nullptr)));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        span->GenerateSections(1000.0f);
        // The index starts again at 0 for every span, so sections at the same place in the two
        // spans hold equal values. The values tell sections and fields apart, but not spans.
        int index = 0;
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
            auto* companion = dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
            // The same numbers go into all five kinds of result, so one formula gives the expected
            // value whichever table is being read.
            for (const int type : {QB_LIST_REQUIRED, QB_LIST_SECTION_SUMMARY, QB_LIST_MOMENT_RESULTS,
                                   QB_LIST_SHEAR_RESULTS, QB_LIST_CRACK_RESULTS}) {
                CQvRecord* record = companion->GetResult(type);
                // Eleven fields reach index 10, the highest that a table shows (the last column of
                // the checks' summary). Field 0 of the first section becomes 10.04 and field 10 of
                // the third becomes 110 + 2000 + 0.04 = 2110.04.
                for (int id = 0; id < 11; ++id)
                    record->PutFloat(10.0f * static_cast<float>(id + 1) + 1000.0f * static_cast<float>(index) + 0.04f, id);
            }
            ++index;
        }
    }
    // The states are added last, when the lengths, the sections and their results are in place.
    run.GetDocument()->AddCalcState(QB_CALC_ULS_CHECK | QB_CALC_CRACKS | QB_CALC_DEFLECTIONS | QB_CALC_REQUIRED |
                                    QB_CALC_SECTION_REINFORCEMENT);
}

} // namespace

// Opens each table in a program of its own and compares row 0 with the expected headers and row 3
// with values computed from the field numbers.
TEST(ResultTableViews, HeadersAndValuesInTheOrderOfTheColumns)
{
    // Entry i of headers and entry i of fields both describe grid column i + 1, so the two lists
    // must keep the same length and order.
    struct Case {
        const char* name;
        BeamView view;
        std::vector<std::string> headers; // columns 1 on
        std::vector<int> fields;          // the field each column shows (-1 the position)
        const char* picture;
    };
    // Columns do not follow the field numbers. In the moment table column 2 shows field 1 and
    // column 3 shows field 0, so row 3 must read about 2020 and then 2010; a swapped pair would
    // fail. A line break in a header is part of the text compared.
    const Case cases[] = {
        {"required", BeamView::RequiredTable,
         {"x (mm)", "ASUe (mm2)", "ASOe (mm2)", "ASUn (mm2)", "ASOn (mm2)", "Abe (mm2)", "Abn (mm2)"},
         {-1, 0, 1, 2, 3, 4, 5}, "Nødvendig armering.png"},
        {"moment", BeamView::MomentTable,
         {"x", "Mfmax/\nMduk", "Mduk", "Epssu", "Epsco", "Mfmin/\nMdok", "Mdok", "Epsso", "Epscu"},
         {-1, 1, 0, 2, 3, 5, 4, 6, 7}, "Momentutnyttelse.png"},
        {"shear", BeamView::ShearTable,
         {"x", "Vf (kN)", "Vred (kN)", "Vf/Vdt", "Vc (kN)", "Vred/Vd", "Ab (mm2)"},
         {-1, 0, 1, 4, 5, 3, 2}, "Skjærutnyttelse.png"},
        {"crack", BeamView::CrackTable,
         {"x", "Mg (kN)", "Mp (KN)", "srk (mm)", "w0k (mm)", "w1k (mm)", "c1/c2", "wd (mm)", "wk/wtil", "Eps.cs"},
         {-1, 0, 1, 2, 3, 5, 8, 6, 4, 7}, "Rissutnyttelse.png"},
        {"summary of the checks", BeamView::SectionSummaryTable,
         {"x", "Mfmax/\nMduk", "Mduk", "Epssu", "Epsco", "Mfmin/\nMdok", "Mdok", "Epsso", "Epscu", "Vred/Vd", "fmaxl",
          "wk/wktil"},
         {-1, 1, 0, 2, 3, 5, 4, 6, 7, 8, 9, 10}, "Kapasitetskontroll for et felt.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        // The cast is itself a check: a view of another class gives null, and the next assertion
        // ends the test before the view is used.
        auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(c.view, QB_MODEL_BEAM, Build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetSectionGrid();
        ASSERT_NE(grid, nullptr);
        // This has to be an assertion that stops, since the loops below address columns by the
        // length of the expected lists.
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(c.headers.size()));
        for (size_t i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(static_cast<long>(i) + 1, 0))), c.headers[i]) << i;
        // Row 3 is the third section of the first span (index 2).
        CQvTverrElem* section = program.Run()->GetSpans()->GetCount() > 0
                                    ? static_cast<CStavQvElem*>(program.Run()->GetSpans()->GetAt(0))->GetStation(2)
                                    : nullptr;
        ASSERT_NE(section, nullptr);
        // Starts at 1 to pass over the first column, whose entry is -1 because it shows the
        // section's position and not a result field.
        for (size_t i = 1; i < c.fields.size(); ++i) {
            // The same formula as in Build for index 2, without the 0.04. In the shear table entry
            // 5 is field 3, so column 6 must show about 10 x 4 + 2000 = 2040.
            const float value = 10.0f * static_cast<float>(c.fields[i] + 1) + 2000.0f;
            const std::string shown(LPCTSTR(grid->GetCellText(static_cast<long>(i) + 1, 3)));
            // Every shown value is the field's, in its format.
            EXPECT_FALSE(shown.empty()) << i;
            // The grid writes a decimal comma, while std::stod in the C locale stops at it.
            // Without the exchange "2040,04" would be read as 2040 and the decimals would go
            // unchecked. Text that is no number makes stod throw, which also fails the test.
            std::string dotted = shown;
            if (const size_t comma = dotted.find(','); comma != std::string::npos)
                dotted[comma] = '.';
            const double read = std::stod(dotted);
            // The tolerance lets both 2040 and 2040.04 pass, so the number of decimals in a
            // column's format does not matter. Neighbouring fields lie 10 apart and neighbouring
            // sections 1000 apart, so a wrong cell is still caught. The sign is left out of the
            // comparison.
            EXPECT_NEAR(std::fabs(read), value, 0.051) << i << " " << shown;
        }
        // Pending window messages are handled first, so that the picture is taken of a view that
        // has caught up with them.
        ProcessTestEvents();
        SaveViewPicture(*view, c.picture);
    }
}

TEST(ResultTableViews, ASpanThatDoesNotExistKeepsTheSpanShown)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(BeamView::CrackTable, QB_MODEL_BEAM, Build));
    ASSERT_NE(view, nullptr);
    // ShowSpan counts from 0, so 1 is the second span. Moving off the first one matters: a fall
    // back to the first span after the bad index below would otherwise look like success.
    view->ShowSpan(1);
    CQvRecord* second = program.Run()->GetSpans()->GetAt(1);
    EXPECT_EQ(view->GetSpan(), second);
    // With two spans the valid indexes are 0 and 1. Index 5 must leave the span, its number and
    // its length untouched.
    view->ShowSpan(5);
    EXPECT_EQ(view->GetSpan(), second);
    // The number on the form counts from 1, so the span at index 1 shows as "2". The length is the
    // 4000 mm set in Build, written without decimals.
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_NUMBER), "2");
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_LENGTH), "4000");
}

TEST(ResultTableViews, TheSpanTables)
{
    // The spans' summaries of the checks hold 10 x (field + 1) + 1000 x
    // the span's index + 0.04.
    const auto build = [](CBetBjelkeQvRec& run) {
        // Build runs first because the loop below needs its spans; the summaries of the spans are
        // then filled on top of the section results.
        Build(run);
        int index = 0;
        for (CStavQvElem* span : RecordsOf<CStavQvElem>(run.GetSpans())) {
            auto* member = dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar());
            // Seven fields, 0 to 6, as many as the summary table has columns.
            for (int id = 0; id < 7; ++id)
                member->GetSummary()->PutFloat(10.0f * static_cast<float>(id + 1) + 1000.0f * static_cast<float>(index) + 0.04f, id);
            ++index;
        }
    };
    // Headers start at grid column 1. Column 0 holds the row headings and is checked separately
    // through its corner cell.
    struct Case {
        const char* name;
        BeamView view;
        std::vector<std::string> headers;
        const char* picture;
    };
    const Case cases[] = {
        {"summary", BeamView::SpanSummaryTable,
         {"xU (mm)", "Mfmax/Mduk", "xO (mm)", "Mfmin/Mdok", "Vred/Vd", "fmaxl (mm)", "wk/wktil"},
         "Sammendrag kapasitetskontroll.png"},
        {"displacements", BeamView::DisplacementTable,
         {"fgk (mm)", "fgl (mm)", "fmaxk (mm)", "fmink (mm)", "fmaxl (mm)", "fminl (mm)"}, "Forskyvninger.png"},
        {"flange widths", BeamView::FlangeWidthTable, {"Bfl (mm)"}, "Effektive flensbredder.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSpanTableView*>(program.Open(c.view, QB_MODEL_BEAM, build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetSpanGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(c.headers.size()));
        EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(0, 0))), "Felt");
        for (size_t i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(static_cast<long>(i) + 1, 0))), c.headers[i]) << i;
        // A lower bound is enough here; EveryRowIsARecord checks the exact number of rows.
        EXPECT_GE(grid->GetMaxRows(), 2); // one row per span
        // Row 2 is the span at index 1, and field 1 gives 10 x 2 + 1000 + 0.04. The text is
        // compared as it stands, so the decimal comma and the two decimals are checked as well.
        if (c.view == BeamView::SpanSummaryTable) {
            // Span 2, "Mfmax/Mduk" (field 1): 1020.04.
            EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(2, 2))), "1020,04");
        }
        ProcessTestEvents();
        SaveViewPicture(*view, c.picture);
    }
}

namespace {

// A grid of the tables' font: the width in pixels of a column of the
// width in characters, and the height of a header row of the height in
// points. The grid deletes itself with its window.
struct GridProbe {
    explicit GridProbe(CWnd* parent) : grid(new CSpreadControl)
    {
        // Created without WS_VISIBLE, so the probe measures inside the parent's window without
        // being shown over it.
        grid->Create(WS_CHILD, CRect(0, 0, 900, 200), parent, 4999);
        grid->SetMaxCols(1);
        grid->SetMaxRows(2);
        // Widths are given in characters, so the pixels measured here can be compared with a
        // table's only while both use the same 8 point font. A change of the tables' font has to
        // be followed here.
        grid->SetSheetFont(nullptr, 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    }
    // Destroying the window also frees the grid, so a delete here would free it twice.
    ~GridProbe() { grid->DestroyWindow(); }
    // A copy would share the pointer, and both destructors would destroy the same window; hence no
    // copying.
    GridProbe(const GridProbe&) = delete;
    GridProbe& operator=(const GridProbe&) = delete;
    // Sets column 1 to the width and reads back the pixels of its header cell. Each call
    // overwrites the last, so one probe serves a whole table. A failed measurement gives -1, which
    // matches no real width and so shows up as a failed comparison.
    int Width(double characters)
    {
        grid->SetColWidth(1, characters);
        CRect cell;
        return grid->GetCellRect(1, 0, cell) ? cell.Width() : -1;
    }
    // Works as Width does, but on row 0, the header row.
    int Height(double points)
    {
        grid->SetRowHeight(0, points);
        CRect cell;
        return grid->GetCellRect(1, 0, cell) ? cell.Height() : -1;
    }
    CSpreadControl* grid;
};

// Stands in for a button or menu item: the view's update handler calls Enable on it, and the
// answer is kept for the test to read.
struct NavigationProbe : CCmdUI {
    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        enabled = on != FALSE;
    }
    // Starts as true because a command whose handler does not call Enable stays enabled.
    bool enabled = true;
};

bool NavigationEnabled(CVrkAlfaFormView& view, UINT id)
{
    NavigationProbe probe;
    // The handler is called directly and not through a window, so the command it is asked about
    // must be set by hand first.
    probe.m_nID = id;
    view.OnUpdateNavigation(&probe);
    return probe.enabled;
}

std::string Text(UINT id)
{
    CString text;
    // An id without a string gives an empty text, so the comparisons fail with a readable message
    // and need no check of their own.
    return AfxLoadString(id, text) ? std::string(LPCTSTR(text)) : std::string();
}

} // namespace

TEST(ResultTableViews, EachSectionTableHasItsFormGridHelpAndWidths)
{
    // Column widths are in characters and the header height in points. GridProbe turns both into
    // pixels before they are compared.
    struct Case {
        BeamView view;
        UINT form;
        int grid;
        UINT helpContext;
        UINT helpText;
        const char* helpTitle;
        double headerHeight;
        std::vector<double> widths; // grid columns 1 on
    };
    // The two tables with two-line headers, the moment table and the checks' summary, have a
    // header row of 21 points; the one-line tables have 12.5.
    const Case cases[] = {
        {BeamView::RequiredTable, 310, 2084, 0x20020, 4287, "\tArmeringsforslag\n\nHer kan du se nødvendig armering",
         12.5, {6.54, 8.17, 8.17, 8.17, 8.17, 8.17, 8.17}},
        {BeamView::MomentTable, 319, 2076, 0x2002E, 4277, "\tMomentutnyttelse\n\nTabellen viser momentutnyttelsen",
         21.0, {6.54, 8.99, 7.76, 6.54, 6.54, 8.99, 7.76, 6.54, 6.54}},
        {BeamView::ShearTable, 320, 2086, 0x20032, 4278, "\tSkjærutnyttelse\n\nTabellen viser skjærutnyttelsen",
         12.5, {6.54, 6.54, 6.54, 6.54, 6.54, 6.54, 8.17}},
        {BeamView::CrackTable, 321, 2078, 0x2002F, 4279, "\tRissutnyttelse\n\nTabellen viser rissutnyttelsen i "
         "hvert snitt for bruksgrenskombinasjoner.", 12.5, std::vector<double>(10, 6.54)},
        {BeamView::SectionSummaryTable, 318, 2075, 0x20031, 4281, "\tKapasitetskontroll for et felt\n\n", 21.0,
         {6.54, 6.54, 6.99, 6.54, 6.54, 6.54, 6.99, 6.54, 6.54, 6.54, 6.54, 6.54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(c.view, QB_MODEL_BEAM, Build));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetLook().templateId, c.form);
        CSpreadControl* grid = view->GetSectionGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetDlgCtrlID(), c.grid);
        EXPECT_EQ(view->GetHelpContextId(), c.helpContext);
        EXPECT_EQ(view->GetDrawingTitleId(), static_cast<int>(c.helpText));
        // rfind from position 0 can match only at the start, so this tests that the help text
        // begins with the title. Whatever follows it is free to change.
        EXPECT_EQ(Text(c.helpText).rfind(c.helpTitle, 0), 0u) << Text(c.helpText);
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(c.widths.size()));
        // Declared after the program, so the probe is destroyed first, while the view that is its
        // parent still exists.
        GridProbe probe(view);
        for (size_t i = 0; i < c.widths.size(); ++i) {
            CRect cell;
            ASSERT_TRUE(grid->GetCellRect(static_cast<long>(i) + 1, 0, cell));
            // Both sides are pixels from the same kind of grid, so rounding and the screen's
            // resolution affect them alike and no pixel numbers need to be written into the test.
            EXPECT_EQ(cell.Width(), probe.Width(c.widths[i])) << "column " << i + 1;
        }
        CRect header;
        ASSERT_TRUE(grid->GetCellRect(1, 0, header));
        EXPECT_EQ(header.Height(), probe.Height(c.headerHeight));
    }
}

TEST(ResultTableViews, TheNavigationStepsFromSpanToSpan)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(BeamView::MomentTable, QB_MODEL_BEAM, Build));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetNavigationBar().GetSafeHwnd(), nullptr);
    CQvRecordList* spans = program.Run()->GetSpans();
    EXPECT_EQ(view->GetSpan(), spans->GetAt(0));
    // The first span is shown on opening, so there is nothing before it and only the step forward
    // is open.
    EXPECT_FALSE(NavigationEnabled(*view, ID_QV_NAV_PREVIOUS));
    EXPECT_TRUE(NavigationEnabled(*view, ID_QV_NAV_NEXT));
    // Kept before the step, since the same grid is filled again with the next span's sections.
    const long firstRows = view->GetSectionGrid()->GetMaxRows();
    // Without the project tree the view itself shows the next span.
    view->SendMessage(WM_COMMAND, ID_QV_NAV_NEXT, 0);
    ProcessTestEvents();
    EXPECT_EQ(view->GetSpan(), spans->GetAt(1));
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_NUMBER), "2");
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_LENGTH), "4000");
    // Two sections fewer in the shorter span.
    EXPECT_EQ(view->GetSectionGrid()->GetMaxRows(), firstRows - 2);
    EXPECT_TRUE(NavigationEnabled(*view, ID_QV_NAV_PREVIOUS));
    EXPECT_FALSE(NavigationEnabled(*view, ID_QV_NAV_NEXT));
    // The command is sent although it is disabled on the last span. The view must stay there and
    // not wrap round to the first.
    view->SendMessage(WM_COMMAND, ID_QV_NAV_NEXT, 0);
    ProcessTestEvents();
    EXPECT_EQ(view->GetSpan(), spans->GetAt(1));
    view->SendMessage(WM_COMMAND, ID_QV_NAV_PREVIOUS, 0);
    ProcessTestEvents();
    EXPECT_EQ(view->GetSpan(), spans->GetAt(0));
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_NUMBER), "1");
    // No record is added, edited or removed here, and only the summary of
    // the checks has an overview.
    for (const UINT id : {ID_QV_NAV_NEW, ID_QV_NAV_EDIT, ID_QV_NAV_DELETE, ID_QV_NAV_OVERVIEW})
        EXPECT_FALSE(NavigationEnabled(*view, id)) << id;
    // The overview needs a view of the checks' summary, so a second program is opened beside the
    // first.
    BeamViewProgram other;
    auto* summary =
        dynamic_cast<CBeamSectionTableView*>(other.Open(BeamView::SectionSummaryTable, QB_MODEL_BEAM, Build));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(NavigationEnabled(*summary, ID_QV_NAV_OVERVIEW));
}

TEST(ResultTableViews, TheSpanTablesFormsAndTheSummarysRowsOpenTheirSpans)
{
    struct Case {
        BeamView view;
        UINT form;
        int grid;
        UINT helpContext;
        UINT helpText;
        const char* helpTitle;
        // Whether the view has a navigation bar at all; of these three tables only the spans'
        // summary has one.
        bool navigation;
    };
    const Case cases[] = {
        {BeamView::SpanSummaryTable, 317, 2085, 0x20030, 4280,
         "\tSammendrag kapasitetskontroll\n\nVed å dobbeltklikke i en linje", true},
        {BeamView::DisplacementTable, 322, 2079, 0x20022, 4276, "\tForskyvninger for rarizevideza\n\n", false},
        {BeamView::FlangeWidthTable, 335, 2102, 0x2003B, 3248, "Effektive flensbredder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSpanTableView*>(program.Open(c.view, QB_MODEL_BEAM, Build));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetLook().templateId, c.form);
        ASSERT_NE(view->GetSpanGrid(), nullptr);
        EXPECT_EQ(view->GetSpanGrid()->GetDlgCtrlID(), c.grid);
        EXPECT_EQ(view->GetHelpContextId(), c.helpContext);
        EXPECT_EQ(view->GetDrawingTitleId(), static_cast<int>(c.helpText));
        EXPECT_EQ(Text(c.helpText).rfind(c.helpTitle, 0), 0u) << Text(c.helpText);
        EXPECT_EQ(view->GetNavigationBar().GetSafeHwnd() != nullptr, c.navigation);
    }
    // The summary lists the spans in a read-only list grid whose rows, at
    // any cell, stand for their spans, opened at the span's table of the
    // checks section by section.
    BeamViewProgram program;
    // A narrower class than in the loop above, needed to reach the list grid and its mapping from
    // rows to spans.
    auto* view = dynamic_cast<CSammenFeltKBResultView*>(program.Open(BeamView::SpanSummaryTable, QB_MODEL_BEAM, Build));
    ASSERT_NE(view, nullptr);
    auto* grid = dynamic_cast<CSammenFeltKBListControl*>(view->GetSpanGrid());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsReadOnly());
    EXPECT_EQ(grid->GetChangeViewIndex(), QB_SPAN_SECTION_SUMMARY_PLACE);
    EXPECT_EQ(grid->GetMaxRows(), 2);
    CQvRecordList* spans = program.Run()->GetSpans();
    EXPECT_EQ(grid->SpanOfRow(1), spans->GetAt(0));
    EXPECT_EQ(grid->SpanOfRow(2), spans->GetAt(1));
    // Row r stands for the span at index r - 1. Row 0 is the header and row 3 lies past the two
    // spans, so both must give null and not a neighbouring span.
    EXPECT_EQ(grid->SpanOfRow(0), nullptr);
    EXPECT_EQ(grid->SpanOfRow(3), nullptr);
    // The span's place of that table is the table of the checks.
    CQvChangeView* place = spans->GetAt(1)->GetChangeView(QB_SPAN_SECTION_SUMMARY_PLACE, false);
    ASSERT_NE(place, nullptr);
    ASSERT_NE(place->GetViewClass(), nullptr);
    // The class is compared by its runtime name, so renaming that view class means changing this
    // text too.
    EXPECT_STREQ(place->GetViewClass()->m_lpszClassName, "CSammenSnittKBAlfaView");
    // Outside a project tree a double click opens nothing and keeps the
    // table as it was.
    CRect cell;
    // Column 3 of row 2 is used so that the double click falls on an ordinary value cell and not
    // in the row heading.
    ASSERT_TRUE(grid->GetCellRect(3, 2, cell));
    DoubleClickTestMouse(grid->m_hWnd, cell.CenterPoint());
    ProcessTestEvents();
    EXPECT_EQ(program.Run()->GetSpans()->GetCount(), 2);
    // Unlike the section table in the navigation test, the spans' summary leaves the edit command
    // enabled.
    EXPECT_TRUE(NavigationEnabled(*view, ID_QV_NAV_EDIT));
}

TEST(ResultTableViews, EveryRowIsARecord)
{
    // A table that only shows results has no empty row at its foot.
    struct Case {
        const char* name;
        BeamView view;
        bool spans; // one row per span, else one per section of the first span
    };
    const Case cases[] = {
        {"required", BeamView::RequiredTable, false},
        {"moment", BeamView::MomentTable, false},
        {"shear", BeamView::ShearTable, false},
        {"crack", BeamView::CrackTable, false},
        {"summary of the checks", BeamView::SectionSummaryTable, false},
        {"span summary", BeamView::SpanSummaryTable, true},
        {"displacements", BeamView::DisplacementTable, true},
        {"flange widths", BeamView::FlangeWidthTable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        // Kept as the common base class, because the cases mix section tables and span tables. The
        // casts below find out which kind it is and how to get its grid.
        CView* view = program.Open(c.view, QB_MODEL_BEAM, Build);
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = nullptr;
        if (auto* sections = dynamic_cast<CBeamSectionTableView*>(view))
            grid = sections->GetSectionGrid();
        else if (auto* spans = dynamic_cast<CBeamSpanTableView*>(view))
            grid = spans->GetSpanGrid();
        ASSERT_NE(grid, nullptr);
        ProcessTestEvents();
        CQvRecordList* spans = program.Run()->GetSpans();
        // The expected count comes from the model and not from a constant: 2 for the span tables,
        // and the number of the first span's sections for the others.
        const int records =
            c.spans ? spans->GetCount() : static_cast<CStavQvElem*>(spans->GetAt(0))->GetStations()->GetCount();
        EXPECT_EQ(grid->GetMaxRows(), records);
    }
}

TEST(ResultTableViews, EachTableShowsItsSketchAndItsColumnsLightIt)
{
    // The columns a sketch lights carry the sketch's help texts; the others
    // keep the model's.
    struct Case {
        BeamView view;
        const char* sketch;
        std::vector<UINT> lit; // by grid column from 1; 0: the model's text
    };
    const Case cases[] = {
        {BeamView::RequiredTable, "CBoyleArmTegneInfo", {0, 3372, 3376, 3380, 3384, 3388, 3392}},
        {BeamView::MomentTable, "CBetKrefterTegneInfo", {3584, 3588, 3592, 0, 0, 3604, 3608, 0, 0}},
        {BeamView::ShearTable, "CBetKrefterTegneInfo", {3584, 3644, 3648, 0, 0, 0, 0}},
        {BeamView::CrackTable, "CBetKrefterTegneInfo", {3584, 3682, 3686, 0, 0, 0, 0, 0, 0, 0}},
        {BeamView::SectionSummaryTable, "CBetKrefterTegneInfo",
         {3584, 3588, 3592, 0, 0, 3604, 3608, 0, 0, 3620, 3624, 0}},
        {BeamView::SpanSummaryTable, "CBetKrefterTegneInfo", {3548, 3552, 3556, 3560, 3564, 3568, 0}},
        {BeamView::DisplacementTable, "CForskyBetTegneInfo", {3728, 3732, 3736, 3740, 3744, 3748}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        BeamViewProgram program;
        auto* view = dynamic_cast<CVrkAlfaFormView*>(program.Open(c.view, QB_MODEL_BEAM, Build));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetDrawingInfo(), nullptr);
        EXPECT_STREQ(view->GetDrawingInfo()->GetRuntimeClass()->m_lpszClassName, c.sketch);
        auto* sections = dynamic_cast<CBeamSectionTableView*>(view);
        auto* spans = dynamic_cast<CBeamSpanTableView*>(view);
        // Just one of the two casts can succeed for these views. If neither does, the grid is null
        // and the assertion below ends the test.
        CSpreadControl* grid = sections ? sections->GetSectionGrid() : spans ? spans->GetSpanGrid() : nullptr;
        ASSERT_NE(grid, nullptr);
        for (size_t i = 0; i < c.lit.size(); ++i) {
            const CSpreadControlColData* data = grid->GetColData(static_cast<int>(i)); // grid column i + 1
            ASSERT_NE(data, nullptr) << i;
            // A lit column must have exactly the listed help id, and that id must have a text. For
            // the others a lower bound of 30000 is enough to tell the model's ids from the
            // sketches', which here run from 3372 to 3748.
            if (c.lit[i] != 0) {
                EXPECT_EQ(data->m_nHelpId, static_cast<int>(c.lit[i])) << "column " << i + 1;
                EXPECT_FALSE(Text(c.lit[i]).empty()) << c.lit[i];
            } else {
                EXPECT_GE(data->m_nHelpId, 30000) << "column " << i + 1; // the model's
            }
        }
    }
}

TEST(ResultTableViews, TheMinimumAndGeneralDataViewsShowTheReinforcementSketches)
{
    struct Case {
        BeamView view;
        int model;
        const char* sketch;
        std::vector<UINT> lit; // by grid column from 1; 0: the model's text
    };
    // The beam and slab tables differ only in columns 1 and 4, where the slab has its own help
    // texts. The stirrup table lights no column, so its five entries are 0.
    const Case cases[] = {
        {BeamView::MinimumBeam, QB_MODEL_BEAM, "CBoyleArmTegneInfo", {3408, 3412, 3416, 3424, 3428, 3432, 0, 0, 0}},
        {BeamView::MinimumSlab, QB_MODEL_SLAB, "CBoyleArmTegneInfo", {3420, 3412, 3416, 3436, 3428, 3432, 0, 0, 0}},
        {BeamView::MinimumStirrups, QB_MODEL_BEAM, "CBoyleArmTegneInfo", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSpanTableView*>(program.Open(c.view, c.model, Build));
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->GetDrawingInfo()->GetRuntimeClass()->m_lpszClassName, c.sketch);
        // The class name was compared just above; the cast is needed to read the sketch's own
        // setting.
        auto* stirrups = dynamic_cast<CBoyleArmTegneInfo*>(view->GetDrawingInfo());
        ASSERT_NE(stirrups, nullptr);
        // The slab and the beams share one sketch class, and this setting is what makes the slab's
        // drawing differ: 1 for the slab, 0 for the beams.
        EXPECT_EQ(stirrups->GetNoStirrups(), c.model == QB_MODEL_SLAB ? 1 : 0);
        CSpreadControl* grid = view->GetSpanGrid();
        ASSERT_NE(grid, nullptr);
        for (size_t i = 0; i < c.lit.size(); ++i) {
            const CSpreadControlColData* data = grid->GetColData(static_cast<int>(i)); // grid column i + 1
            ASSERT_NE(data, nullptr) << i;
            if (c.lit[i] != 0)
                EXPECT_EQ(data->m_nHelpId, static_cast<int>(c.lit[i])) << "column " << i + 1;
            else
                EXPECT_GE(data->m_nHelpId, 30000) << "column " << i + 1;
        }
    }

    // The general data: the rules of the generated bars, and the bars and
    // stirrups in a span while a diameter or a cover has the focus.
    BeamViewProgram program;
    // Opened without Build, since the test looks at the view's two drawings and not at spans or
    // results.
    auto* general = dynamic_cast<CKGenArmKBView*>(program.Open(BeamView::GeneralDataBeam, QB_MODEL_BEAM));
    ASSERT_NE(general, nullptr);
    EXPECT_STREQ(general->GetDrawingInfo()->GetRuntimeClass()->m_lpszClassName, "CGenArmerTegneInfo");
    // The stirrup drawing is held beside the view's main one, so both are checked and the first
    // must not be replaced by the second on opening.
    EXPECT_STREQ(general->GetStirrupDrawing()->GetRuntimeClass()->m_lpszClassName, "CBoyleArmTegneInfo");
}
