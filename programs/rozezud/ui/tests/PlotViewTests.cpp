// The plot pane of a corbel's document window: the drawing fitted to the
// pane, all it draws shown by "Vis alt", its texts readable, zooms about a
// point, the pan, the rectangle zoom and its limits, a resize that keeps the
// picture's top-left corner, the rubber rectangles of the mouse tools, the
// marked rectangle copied to the clipboard, and the print of what the pane
// shows filling the page; a frame corner's plot in its four modes.
#include "RozezudProgram.h"

#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/CDrawingRamme.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/CRammeDoc.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/CFile.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The pixels of a pane's client area as the screen shows them, row by row.
std::vector<COLORREF> PanePixels(CWnd* pane, const CRect& area)
{
    CClientDC dc(pane);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

} // namespace

class RozezudPlotView : public RozezudProgram {
protected:
    CPlotView* CorbelPlot()
    {
        Command(ID_NEW_CORBEL);
        Process();
        return ActiveFrame()->GetPlotPane();
    }

    // The plot pane active, fitted and painted, with a tool chosen.
    CPlotView* ActivePlot(UINT toolCommand)
    {
        CPlotView* plot = CorbelPlot();
        ActiveFrame()->SetActiveView(plot);
        plot->MoveWindow(0, 0, 400, 300); // a pane as a user would size it
        Process();
        Command(ID_PLOT_SHOW_ALL);
        Command(toolCommand);
        Process();
        return plot;
    }

    // The user drags with the left button from one point to another.
    static void Drag(CPlotView* plot, CPoint from, CPoint to, bool release = true)
    {
        SendTestMouse(plot->GetSafeHwnd(), TestMouse::Press, from);
        SendTestMouse(plot->GetSafeHwnd(), TestMouse::Move, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        SendTestMouse(plot->GetSafeHwnd(), TestMouse::Move, to);
        if (release)
            SendTestMouse(plot->GetSafeHwnd(), TestMouse::Release, to);
        Process();
    }
};

TEST_F(RozezudPlotView, TheCorbelIsFittedToThePaneAndCentred)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = CorbelPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(dynamic_cast<CDrawing*>(plot->GetDrawObject()), nullptr);
    // "Vis alt" fits the drawing to the pane as it is now.
    Command(ID_PLOT_SHOW_ALL);
    CRect client;
    plot->GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    EXPECT_DOUBLE_EQ(plot->GetScale(), std::min(W, H) / 1000.0);
    const double s = plot->GetScale();
    EXPECT_EQ(plot->GetOffset(), CPoint(int(500 * s) - W / 2, int(500 * s) - H / 2));
    EXPECT_EQ(plot->GetViewportSize(), CSize(int(W * s), int(H * s)));
    Picture(plot, "rozezud-plot-pane");
}

// "Vis alt" shows all that is drawn: the detached pieces of a frame corner
// under an opening moment, the captions under a corbel's reinforcement.
TEST_F(RozezudPlotView, ShowAllShowsEverythingDrawn)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    ActiveFrame()->MDIMaximize();
    Process();
    ActiveDocument()->GetDiskDoc()->GetRammeDoc()->M1 = -220;
    Command(ID_CALCULATE);
    const struct {
        UINT newElement;
        UINT mode;
        const char* picture;
    } cases[] = {{0, ID_PLOT_STRESS_FIELD, "rozezud-vis-alt-rammeknute"},
                 {ID_NEW_CORBEL, ID_PLOT_REINFORCEMENT, "rozezud-vis-alt-konsoll"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        if (c.newElement) {
            Command(c.newElement);
            ActiveFrame()->MDIMaximize();
            Process();
            Command(ID_CALCULATE);
        }
        CPlotView* plot = ActiveFrame()->GetPlotPane();
        ActiveFrame()->SetActiveView(plot);
        Command(c.mode);
        Command(ID_PLOT_SHOW_ALL);
        Process();
        const CRect drawn = plot->DrawnBounds(plot->GetScale());
        const CRect visible = plot->VisibleRegion();
        CRect both;
        both.UnionRect(drawn, visible);
        EXPECT_EQ(both, visible) << drawn.left << " " << drawn.top << " " << drawn.right << " " << drawn.bottom;
        // Everything drawn, not the drawing's square: it fills the pane in
        // one direction.
        const double filled = std::max(drawn.Width() / double(visible.Width()), drawn.Height() / double(visible.Height()));
        EXPECT_GT(filled, 0.9);
        Picture(plot, c.picture);
    }
    TestResponder().Reset();
}

