// Pictures of the punching program's windows for the eye, taken in a new
// document in the enlarged workspace: the children of a window whose text
// does not fit, a window painted afresh, and a dialog run for a look.
// Program is the program started: its own or the small one of its windows'
// tests.
#pragma once

#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

template <class Program>
class PunchPictureTest : public Program {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->Start());
        ASSERT_NE(this->NewDocument(), nullptr);
        this->Enlarge();
    }

    // The window's visible children whose text does not fit, or (for a
    // window that does not scroll) that reach beyond its client area.
    static std::vector<std::string> Clipped(CWnd& window, bool scrolls = false)
    {
        CRect client;
        window.GetClientRect(&client);
        std::vector<std::string> texts;
        for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!(child->GetStyle() & WS_VISIBLE))
                continue;
            CRect place;
            child->GetWindowRect(&place);
            window.ScreenToClient(&place);
            const bool inside = scrolls || (place.left >= client.left && place.top >= client.top &&
                                            place.right <= client.right && place.bottom <= client.bottom);
            if (TestTextFits(child->m_hWnd) && inside)
                continue;
            CString text;
            child->GetWindowText(text);
            texts.emplace_back(std::to_string(child->GetDlgCtrlID()) + " \"" + text.c_str() + "\"" +
                               (inside ? "" : " outside"));
        }
        return texts;
    }

    // The window and all its children painted afresh.
    static void RepaintAll(CWnd& window)
    {
        window.Invalidate();
        for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            RepaintAll(*child);
        window.UpdateWindow();
        Program::Process();
    }

    static void RunDialog(CDialog& dialog, const std::function<void(CDialog&)>& work)
    {
        WhenModalLoopRuns([&] {
            work(dialog);
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
    }

    void Repaint() { RepaintAll(*this->MainFrame()); }
};
