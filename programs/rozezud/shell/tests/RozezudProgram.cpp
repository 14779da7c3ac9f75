/*
 * Drives a started program from a test as a user would: commands, clicks and keys go to its
 * windows, and the outcome is read from controls, command states and files. The getters form a
 * chain from main frame to active child frame, then to its document or its input view, sheet and
 * page, and a null at one stage is passed on by the next. Command and the command queries use the
 * main frame unchecked, so Start must have succeeded before them.
 */
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CMultiDocTemplate.h"
#include "platform/app/CCmdUI.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CommonControls.h"

namespace {

// The state of a command's user-interface items, as its update handler
// leaves it.
class CProbeCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_enabled = bOn != FALSE;
        // With TRUE as its second argument, MFC's DoUpdate settles the enabling itself if this
        // flag is still unset, by whether the command has a handler. Setting it keeps the update
        // handler's own decision.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { m_checked = nCheck != 0; }
    void SetRadio(BOOL bOn) override { m_checked = bOn != FALSE; }
    void SetText(LPCTSTR) override {}

    bool m_enabled = true;
    bool m_checked = false;
};

// Selects the whole text of an edit, or of the edit of a combo box.
void SelectAllText(CWnd* control)
{
    // The messages pack the range differently: a combo box takes start and end in the two words of
    // lParam, an edit takes them as wParam and lParam. In both, 0 to -1 means the whole text.
    if (DynamicDowncast<CComboBox>(control))
        control->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        control->SendMessage(EM_SETSEL, 0, -1);
}

CProbeCmdUI Probe(CMainFrame* frame, UINT id)
{
    CProbeCmdUI probe;
    probe.m_nID = id;
    probe.DoUpdate(frame, TRUE);
    return probe;
}

} // namespace

RozezudProgram::RozezudProgram() : ProgramTest("rozezud")
{
    // The value is global, so without this a test would begin with whatever type an earlier test
    // in the same process left in it.
    g_nNewElementType = ELEMENT_TYPE_CORBEL; // as in a fresh program
}

RozezudProgram::~RozezudProgram()
{
    Stop();
}

void RozezudProgram::CloseUnsaved(CWinApp& app)
{
    if (!app.m_pMainWnd->GetSafeHwnd())
        return;
    // Every document closes without being saved.
    for (POSITION pos = m_app->m_pDocTemplate ? m_app->m_pDocTemplate->GetFirstDocPosition() : nullptr; pos;)
        m_app->m_pDocTemplate->GetNextDoc(pos)->SetModifiedFlag(FALSE);
    app.m_pMainWnd->SendMessage(WM_CLOSE);
}

CMainFrame* RozezudProgram::MainFrame() const
{
    return m_app ? DynamicDowncast<CMainFrame>(m_app->m_pMainWnd) : nullptr;
}

CInputFrame* RozezudProgram::ActiveFrame() const
{
    CMainFrame* main = MainFrame();
    return main ? DynamicDowncast<CInputFrame>(main->MDIGetActive()) : nullptr;
}

CInputDoc* RozezudProgram::ActiveDocument() const
{
    CInputFrame* frame = ActiveFrame();
    return frame ? DynamicDowncast<CInputDoc>(frame->GetActiveDocument()) : nullptr;
}

CInputView* RozezudProgram::ActiveInputView() const
{
    CInputFrame* frame = ActiveFrame();
    return frame ? frame->GetInputPane() : nullptr;
}

CPropertySheet* RozezudProgram::ActiveSheet() const
{
    CInputView* view = ActiveInputView();
    return view ? view->GetSheet() : nullptr;
}

CInputPage* RozezudProgram::ActivePage() const
{
    CPropertySheet* sheet = ActiveSheet();
    return sheet ? DynamicDowncast<CInputPage>(sheet->GetActivePage()) : nullptr;
}

