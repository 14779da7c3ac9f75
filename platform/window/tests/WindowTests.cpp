// Windows: their identity and relations, messages sent and posted, and the
// Qt events behind them arriving as messages.
#include "platform/base/CException.h"
#include "platform/app/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/base/MessagePump.h"
#include "platform/qt/QtWindow.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

// These numbers lie above WM_APP, so no standard message shares them, and CProbeWnd answers them
// only through the ON_MESSAGE entries of its map.
constexpr UINT WM_PROBE_OUTER = WM_APP + 1;
constexpr UINT WM_PROBE_INNER = WM_APP + 2;
constexpr UINT WM_PROBE_POSTED = WM_APP + 3;
constexpr UINT WM_PROBE_THROW = WM_APP + 4;

// One log serves every probe window, so entries from a parent and its children stand in the order
// they happened. It outlives each test, so whoever compares the whole log must clear it first.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Text over 255 characters is cut off. The arguments pass unchecked through the ellipsis, so each
// must match its format mark, and strings must be given as C strings.
std::string Text(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// A window that writes each message it gets into the log.
class CProbeWnd : public CWnd {
public:
    // Set this only for a window made with new. The fixture's window and those on the stack must
    // leave it false, since PostNcDestroy would otherwise delete them.
    bool m_deleteOnDestroy = false;
    bool m_eatChars = false;
    // Lets OnPosted post its follow-up message a single time for each window.
    bool m_postChainOnce = true;

    // The entry is written before the delete, and nothing of the object is touched afterwards.
    void PostNcDestroy() override
    {
        Log().push_back("post-nc-destroy");
        if (m_deleteOnDestroy)
            delete this;
    }

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // A window may be created without a name, as the child in the focus test is, and a null
        // pointer must not reach %s.
        Log().push_back(Text("create %s", cs->lpszName ? cs->lpszName : ""));
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT type, int cx, int cy)
    {
        Log().push_back(Text("size %u %d %d", type, cx, cy));
        CWnd::OnSize(type, cx, cy);
    }
    void OnDestroy()
    {
        Log().push_back("destroy");
        CWnd::OnDestroy();
    }
    void OnClose()
    {
        Log().push_back("close");
        CWnd::OnClose();
    }
    void OnPaint()
    {
        // The region is asked for before the base handler runs, so the entry tells the state in
        // which the paint message arrived.
        Log().push_back(QtPaintRegion(m_hWnd) ? "paint in region" : "paint without region");
        CWnd::OnPaint();
    }
    void OnLButtonDown(UINT flags, CPoint point)
    {
        Log().push_back(Text("lbuttondown %u %d %d", flags, point.x, point.y));
    }
    void OnKeyDown(UINT key, UINT repeat, UINT)
    {
        Log().push_back(Text("keydown %u %u", key, repeat));
        CWnd::OnKeyDown(key, repeat, 0);
    }
    void OnChar(UINT ch, UINT, UINT)
    {
        Log().push_back(Text("char %u", ch));
        // Default passes the message being handled on to the window's default handling.
        if (!m_eatChars)
            Default();
    }
    void OnSetFocus(CWnd* old)
    {
        Log().push_back(Text("setfocus from %s", old ? "window" : "none"));
    }
    void OnKillFocus(CWnd* next)
    {
        Log().push_back(Text("killfocus to %s", next ? "window" : "none"));
    }
    void OnCaptureChanged(CWnd* wnd)
    {
        Log().push_back(Text("capture changed %s", wnd ? "to window" : "to none"));
    }
    // Sends a second message from inside a handler. With 4 it sends 40, OnInner returns 40, and
    // the answer is 41. The inner entry must fall between the two outer ones, which shows that the
    // send finished before it returned.
    LRESULT OnOuter(WPARAM wParam, LPARAM)
    {
        Log().push_back("outer begins");
        const LRESULT inner = SendMessage(WM_PROBE_INNER, wParam * 10);
        Log().push_back("outer ends");
        return inner + 1;
    }
    LRESULT OnInner(WPARAM wParam, LPARAM)
    {
        Log().push_back("inner");
        return static_cast<LRESULT>(wParam);
    }
    LRESULT OnPosted(WPARAM wParam, LPARAM)
    {
        Log().push_back(Text("posted %u", static_cast<UINT>(wParam)));
        // Value 1 posts a further message while the queue is being served. With 1 and 2 already
        // waiting, the 3 lands behind the 2.
        if (wParam == 1 && m_postChainOnce) {
            m_postChainOnce = false;
            PostMessage(WM_PROBE_POSTED, 3);
        }
        return 0;
    }
    // Zero throws the user exception, any other value the one for unsupported operations. Both
    // calls throw, so no value is returned.
    LRESULT OnThrow(WPARAM wParam, LPARAM)
    {
        if (wParam == 0)
            AfxThrowUserException();
        AfxThrowNotSupportedException();
    }

    DECLARE_MESSAGE_MAP()
};

