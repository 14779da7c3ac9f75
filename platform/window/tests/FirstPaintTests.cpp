// Work left until a window's first picture: done after that picture, once,
// at a later turn of the event loop than the call; not done for a window
// that goes before it paints.
#include "platform/gdi/CPaintDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/FirstPaint.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {

void Process()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A window that notes its paints in a log the work writes to too.
class CPaintLog : public CWnd {
public:
    std::vector<std::string> m_log;

    bool Create()
    {
        return CreateEx(0, "AfxWnd", "Logg", WS_POPUP, CRect(0, 0, 120, 80), nullptr, 0) != FALSE;
    }
    void Work() { m_log.push_back("work"); }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        m_log.push_back("paint");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintLog, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

using Log = std::vector<std::string>;

} // namespace

TEST(FirstPaint, TheWorkFollowsTheFirstPictureOnce)
{
    CPaintLog window;
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(CallAfterFirstPaint(window.m_hWnd, [&window] { window.Work(); }));
    Process();
    EXPECT_EQ(window.m_log, Log{}) << "a hidden window has not painted";

    window.ShowWindow(SW_SHOWNA);
    Process();
    EXPECT_EQ(window.m_log, (Log{"paint", "work"}));

    // Later pictures bring no more of it.
    window.Invalidate();
    window.UpdateWindow();
    Process();
    EXPECT_EQ(window.m_log, (Log{"paint", "work", "paint"}));
    window.DestroyWindow();
}

TEST(FirstPaint, AWindowThatHasPaintedHasTheWorkAtTheNextTurn)
{
    CPaintLog window;
    ASSERT_TRUE(window.Create());
    window.ShowWindow(SW_SHOWNA);
    Process();
    ASSERT_EQ(window.m_log, Log{"paint"});
    ASSERT_TRUE(CallAfterFirstPaint(window.m_hWnd, [&window] { window.Work(); }));
    EXPECT_EQ(window.m_log, Log{"paint"}) << "not within the call";
    Process();
    EXPECT_EQ(window.m_log, (Log{"paint", "work"}));
    window.DestroyWindow();
}

TEST(FirstPaint, AWindowThatGoesBeforeItPaintsTakesItsWorkWithIt)
{
    int done = 0;
    {
        CPaintLog window;
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(CallAfterFirstPaint(window.m_hWnd, [&done] { ++done; }));
        window.ShowWindow(SW_SHOWNA);
        window.DestroyWindow();
    }
    Process();
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(CallAfterFirstPaint(nullptr, [&done] { ++done; }));
    Process();
    EXPECT_EQ(done, 0);
}