CInputPage* RozezudProgram::ShowTab(int index) const
{
    CPropertySheet* sheet = ActiveSheet();
    if (!sheet)
        return nullptr;
    // The checks here are EXPECT because googletest's ASSERT returns without a value and so
    // compiles only in void functions.
    EXPECT_TRUE(ClickTestTab(sheet->GetTabControl()->GetSafeHwnd(), index));
    Process();
    EXPECT_EQ(sheet->GetActiveIndex(), index);
    return ActivePage();
}

void RozezudProgram::Command(UINT id) const
{
    MainFrame()->SendMessage(WM_COMMAND, id);
    Process();
}

bool RozezudProgram::CommandEnabled(UINT id) const
{
    return Probe(MainFrame(), id).m_enabled;
}

bool RozezudProgram::CommandChecked(UINT id) const
{
    return Probe(MainFrame(), id).m_checked;
}

void RozezudProgram::TypeInto(CWnd* page, int controlId, LPCTSTR text, bool replace) const
{
    CWnd* control = page->GetDlgItem(controlId);
    ASSERT_NE(control, nullptr);
    control->SetFocus();
    if (replace)
        SelectAllText(control);
    TypeTestText(control->GetSafeHwnd(), text);
    Process();
}

void RozezudProgram::ClearControl(CWnd* page, int controlId) const
{
    CWnd* control = page->GetDlgItem(controlId);
    ASSERT_NE(control, nullptr);
    control->SetFocus();
    SelectAllText(control);
    PressTestKey(control->GetSafeHwnd(), VK_DELETE);
    Process();
}

void RozezudProgram::LeaveField(CWnd* page, int controlId) const
{
    CWnd* control = page->GetDlgItem(controlId);
    ASSERT_NE(control, nullptr);
    // A combo box the user types into has the focus in its edit.
    CWnd* focus = CWnd::GetFocus();
    // Leaving a field means losing the focus, so a field that never had it fails here before Tab
    // is pressed elsewhere.
    ASSERT_TRUE(focus == control || (focus && control->IsChild(focus))) << "control " << controlId;
    PressTestKey(focus->GetSafeHwnd(), VK_TAB);
    Process();
}

void RozezudProgram::Click(CWnd* page, int controlId) const
{
    CWnd* control = page->GetDlgItem(controlId);
    ASSERT_NE(control, nullptr);
    ClickTestWindow(control->GetSafeHwnd());
    Process();
}

void RozezudProgram::ChooseItem(CWnd* page, int controlId, LPCTSTR item) const
{
    auto* combo = DynamicDowncast<CComboBox>(page->GetDlgItem(controlId));
    ASSERT_NE(combo, nullptr);
    const int index = combo->FindStringExact(-1, item);
    ASSERT_GE(index, 0) << item;
    EXPECT_TRUE(ChooseTestComboItem(combo->GetSafeHwnd(), index));
    Process();
}

CString RozezudProgram::ControlText(CWnd* page, int controlId) const
{
    CString text;
    page->GetDlgItemText(controlId, text);
    return text;
}

CWnd* RozezudProgram::ModalWindow()
{
    // The focus may be on a control inside a box, so the climb passes the WS_CHILD windows and
    // ends at the first window without that style, or at null if nothing has the focus.
    CWnd* window = CWnd::GetFocus();
    while (window && (window->GetStyle() & WS_CHILD))
        window = window->GetParent();
    return window;
}

void RozezudProgram::Picture(CWnd* window, const char* name) const
{
    EXPECT_TRUE(SaveWindowPicture(window->GetSafeHwnd(), TestOutputFolder() + "/" + name + ".png")) << name;
}

int RozezudProgram::PdfPages(const CString& path)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    int pages = 0;
    // The search text is also the start of "/Type /Pages", the page tree's node, so such hits are
    // left out by comparing one character more: one tree node and two pages give three hits and
    // the result 2. Pages count only where this entry stands uncompressed, with exactly one space.
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1)) {
        if (text.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}