// A handler above runs only if its message has an entry here. PostNcDestroy needs none because it
// is a virtual function.
BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_PROBE_OUTER, OnOuter)
    ON_MESSAGE(WM_PROBE_INNER, OnInner)
    ON_MESSAGE(WM_PROBE_POSTED, OnPosted)
    ON_MESSAGE(WM_PROBE_THROW, OnThrow)
END_MESSAGE_MAP()

class Windows : public testing::Test {
protected:
    Windows() { Log().clear(); }
    // Some tests destroy the window themselves, so the handle is checked first. This is done in
    // the destructor's body, while m_top is still a whole object that can handle its last
    // messages.
    ~Windows() override
    {
        if (m_top.m_hWnd)
            m_top.DestroyWindow();
        QCoreApplication::processEvents();
    }

    void CreateTop()
    {
        // The rectangle runs from 10 to 310 and from 20 to 220, which gives the 300 by 200 that
        // the first size entry reports.
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, "Vindu", WS_OVERLAPPEDWINDOW, CRect(10, 20, 310, 220), nullptr, 0));
    }

    // Handling one message can post another, so the queue is served several times. The fixed count
    // keeps windows that go on posting from holding the test forever.
    static void ProcessEvents()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    CProbeWnd m_top;
};

} // namespace

TEST_F(Windows, CreatedWindowHasItsIdentityAndAWidget)
{
    CreateTop();
    EXPECT_EQ(Log(), (std::vector<std::string>{"create Vindu", "size 0 300 200"}));
    EXPECT_EQ(m_top.GetClassName(), "AfxWnd");
    // WS_CAPTION is made of two style bits, so the masked value is compared with the whole
    // constant; a test for non-zero would accept one of them alone.
    EXPECT_EQ(m_top.GetStyle() & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(m_top.IsWindowVisible());
    CString text;
    m_top.GetWindowText(text);
    EXPECT_EQ(text, "Vindu");
    m_top.SetWindowText("Bjelke på søyler");
    m_top.GetWindowText(text);
    EXPECT_EQ(text, "Bjelke på søyler");
    QWidget* widget = QtWidgetOf(&m_top);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->window()->windowTitle(), QStringLiteral("Bjelke på søyler"));
    EXPECT_EQ(HwndOfWidget(widget), m_top.m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(m_top.m_hWnd), &m_top);

    // Children: control id, parent, and the z-order from the top.
    auto* first = new CProbeWnd;
    auto* second = new CProbeWnd;
    // The test never deletes these two. Both pointers are dead once the parent has been destroyed
    // below.
    first->m_deleteOnDestroy = second->m_deleteOnDestroy = true;
    ASSERT_TRUE(first->Create(nullptr, "en", WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 50, 30), &m_top, 101));
    ASSERT_TRUE(second->Create(nullptr, "to", WS_VISIBLE | WS_TABSTOP | WS_GROUP, CRect(5, 40, 50, 70), &m_top, 102));
    EXPECT_EQ(m_top.GetDlgItem(102), second);
    EXPECT_EQ(second->GetDlgCtrlID(), 102);
    EXPECT_EQ(second->GetParent(), &m_top);
    EXPECT_EQ(m_top.GetWindow(GW_CHILD), first);
    EXPECT_EQ(first->GetWindow(GW_HWNDNEXT), second);
    // Without SWP_NOZORDER the null handle means the top of the z-order, so this call changes the
    // order and nothing else.
    second->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(m_top.GetWindow(GW_CHILD), second);
    // The second child is now on top but starts at y 40, so the point belongs to the first, which
    // covers 5 to 30.
    EXPECT_EQ(m_top.ChildWindowFromPoint(CPoint(10, 10)), first);
    EXPECT_TRUE(m_top.IsChild(first));
    second->ModifyStyle(0, WS_DISABLED);
    EXPECT_FALSE(second->IsWindowEnabled());
    EXPECT_FALSE(QtOuterWidgetOf(second->m_hWnd)->isEnabled());

    // Destroying the parent destroys the children, which delete themselves.
    Log().clear();
    // All three windows log their destroy before the first post-nc-destroy, so no child object is
    // deleted while another window has yet to hear of its destruction.
    m_top.DestroyWindow();
    EXPECT_EQ(m_top.m_hWnd, nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"destroy", "destroy", "destroy", "post-nc-destroy", "post-nc-destroy",
                                               "post-nc-destroy"}));
}

