// The plot pane of a corbel's document window: the drawing fitted to the
// pane, zooms about a point, the pan, the rectangle zoom and its limits,
// and a resize that keeps the picture's top-left corner.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/drawings/CDrawing.h"
#include "programs/rozezud/drawings/CDrawingRamme.h"

#include "programs/rozezud/calculation/CDiskDoc.h"
#include "programs/rozezud/shell/CInputDoc.h"
#include "programs/rozezud/shell/CPlotView.h"
#include "programs/rozezud/shell/RozezudIds.h"

#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

class RozezudPlotView : public RozezudProgram {
protected:
    CPlotView* CorbelPlot()
    {
        Command(ID_NEW_CORBEL);
        Process();
        return ActiveFrame()->GetPlotPane();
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

// A frame corner's plot pane draws its own drawing in all four modes; the
// loads, reinforcement and stress field of an L-shaped corner follow a
// calculation. The pictures are for a look at each mode.
TEST_F(RozezudPlotView, TheFrameCornerPlotInItsFourModes)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 900);
    ActiveFrame()->MDIMaximize();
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
