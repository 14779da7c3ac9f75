// Mouse cursors: the standard ones, the program's cursor resources shown as
// standard shapes, and a plain window that shows its class's cursor over
// its client area.
#include "platform/qt/QtWindow.h"
#include "platform/window/CWnd.h"
#include "platform/window/Cursors.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace vkalo::qt;

// Cursor handles are compared by the standard number behind them, and the program's own cursor ids
// by the handle they load. The window test sends WM_SETCURSOR by hand to windows of freshly
// registered classes and reads the resulting shape from the Qt widget.
TEST(Cursors, ProgramCursorsAreTheirStandardShapesAndUnknownOnesAreNone)
{
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(StandardCursorOf(arrow), 32512u);
    EXPECT_EQ(StandardCursorOf(LoadCursor(nullptr, IDC_SIZEWE)), 32644u);

    // The id must be unknown here, before it is registered, so that the next lookup shows what
    // registering changes.
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(4242)), nullptr);
    RegisterCursorResource(4242, IDC_SIZEALL);
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(4242)), LoadCursor(nullptr, IDC_SIZEALL));
    EXPECT_EQ(StandardCursorOf(nullptr), 0u);

    // SetCursor returns the cursor it replaces; the test uses that to check the cross and to put
    // the earlier cursor back.
    const HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(SetCursor(before), LoadCursor(nullptr, IDC_CROSS));
}

TEST(Cursors, APlainWindowShowsItsClassCursorOverTheClientAreaOnly)
{
    struct Case {
        HCURSOR classCursor;
        UINT hitCode;
        Qt::CursorShape shown;
    };
    const Case cases[] = {
        {LoadCursor(nullptr, IDC_CROSS), HTCLIENT, Qt::CrossCursor},
        {LoadCursor(nullptr, IDC_SIZENS), HTCLIENT, Qt::SizeVerCursor},
        {nullptr, HTCLIENT, Qt::ArrowCursor},
        {LoadCursor(nullptr, IDC_CROSS), HTCAPTION, Qt::ArrowCursor}, // not over the client: left as it is
    };
    for (const Case& c : cases) {
        CWnd window;
        LPCTSTR className = AfxRegisterWndClass(0, c.classCursor, nullptr, nullptr);
        ASSERT_TRUE(window.CreateEx(0, className, "Markør", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        QWidget* widget = QtWidgetOf(&window);
        ASSERT_NE(widget, nullptr);
        // Starting from the arrow gives the caption case a known shape to keep.
        widget->setCursor(Qt::ArrowCursor);
        // The low word carries the hit code, the high word the mouse message.
        window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.m_hWnd), MAKELPARAM(c.hitCode, WM_MOUSEMOVE));
        EXPECT_EQ(widget->cursor().shape(), c.shown) << c.hitCode;
        window.DestroyWindow();
    }
}