TEST_F(Windows, SendMessageAnswersAtOnceAndNestsInsideAHandler)
{
    CreateTop();
    Log().clear();
    EXPECT_EQ(m_top.SendMessage(WM_PROBE_OUTER, 4), 41);
    EXPECT_EQ(Log(), (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
    // A message nobody handles gets the class procedure's answer.
    EXPECT_EQ(m_top.SendMessage(WM_APP + 99), 0);
    EXPECT_EQ(::SendMessage(nullptr, WM_PROBE_OUTER, 1, 0), 0);
}

TEST_F(Windows, PostedMessageArrivesAfterThoseAlreadyQueued)
{
    CreateTop();
    Log().clear();
    m_top.PostMessage(WM_PROBE_POSTED, 1);
    m_top.PostMessage(WM_PROBE_POSTED, 2);
    EXPECT_TRUE(Log().empty()); // nothing before the queue is served
    ProcessEvents();
    EXPECT_EQ(Log(), (std::vector<std::string>{"posted 1", "posted 2", "posted 3"}));

    // A message posted to a window that goes away meanwhile is dropped.
    Log().clear();
    auto* gone = new CProbeWnd;
    gone->m_deleteOnDestroy = true;
    ASSERT_TRUE(gone->CreateEx(0, nullptr, "borte", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    gone->PostMessage(WM_PROBE_POSTED, 7);
    gone->DestroyWindow();
    ProcessEvents();
    // The log also holds the entries from creating and destroying this window, so only the posted
    // one is looked for.
    for (const std::string& entry : Log())
        EXPECT_NE(entry, "posted 7");
}

TEST_F(Windows, PendingMessagePumpHandlesOnePendingRound)
{
    CWinApp app("Pumpe");
    CreateTop();
    Log().clear();
    // The value is 2 because 1 would make the handler post another message.
    m_top.PostMessage(WM_PROBE_POSTED, 2);
    EXPECT_TRUE(PumpPendingMessage());
    EXPECT_EQ(Log(), (std::vector<std::string>{"posted 2"}));
    ProcessEvents();
}

TEST_F(Windows, QtEventsArriveAsMessages)
{
    CreateTop();
    m_top.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_top.IsWindowVisible());
    QWidget* widget = QtWidgetOf(&m_top);
    ASSERT_TRUE(widget->isVisible());
    // Events caused by showing the window are served first, so that clearing the log removes their
    // entries too.
    ProcessEvents();
    Log().clear();

    // The expected flags 9 are the left button, 1, plus the Ctrl key, 8.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), widget->mapToGlobal(QPointF(30, 40)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(widget, &press);
    // One key press becomes two messages: the key gives 65 for the key down, and the text gives
    // 229, the code of å, for the character.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("å"));
    QCoreApplication::sendEvent(widget, &key);
    m_top.Invalidate(); // the window's pixels are kept: only an invalid area is painted
    // Unlike update, repaint paints before it returns, so the paint entry comes ahead of the size
    // entry.
    widget->repaint();
    widget->window()->resize(400, 250);
    ProcessEvents();

    const std::vector<std::string> expected = {"lbuttondown 9 30 40", "keydown 65 1", "char 229", "paint in region",
                                               "size 0 400 250"};
    std::vector<std::string> seen;
    for (const std::string& entry : Log()) {
        // Drops a paint entry only when it equals the last one kept, so a run of repaints counts
        // once.
        if (entry.rfind("paint", 0) == 0 && !seen.empty() && seen.back() == entry)
            continue; // repaints after the resize
        seen.push_back(entry);
    }
    // Later entries may vary in number, so only the first five are compared. This check keeps the
    // range below inside the vector.
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5), expected);

    // Closing the window on the screen is WM_CLOSE; its default destroys it.
    Log().clear();
    widget->window()->close();
    EXPECT_EQ(m_top.m_hWnd, nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"close", "destroy", "post-nc-destroy"}));
}

