// The results a user sees and prints are those of the input: a calculated
// frame corner saved, closed and opened again from the recent files prints
// the numbers it had; after a change of the input the report and the plot
// show no numbers until the results are made again, which printing does
// first; a calculation that fails prints no result numbers.
#include "RozezudProgram.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/StandardIds.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CPreviewWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The tables that hold results, as the table pane's modes compose them.
struct ResultTables {
    CString loads;         // mode 3: with the section forces M(x) ...
    CString reinforcement; // mode 4: Ax, upx ...
    CString concrete;      // mode 5: Sc ...
    std::vector<CString> messages; // what the calculation said (CalculatedFrameCorner)
};

ResultTables TablesOf(const CDiskDoc& data)
{
    ResultTables tables;
    data.LoadTable(tables.loads);
    data.ReinforcementTables(tables.reinforcement);
    data.ConcreteTable(tables.concrete);
    return tables;
}

// The tables of a frame corner of the default input but the corner moment,
// calculated apart from the program.
ResultTables CalculatedFrameCorner(double M1)
{
    CDiskDoc data;
    data.m_nElementType = ELEMENT_FRAME_CORNER;
    data.GetRammeDoc()->M1 = M1;
    CCalcMessages messages;
    EXPECT_TRUE(data.Calculate(messages));
    ResultTables tables = TablesOf(data);
    tables.messages = messages.Texts();
    return tables;
}

// Whether a line of the text gives a value: a number after its "= ".
bool HasNumberAfterEquals(const CString& text)
{
    const std::string lines = text.str() + "  ";
    auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(lines[at])) != 0; };
    for (std::size_t at = lines.find("= "); at != std::string::npos; at = lines.find("= ", at + 1)) {
        if (digit(at + 2) || (lines[at + 2] == '-' && digit(at + 3)))
            return true;
    }
    return false;
}

} // namespace

class RozezudResults : public RozezudProgram {
protected:
    CTableView* Tables() { return ActiveFrame()->GetTablePane(); }
    CPlotView* Plot() { return ActiveFrame()->GetPlotPane(); }

    // The table pane in a mode printed to a PDF file with the print
    // command; answers the text the printed page was composed of.
    CString PrintTable(UINT modeCommand, const char* file, int pages = 1)
    {
        CTableView* table = Tables();
        ActiveFrame()->SetActiveView(table);
        // The pane's own mode command, not the menu's: it must be the
        // print that makes the results.
        table->m_nTableMode = modeCommand == ID_TABLE_LOADS ? TABLE_LOADS
                              : modeCommand == ID_TABLE_REINFORCEMENT ? TABLE_REINFORCEMENT
                              : modeCommand == ID_TABLE_CONCRETE ? TABLE_CONCRETE
                                                                  : TABLE_REPORT;
        table->Invalidate(FALSE);
        table->UpdateWindow();
        Process();
        const CString path = TestOutputFolder() + "/" + file;
        TestPrintDialogs().AnswerPdf(path);
        Command(ID_FILE_PRINT);
        EXPECT_EQ(PdfPages(path), pages) << file;
        return table->GetTableText();
    }

    // The texts the plot pane draws.
    std::vector<CString> PlotTexts()
    {
        CRecordingDC dc(800, 600);
        Plot()->OnPrepareDC(&dc);
        Plot()->OnDraw(&dc);
        std::vector<CString> texts;
        for (const CDCCall& call : dc.GetCalls("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
};

TEST_F(RozezudResults, AReopenedFrameCornerPrintsTheNumbersItWasSavedWith)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1280, 960);
    Command(ID_CALCULATE);
    CInputDoc* document = ActiveDocument();
    const ResultTables calculated = TablesOf(*document->GetDiskDoc());
    EXPECT_NE(calculated.reinforcement.Find("Ax  = "), -1);
    EXPECT_EQ(calculated.reinforcement.Find("Ikke beregnet"), -1);
    EXPECT_EQ(calculated.reinforcement.Find("Ax  = 0\r\n"), -1) << calculated.reinforcement.c_str();

    // Saved, closed and opened again from the recent files.
    const CString path = m_folder + "/rammehjørne.vrz";
    ASSERT_TRUE(document->DoSave(path));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 0);
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    document = ActiveDocument();
    ASSERT_EQ(document->GetPathName(), path);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(PrintTable(ID_TABLE_LOADS, "rozezud-gjenåpnet-belastning.pdf"), calculated.loads);
    EXPECT_EQ(PrintTable(ID_TABLE_REINFORCEMENT, "rozezud-gjenåpnet-armering.pdf"), calculated.reinforcement);
    EXPECT_EQ(PrintTable(ID_TABLE_CONCRETE, "rozezud-gjenåpnet-betong.pdf"), calculated.concrete);
    PrintTable(ID_TABLE_REPORT, "rozezud-gjenåpnet-rapport.pdf", 2);
    EXPECT_FALSE(document->IsModified());

    // A new corner moment typed and not calculated: the pane and the plot
    // show no numbers, the print makes the results of the new input.
    CInputPage* loads = ShowTab(4);
    TypeInto(loads, IDC_LOAD_M1, "-220");
    ShowTab(0);
    ASSERT_EQ(document->GetDiskDoc()->GetRammeDoc()->M1, -220);
    EXPECT_FALSE(document->HasCurrentResults());
    CTableView* table = Tables();
    table->m_nTableMode = TABLE_REINFORCEMENT;
    table->Invalidate(FALSE);
    table->UpdateWindow();
    EXPECT_NE(table->GetTableText().Find("Ikke beregnet."), -1);
    EXPECT_FALSE(HasNumberAfterEquals(table->GetTableText())) << table->GetTableText().c_str();
    Plot()->m_nPlotMode = PLOT_STRESS_FIELD;
    EXPECT_EQ(PlotTexts(), std::vector<CString>{kPlotNotCalculated});

