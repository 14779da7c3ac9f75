// The limits of a number field: a value outside them asks whether to change
// them; the change-limits dialog checks its values in a fixed order and
// stores them for the field's class and in the user's settings.
#include "FormProgram.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CEndreGrenserDialog.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvEditData.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

class Limits : public testing::Test {
protected:
    Limits() { TestResponder().Reset(); }

    CQvColInfo* CountInfo() { return m_program.Form().GetRecordInfo()->GetColInfo(kCount); }
    static CWnd* ActiveDialog()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetParent() : nullptr;
    }
    static void Click(CWnd* dialog, int id) { dialog->GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void Set(CWnd* dialog, int id, LPCTSTR text) { dialog->SetDlgItemText(id, text); }
    // OK, and the id of the control that has the focus afterwards.
    static int PressOk(CWnd* dialog)
    {
        dialog->SendMessage(WM_COMMAND, IDOK);
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : 0;
    }

    FormProgram m_program;
};

} // namespace

TEST_F(Limits, AValueOutsideTheLimitsAsksAndTheDialogWidensThem)
{
    CFormDialog form(m_program.m_doc, m_program.m_main);
    ASSERT_TRUE(form.Create(IDD_FORM, m_program.m_main));
    form.ShowWindow(SW_SHOW);
    CWnd* count = form.GetDlgItem(IDC_COUNT);
    count->SetFocus();
    form.SetDlgItemText(IDC_COUNT, "");
    TypeTestText(count->m_hWnd, "12");

    // No: the value is refused and the field keeps the focus.
    TestResponder().Answer(IDNO);
    PressTestKey(count->m_hWnd, VK_TAB);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    const MessageBoxRequest& question = TestResponder().Shown()[0];
    EXPECT_EQ(question.text, "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
    EXPECT_EQ(question.type, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2);
    EXPECT_EQ(CWnd::GetFocus(), count);
    EXPECT_EQ(m_program.Form().m_count, 0);

    // Yes: the dialog; its checks in their order, then limits that admit 12.
    TestResponder().Reset();
    TestResponder().Answer(IDYES);
    for (int i = 0; i < 5; ++i)
        TestResponder().Answer(IDOK);
    std::vector<int> focusAfter;
    CString caption;
    WhenModalLoopRuns([&]() {
        CWnd* limits = ActiveDialog();
        ASSERT_NE(limits, nullptr);
        limits->GetWindowText(caption);
        EXPECT_FALSE(limits->GetDlgItem(IDC_QV_FIXED_LOWER)->IsWindowEnabled());
        EXPECT_FALSE(limits->GetDlgItem(IDC_QV_USER_LOWER)->IsWindowEnabled()); // its box is off
        EXPECT_TRUE(limits->GetDlgItem(IDC_QV_USER_UPPER)->IsWindowEnabled());
        EXPECT_EQ(limits->IsDlgButtonChecked(IDC_QV_FIXED_UPPER_BOX), 1u);
        EXPECT_EQ(limits->IsDlgButtonChecked(IDC_QV_DEFAULT_BOX), 0u);
        CString upper;
        limits->GetDlgItemText(IDC_QV_FIXED_UPPER, upper);
        EXPECT_EQ(upper, "1000");
        SaveWindowPicture(limits->m_hWnd, TestOutputFolder() + "/limits-dialog.png");

        Set(limits, IDC_QV_FIXED_LOWER, "2000");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_FIXED_LOWER, "0");
        Click(limits, IDC_QV_USER_LOWER_BOX);
        EXPECT_TRUE(limits->GetDlgItem(IDC_QV_USER_LOWER)->IsWindowEnabled());
        Set(limits, IDC_QV_USER_LOWER, "8");
        Set(limits, IDC_QV_USER_UPPER, "5");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_LOWER, "-5");
        Set(limits, IDC_QV_USER_UPPER, "20");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_LOWER, "0");
        Set(limits, IDC_QV_USER_UPPER, "2000");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_UPPER, "20");
        Click(limits, IDC_QV_DEFAULT_BOX);
        Set(limits, IDC_QV_DEFAULT, "50");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_DEFAULT, "5");
        PressOk(limits);
    });
    PressTestKey(count->m_hWnd, VK_TAB);

    EXPECT_EQ(caption, "Endre grenser");
    std::vector<CString> expected = {"Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?"};
    for (UINT id = IDS_QV_FIXED_LOWER_ABOVE_UPPER; id <= IDS_QV_DEFAULT_OUTSIDE_LIMITS; ++id)
        expected.push_back(LoadStringText(id));
    EXPECT_EQ(TestResponder().Texts(), expected);
    EXPECT_EQ(TestResponder().UnexpectedCount(), 0);
    EXPECT_EQ(focusAfter, (std::vector<int>{IDC_QV_FIXED_LOWER, IDC_QV_USER_LOWER, IDC_QV_USER_LOWER,
                                            IDC_QV_USER_UPPER, IDC_QV_DEFAULT}));

    // The new limits admit 12, which is stored as an edit stores.
    EXPECT_EQ(m_program.Form().m_count, 12);
    EXPECT_EQ(m_program.Form().FlagsOf(kCount), 0x13800u);
    EXPECT_EQ(m_program.m_doc->GetUndoList()->GetUndoNameId(), IDS_QV_ACTION_WRITE_DATA);
    CQvColInfo* info = CountInfo();
    EXPECT_EQ(info->GetIntUserLowerLimit(), 0);
    EXPECT_EQ(info->GetIntUserUpperLimit(), 20);
    EXPECT_EQ(info->GetIntStoredDefault(), 5);
    EXPECT_EQ(info->GetFlags() & 0x1F, QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                                           QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER);
    // Kept under the record's class in the user's settings.
    CString kept;
    info->Format(kept);
    EXPECT_EQ(CAppUserFile().ReadFieldLimits("CFormRecord", kCount), kept);
    form.DestroyWindow();
}

