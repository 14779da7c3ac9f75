// A user's session from start to report: the program starts with a frame
// corner, the user types a load, calculates, looks at the plot in each mode
// and prints the report to a PDF file; then the same for a new corbel. The
// pictures and the two reports are saved for a look at what the user sees.
#include "programs/rozezud/ui/tests/RozezudProgram.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/CKonsDoc.h"
#include "programs/rozezud/model/CKonsRes.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/model/CRammeRes.h"
#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/StandardIds.h"

#include <gtest/gtest.h>

#include <string>

class RozezudUserSession : public RozezudProgram {
protected:
    // The plot in each of its modes, a picture of each.
    void LookAtThePlot(const char* prefix)
    {
        CPlotView* plot = ActiveFrame()->GetPlotPane();
        ASSERT_NE(plot, nullptr);
        ActiveFrame()->SetActiveView(plot);
        const UINT modes[] = {ID_PLOT_GEOMETRY, ID_PLOT_LOADS, ID_PLOT_REINFORCEMENT, ID_PLOT_STRESS_FIELD};
        for (int mode = 1; mode <= 4; ++mode) {
            Command(modes[mode - 1]);
            Command(ID_PLOT_SHOW_ALL);
            Process();
            EXPECT_EQ(plot->m_nPlotMode, mode);
            Picture(plot, (std::string(prefix) + "-plot-" + std::to_string(mode)).c_str());
        }
    }

    // The report in the table pane, printed to a PDF file of two pages.
    void PrintTheReport(const char* file)
    {
        CTableView* table = ActiveFrame()->GetTablePane();
        ASSERT_NE(table, nullptr);
        ActiveFrame()->SetActiveView(table);
        Command(ID_TABLE_REPORT);
        table->Invalidate(FALSE);
        table->UpdateWindow();
        Process();
        Picture(ActiveFrame(), (std::string(file) + "-vindu").c_str());
        const CString path = TestOutputFolder() + "/" + file + ".pdf";
        TestPrintDialogs().AnswerPdf(path);
        Command(ID_FILE_PRINT);
        EXPECT_EQ(PdfPages(path), 2);
    }
};

TEST_F(RozezudUserSession, AFrameCornerAndACorbelFromInputToReport)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1280, 960);
    ActiveFrame()->MDIMaximize();
    Process();

    // The frame corner the program starts with, under an opening moment.
    CInputPage* loads = ShowTab(4);
    TypeInto(loads, IDC_LOAD_M1, "-150");
    ShowTab(0);
    CDiskDoc* frame = ActiveDocument()->GetDiskDoc();
    EXPECT_EQ(frame->GetRammeDoc()->M1, -150);
    Command(ID_CALCULATE);
    Process();
    EXPECT_GT(frame->GetRammeRes()->Itres.PolygonCount, 0);
    EXPECT_GE(frame->GetRammeRes()->SignCase, 4);
    EXPECT_TRUE(TestResponder().Shown().empty());
    LookAtThePlot("rozezud-bruker-rammeknute");
    PrintTheReport("rozezud-bruker-rammeknute-rapport");

    // A new corbel with a smaller vertical load.
    Command(ID_NEW_CORBEL);
    Process();
    ActiveFrame()->MDIMaximize();
    Process();
    loads = ShowTab(3);
    TypeInto(loads, IDC_LOAD_F, "400");
    ShowTab(0);
    CDiskDoc* corbel = ActiveDocument()->GetDiskDoc();
    EXPECT_EQ(corbel->GetKonsDoc()->F, 400);
    Command(ID_CALCULATE);
    Process();
    EXPECT_GT(corbel->GetKonsRes()->LayerCount, 0);
    EXPECT_GT(corbel->GetKonsRes()->AsTot, 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    LookAtThePlot("rozezud-bruker-konsoll");
    PrintTheReport("rozezud-bruker-konsoll-rapport");
    TestResponder().Reset();
}
