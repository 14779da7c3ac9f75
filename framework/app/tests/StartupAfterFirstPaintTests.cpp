// The start-up work left until the main window's first picture: done after
// it, and at once by a program without a main window, so that none is lost.
#include "framework/app/StartupAfterFirstPaint.h"
#include "framework/app/testprogram/FileProgram.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/window/CFrameWnd.h"

#include <gtest/gtest.h>

namespace {

void Process()
{
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

} // namespace

TEST(StartupAfterFirstPaint, WaitsForTheMainWindowsFirstPictureOrIsDoneAtOnceWithoutOne)
{
    CFileApp app;
    int done = 0;
    DoAfterMainWindowPainted([&done] { ++done; });
    EXPECT_EQ(done, 1) << "no main window";

    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Hovedvindu", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    app.m_pMainWnd = frame;
    DoAfterMainWindowPainted([&done] { ++done; });
    Process();
    EXPECT_EQ(done, 1) << "the main window has not shown";
    frame->ShowWindow(SW_SHOWNA);
    Process();
    EXPECT_EQ(done, 2);
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
}
