// A dialog from a template whose children are bound to a record: each
// child is wrapped by the control class of its window class and style, the
// status line follows the focus, edits take only the characters of their
// type, a commit stores with undo and the flags of its control, and
// buttons, combo boxes and list boxes store what the user chooses.
#include "FormProgram.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvIntlSource.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CCheckBox.h"
#include "framework/ui/CComboEdit.h"
#include "framework/ui/CEditComboBox.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvButton.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CStatic.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvListBox.h"
#include "framework/ui/CRadioButton.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/QvClipboardText.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

class BoundDialog : public testing::Test {
protected:
    BoundDialog() : m_dialog(m_program.m_doc, m_program.m_main)
    {
        EXPECT_TRUE(m_dialog.Create(IDD_FORM, m_program.m_main));
        m_dialog.ShowWindow(SW_SHOW);
        ProcessTestEvents();
        TestResponder().Reset();
    }
    ~BoundDialog() override
    {
        m_dialog.DestroyWindow();
        ProcessTestEvents();
    }

    CWnd* Item(int id) { return m_dialog.GetDlgItem(id); }
    CQvEdit* Edit(int id) { return dynamic_cast<CQvEdit*>(Item(id)); }
    CString Text(int id)
    {
        CString text;
        m_dialog.GetDlgItemText(id, text);
        return text;
    }
    // Puts the focus into the control and its text away, as the user would
    // before typing anew.
    void FocusEmpty(int id)
    {
        Item(id)->SetFocus();
        m_dialog.SetDlgItemText(id, "");
    }
    CFormRecord& Form() { return m_program.Form(); }

    FormProgram m_program;
    CFormDialog m_dialog;
};

} // namespace

TEST_F(BoundDialog, EveryChildGetsTheControlClassOfItsKind)
{
    struct Expected {
        int id;
        const CRuntimeClass* controlClass;
    };
    const Expected wrapped[] = {
        {IDC_COUNT, RUNTIME_CLASS(CQvEdit)},          {IDC_LENGTH, RUNTIME_CLASS(CQvEdit)},
        {IDC_LENGTH_SPIN, RUNTIME_CLASS(CSpinButton)}, {IDC_SELF_WEIGHT, RUNTIME_CLASS(CCheckBox)},
        {IDC_FREE, RUNTIME_CLASS(CRadioButton)},      {IDC_FIXED, RUNTIME_CLASS(CRadioButton)},
        {IDC_GRADE, RUNTIME_CLASS(CDropComboBox)},    {IDC_COVER, RUNTIME_CLASS(CSimpleComboBox)},
        {IDC_LOAD_CASE, RUNTIME_CLASS(CListComboBox)}, {IDC_COMBINATIONS, RUNTIME_CLASS(CQvListBox)},
        {IDOK, RUNTIME_CLASS(CPushButton)},           {IDCANCEL, RUNTIME_CLASS(CPushButton)},
    };
    for (const Expected& expected : wrapped) {
        CWnd* control = Item(expected.id);
        ASSERT_NE(control, nullptr) << expected.id;
        EXPECT_EQ(control->GetRuntimeClass(), expected.controlClass) << expected.id;
        EXPECT_EQ(m_dialog.GetFormData().FindControlById(expected.id), control) << expected.id;
    }
    // Group boxes and statics stay the platform's own controls.
    const Expected unwrapped[] = {{IDC_SUPPORT_BOX, RUNTIME_CLASS(CButton)},
                                  {IDC_HEADING, RUNTIME_CLASS(CStatic)},
                                  {IDC_UNNAMED, RUNTIME_CLASS(CStatic)}};
    for (const Expected& expected : unwrapped) {
        EXPECT_EQ(Item(expected.id)->GetRuntimeClass(), expected.controlClass) << expected.id;
        EXPECT_EQ(m_dialog.GetFormData().FindControlById(expected.id), nullptr) << expected.id;
    }
    // The edit part of the typed combo boxes is a framework edit that
    // answers for its combo box.
    auto* grade = dynamic_cast<CDropComboBox*>(Item(IDC_GRADE));
    ASSERT_NE(grade->GetEdit(), nullptr);
    EXPECT_EQ(grade->GetEdit()->GetControlId(), IDC_GRADE);
    EXPECT_EQ(grade->GetEdit()->GetOwnerWnd(), &m_dialog);
    // The radio buttons found their group: positions from its first button.
    auto* fixed = dynamic_cast<CRadioButton*>(Item(IDC_FIXED));
    EXPECT_EQ(fixed->GetPosition(), 1);
    EXPECT_EQ(fixed->GetLeader(), Item(IDC_FREE));
    EXPECT_EQ(dynamic_cast<CRadioButton*>(Item(IDC_CANTILEVER))->GetPosition(), 2);

    // A static whose id names a text shows it; another keeps the template's.
    EXPECT_EQ(Text(IDC_HEADING), "Bjelke på to søyler: æ ø å og Æ Ø Å");
    EXPECT_EQ(Text(IDC_UNNAMED), "Fast tekst står");

    const CString picture = TestOutputFolder() + "/bound-dialog.png";
    EXPECT_TRUE(SaveWindowPicture(m_dialog.m_hWnd, picture));
}

