// The bound tool bar: the controls a program places on it are wrapped as
// a dialog's are, bound to record fields, answered by the bar's framework
// messages, and released with the bar's window.
#include "FormProgram.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CCheckBox.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvToolBar.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CStatic.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDW_FORM_BAR = 0xE830;

// Holds a bar on the form program's main window and puts four raw controls on it, not yet wrapped,
// so each test chooses when binding happens. Member order matters: m_program is built first
// because the bar needs its main window, and it is destroyed last, after the layout and the bar
// that refer to it.
class BoundToolBar : public testing::Test {
protected:
    BoundToolBar()
    {
        EXPECT_TRUE(m_bar.Create(m_program.m_main, WS_CHILD | WS_VISIBLE | CBRS_TOP, IDW_FORM_BAR));
        const UINT buttons[] = {ID_FILE_NEW, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
        m_bar.SetButtons(buttons, static_cast<int>(std::size(buttons)));
        AddControl("Edit", IDC_COUNT, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40);
        AddControl("ComboBox", IDC_LOAD_CASE, WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 100);
        AddControl("Button", IDC_SELF_WEIGHT, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 200);
        AddControl("Static", IDC_HEADING, WS_VISIBLE | SS_LEFT, 300);
        m_program.m_main->MoveWindow(0, 0, 900, 600);
        m_program.m_main->ShowWindow(SW_SHOW);
        ProcessTestEvents();
    }
    ~BoundToolBar() override
    {
        // The bar's window goes while m_layout and the form are still alive, since the bound
        // controls refer to both.
        m_bar.DestroyWindow();
        ProcessTestEvents();
    }

    // A control of the window class on the bar, as a program places it.
    void AddControl(LPCTSTR windowClass, int id, DWORD style, int left)
    {
        CWnd control;
        EXPECT_TRUE(control.Create(windowClass, "", WS_CHILD | style, CRect(left, 2, left + 90, 22), &m_bar,
                                   static_cast<UINT>(id)));
        // Detach lets the window outlive this local CWnd and leaves its handle free for the
        // wrapper that BindControls makes.
        control.Detach();
    }
    // Binds the bar's controls and the count and the self weight to the
    // form's fields.
    void Bind()
    {
        // A failed ASSERT leaves only this helper; the calling test runs on with nothing bound.
        ASSERT_TRUE(m_bar.BindControls());
        for (const char* answer : {"Nei", "Ja", "Bare på utkragere"})
            m_bar.SendDlgItemMessage(IDC_LOAD_CASE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(answer));
        m_layout.SetMainSource(&Form());
        m_layout.SetSource(&Form());
        // The layout's column numbers link a control to a field: IDC_COUNT is bound to column 0,
        // which names kCount, and IDC_SELF_WEIGHT to column 1, which names kSelfWeight. The combo
        // box is filled but gets no column.
        m_layout.SetColumn(0, kCount);
        m_layout.SetColumn(1, kSelfWeight);
        m_bar.GetFormData().BindSpreadInfo(IDC_COUNT, &m_layout, 0);
        m_bar.GetFormData().BindSpreadInfo(IDC_SELF_WEIGHT, &m_layout, 1);
        // Shows the fields' present values, so a value a test sets before Bind is on screen
        // afterwards.
        m_bar.GetFormData().BroadcastUpdate();
    }
    CWnd* Item(int id) { return m_bar.GetDlgItem(id); }
    CString Text(int id)
    {
        CString text;
        m_bar.GetDlgItemText(id, text);
        return text;
    }
    CFormRecord& Form() { return m_program.Form(); }

    FormProgram m_program;
    CQvToolBar m_bar;
    CQvSpreadInfo m_layout;
};

} // namespace

TEST_F(BoundToolBar, ItsControlsAreWrappedByKindOnceTheBarBinds)
{
    // Creating the bar and adding controls wraps nothing: the pending flag is still up and a
    // lookup by id finds no control.
    EXPECT_EQ(m_bar.GetFormData().GetFlags(), QV_FORM_BIND_PENDING | QV_FORM_GRID_OPTION);
    EXPECT_EQ(m_bar.GetFormData().FindControlById(IDC_COUNT), nullptr);
    Bind();
    EXPECT_FALSE(m_bar.GetFormData().HasFlag(QV_FORM_BIND_PENDING));
    const struct {
        int id;
        const CRuntimeClass* controlClass;
    } wrapped[] = {
        {IDC_COUNT, RUNTIME_CLASS(CQvEdit)},
        {IDC_LOAD_CASE, RUNTIME_CLASS(CListComboBox)},
        {IDC_SELF_WEIGHT, RUNTIME_CLASS(CCheckBox)},
    };
    for (const auto& expected : wrapped) {
        CWnd* control = Item(expected.id);
        ASSERT_NE(control, nullptr) << expected.id;
        // Compares the exact class, so a wrapper of a derived class would fail here too.
        EXPECT_EQ(control->GetRuntimeClass(), expected.controlClass) << expected.id;
        EXPECT_EQ(m_bar.GetFormData().FindControlById(expected.id), control) << expected.id;
    }
    // A static whose id names a text shows it and stays the platform's.
    EXPECT_EQ(Text(IDC_HEADING), "Bjelke på to søyler: æ ø å og Æ Ø Å");
    EXPECT_EQ(m_bar.GetFormData().FindControlById(IDC_HEADING), nullptr);
    // Binding again changes nothing.
    CWnd* edit = Item(IDC_COUNT);
    EXPECT_TRUE(m_bar.BindControls());
    EXPECT_EQ(Item(IDC_COUNT), edit);
    // Three of the four controls count: the edit, the combo box and the check box, but not the
    // static.
    EXPECT_EQ(m_bar.GetFormData().GetControls().GetCount(), 3);
}

