// The window of a table layout: the control's view, dialog, bar or frame,
// else the control; a window that is gone answers nothing.
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

namespace {

// Checks which window a CQvLayoutWindow settles on and what its messages return. One test hands it
// controls under a dialog and under a plain window. The other points it at this window, whose
// answer of 7 cannot be mistaken for the 0 of a window that is gone.
class CAnsweringWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QV_REPLACESOURCE)
            return 7;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

TEST(LayoutWindow, TheWindowIsTheControlsViewOrDialogOrElseTheControl)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Tabell", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "Ramme", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd inDialog;
    ASSERT_TRUE(inDialog.Create(nullptr, "", WS_CHILD, CRect(0, 0, 50, 20), &dialog, 101));
    CWnd inPlain;
    ASSERT_TRUE(inPlain.Create(nullptr, "", WS_CHILD, CRect(0, 0, 50, 20), &plain, 102));

    CQvLayoutWindow window;
    window.SetFromControl(&inDialog);
    EXPECT_EQ(window.GetWnd(), &dialog);
    // The parent here is a plain CWnd, neither view nor dialog, so the control itself is kept.
    window.SetFromControl(&inPlain);
    EXPECT_EQ(window.GetWnd(), &inPlain);
    // Children go before their parents, because destroying a parent window destroys its children
    // too.
    inDialog.DestroyWindow();
    inPlain.DestroyWindow();
    dialog.DestroyWindow();
    plain.DestroyWindow();
}

TEST(LayoutWindow, MessagesReachTheWindowWhileItExists)
{
    CAnsweringWindow answering;
    ASSERT_TRUE(answering.CreateEx(0, nullptr, "Skjema", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CQvLayoutWindow window;
    window.SetWindow(&answering);
    EXPECT_EQ(window.SendLayoutMessage(WM_QV_REPLACESOURCE, 0, 0), 7);
    // Only the window handle goes; the C++ object lives on, yet GetWnd must give null.
    answering.DestroyWindow();
    EXPECT_EQ(window.GetWnd(), nullptr);
    EXPECT_EQ(window.SendLayoutMessage(WM_QV_REPLACESOURCE, 0, 0), 0);
}