TEST_F(BoundDialog, StatusLineShowsThePromptOfTheFocusedControl)
{
    Item(IDOK)->SetFocus();
    EXPECT_EQ(m_program.StatusText(), LoadStringText(IDS_QV_BUTTON_PROMPT));
    EXPECT_EQ(m_program.StatusText(), "Svar bekreftende, lukk vinduet og lagre eventuelle endringer");
    Item(IDC_COUNT)->SetFocus();
    EXPECT_EQ(m_program.StatusText(), "Antall staver i bjelken");
    Item(IDC_NO_PROMPT)->SetFocus();
    EXPECT_EQ(m_program.StatusText(), LoadStringText(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(m_program.StatusText(), "Trykk F1 for hjelp");
    Item(IDCANCEL)->SetFocus();
    EXPECT_EQ(m_program.StatusText(), "Lukk vinduet og forkast eventuelle endringer");

    // The prompts of the seven standard buttons, a text id of its own, and
    // an id without a text, which shows the idle prompt.
    const struct {
        WPARAM kind;
        const char* text;
    } prompts[] = {
        {IDOK, "Svar bekreftende, lukk vinduet og lagre eventuelle endringer"},
        {IDCANCEL, "Lukk vinduet og forkast eventuelle endringer"},
        {IDABORT, "Avbryt handlingen"},
        {IDRETRY, "Gjenta handlingen"},
        {IDIGNORE, "Ignorer feil"},
        {IDYES, "Svar ja på spørsmålet"},
        {IDNO, "Svar nei på spørsmålet"},
        {IDC_COUNT, "Antall staver i bjelken"},
        {IDC_NO_PROMPT, "Trykk F1 for hjelp"},
    };
    for (const auto& prompt : prompts) {
        CQvDialog::ShowStatusMessage(prompt.kind, 1);
        EXPECT_EQ(m_program.StatusText(), prompt.text) << prompt.kind;
    }
}

TEST_F(BoundDialog, EditsTakeOnlyTheCharactersOfTheirType)
{
    FocusEmpty(IDC_SPANS);
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "-");
    EXPECT_EQ(Text(IDC_SPANS), "-");
    EXPECT_EQ(TestResponder().Beeps(), 0);
    // A second sign, after the first or before it, and a letter: refused,
    // each with the message of the text it would have made.
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "-");
    Edit(IDC_SPANS)->SetSel(0, 0);
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "-x");
    EXPECT_EQ(Text(IDC_SPANS), "-");
    const auto shown = [] {
        std::vector<CString> texts;
        for (const auto& box : TestResponder().Shown())
            texts.push_back(box.text);
        TestResponder().Reset();
        return texts;
    };
    EXPECT_EQ(shown(), (std::vector<CString>{"Kan ikke konvertere \"--\" til heltall.\nUlovlig tegn.",
                                             "Kan ikke konvertere \"--\" til heltall.\nUlovlig tegn.",
                                             "Kan ikke konvertere \"x-\" til heltall.\nUlovlig tegn."}));
    Edit(IDC_SPANS)->SetSel(1, 1);
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "42");
    EXPECT_EQ(Text(IDC_SPANS), "-42");
    EXPECT_TRUE(Edit(IDC_SPANS)->IsTextChanged());

    // A real takes one decimal separator and an exponent.
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    FocusEmpty(IDC_LENGTH);
    const CString typed = CString("12") + separator + "5" + separator + "e2";
    TypeTestText(Item(IDC_LENGTH)->m_hWnd, typed);
    EXPECT_EQ(Text(IDC_LENGTH), CString("12") + separator + "5e2");
    EXPECT_EQ(shown(), (std::vector<CString>{"Kan ikke konvertere \"12" + CString(separator) + "5" +
                                             CString(separator) + "\" til flyttall.\nUlovlig tegn."}));

    // A text field takes every character.
    FocusEmpty(IDC_NAME);
    TypeTestText(Item(IDC_NAME)->m_hWnd, "Felt 2-b, ø");
    EXPECT_EQ(Text(IDC_NAME), "Felt 2-b, ø");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(TestResponder().Beeps(), 0);
}

