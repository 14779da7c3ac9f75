// A window's own scroll bars with the user's mouse: the arrows, the track
// and the thumb come to the window as WM_VSCROLL and WM_HSCROLL, not as
// clicks into its client area; the wheel comes as WM_MOUSEWHEEL.
#include "platform/window/CWnd.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CScrolledWnd : public CWnd {
public:
    // Notes the message first and then hands it on to CWnd, so the default handling still runs for
    // all of them.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            const int code = LOWORD(wParam);
            // The position is the high word of wParam, 16 bits with a sign; the cast to short
            // keeps a negative one negative.
            heard.push_back({message, code, static_cast<short>(HIWORD(wParam))});
            // A scroll bar reports where the thumb was dragged but leaves it to the window to set
            // the position. Without this the position read after the drag would not show the move.
            if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
                SetScrollPos(message == WM_VSCROLL ? SB_VERT : SB_HORZ, static_cast<short>(HIWORD(wParam)));
        } else if (message == WM_LBUTTONDOWN) {
            ++clicks;
        } else if (message == WM_MOUSEWHEEL) {
            // The turn is signed as well: one notch towards the user is -120, which without the
            // cast would be added as 65416.
            wheel += static_cast<short>(HIWORD(wParam));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    struct Heard {
        UINT message;
        int code;
        int position;
    };
    std::vector<Heard> heard;
    int clicks = 0;
    int wheel = 0;

    // Asks whether a message with this code came at any time since heard was last cleared,
    // whatever its position and whatever came between.
    bool Heard(UINT message, int code) const
    {
        for (const auto& h : heard)
            if (h.message == message && h.code == code)
                return true;
        return false;
    }
};

} // namespace

TEST(ScrollBars, TheMouseOnAWindowsScrollBarsScrollsIt)
{
    CScrolledWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Rulling", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                                CRect(0, 0, 400, 300), nullptr, 0));
    window.SetScrollRange(SB_VERT, 0, 1000);
    window.SetScrollRange(SB_HORZ, 0, 200);
    window.ShowWindow(SW_SHOW);
    ProcessTestEvents();

    const struct {
        int bar;
        TestScrollPart part;
        UINT message;
        int code;
    } clicks[] = {
        {SB_VERT, TestScrollPart::LineDown, WM_VSCROLL, SB_LINEDOWN},
        {SB_VERT, TestScrollPart::PageDown, WM_VSCROLL, SB_PAGEDOWN},
        {SB_HORZ, TestScrollPart::LineDown, WM_HSCROLL, SB_LINEDOWN},
    };
    // The list is emptied before each click, so a row cannot pass on a message left by the row
    // before it.
    for (const auto& c : clicks) {
        window.heard.clear();
        ASSERT_TRUE(ClickTestScrollBar(window.GetSafeHwnd(), c.bar, c.part));
        ProcessTestEvents();
        EXPECT_TRUE(window.Heard(c.message, c.code)) << c.code;
    }
    window.heard.clear();
    ASSERT_TRUE(DragTestScrollThumb(window.GetSafeHwnd(), SB_VERT, 60));
    ProcessTestEvents();
    EXPECT_TRUE(window.Heard(WM_VSCROLL, SB_THUMBTRACK));
    EXPECT_TRUE(window.Heard(WM_VSCROLL, SB_THUMBPOSITION));
    // Only the direction is checked, since the position that a drag in pixels gives depends on the
    // length of the track.
    EXPECT_GT(window.GetScrollPos(SB_VERT), 0);
    // None of it was a click into the client area.
    EXPECT_EQ(window.clicks, 0);

    // Two notches towards the user, at 120 each, make -240. No events are processed in between, so
    // the messages must have arrived when the call returns.
    TurnTestWheel(window.GetSafeHwnd(), POINT{100, 100}, -2);
    EXPECT_EQ(window.wheel, -240);
    window.DestroyWindow();
}