    EXPECT_TRUE(TestResponder().Shown().empty());
    const ResultTables expected = CalculatedFrameCorner(-220);
    // The design apart from the program shows no box: it says its two
    // anchorage warnings to its caller.
    EXPECT_TRUE(TestResponder().Shown().empty());
    const std::vector<CString> warnings = expected.messages;
    EXPECT_EQ(warnings.size(), 2u);
    TestResponder().Reset();
    EXPECT_EQ(PrintTable(ID_TABLE_REINFORCEMENT, "rozezud-endret-armering.pdf"), expected.reinforcement);
    EXPECT_EQ(PrintTable(ID_TABLE_LOADS, "rozezud-endret-belastning.pdf"), expected.loads);
    EXPECT_EQ(PrintTable(ID_TABLE_CONCRETE, "rozezud-endret-betong.pdf"), expected.concrete);
    EXPECT_TRUE(document->HasCurrentResults());
    // The plot draws the stress field of the new input again.
    const std::vector<CString> drawn = PlotTexts();
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), CString(kPlotNotCalculated)), drawn.end());
    // The calculation before the print said what it says to the calculate
    // command, once.
    EXPECT_EQ(TestResponder().Texts(), warnings);
    TestResponder().Reset();
}

TEST_F(RozezudResults, ResultModesAndThePlotsPrintMakeTheResultsFirst)
{
    ASSERT_TRUE(Start());
    // The frame corner's loads stand on the joint of its results.
    CPlotView* plot = Plot();
    ActiveFrame()->SetActiveView(plot);
    Command(ID_PLOT_GEOMETRY);
    EXPECT_FALSE(plot->ShowsResults());
    EXPECT_FALSE(ActiveDocument()->HasCurrentResults());
    Command(ID_PLOT_LOADS);
    EXPECT_TRUE(plot->ShowsResults());
    EXPECT_TRUE(ActiveDocument()->HasCurrentResults());
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // A corbel: a change of a calculation option takes the results away and
    // the reinforcement plot says so; its preview makes them again.
    Command(ID_NEW_CORBEL);
    plot = Plot();
    ActiveFrame()->SetActiveView(plot);
    Command(ID_PLOT_LOADS);
    EXPECT_FALSE(plot->ShowsResults());
    Command(ID_PLOT_REINFORCEMENT);
    EXPECT_TRUE(ActiveDocument()->HasCurrentResults());
    CInputPage* options = ShowTab(4);
    Click(options, IDC_CALC_CRACK);
    EXPECT_FALSE(ActiveDocument()->HasCurrentResults());
    EXPECT_EQ(PlotTexts(), std::vector<CString>{kPlotNotCalculated});
    Command(ID_PLOT_PREVIEW);
    CPreviewWnd* preview = CPreviewWnd::ForView(plot);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(ActiveDocument()->HasCurrentResults());
    preview->Close();
    Process();
    EXPECT_TRUE(TestResponder().Shown().empty());
}

// The load table holds the section forces: a calculation, or a change of an
// option that takes the results away, repaints it.
TEST_F(RozezudResults, TheLoadTableFollowsTheResults)
{
    ASSERT_TRUE(Start());
    CTableView* table = Tables();
    Command(ID_TABLE_LOADS);
    Process();
    EXPECT_NE(table->GetTableText().Find("M(x) = 192.58"), -1) << table->GetTableText().c_str();
    CInputPage* reinforcement = ShowTab(3);
    TypeInto(reinforcement, IDC_ARM_COVER, "30");
    Process();
    EXPECT_NE(table->GetTableText().Find("M(x) = -"), -1) << table->GetTableText().c_str();
    Command(ID_CALCULATE);
    Process();
    EXPECT_EQ(table->GetTableText().Find("M(x) = -"), -1) << table->GetTableText().c_str();
    EXPECT_TRUE(HasNumberAfterEquals(table->GetTableText()));
}

TEST_F(RozezudResults, ACalculationThatFailsPrintsNoResultNumbers)
{
    ASSERT_TRUE(Start());
    Command(ID_NEW_CORBEL);
    CInputPage* loads = ShowTab(3);
    TypeInto(loads, IDC_LOAD_F, "0");
    ShowTab(0);
    TestResponder().Reset();
    for (UINT mode : {ID_TABLE_REINFORCEMENT, ID_TABLE_CONCRETE}) {
        const CString printed = PrintTable(mode, "rozezud-feilet.pdf");
        EXPECT_NE(printed.Find("Ikke beregnet."), -1) << printed.c_str();
        EXPECT_FALSE(HasNumberAfterEquals(printed)) << printed.c_str();
    }
    // The calculation's message once: the same input does not fail twice.
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Vertikallast F = 0!"});
    Plot()->m_nPlotMode = PLOT_STRESS_FIELD;
    EXPECT_EQ(PlotTexts(), std::vector<CString>{kPlotNotCalculated});
    // The calculate command always runs and says it again.
    Command(ID_CALCULATE);
    EXPECT_EQ(TestResponder().Texts().size(), 2u);
    TestResponder().Reset();
}