TEST_F(BoundDialog, ThePointTypedIntoARealIsTheDecimalSeparator)
{
    CQvFixedIntlSource regional;
    regional.Set("sDecimal", ",");
    CQvCountrySettings::Instance().SetSource(&regional);
    FocusEmpty(IDC_LENGTH);
    TypeTestText(Item(IDC_LENGTH)->m_hWnd, "5.5");
    EXPECT_EQ(Text(IDC_LENGTH), "5,5");
    PressTestKey(Item(IDC_LENGTH)->m_hWnd, VK_TAB);
    EXPECT_FLOAT_EQ(Form().m_length, 5.5f);
    EXPECT_EQ(Text(IDC_LENGTH), "5,50");
    EXPECT_TRUE(TestResponder().Shown().empty());
    CQvCountrySettings::Instance().SetSource(nullptr);
}

TEST_F(BoundDialog, EscapeAfterNoToTheLimitsGivesBackTheStoredValueAndFreesTheField)
{
    Form().m_length = 1250.0f;
    m_dialog.SendMessage(WM_QV_RELOAD);
    FocusEmpty(IDC_LENGTH);
    TypeTestText(Item(IDC_LENGTH)->m_hWnd, "20000");
    TestResponder().Answer(IDNO);
    PressTestKey(Item(IDC_LENGTH)->m_hWnd, VK_TAB);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    ASSERT_EQ(CWnd::GetFocus(), Item(IDC_LENGTH));
    // Escape: the stored value again, and the dialog stays open.
    PressTestKey(Item(IDC_LENGTH)->m_hWnd, VK_ESCAPE);
    EXPECT_EQ(Text(IDC_LENGTH), CString("1250") + CQvCountrySettings::Instance().GetDecimalSeparator() + "00");
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_FALSE(Edit(IDC_LENGTH)->IsTextChanged());
    // Leaving the field asks nothing and stores nothing.
    const int undoSteps = m_program.m_doc->GetUndoList()->GetUndoCount();
    PressTestKey(Item(IDC_LENGTH)->m_hWnd, VK_TAB);
    Item(IDC_NAME)->SetFocus();
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_FLOAT_EQ(Form().m_length, 1250.0f);
    EXPECT_EQ(m_program.m_doc->GetUndoList()->GetUndoCount(), undoSteps);
}

TEST_F(BoundDialog, ACommitStoresWithUndoAndTheFlagsOfTheEdit)
{
    FocusEmpty(IDC_COUNT);
    TypeTestText(Item(IDC_COUNT)->m_hWnd, "7");
    PressTestKey(Item(IDC_COUNT)->m_hWnd, VK_TAB);
    EXPECT_EQ(Form().m_count, 7);
    EXPECT_EQ(Form().FlagsOf(kCount), 0x13800u);
    CQvUndoList* undo = m_program.m_doc->GetUndoList();
    EXPECT_EQ(undo->GetUndoCount(), 1);
    EXPECT_EQ(undo->GetUndoNameId(), IDS_QV_ACTION_WRITE_DATA);
    EXPECT_EQ(m_dialog.SendMessage(WM_QV_ISMODIFIED), 1);
    EXPECT_TRUE(m_program.m_doc->IsModified());
    const std::vector<LPARAM>& hints = m_program.View()->m_hints;
    EXPECT_NE(std::find(hints.begin(), hints.end(), static_cast<LPARAM>(WM_QV_VALUESTORED)), hints.end());
    EXPECT_EQ(CWnd::GetFocus(), Item(IDC_LENGTH));
    EXPECT_TRUE(TestResponder().Shown().empty());

    // A real goes back in its canonical form, the decimals of its format.
    FocusEmpty(IDC_LENGTH);
    TypeTestText(Item(IDC_LENGTH)->m_hWnd, "2500");
    PressTestKey(Item(IDC_LENGTH)->m_hWnd, VK_TAB);
    EXPECT_FLOAT_EQ(Form().m_length, 2500.0f);
    EXPECT_EQ(Text(IDC_LENGTH), CString("2500") + CQvCountrySettings::Instance().GetDecimalSeparator() + "00");

    // Undo takes the value back; the edit follows the record at once.
    undo->Undo();
    EXPECT_FLOAT_EQ(Form().m_length, 0.0f);
    Form().SetInt(9, 0x800, nullptr, kCount);
    EXPECT_EQ(Text(IDC_COUNT), "9");
}

