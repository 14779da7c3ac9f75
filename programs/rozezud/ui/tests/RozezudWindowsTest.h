// rozezud started in a test, with what the tests of its windows share: the
// main frame, the active document with its window and panes, the pages of
// the input sheet, and the user's keys and clicks. App is the application
// started, Frame its main frame: the program's own in the program's tests,
// small ones in the tests of its windows.
#pragma once

#include "platform/app/CCmdUI.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CPropertySheet.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputFrame.h"
#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A view that writes down the update hints it hears.
struct HintRecord {
    const void* view;
    LPARAM hint;
};

// The state of a command's user-interface items, as its update handler
// leaves it.
class CProbeCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { m_checked = nCheck != 0; }
    void SetRadio(BOOL bOn) override { m_checked = bOn != FALSE; }
    void SetText(LPCTSTR) override {}

    bool m_enabled = true;
    bool m_checked = false;
};

template <class App, class Frame>
class RozezudWindowsTest : public ProgramTest<App> {
protected:
    RozezudWindowsTest() : ProgramTest<App>("rozezud")
    {
        g_nNewElementType = ELEMENT_TYPE_CORBEL; // as in a fresh program
    }
    ~RozezudWindowsTest() override { this->Stop(); }

    // The user closes every document without saving, then the main window.
    void CloseUnsaved(CWinApp& app) override
    {
        if (!app.m_pMainWnd->GetSafeHwnd())
            return;
        CMultiDocTemplate* documents = this->m_app->m_pDocTemplate;
        for (POSITION pos = documents ? documents->GetFirstDocPosition() : nullptr; pos;)
            documents->GetNextDoc(pos)->SetModifiedFlag(FALSE);
        app.m_pMainWnd->SendMessage(WM_CLOSE);
    }

    Frame* MainFrame() const { return this->m_app ? DynamicDowncast<Frame>(this->m_app->m_pMainWnd) : nullptr; }
    CInputFrame* ActiveFrame() const
    {
        Frame* main = MainFrame();
        return main ? DynamicDowncast<CInputFrame>(main->MDIGetActive()) : nullptr;
    }
    CInputDoc* ActiveDocument() const
    {
        CInputFrame* frame = ActiveFrame();
        return frame ? DynamicDowncast<CInputDoc>(frame->GetActiveDocument()) : nullptr;
    }
    CInputView* ActiveInputView() const
    {
        CInputFrame* frame = ActiveFrame();
        return frame ? frame->GetInputPane() : nullptr;
    }
    CPropertySheet* ActiveSheet() const
    {
        CInputView* view = ActiveInputView();
        return view ? view->GetSheet() : nullptr;
    }
    // The active page of the active document's sheet.
    CInputPage* ActivePage() const
    {
        CPropertySheet* sheet = ActiveSheet();
        return sheet ? DynamicDowncast<CInputPage>(sheet->GetActivePage()) : nullptr;
    }
    // Chooses the tab of the active document's sheet as a click would.
    CInputPage* ShowTab(int index) const
    {
        CPropertySheet* sheet = ActiveSheet();
        if (!sheet)
            return nullptr;
        EXPECT_TRUE(ClickTestTab(sheet->GetTabControl()->GetSafeHwnd(), index));
        this->Process();
        EXPECT_EQ(sheet->GetActiveIndex(), index);
        return ActivePage();
    }
    // A command from a menu or a key.
    void Command(UINT id) const
    {
        MainFrame()->SendMessage(WM_COMMAND, id);
        this->Process();
    }
    // Whether a command's menu item or button is enabled / checked now.
    bool CommandEnabled(UINT id) const { return Probe(id).m_enabled; }
    bool CommandChecked(UINT id) const { return Probe(id).m_checked; }