// The first plot shown is fitted to its pane as the window opens, and its
// texts are at least 8 points high.
TEST_F(RozezudPlotView, TheFirstPlotIsFittedToItsPaneAndItsTextsAreReadable)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActiveFrame()->GetPlotPane();
    CRect client;
    plot->GetClientRect(&client);
    CRect both;
    const CRect visible = plot->VisibleRegion();
    both.UnionRect(visible, plot->DrawnBounds(plot->GetScale()));
    EXPECT_EQ(both, visible);
    EXPECT_GE(plot->GetScale(), std::min(client.Width(), client.Height()) / 1000.0 * 0.95);
    CRecordingDC dc(client.Width(), client.Height(), 96);
    plot->OnPrepareDC(&dc);
    plot->OnDraw(&dc);
    const std::vector<CDCCall> fonts = dc.GetCalls("SelectFont");
    ASSERT_FALSE(fonts.empty());
    const double leastPixels = 8 * 96 / 72.0;
    for (const CDCCall& font : fonts) {
        // The context's own font, put back between the drawing's fonts,
        // writes nothing.
        if (font.args[0] == 0 || font.text == "System")
            continue;
        CPoint height[2] = {CPoint(0, 0), CPoint(0, std::abs(font.args[0]))};
        dc.LPtoDP(height, 2);
        EXPECT_GE(std::abs(height[1].y - height[0].y), leastPixels - 1) << font.args[0];
    }
    Picture(plot, "rozezud-forste-plot");
}

TEST_F(RozezudPlotView, ZoomsAboutAPointAccumulate)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = CorbelPlot();
    Command(ID_PLOT_SHOW_ALL);
    const double fitted = plot->GetScale();
    const CPoint at(40, 30);
    plot->ZoomAt(at, 1.2);
    plot->ZoomAt(at, 1.2);
    plot->ZoomAt(at, 0.8);
    plot->ZoomAt(at, 0.8);
    EXPECT_NEAR(plot->GetScale() / fitted, 0.9216, 1e-12);
    // With the zoom-in tool a right click zooms out about the point, which
    // moves to the pane's centre; with the pan tool it does nothing.
    CRect client;
    plot->GetClientRect(&client);
    plot->SetTool(TOOL_ZOOM_IN);
    const double before = plot->GetScale();
    const CPoint offset = plot->GetOffset();
    plot->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    EXPECT_DOUBLE_EQ(plot->GetScale(), before * 0.8);
    EXPECT_EQ(plot->GetOffset(), CPoint(int(0.8 * at.x) + int(0.8 * offset.x) - client.Width() / 2,
                                        int(0.8 * at.y) + int(0.8 * offset.y) - client.Height() / 2));
    plot->SetTool(TOOL_PAN);
    plot->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    EXPECT_DOUBLE_EQ(plot->GetScale(), before * 0.8);
}