TEST_F(BoundDialog, DeletingCharactersIsAChangeAsTypingIs)
{
    m_program.Form().SetString("Felt 12", 0x800, nullptr, kName);
    CWnd* name = Item(IDC_NAME);
    name->SetFocus();
    EXPECT_FALSE(Edit(IDC_NAME)->IsTextChanged());
    Edit(IDC_NAME)->SetSel(7, 7);
    PressTestKey(name->m_hWnd, VK_BACK);
    EXPECT_EQ(Text(IDC_NAME), "Felt 1");
    EXPECT_TRUE(Edit(IDC_NAME)->IsTextChanged());
    PressTestKey(name->m_hWnd, VK_TAB);
    EXPECT_EQ(Form().m_name, "Felt 1");

    name->SetFocus();
    Edit(IDC_NAME)->SetSel(0, 1);
    PressTestKey(name->m_hWnd, VK_DELETE);
    PressTestKey(name->m_hWnd, VK_TAB);
    EXPECT_EQ(Form().m_name, "elt 1");
}

TEST_F(BoundDialog, TabbingAwayFromAnInvalidNumberKeepsTheFocus)
{
    FocusEmpty(IDC_SPANS);
    Form().m_spans = 3;
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "-");
    const CString before = m_program.StatusText();
    PressTestKey(Item(IDC_SPANS)->m_hWnd, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), Item(IDC_SPANS));
    EXPECT_EQ(Form().m_spans, 3);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Kan ikke konvertere \"-\" til heltall.\nSiffer mangler.");
    // The field the Tab was headed for did not announce itself.
    EXPECT_EQ(m_program.StatusText(), before);
    // The text is still the user's, all of it selected: what is typed
    // replaces it, and the next Tab asks again.
    EXPECT_TRUE(Edit(IDC_SPANS)->IsTextChanged());
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "4");
    PressTestKey(Item(IDC_SPANS)->m_hWnd, VK_TAB);
    EXPECT_EQ(Form().m_spans, 4);
    EXPECT_EQ(CWnd::GetFocus(), Item(IDC_NO_PROMPT));
}

TEST_F(BoundDialog, ACommitQueryRunsOnceAtATimeAndNotWhileTheFormCloses)
{
    CQvFormData& form = m_dialog.GetFormData();
    form.SetFlag(QV_FORM_COMMITTING, TRUE);
    m_dialog.SetDlgItemText(IDC_SPANS, "-");
    EXPECT_EQ(form.SendCommitQuery(Item(IDC_SPANS)), 1);
    EXPECT_TRUE(TestResponder().Shown().empty()); // the control was not asked
    form.SetFlag(QV_FORM_COMMITTING, FALSE);
    EXPECT_EQ(form.SendCommitQuery(Item(IDC_SPANS)), 1);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);

    // Text typed but not committed is not taken when the dialog goes, and
    // a bad one is not complained about.
    FocusEmpty(IDC_COUNT);
    TypeTestText(Item(IDC_COUNT)->m_hWnd, "5");
    m_dialog.DestroyWindow();
    EXPECT_EQ(Form().m_count, 0);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    // Made again, the dialog binds its controls again.
    ASSERT_TRUE(m_dialog.Create(IDD_FORM, m_program.m_main));
    EXPECT_EQ(Item(IDC_COUNT)->GetRuntimeClass(), RUNTIME_CLASS(CQvEdit));
    EXPECT_EQ(Text(IDC_COUNT), "0");
}