TEST_F(Limits, BoxesThatAreOffCheckNothingAndCancelChangesNothing)
{
    CQvDataCell cell(&m_program.Form(), kCount);
    // Cancel: nothing changes.
    WhenModalLoopRuns([&]() {
        CWnd* limits = ActiveDialog();
        Set(limits, IDC_QV_USER_UPPER, "500");
        limits->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(CQvEditData::EditLimits(cell));
    EXPECT_EQ(CountInfo()->GetIntUserUpperLimit(), 10);

    // With the user upper box off, an upper value below the lower one
    // passes; an unchecked default is stored, its bit cleared; a user lower
    // limit equal to the fixed one passes.
    WhenModalLoopRuns([&]() {
        CWnd* limits = ActiveDialog();
        Click(limits, IDC_QV_USER_UPPER_BOX);
        Click(limits, IDC_QV_USER_LOWER_BOX);
        Set(limits, IDC_QV_USER_LOWER, "0");
        Set(limits, IDC_QV_USER_UPPER, "-3");
        Set(limits, IDC_QV_DEFAULT, "2000");
        PressOk(limits);
    });
    EXPECT_TRUE(CQvEditData::EditLimits(cell));
    EXPECT_TRUE(TestResponder().Shown().empty());
    CQvColInfo* info = CountInfo();
    EXPECT_EQ(info->GetIntUserUpperLimit(), -3);
    EXPECT_EQ(info->GetIntStoredDefault(), 2000);
    EXPECT_EQ(info->GetFlags() & 0x1F, QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_LOWER);
    EXPECT_EQ(info->GetIntEffectiveUpperLimit(), 1000);
}

TEST_F(Limits, WhenSeveralChecksFailTheFirstInItsOrderIsShown)
{
    // The field's fixed limits are 0 and 1000. Every press of OK below
    // breaks all the checks that are still broken; the first of them in
    // the order of the checks is shown, with the focus on its edit.
    CQvDataCell cell(&m_program.Form(), kCount);
    for (int i = 0; i < 5; ++i)
        TestResponder().Answer(IDOK);
    std::vector<int> focusAfter;
    WhenModalLoopRuns([&]() {
        CWnd* limits = ActiveDialog();
        ASSERT_NE(limits, nullptr);
        Click(limits, IDC_QV_USER_LOWER_BOX);
        Click(limits, IDC_QV_DEFAULT_BOX);
        // The fixed upper below the fixed lower, the user upper below the
        // user lower, the user lower below the fixed lower, the user upper
        // above the fixed upper, the default above the upper limits.
        Set(limits, IDC_QV_FIXED_LOWER, "2000");
        Set(limits, IDC_QV_USER_LOWER, "1500");
        Set(limits, IDC_QV_USER_UPPER, "1200");
        Set(limits, IDC_QV_DEFAULT, "5000");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_FIXED_LOWER, "0");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_LOWER, "-5");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_LOWER, "0");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_USER_UPPER, "20");
        focusAfter.push_back(PressOk(limits));
        Set(limits, IDC_QV_DEFAULT, "20");
        PressOk(limits);
    });
    EXPECT_TRUE(CQvEditData::EditLimits(cell));
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{"Fast nedre grense kan ikke være større enn fast øvre grense.",
                                    "Brukerstyrt nedre grense kan ikke være større enn brukerstyrt øvre grense.",
                                    "Brukerstyrt nedre grense kan ikke være mindre enn fast nedre grense.",
                                    "Brukerstyrt øvre grense kan ikke være større enn fast øvre grense.",
                                    "Defaultverdi ligger utenfor grensene."}));
    EXPECT_EQ(focusAfter, (std::vector<int>{IDC_QV_FIXED_LOWER, IDC_QV_USER_LOWER, IDC_QV_USER_LOWER,
                                            IDC_QV_USER_UPPER, IDC_QV_DEFAULT}));
    // A default equal to a limit passes.
    CQvColInfo* info = CountInfo();
    EXPECT_EQ(info->GetIntUserLowerLimit(), 0);
    EXPECT_EQ(info->GetIntUserUpperLimit(), 20);
    EXPECT_EQ(info->GetIntStoredDefault(), 20);
}

TEST_F(Limits, OnlyTheLimitsOfANumberFieldCanBeChanged)
{
    CQvDataCell text(&m_program.Form(), kName);
    EXPECT_FALSE(CQvEditData::EditLimits(text));
    CQvDataCell none;
    EXPECT_FALSE(CQvEditData::EditLimits(none));
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{"Kan ikke endre grensene for dette feltet.",
                                                             "Kan ikke endre grensene for dette feltet."}));
    // Ctrl+F1 in a list combo box tells the same.
    CFormDialog form(m_program.m_doc, m_program.m_main);
    ASSERT_TRUE(form.Create(IDD_FORM, m_program.m_main));
    CWnd* loadCase = form.GetDlgItem(IDC_LOAD_CASE);
    loadCase->SetFocus();
    PressTestKey(loadCase->m_hWnd, VK_F1, false, true);
    EXPECT_EQ(TestResponder().Shown().size(), 3u);
    EXPECT_EQ(loadCase->SendMessage(WM_QV_CANEDITLIMITS), 0);
    EXPECT_EQ(form.GetDlgItem(IDC_COUNT)->SendMessage(WM_QV_CANEDITLIMITS), 1);
    EXPECT_EQ(form.GetDlgItem(IDC_NAME)->SendMessage(WM_QV_CANEDITLIMITS), 0);
    form.DestroyWindow();
}
