// The table pane of a corbel's document window: the report's second page
// drawn once it is scrolled into view, the scroll steps and offsets, and
// the printed pages.
#include "RozezudProgram.h"

#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/CFile.h"
#include "platform/base/StandardIds.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RozezudTableView : public RozezudProgram {
protected:
    CTableView* CorbelTables()
    {
        Command(ID_NEW_CORBEL);
        Process();
        return ActiveFrame()->GetTablePane();
    }

    static void Paint(CTableView* table)
    {
        table->Invalidate(FALSE);
        table->UpdateWindow();
        Process();
    }

    static void Scroll(CTableView* table, UINT message, int code, int position = 0)
    {
        table->SendMessage(message, MAKEWPARAM(code, position), 0);
    }
};

TEST_F(RozezudTableView, TheReportsSecondPageIsDrawnOnceScrolledIntoView)
{
    ASSERT_TRUE(Start());
    CTableView* table = CorbelTables();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->m_nTableMode, TABLE_REPORT);
    // A pane of 600 x 400 pixels, as a user would size it.
    table->MoveWindow(0, 0, 600, 400);
    Paint(table);
    EXPECT_EQ(table->GetPageCount(), 2);
    EXPECT_EQ(table->GetPagesDrawn(), 1);
    // Page 1 ends 16826 twips down and page 2 begins 400 below it: scrolled
    // by 16948 twips, page 1 has left the pane and page 2 stands in it.
    Scroll(table, WM_VSCROLL, SB_THUMBPOSITION, 535);
    EXPECT_EQ(table->GetYOffset(), 2 * 535 * 15840 / 1000);
    Paint(table);
    EXPECT_EQ(table->GetPagesDrawn(), 2);
    // A single table has one page only.
    Command(ID_TABLE_GEOMETRY);
    Scroll(table, WM_VSCROLL, SB_THUMBPOSITION, 0);
    Paint(table);
    EXPECT_EQ(table->GetPageCount(), 1);
    EXPECT_EQ(table->GetPagesDrawn(), 1);
    Picture(table, "rozezud-table-pane");
}

TEST_F(RozezudTableView, ScrollStepsAndOffsets)
{
    ASSERT_TRUE(Start());
    CTableView* table = CorbelTables();
    Paint(table); // the report: two pages
    const struct {
        int code;
        int position;
    } vertical[] = {{SB_LINEUP, -20}, {SB_LINEUP, -40}, {SB_LINEUP, -40}, {SB_THUMBPOSITION, 0},
                    {SB_LINEDOWN, 60}, {SB_LINEDOWN, 120}};
    for (const auto& step : vertical) {
        Scroll(table, WM_VSCROLL, step.code);
        EXPECT_EQ(table->GetVScrollPos(), step.position) << step.code;
    }
    Scroll(table, WM_VSCROLL, SB_THUMBPOSITION, 980);
    Scroll(table, WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(table->GetVScrollPos(), 1000);
    // Offsets double in the report and stop at 31000 twips.
    EXPECT_EQ(table->GetYOffset(), 31000);
    EXPECT_EQ(table->ScrollOffset(100, 1000, 15840), 3168);
    EXPECT_EQ(table->ScrollOffset(100, 0, 15840), 0);
    // A page composed in a single table's mode counts one page.
    Command(ID_TABLE_LOADS);
    Scroll(table, WM_VSCROLL, SB_THUMBPOSITION, 0);
    Paint(table);
    EXPECT_EQ(table->ScrollOffset(100, 1000, 15840), 1584);
    Scroll(table, WM_HSCROLL, SB_LINELEFT);
    Scroll(table, WM_HSCROLL, SB_LINELEFT);
    Scroll(table, WM_HSCROLL, SB_LINELEFT);
    Scroll(table, WM_HSCROLL, SB_LINELEFT);
    Scroll(table, WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(table->GetHScrollPos(), -40);
    EXPECT_EQ(table->GetXOffset(), -40 * 12240 / 200);
}

TEST_F(RozezudTableView, EachHintRepaintsOnlyTheTablesThatShowWhatItChanged)
{
    // Hints: 1 geometry, 2 material, 3 reinforcement options, 4 loads,
    // 5 calculation options, 6 calculated; 0 and others nothing. Modes:
    // 1 geometry, 2 material, 3 loads, 4 reinforcement, 5 concrete,
    // 6 report. The load table shows the joint forces of the results too, so
    // whatever changes or makes results repaints it.
    ASSERT_TRUE(Start());
    CTableView* table = CorbelTables();
    CInputDoc* document = ActiveDocument();
    const char* repaints[] = {
        // hints 0 to 7, one row per mode 1 to 6
        "01000000", "01100000", "01011110", "01111110", "01111110", "01111110",
    };
    for (int mode = TABLE_GEOMETRY; mode <= TABLE_REPORT; ++mode) {
        table->m_nTableMode = mode;
        for (int hint = 0; hint <= 7; ++hint) {
            Paint(table);
            document->UpdateAllViews(nullptr, hint);
            CRect dirty;
            const bool repainted = table->GetUpdateRect(&dirty) && !dirty.IsRectEmpty();
            EXPECT_EQ(repainted, repaints[mode - 1][hint] == '1') << "mode " << mode << ", hint " << hint;
        }
    }
}

TEST_F(RozezudTableView, ATablePrintsOnePageAndTheReportTwo)
{
    ASSERT_TRUE(Start());
    CTableView* table = CorbelTables();
    Command(ID_CALCULATE);
    // The plot's preview asked for, closed without printing.
    CInputFrame* frame = ActiveFrame();
    frame->SetActiveView(frame->GetPlotPane());
    Command(ID_PLOT_PREVIEW);
    ASSERT_NE(CPreviewWnd::ForView(frame->GetPlotPane()), nullptr);
    CPreviewWnd::ForView(frame->GetPlotPane())->Close();
    Process();
    frame->SetActiveView(table);
    struct Case {
        UINT command;
        const char* file;
        int pages;
    };
    const Case cases[] = {{ID_TABLE_GEOMETRY, "rozezud-tabell-geometri.pdf", 1},
                          {ID_TABLE_CONCRETE, "rozezud-tabell-betong.pdf", 1},
                          {ID_TABLE_REPORT, "rozezud-rapport.pdf", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Command(c.command);
        Paint(table);
        const CString path = TestOutputFolder() + "/" + c.file;
        TestPrintDialogs().AnswerPdf(path);
        // With the table pane active the table prints whatever the plot asked.
        Command(ID_FILE_PRINT);
        EXPECT_EQ(PdfPages(path), c.pages);
    }
    EXPECT_TRUE(frame->IsPlotPrintPending());
}

TEST_F(RozezudTableView, ThePreviewShowsBothPagesOfTheReportAndOneOfATable)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1280, 960);
    CTableView* table = CorbelTables();
    Command(ID_CALCULATE);
    ActiveFrame()->SetActiveView(table);
    struct Case {
        UINT command;
        int pages;
    };
    for (const Case c : {Case{ID_TABLE_REPORT, 2}, Case{ID_TABLE_GEOMETRY, 1}}) {
        SCOPED_TRACE(c.pages);
        Command(c.command);
        Paint(table);
        Command(ID_FILE_PRINT_PREVIEW);
        CPreviewWnd* preview = CPreviewWnd::ForView(table);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->HasPage(2), c.pages == 2);
        EXPECT_FALSE(preview->HasPage(3));
        // "To sider" shows both, "Neste side" goes to the second.
        preview->SetPagesShown(2);
        EXPECT_EQ(preview->GetPageText(), c.pages == 2 ? "Side 1 - 2 av 2" : "Side 1 av 1");
        if (c.pages == 2)
            Picture(preview, "rozezud-forhandsvisning-to-sider");
        preview->SetPagesShown(1);
        EXPECT_EQ(preview->NextPage() != FALSE, c.pages == 2);
        preview->Close();
        Process();
    }
}