TEST_F(BoundDialog, PastingATableRowIntoANumberTakesItsFirstCell)
{
    FocusEmpty(IDC_SPANS);
    ASSERT_TRUE(QvSetClipboardText("12\t34\r\n56\t78"));
    Item(IDC_SPANS)->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Text(IDC_SPANS), "12");
    EXPECT_TRUE(Edit(IDC_SPANS)->IsTextChanged());
    PressTestKey(Item(IDC_SPANS)->m_hWnd, VK_TAB);
    EXPECT_EQ(Form().m_spans, 12);

    // A cell that is no number leaves the text as it was.
    FocusEmpty(IDC_SPANS);
    TypeTestText(Item(IDC_SPANS)->m_hWnd, "5");
    ASSERT_TRUE(QvSetClipboardText("tolv\t34"));
    Item(IDC_SPANS)->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Text(IDC_SPANS), "5");
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
}

TEST_F(BoundDialog, ButtonsStoreTheirStateWithTheFlagsOfTheirKind)
{
    Item(IDC_FIXED)->SendMessage(BM_CLICK);
    EXPECT_EQ(Form().m_support, 1);
    EXPECT_EQ(Form().FlagsOf(kSupport), 0xB800u);
    Item(IDC_CANTILEVER)->SendMessage(BM_CLICK);
    EXPECT_EQ(Form().m_support, 2);
    Item(IDC_SELF_WEIGHT)->SendMessage(BM_CLICK);
    EXPECT_EQ(Form().m_selfWeight, 1);
    EXPECT_EQ(Form().FlagsOf(kSelfWeight), 0x7800u);
    EXPECT_EQ(m_program.m_doc->GetUndoList()->GetUndoCount(), 3);

    // The record's value shows: exactly the button of its position.
    Form().SetInt(0, 0x800, nullptr, kSupport);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_FREE), 1u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_CANTILEVER), 0u);
    Form().SetInt(7, 0x800, nullptr, kSupport);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_FREE) + m_dialog.IsDlgButtonChecked(IDC_FIXED) +
                  m_dialog.IsDlgButtonChecked(IDC_CANTILEVER),
              0u);

    // While storing is suspended a click changes the look alone.
    m_dialog.GetFormData().SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
    Item(IDC_SELF_WEIGHT)->SendMessage(BM_CLICK);
    Item(IDC_FIXED)->SendMessage(BM_CLICK);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_SELF_WEIGHT), 0u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_FIXED), 1u);
    EXPECT_EQ(Form().m_selfWeight, 1);
    EXPECT_EQ(Form().m_support, 7);
    // Validating the form (its OK) stores what the buttons show, each with
    // the flags of its kind and in one step.
    const int steps = m_program.m_doc->GetUndoList()->GetUndoCount();
    EXPECT_TRUE(m_dialog.GetFormData().ValidateControls(FALSE));
    EXPECT_EQ(Form().m_selfWeight, 0);
    EXPECT_EQ(Form().m_support, 1);
    EXPECT_EQ(Form().FlagsOf(kSupport), 0xB800u);
    EXPECT_EQ(Form().FlagsOf(kSelfWeight), 0x7800u);
    EXPECT_EQ(m_program.m_doc->GetUndoList()->GetUndoCount(), steps + 2);
    // What the record holds already is not stored again.
    EXPECT_TRUE(m_dialog.GetFormData().ValidateControls(FALSE));
    EXPECT_EQ(m_program.m_doc->GetUndoList()->GetUndoCount(), steps + 2);
}

TEST_F(BoundDialog, ABoolListComboInIndexModeStoresOneForEveryItemButTheFirst)
{
    CWnd* combo = Item(IDC_LOAD_CASE);
    combo->SetFocus();
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 0); // the value 0: the first item
    PressTestKey(combo->m_hWnd, VK_DOWN);
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 1);
    EXPECT_EQ(Form().m_loadCase, 1);
    EXPECT_EQ(Form().FlagsOf(kLoadCase), 0x23800u);
    // The third item stores 1 as well; the combo box then shows the value
    // stored, the second item.
    combo->SendMessage(CB_SETCURSEL, 2);
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_CASE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    EXPECT_EQ(Form().m_loadCase, 1);
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 1);
    PressTestKey(combo->m_hWnd, VK_UP);
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 0);
    EXPECT_EQ(Form().m_loadCase, 0);

    // The list box in index mode stores the position.
    CWnd* list = Item(IDC_COMBINATIONS);
    list->SetFocus();
    PressTestKey(list->m_hWnd, VK_DOWN);
    PressTestKey(list->m_hWnd, VK_DOWN);
    EXPECT_EQ(list->SendMessage(LB_GETCURSEL), 2);
    EXPECT_EQ(Form().m_combination, 2);
    EXPECT_EQ(Form().FlagsOf(kCombination), 0x43800u);
}

