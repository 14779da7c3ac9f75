// The tables of a span's sections: the headers in the order of their
// columns, the values of the sections' result records under them, the
// span shown, and pictures of each table.
#include "BeamViewProgram.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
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

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Two spans of 6 m and 4 m; every result record of every section holds
// 10 x (field + 1) + 1000 x the section's index + 0.04 (the same in every
// format), and the checks ran.
void Build(CBetBjelkeQvRec& run)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    geometries->AddTail(geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND));
    for (const float length : {6000.0f, 4000.0f}) {
        auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetRecordAt(run.GetSpans()->AddTail(nullptr)));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        span->GenerateSections(1000.0f);
        int index = 0;
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
            auto* companion = dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
            for (const int type : {QB_LIST_REQUIRED, QB_LIST_SECTION_SUMMARY, QB_LIST_MOMENT_RESULTS,
                                   QB_LIST_SHEAR_RESULTS, QB_LIST_CRACK_RESULTS}) {
                CQvRecord* record = companion->GetResult(type);
                for (int id = 0; id < 11; ++id)
                    record->PutFloat(10.0f * static_cast<float>(id + 1) + 1000.0f * static_cast<float>(index) + 0.04f, id);
            }
            ++index;
        }
    }
    run.GetDocument()->AddCalcState(QB_CALC_ULS_CHECK | QB_CALC_CRACKS | QB_CALC_DEFLECTIONS | QB_CALC_REQUIRED |
                                    QB_CALC_SECTION_REINFORCEMENT);
}

} // namespace

TEST(ResultTableViews, HeadersAndValuesInTheOrderOfTheColumns)
{
    struct Case {
        const char* name;
        BeamView view;
        std::vector<std::string> headers; // columns 1 on
        std::vector<int> fields;          // the field each column shows (-1 the position)
        const char* picture;
    };
    const Case cases[] = {
        {"required", BeamView::RequiredTable,
         {"x (mm)", "ASUe (mm2)", "ASOe (mm2)", "ASUn (mm2)", "ASOn (mm2)", "Abe (mm2)", "Abn (mm2)"},
         {-1, 0, 1, 2, 3, 4, 5}, "Nødvendig armering.png"},
        {"moment", BeamView::MomentTable,
         {"x", "Mfmax/", "Mduk", "Epssu", "Epsco", "Mfmin/", "Mdok", "Epsso", "Epscu"},
         {-1, 1, 0, 2, 3, 5, 4, 6, 7}, "Momentutnyttelse.png"},
        {"shear", BeamView::ShearTable,
         {"x", "Vf (kN)", "Vred (kN)", "Vf/Vdt", "Vc (kN)", "Vred/Vd", "Ab (mm2)"},
         {-1, 0, 1, 4, 5, 3, 2}, "Skjærutnyttelse.png"},
        {"crack", BeamView::CrackTable,
         {"x", "Mg (kN)", "Mp (KN)", "srk (mm)", "w0k (mm)", "w1k (mm)", "c1/c2", "wd (mm)", "wk/wtil", "Eps.cs"},
         {-1, 0, 1, 2, 3, 5, 8, 6, 4, 7}, "Rissutnyttelse.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(c.view, QB_MODEL_BEAM, Build));
        ASSERT_NE(view, nullptr);
        CSpreadControl* grid = view->GetSectionGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(c.headers.size()));
        for (size_t i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(static_cast<long>(i) + 1, 0))), c.headers[i]) << i;
        // Row 3 is the third section of the first span (index 2).
        CQvTverrElem* section = program.Run()->GetSpans()->GetCount() > 0
                                    ? static_cast<CStavQvElem*>(program.Run()->GetSpans()->GetAt(0))->GetStation(2)
                                    : nullptr;
        ASSERT_NE(section, nullptr);
        for (size_t i = 1; i < c.fields.size(); ++i) {
            const float value = 10.0f * static_cast<float>(c.fields[i] + 1) + 2000.0f;
            const std::string shown(LPCTSTR(grid->GetCellText(static_cast<long>(i) + 1, 3)));
            // Every shown value is the field's, in its format.
            EXPECT_FALSE(shown.empty()) << i;
            std::string dotted = shown;
            if (const size_t comma = dotted.find(','); comma != std::string::npos)
                dotted[comma] = '.';
            const double read = std::stod(dotted);
            EXPECT_NEAR(std::fabs(read), value, 0.051) << i << " " << shown;
        }
        ProcessTestEvents();
        SaveViewPicture(*view, c.picture);
    }
}

TEST(ResultTableViews, ASpanThatDoesNotExistKeepsTheSpanShown)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CBeamSectionTableView*>(program.Open(BeamView::CrackTable, QB_MODEL_BEAM, Build));
    ASSERT_NE(view, nullptr);
    view->ShowSpan(1);
    CQvRecord* second = program.Run()->GetSpans()->GetAt(1);
    EXPECT_EQ(view->GetSpan(), second);
    view->ShowSpan(5);
    EXPECT_EQ(view->GetSpan(), second);
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_NUMBER), "2");
    EXPECT_EQ(ControlText(*view, IDC_BJ_SPAN_LENGTH), "4000");
}

TEST(ResultTableViews, TheSpanTables)
{
    // The spans' summaries of the checks hold 10 x (field + 1) + 1000 x
    // the span's index + 0.04.
    const auto build = [](CBetBjelkeQvRec& run) {
        Build(run);
        int index = 0;
        for (CStavQvElem* span : RecordsOf<CStavQvElem>(run.GetSpans())) {
            auto* member = dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar());
            for (int id = 0; id < 7; ++id)
                member->GetSummary()->PutFloat(10.0f * static_cast<float>(id + 1) + 1000.0f * static_cast<float>(index) + 0.04f, id);
            ++index;
        }
    };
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
        EXPECT_GE(grid->GetMaxRows(), 2); // one row per span
        if (c.view == BeamView::SpanSummaryTable) {
            // Span 2, "Mfmax/Mduk" (field 1): 1020.04.
            EXPECT_EQ(std::string(LPCTSTR(grid->GetCellText(2, 2))), "1020,04");
        }
        ProcessTestEvents();
        SaveViewPicture(*view, c.picture);
    }
}