TEST_F(RozezudTableView, ThePaneScrollsWithTheWheelTheKeysAndItsScrollBars)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1280, 960);
    ActiveFrame()->MDIMaximize();
    CTableView* table = CorbelTables();
    ActiveFrame()->MDIMaximize();
    ActiveFrame()->GetOuterSplitter().SetRowInfo(0, 300, 50);
    ActiveFrame()->GetOuterSplitter().RecalcLayout();
    Process();
    Paint(table);
    const HWND pane = table->GetSafeHwnd();
    CRect client;
    table->GetClientRect(&client);
    ASSERT_GT(client.Height(), 200);

    // The wheel: two notches down and back up again.
    TurnTestWheel(pane, POINT{100, 100}, -2);
    Process();
    EXPECT_EQ(table->GetVScrollPos(), 40);
    EXPECT_EQ(table->GetYOffset(), 2 * 40 * 15840 / 1000);
    TurnTestWheel(pane, POINT{100, 100}, 2);
    Process();
    EXPECT_EQ(table->GetVScrollPos(), 0);

    // The keys, with the pane clicked first.
    ClickTestMouse(pane, POINT{100, 100});
    Process();
    EXPECT_EQ(ActiveFrame()->GetActiveView(), table);
    PressTestKey(pane, VK_NEXT);
    const int page = table->GetVScrollPos();
    EXPECT_GT(page, 60); // a window height of paper
    PressTestKey(pane, VK_HOME);
    EXPECT_EQ(table->GetVScrollPos(), 0);
    PressTestKey(pane, VK_DOWN);
    EXPECT_EQ(table->GetVScrollPos(), 60);
    PressTestKey(pane, VK_UP);
    EXPECT_EQ(table->GetVScrollPos(), 40);
    PressTestKey(pane, VK_END);
    EXPECT_EQ(table->GetVScrollPos(), 1000);
    PressTestKey(pane, VK_HOME);
    PressTestKey(pane, VK_RIGHT);
    EXPECT_EQ(table->GetHScrollPos(), 10);

    // The scroll bars: an arrow, the track, the thumb.
    Paint(table);
    ASSERT_TRUE(ClickTestScrollBar(pane, SB_VERT, TestScrollPart::LineDown));
    Process();
    EXPECT_EQ(table->GetVScrollPos(), 60);
    ASSERT_TRUE(ClickTestScrollBar(pane, SB_VERT, TestScrollPart::PageDown));
    Process();
    EXPECT_EQ(table->GetVScrollPos(), 60 + page);
    EXPECT_EQ(table->GetYOffset(), 2 * (60 + page) * 15840 / 1000);
    ASSERT_TRUE(DragTestScrollThumb(pane, SB_VERT, 40));
    Process();
    EXPECT_GT(table->GetVScrollPos(), 60 + page);
    ASSERT_TRUE(ClickTestScrollBar(pane, SB_HORZ, TestScrollPart::LineDown));
    Process();
    EXPECT_EQ(table->GetHScrollPos(), 20);
    Paint(table);
    Picture(table, "rozezud-tabell-rullet");
}