    // The user's keys: a text typed into a control of a page, a key pressed
    // there, everything in it selected first when asked.
    void TypeInto(CWnd* page, int controlId, LPCTSTR text, bool replace = true) const
    {
        CWnd* control = page->GetDlgItem(controlId);
        ASSERT_NE(control, nullptr);
        control->SetFocus();
        if (replace)
            SelectAllText(control);
        TypeTestText(control->GetSafeHwnd(), text);
        this->Process();
    }
    void ClearControl(CWnd* page, int controlId) const
    {
        CWnd* control = page->GetDlgItem(controlId);
        ASSERT_NE(control, nullptr);
        control->SetFocus();
        SelectAllText(control);
        PressTestKey(control->GetSafeHwnd(), VK_DELETE);
        this->Process();
    }
    // The user leaves a control of a page with the Tab key.
    void LeaveField(CWnd* page, int controlId) const
    {
        CWnd* control = page->GetDlgItem(controlId);
        ASSERT_NE(control, nullptr);
        // A combo box the user types into has the focus in its edit.
        CWnd* focus = CWnd::GetFocus();
        ASSERT_TRUE(focus == control || (focus && control->IsChild(focus))) << "control " << controlId;
        PressTestKey(focus->GetSafeHwnd(), VK_TAB);
        this->Process();
    }
    // A click on a control of a page (button, check box, radio button).
    void Click(CWnd* page, int controlId) const
    {
        CWnd* control = page->GetDlgItem(controlId);
        ASSERT_NE(control, nullptr);
        ClickTestWindow(control->GetSafeHwnd());
        this->Process();
    }
    // Chooses the item of a combo box of a page with the keyboard, as the
    // user picks it from the list.
    void ChooseItem(CWnd* page, int controlId, LPCTSTR item) const
    {
        auto* combo = DynamicDowncast<CComboBox>(page->GetDlgItem(controlId));
        ASSERT_NE(combo, nullptr);
        const int index = combo->FindStringExact(-1, item);
        ASSERT_GE(index, 0) << item;
        EXPECT_TRUE(ChooseTestComboItem(combo->GetSafeHwnd(), index));
        this->Process();
    }
    CString ControlText(CWnd* page, int controlId) const
    {
        CString text;
        page->GetDlgItemText(controlId, text);
        return text;
    }

    // The window of a modal dialog or sheet being shown: the top-level
    // window that holds the focus.
    static CWnd* ModalWindow()
    {
        CWnd* window = CWnd::GetFocus();
        while (window && (window->GetStyle() & WS_CHILD))
            window = window->GetParent();
        return window;
    }

    // The size of a window's client area.
    static CSize ClientSize(CWnd* window)
    {
        CRect rect;
        window->GetClientRect(&rect);
        return rect.Size();
    }

    // Saves a picture of a window into the test pictures.
    void Picture(CWnd* window, const char* name) const
    {
        EXPECT_TRUE(SaveWindowPicture(window->GetSafeHwnd(), TestOutputFolder() + "/" + name + ".png")) << name;
    }
    // The pages of a printed PDF file, by its page objects.
    static int PdfPages(const CString& path)
    {
        const std::vector<unsigned char> bytes = ReadFileBytes(path);
        const std::string text(bytes.begin(), bytes.end());
        int pages = 0;
        for (std::size_t at = text.find("/Type /Page"); at != std::string::npos;
             at = text.find("/Type /Page", at + 1)) {
            if (text.compare(at, 12, "/Type /Pages") != 0)
                ++pages;
        }
        return pages;
    }

private:
    CProbeCmdUI Probe(UINT id) const
    {
        CProbeCmdUI probe;
        probe.m_nID = id;
        probe.DoUpdate(MainFrame(), TRUE);
        return probe;
    }
    // Selects the whole text of an edit, or of the edit of a combo box.
    static void SelectAllText(CWnd* control)
    {
        if (DynamicDowncast<CComboBox>(control))
            control->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        else
            control->SendMessage(EM_SETSEL, 0, -1);
    }
};