TEST_F(RozezudPlotView, PanAndRectangleZoomWithItsLimits)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = CorbelPlot();
    CRect client;
    plot->GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    CPoint offset = plot->GetOffset();
    plot->PanTo(CPoint(W / 2 + 10, H / 2 - 20));
    EXPECT_EQ(plot->GetOffset(), offset + CSize(10, -20));

    const double scale = plot->GetScale();
    offset = plot->GetOffset();
    plot->ZoomToRectangle(CPoint(10, 10), CPoint(11, 60)); // one pixel wide: nothing
    EXPECT_EQ(plot->GetScale(), scale);
    EXPECT_EQ(plot->GetOffset(), offset);
    if (std::min(W, H) / 2 >= 100) { // a 2 x 2 rectangle would zoom by 100 or more: nothing
        plot->ZoomToRectangle(CPoint(10, 10), CPoint(12, 12));
        EXPECT_EQ(plot->GetScale(), scale);
        EXPECT_EQ(plot->GetOffset(), offset);
    }
    plot->ZoomToRectangle(CPoint(0, 0), CPoint(W / 2, H / 2));
    EXPECT_NEAR(plot->GetScale() / scale, 2, 0.02);
}

TEST_F(RozezudPlotView, ResizingKeepsTheTopLeftCorner)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = CorbelPlot();
    const CPoint offset = plot->GetOffset();
    const double scale = plot->GetScale();
    plot->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_EQ(plot->GetOffset(), offset);
    EXPECT_EQ(plot->GetScale(), scale);
    EXPECT_EQ(plot->GetViewportSize(), CSize(int(300 * scale), int(200 * scale)));
}

TEST_F(RozezudPlotView, AMarkedRectangleGoesWithAnotherToolAndCopyIsDisabled)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_MARK_AREA);
    const CRect area(120, 40, 301, 201); // over the corbel's elevation
    const CRect inside(140, 60, 280, 180);
    const std::vector<COLORREF> before = PanePixels(plot, area);
    const std::vector<COLORREF> insideBefore = PanePixels(plot, inside);
    EXPECT_FALSE(CommandEnabled(ID_EDIT_COPY));

    Drag(plot, area.TopLeft(), CPoint(300, 200));
    EXPECT_TRUE(plot->IsMarkShown());
    EXPECT_EQ(plot->GetMarkedArea(), CRect(120, 40, 300, 200));
    EXPECT_TRUE(CommandEnabled(ID_EDIT_COPY));
    // The outline inverts the picture, the inside stays as it was.
    const std::vector<COLORREF> marked = PanePixels(plot, area);
    EXPECT_NE(marked, before);
    EXPECT_EQ(PanePixels(plot, inside), insideBefore);
    // A repaint shows the rectangle again.
    plot->Invalidate(TRUE);
    plot->UpdateWindow();
    Process();
    EXPECT_EQ(PanePixels(plot, area), marked);

    Command(ID_PLOT_ZOOM_IN);
    EXPECT_FALSE(plot->IsMarkShown());
    EXPECT_FALSE(CommandEnabled(ID_EDIT_COPY));
    EXPECT_EQ(PanePixels(plot, area), before);
}

TEST_F(RozezudPlotView, TheZoomRectangleFollowsTheMouseUntilItIsReleased)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_ZOOM_AREA);
    const CRect area(10, 10, 91, 61);
    const CRect farEdges(60, 45, 91, 61); // beyond a rectangle to (50, 40)
    const std::vector<COLORREF> before = PanePixels(plot, area);
    const std::vector<COLORREF> farBefore = PanePixels(plot, farEdges);
    const double scale = plot->GetScale();
    Drag(plot, CPoint(10, 10), CPoint(90, 60), false);
    EXPECT_NE(PanePixels(plot, area), before);
    EXPECT_NE(PanePixels(plot, farEdges), farBefore);
    // Dragged back to a smaller rectangle: the larger one is gone.
    SendTestMouse(plot->GetSafeHwnd(), TestMouse::Move, CPoint(50, 40));
    Process();
    EXPECT_EQ(PanePixels(plot, farEdges), farBefore);
    SendTestMouse(plot->GetSafeHwnd(), TestMouse::Release, CPoint(50, 40));
    Process();
    CRect client;
    plot->GetClientRect(&client);
    EXPECT_DOUBLE_EQ(plot->GetScale(), scale * std::min(client.Width() / 40.0, client.Height() / 30.0));
    EXPECT_FALSE(plot->IsMarkShown());
}