TEST_F(Windows, FocusAndCaptureTellTheWindowsThatLoseAndGetThem)
{
    CreateTop();
    auto* child = new CProbeWnd;
    child->m_deleteOnDestroy = true;
    ASSERT_TRUE(child->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 40, 40), &m_top, 5));
    m_top.ShowWindow(SW_SHOW);
    Log().clear();

    m_top.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &m_top);
    child->SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), child);
    // The window losing the focus is told before the one getting it.
    EXPECT_EQ(Log(), (std::vector<std::string>{"setfocus from none", "killfocus to window", "setfocus from window"}));

    Log().clear();
    // The first capture takes it from nobody and logs nothing. After that only the loser is told:
    // the top window when the child takes over, then the child on release.
    m_top.SetCapture();
    child->SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), child);
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"capture changed to window", "capture changed to none"}));
}

TEST_F(Windows, SubclassedWindowGetsItsMessagesAndLeavesTheRestToItsClass)
{
    CreateTop();
    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "vanlig", WS_VISIBLE, CRect(0, 0, 20, 20), &m_top, 77));
    // Detaching leaves the window alive without its CWnd, free for the probe to take over.
    plain.Detach();
    CProbeWnd probe;
    ASSERT_TRUE(probe.SubclassDlgItem(77, &m_top));
    EXPECT_EQ(CWnd::FromHandle(probe.m_hWnd), &probe);
    Log().clear();
    EXPECT_EQ(probe.SendMessage(WM_PROBE_OUTER, 2), 21);
    CString text;
    probe.GetWindowText(text); // not in the map: the class procedure answers
    EXPECT_EQ(text, "vanlig");
    probe.UnsubclassWindow();
    // The window still exists as a child of the top window, so the check is that the probe no
    // longer stands for it, not that nothing does.
    EXPECT_NE(CWnd::FromHandle(::GetDlgItem(m_top.m_hWnd, 77)), &probe);
}

TEST_F(Windows, ExceptionsLeavingAHandlerAreReportedExceptTheSilentOne)
{
    CreateTop();
    EXPECT_EQ(m_top.SendMessage(WM_PROBE_THROW, 0), 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    // Both sends answer 0; they differ in that only this one leaves a message with the test
    // responder.
    EXPECT_EQ(m_top.SendMessage(WM_PROBE_THROW, 1), 0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Intern programfeil.");
}

TEST(WindowShowState, AChangeOfTheShowStateComesAsAPositionChangeThatNeitherMovesNorSizes)
{
    // Notes each position change with whether the window was minimised then.
    class CStateWnd : public CWnd {
    public:
        // Each message is noted before the base class handles it, so IsIconic gives the state at
        // its arrival.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) {
                const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
                // True only when both flags are set; a change of position or size alone is marked
                // as moved.
                const bool still = (pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE);
                heard.push_back(Text("%s %s%s", message == WM_WINDOWPOSCHANGING ? "changing" : "changed",
                                     IsIconic() ? "minimised" : "normal", still ? "" : " moved"));
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<std::string> heard;
    };
    CStateWnd window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "Vindu", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                                nullptr, 0));
    struct Case {
        int command;
        std::vector<std::string> heard;
    };
    // The order matters, as each command starts from the state the one before left behind.
    // Minimising is heard as normal before and minimised after, restoring the other way round.
    const Case cases[] = {
        {SW_SHOW, {"changing normal", "changed normal"}},
        {SW_SHOW, {}}, // already shown
        {SW_MINIMIZE, {"changing normal", "changed minimised"}},
        {SW_RESTORE, {"changing minimised", "changed normal"}},
        {SW_HIDE, {"changing normal", "changed normal"}},
    };
    for (const Case& c : cases) {
        window.heard.clear();
        window.ShowWindow(c.command);
        EXPECT_EQ(window.heard, c.heard) << c.command;
    }
    // A move is one position change, not two.
    window.heard.clear();
    // The window was hidden by the last case, so this call both shows and moves it, yet one pair
    // of messages must cover both. SWP_NOSIZE makes the zero size ignored.
    window.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_EQ(window.heard, (std::vector<std::string>{"changing normal moved", "changed normal moved"}));
    // Destroyed here, while the object and its list still exist to receive the last messages.
    window.DestroyWindow();
}