TEST_F(BoundToolBar, ABoundEditShowsAndStoresItsFieldAndFollowsAReload)
{
    Form().m_count = 4;
    Bind();
    EXPECT_EQ(Text(IDC_COUNT), "4");
    Item(IDC_COUNT)->SetFocus();
    // Emptied first so that the typed 7 stands alone and does not join the 4 already shown.
    m_bar.SetDlgItemText(IDC_COUNT, "");
    TypeTestText(Item(IDC_COUNT)->m_hWnd, "7");
    // Focus leaves the edit and the waiting events run before the field is read, so a store made
    // on losing focus is counted.
    m_program.m_main->SetFocus();
    ProcessTestEvents();
    EXPECT_EQ(Form().m_count, 7);
    EXPECT_TRUE(m_program.m_doc->IsModified());

    // A plain assignment to the member tells no one, so the edit keeps showing 7 until
    // WM_QV_RELOAD makes it read the field again.
    Form().m_count = 9;
    EXPECT_EQ(Text(IDC_COUNT), "7");
    m_bar.SendMessage(WM_QV_RELOAD);
    EXPECT_EQ(Text(IDC_COUNT), "9");

    // A check box stores its state.
    Item(IDC_SELF_WEIGHT)->SendMessage(BM_CLICK);
    EXPECT_EQ(Form().m_selfWeight, 1);
}

TEST_F(BoundToolBar, TheBarAnswersTheFrameworkMessagesAsADialogDoes)
{
    Bind();
    EXPECT_EQ(m_bar.SendMessage(WM_QV_ISMODIFIED), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_SETMODIFIED, 1), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_ISMODIFIED), 1);
    m_bar.SendMessage(WM_QV_SETMODIFIED, 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_ISMODIFIED), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_ISCOMMITTING), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_BEEP), 1);
    // 1 and 2 are not addresses of objects, so the bar has to answer 0 without following them.
    EXPECT_EQ(m_bar.SendMessage(WM_QV_REPLACESOURCE, 1, 2), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_QV_SOURCEDISCONNECTED, 1, 2), 0);
    m_bar.SendMessage(WM_QV_REGISTERCALCMASK, 0x04);
    m_bar.SendMessage(WM_QV_REGISTERCALCMASK, 0x10);
    // Masks add up instead of replacing each other: 0x04 | 0x10 = 0x14.
    EXPECT_EQ(m_bar.GetFormData().GetCalcMasks(), 0x14u);
    // A commit query reaches the control once; the edit lets its value go.
    EXPECT_EQ(m_bar.SendMessage(WM_QV_COMMITQUERY, 0, reinterpret_cast<LPARAM>(Item(IDC_COUNT))), 0);
    // The committing mark may last only as long as the query itself.
    EXPECT_FALSE(m_bar.GetFormData().HasFlag(QV_FORM_COMMITTING));
}

TEST_F(BoundToolBar, AFocusedControlShowsItsStatusText)
{
    Bind();
    Item(IDC_COUNT)->SetFocus();
    EXPECT_EQ(m_program.StatusText(), "Antall staver i bjelken");
    // No control on the bar has the id IDOK, so the text must come from the id in the message.
    m_bar.SendMessage(WM_QV_CONTROLFOCUS, IDOK, 1);
    EXPECT_EQ(m_program.StatusText(), "Svar bekreftende, lukk vinduet og lagre eventuelle endringer");
    // An id without a text of its own brings back the idle text.
    m_bar.SendMessage(WM_QV_CONTROLFOCUS, IDC_NO_PROMPT, 1);
    EXPECT_EQ(m_program.StatusText(), "Trykk F1 for hjelp");
}

TEST_F(BoundToolBar, TheBarsWindowTakesItsControlsAlongAndABarMadeAgainBindsAgain)
{
    Bind();
    m_bar.DestroyWindow();
    // Losing the window empties the control list and raises the pending flag again, which is what
    // lets the same bar object bind a second time.
    EXPECT_TRUE(m_bar.GetFormData().HasFlag(QV_FORM_BIND_PENDING));
    EXPECT_EQ(m_bar.GetFormData().GetControls().GetCount(), 0);
    EXPECT_EQ(m_program.StatusText(), "Trykk F1 for hjelp");

    ASSERT_TRUE(m_bar.Create(m_program.m_main, WS_CHILD | WS_VISIBLE | CBRS_TOP, IDW_FORM_BAR));
    // Only the edit is placed this time; binding works from the controls now on the bar, not from
    // the earlier set.
    AddControl("Edit", IDC_COUNT, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 40);
    EXPECT_TRUE(m_bar.BindControls());
    EXPECT_EQ(Item(IDC_COUNT)->GetRuntimeClass(), RUNTIME_CLASS(CQvEdit));
}
