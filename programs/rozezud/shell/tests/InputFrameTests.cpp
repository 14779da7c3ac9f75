// rozezud's first document window as the program starts: it takes the
// main frame's area, and its report has room in a window of any height.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/ui/CTableView.h"

#include "platform/window/CSplitterWnd.h"

#include <algorithm>

using RozezudInputFrame = RozezudProgram;

// With an empty profile the first document window takes the document area
// and its report has room below the input and the plot.
TEST_F(RozezudInputFrame, TheFirstWindowTakesTheAreaAndItsReportHasRoom)
{
    ASSERT_TRUE(Start());
    CWnd* area = CWnd::FromHandle(MainFrame()->m_hWndMDIClient);
    CRect room;
    area->GetClientRect(&room);
    CInputFrame* frame = ActiveFrame();
    CRect window;
    frame->GetWindowRect(&window);
    area->ScreenToClient(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(window.Size(), room.Size());
    const CSize frameClient = ClientSize(frame);
    const CSize table = ClientSize(frame->GetTablePane());
    const CSize input = ClientSize(frame->GetInputPane());
    EXPECT_GE(table.cy, std::min(200, frameClient.cy / 3)) << frameClient.cy;
    EXPECT_GE(input.cy, std::min(300, frameClient.cy / 3)) << frameClient.cy;
    Picture(MainFrame(), "rozezud-forste-vindu");

    // A low window shares its height; the upper row has its 400 pixels in
    // a window high enough for it and the report.
    for (const int height : {300, 450, 900, 500}) {
        SCOPED_TRACE(height);
        frame->MoveWindow(0, 0, 1000, height);
        Process();
        int upper = 0, least = 0;
        frame->GetOuterSplitter().GetRowInfo(0, upper, least);
        const int frameHeight = ClientSize(frame).cy;
        EXPECT_EQ(upper, std::min(400, std::max(frameHeight - 200, frameHeight / 2))) << frameHeight;
    }
}