TEST_F(BoundDialog, ATypedComboStoresItsTextAndAChoiceFromItsList)
{
    FocusEmpty(IDC_GRADE);
    auto* grade = dynamic_cast<CDropComboBox*>(Item(IDC_GRADE));
    TypeTestText(grade->GetEdit()->m_hWnd, "B55");
    PressTestKey(grade->GetEdit()->m_hWnd, VK_TAB);

    EXPECT_EQ(Form().m_grade, "B55");
    EXPECT_EQ(Form().FlagsOf(kGrade), 0x13800u);
    // A choice confirmed in the list is committed at once.
    grade->SetCurSel(1);
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GRADE, CBN_SELENDOK), reinterpret_cast<LPARAM>(grade->m_hWnd));
    EXPECT_EQ(Form().m_grade, "B30");
}

TEST_F(BoundDialog, ValidatingAllControlsStoresEveryValueOrStopsAtABadOne)
{
    m_dialog.SetDlgItemText(IDC_NAME, "Bjelke B7");
    m_dialog.SetDlgItemText(IDC_SPANS, "5");
    EXPECT_TRUE(m_dialog.GetFormData().ValidateControls(FALSE));
    EXPECT_EQ(Form().m_name, "Bjelke B7");
    EXPECT_EQ(Form().m_spans, 5);

    m_dialog.SetDlgItemText(IDC_SPANS, "");
    EXPECT_FALSE(m_dialog.GetFormData().ValidateControls(FALSE));
    EXPECT_EQ(Form().m_spans, 5);
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown().back().text, "Kan ikke konvertere \"\" til heltall.\nTom tekst.");
    EXPECT_EQ(CWnd::GetFocus(), Item(IDC_SPANS));
}

TEST_F(BoundDialog, TheSpinStepsItsBuddyWithinItsLimits)
{
    auto* spin = dynamic_cast<CSpinButton*>(Item(IDC_LENGTH_SPIN));
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    const auto set = [&](LPCTSTR whole, LPCTSTR decimals) {
        m_dialog.SetDlgItemText(IDC_LENGTH, CString(whole) + separator + decimals);
    };
    const auto step = [&](int delta) {
        NMUPDOWN change{};
        change.hdr.hwndFrom = spin->m_hWnd;
        change.hdr.idFrom = IDC_LENGTH_SPIN;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        m_dialog.SendMessage(WM_NOTIFY, IDC_LENGTH_SPIN, reinterpret_cast<LPARAM>(&change));
    };
    // Rounded down to a step first, then a step: the up arrow's change is
    // negative.
    spin->SetOptions(0);
    set("2", "30");
    step(-1);
    EXPECT_EQ(Text(IDC_LENGTH), CString("3") + separator + "00");
    set("2", "30");
    step(1);
    EXPECT_EQ(Text(IDC_LENGTH), CString("1") + separator + "00");
    EXPECT_TRUE(Edit(IDC_LENGTH)->IsTextChanged());
    // Plain steps keep the decimals.
    spin->SetOptions(QV_SPIN_PLAIN_STEPS);
    set("2", "30");
    step(-1);
    EXPECT_EQ(Text(IDC_LENGTH), CString("3") + separator + "30");
    // Past the upper limit: a beep and no change; with wrapping the lower.
    set("10000", "00");
    step(-1);
    EXPECT_EQ(Text(IDC_LENGTH), CString("10000") + separator + "00");
    EXPECT_EQ(TestResponder().Beeps(), 1);
    spin->SetOptions(QV_SPIN_PLAIN_STEPS | QV_SPIN_WRAP);
    EXPECT_EQ(spin->GetExStyle() & 1u, 1u);
    step(-1);
    EXPECT_EQ(Text(IDC_LENGTH), CString("0") + separator + "00");
}