TEST_F(RozezudPlotView, CopyPutsThePixelsOfTheMarkedRectangleOnTheClipboard)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_MARK_AREA);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    // A rectangle of one pixel copies nothing and stays marked.
    Drag(plot, CPoint(30, 30), CPoint(31, 31));
    Command(ID_EDIT_COPY);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_TRUE(plot->IsMarkShown());

    Drag(plot, CPoint(250, 160), CPoint(150, 100)); // dragged up and to the left
    EXPECT_EQ(plot->GetMarkedArea(), CRect(150, 100, 250, 160));
    const std::vector<COLORREF> shown = PanePixels(plot, plot->GetMarkedArea());
    Command(ID_EDIT_COPY);
    const ClipboardImage picture = GetClipboardImage();
    ASSERT_EQ(picture.width, 100);
    ASSERT_EQ(picture.height, 60);
    // The pixels as the pane showed them, the inverted outline with them.
    std::vector<COLORREF> copied;
    for (std::uint32_t rgb : picture.pixels)
        copied.push_back(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    EXPECT_EQ(copied, shown);
    EXPECT_FALSE(plot->IsMarkShown());
    EXPECT_FALSE(CommandEnabled(ID_EDIT_COPY));
}

TEST_F(RozezudPlotView, PrintingPutsWhatThePaneShowsOnOnePage)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_ZOOM_IN);
    plot->ZoomAt(CPoint(120, 90), 1.2);
    Process();
    // What the pane shows of the drawing fills the printable area in its
    // tighter direction, in its middle, the same scale both ways.
    CRect shown;
    ASSERT_TRUE(shown.IntersectRect(plot->VisibleRegion(), plot->DrawnBounds(plot->GetScale())));
    shown.InflateRect(shown.Width() / 50 + 1, shown.Height() / 50 + 1); // with room to the edges
    CPrinterDC page(MakeTestFolder() + "/mapping.pdf");
    CPrintInfo info;
    plot->OnPrepareDC(&page, &info);
    EXPECT_EQ(page.GetMapMode(), MM_ISOTROPIC);
    CPoint corners[2] = {shown.TopLeft(), shown.BottomRight()};
    page.LPtoDP(corners, 2);
    const int width = page.GetDeviceCaps(HORZRES), height = page.GetDeviceCaps(VERTRES);
    const CRect printed(corners[0], corners[1]);
    const double k = std::min(width / double(shown.Width()), height / double(shown.Height()));
    EXPECT_NEAR(printed.Width(), shown.Width() * k, 3);
    EXPECT_NEAR(printed.Height(), shown.Height() * k, 3);
    EXPECT_TRUE(std::abs(printed.Width() - width) <= 3 || std::abs(printed.Height() - height) <= 3) << printed.Width();
    EXPECT_NEAR(printed.CenterPoint().x, width / 2, k + 1); // within a unit of the drawing
    EXPECT_NEAR(printed.CenterPoint().y, height / 2, k + 1);

    const CString path = TestOutputFolder() + "/rozezud-plot.pdf";
    TestPrintDialogs().AnswerPdf(path);
    Command(ID_PLOT_PRINT);
    EXPECT_EQ(TestPrintDialogs().Shown().size(), 1u);
    EXPECT_EQ(PdfPages(path), 1);
    // A cancelled dialog prints nothing and says nothing.
    TestPrintDialogs().AnswerCancel();
    Command(ID_PLOT_PRINT);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(RozezudPlotView, AfterThePlotsPreviewThePrintCommandPrintsThePlotOnce)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_ZOOM_IN);
    CInputFrame* frame = ActiveFrame();
    CTableView* table = frame->GetTablePane();
    ASSERT_EQ(table->m_nTableMode, TABLE_REPORT);
    table->Invalidate(FALSE);
    table->UpdateWindow(); // the report composed: two pages
    Process();
    ASSERT_EQ(table->GetPageCount(), 2);
    const CString folder = MakeTestFolder();
    struct Step {
        bool preview;         // the plot's preview first
        bool printFromIt;     // its Print button, else closed and Ctrl+P with the input pane active
        int pages;            // 1: the plot, 2: the report
    };
    const Step steps[] = {{true, true, 1}, {false, false, 2}, {true, false, 1}, {false, false, 2}};
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(n);
        const CString path = folder + "/" + std::to_string(++n).c_str() + ".pdf";
        TestPrintDialogs().AnswerPdf(path);
        if (step.preview) {
            frame->SetActiveView(plot);
            Command(ID_PLOT_PREVIEW);
            EXPECT_TRUE(frame->IsPlotPrintPending());
            CPreviewWnd* preview = CPreviewWnd::ForView(plot);
            ASSERT_NE(preview, nullptr);
            if (step.printFromIt) {
                preview->Print();
                Process();
                EXPECT_EQ(PdfPages(path), step.pages);
                EXPECT_FALSE(frame->IsPlotPrintPending());
                continue;
            }
            preview->Close();
            Process();
        }
        frame->SetActiveView(ActiveInputView());
        Command(ID_FILE_PRINT);
        EXPECT_EQ(PdfPages(path), step.pages);
        EXPECT_FALSE(frame->IsPlotPrintPending());
    }
}

