// rozezud started in a test as its main starts it, with what the tests of its
// windows share: the main frame, the active document with its window and
// panes, the pages of the input sheet, and the user's keys and clicks.
#pragma once

#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputFrame.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/shell/CMainFrame.h"
#include "programs/rozezud/shell/CRozezudApp.h"

#include "platform/dialog/CPropertySheet.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CInputPage;

// A view that writes down the update hints it hears.
struct HintRecord {
    const void* view;
    LPARAM hint;
};

class RozezudProgram : public ProgramTest<CRozezudApp> {
protected:
    RozezudProgram();
    ~RozezudProgram() override;

    // The user closes every document without saving, then the main window.
    void CloseUnsaved(CWinApp& app) override;

    CMainFrame* MainFrame() const;
    CInputFrame* ActiveFrame() const;
    CInputDoc* ActiveDocument() const;
    CInputView* ActiveInputView() const;
    CPropertySheet* ActiveSheet() const;
    // The active page of the active document's sheet.
    CInputPage* ActivePage() const;
    // Chooses the tab of the active document's sheet as a click would.
    CInputPage* ShowTab(int index) const;
    // A command from a menu or a key.
    void Command(UINT id) const;
    // Whether a command's menu item or button is enabled / checked now.
    bool CommandEnabled(UINT id) const;
    bool CommandChecked(UINT id) const;

    // The user's keys: a text typed into a control of a page, a key pressed
    // there, everything in it selected first when asked.
    void TypeInto(CWnd* page, int controlId, LPCTSTR text, bool replace = true) const;
    void ClearControl(CWnd* page, int controlId) const;
    // The user leaves a control of a page with the Tab key.
    void LeaveField(CWnd* page, int controlId) const;
    // A click on a control of a page (button, check box, radio button).
    void Click(CWnd* page, int controlId) const;
    // Chooses the item of a combo box of a page with the keyboard, as the
    // user picks it from the list.
    void ChooseItem(CWnd* page, int controlId, LPCTSTR item) const;
    CString ControlText(CWnd* page, int controlId) const;

    // The window of a modal dialog or sheet being shown: the top-level
    // window that holds the focus.
    static CWnd* ModalWindow();

    // Saves a picture of a window into the test pictures.
    void Picture(CWnd* window, const char* name) const;
    // The pages of a printed PDF file, by its page objects.
    static int PdfPages(const CString& path);
};
