// Placements from an earlier run brought onto this run's screens: the size
// of a screen at most, a window wholly off the screens back on the primary
// one, whatever numbers the settings hold.
#include "platform/window/CWnd.h"
#include "platform/window/PlacementOnScreen.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "platform/window/WindowPeer.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

// A rectangle that overlaps a screen keeps its top left corner and is only cut to that screen's
// size. One that meets no screen is moved by the least distance onto the primary one, even when
// another screen lies nearer.
TEST(PlacementOnScreen, RectanglesComeOntoTheScreensWithAScreensSizeAtMost)
{
    // A primary screen with a panel at the bottom, and a larger one to its right.
    const std::vector<CRect> screens = {CRect(0, 0, 1600, 970), CRect(1600, 0, 3520, 1080)};
    // Two rows show that the place is checked after the cut. The one from -99990 to 10 touches the
    // primary screen by 10 pixels, but cut to 1600 wide it would end at -98390, so it moves to 0.
    // The one with every number at its end covers both screens, takes the larger one's 1920 by
    // 1080 and moves to its corner; its width does not fit in an int.
    const struct {
        const char* what;
        CRect kept;
        CRect shown;
    } cases[] = {
        {"on the primary screen", CRect(100, 100, 900, 700), CRect(100, 100, 900, 700)},
        {"on the second screen", CRect(1700, 100, 2500, 700), CRect(1700, 100, 2500, 700)},
        {"partly off the screen", CRect(-300, 900, 500, 1500), CRect(-300, 900, 500, 1500)},
        {"across both, most on the second", CRect(1500, 100, 2500, 700), CRect(1500, 100, 2500, 700)},
        {"far off and huge", CRect(100000, 100000, 200000, 200000), CRect(0, 0, 1600, 970)},
        {"wholly left of the screens", CRect(-5000, 100, -4200, 700), CRect(0, 100, 800, 700)},
        {"wholly below the second", CRect(2000, 5000, 2800, 5600), CRect(800, 370, 1600, 970)},
        {"wider than its screen", CRect(10, 10, 3000, 500), CRect(10, 10, 1610, 500)},
        {"made smaller off the screen", CRect(-99990, 100, 10, 600), CRect(0, 100, 1600, 600)},
        {"every number at its end", CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), CRect(1600, 0, 3520, 1080)},
        {"inverted", CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN), CRect(1600, 970, 1600, 970)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitRectToScreens(c.kept, screens), c.shown) << c.what;
}

// Showing as normal, minimized or maximized is kept. Every other command tried, SW_HIDE among
// them, becomes SW_SHOWNORMAL, so that a window stored as hidden does not stay out of sight.
TEST(PlacementOnScreen, AKeptPlacementShowsItsWindowOnTheScreen)
{
    const CRect screen = vkalo::peer::PeerScreenRect();
    const struct {
        UINT showCmd;
        UINT shown;
    } commands[] = {{SW_HIDE, SW_SHOWNORMAL},        {SW_SHOWNORMAL, SW_SHOWNORMAL}, {SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
                    {SW_SHOWMINIMIZED, SW_SHOWMINIMIZED}, {100000, SW_SHOWNORMAL},   {UINT_MAX, SW_SHOWNORMAL}};
    for (const auto& command : commands) {
        WINDOWPLACEMENT placement{};
        placement.showCmd = command.showCmd;
        // 100000 pixels each way and off the screen: cut to the screen's size and moved onto it,
        // this must give exactly the screen's rectangle.
        placement.rcNormalPosition = CRect(100000, 100000, 200000, 200000);
        FitWindowPlacement(placement);
        EXPECT_EQ(placement.showCmd, command.shown) << command.showCmd;
        EXPECT_EQ(CRect(placement.rcNormalPosition), screen) << command.showCmd;
    }
}

TEST(PlacementOnScreen, AWindowTakesAPlacementOnlyAsFarAsTheScreenGoes)
{
    const CRect screen = vkalo::peer::PeerScreenRect();
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Plassering", WS_OVERLAPPEDWINDOW, CRect(40, 50, 440, 350), nullptr, 0));
    window.ShowWindow(SW_SHOW);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWNORMAL;
    // The width here is 2^32 - 1, more than an int holds, so a plain right minus left would come
    // out as -1 and pass for a small window.
    placement.rcNormalPosition = CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    ASSERT_TRUE(window.SetWindowPlacement(&placement));
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_LE(rect.Width(), screen.Width());
    EXPECT_LE(rect.Height(), screen.Height());
    CRect shared;
    EXPECT_TRUE(shared.IntersectRect(rect, screen)) << rect.left << "," << rect.top;

    // A child in its parent's client area: back into the area, no larger
    // than the screen.
    CWnd child;
    // A child's placement counts from its parent's client area, not from the screen, so it is that
    // area the child has to come back into.
    ASSERT_TRUE(child.CreateEx(0, nullptr, "Barn", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &window, 1));
    placement.rcNormalPosition = CRect(100000, 100000, 300000, 300000);
    ASSERT_TRUE(child.SetWindowPlacement(&placement));
    CRect client;
    window.GetClientRect(&client);
    CRect childRect;
    child.GetWindowRect(&childRect);
    // GetWindowRect answers in screen coordinates; they are turned into the parent's before being
    // compared with its client rectangle.
    window.ScreenToClient(&childRect);
    EXPECT_EQ(childRect.Size(), screen.Size());
    EXPECT_TRUE(shared.IntersectRect(childRect, client)) << childRect.left << "," << childRect.top;
    child.DestroyWindow();
    window.DestroyWindow();
}