TEST_F(RozezudPlotView, PicturesOfTheCorbelInEveryPlotMode)
{
    ASSERT_TRUE(Start());
    CPlotView* plot = ActivePlot(ID_PLOT_ZOOM_IN);
    Command(ID_CALCULATE);
    const struct {
        UINT command;
        int mode;
        const char* name;
    } modes[] = {{ID_PLOT_GEOMETRY, PLOT_GEOMETRY, "rozezud-plot-1-geometri"},
                 {ID_PLOT_LOADS, PLOT_LOADS, "rozezud-plot-2-laster"},
                 {ID_PLOT_REINFORCEMENT, PLOT_REINFORCEMENT, "rozezud-plot-3-armering"},
                 {ID_PLOT_STRESS_FIELD, PLOT_STRESS_FIELD, "rozezud-plot-4-stavmodell"}};
    for (const auto& m : modes) {
        Command(m.command);
        EXPECT_EQ(plot->m_nPlotMode, m.mode);
        Process();
        Picture(plot, m.name);
    }
}

// A frame corner's plot pane draws its own drawing in all four modes; the
// loads, reinforcement and stress field of an L-shaped corner follow a
// calculation. The pictures are for a look at each mode.
TEST_F(RozezudPlotView, TheFrameCornerPlotInItsFourModes)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    ActiveFrame()->MDIMaximize();
    Process();
    Command(ID_PLOT_SHOW_ALL);
    Process();
    CPlotView* plot = ActiveFrame()->GetPlotPane();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(dynamic_cast<CDrawingRamme*>(plot->GetDrawObject()), nullptr);
    for (double M1 : {220.0, -220.0}) {
        ActiveDocument()->GetDiskDoc()->GetRammeDoc()->M1 = M1;
        Command(ID_CALCULATE);
        Process();
        const CRammeRes& r = *ActiveDocument()->GetDiskDoc()->GetRammeRes();
        ASSERT_GE(r.Itres.NodeValues[CItres::kExtent1], 0.1) << M1;
        EXPECT_EQ(r.SignCase >= 4, M1 < 0);
        const UINT modes[] = {ID_PLOT_GEOMETRY, ID_PLOT_LOADS, ID_PLOT_REINFORCEMENT, ID_PLOT_STRESS_FIELD};
        for (int mode = 1; mode <= 4; ++mode) {
            Command(modes[mode - 1]);
            Process();
            EXPECT_EQ(plot->m_nPlotMode, mode);
            CString name;
            name.Format("rozezud-rammeknute-plot-%d-%s", mode, M1 > 0 ? "positiv" : "negativ");
            Picture(plot, name);
        }
    }
    TestResponder().Reset();
}
