// The About box with the program's texts, and the company data: Cancel
// writes nothing, OK writes all five values.
#include "FormProgram.h"

#include "framework/model/CVkaloIniFile.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/ProductPicture.h"
#include "framework/ui/UiResources.h"
#include "platform/app/IconResource.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/StaticPictures.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Drives the About box and the company data dialog through the main frame's menu commands, as a
// user would. A test hands RunDialog a piece of work, which runs inside the dialog's modal loop,
// reads or changes the controls and must end the dialog with IDOK or IDCANCEL. What it reads goes
// into the test's locals, because the controls are gone once the command returns, and the checks
// follow then. The texts registered here are the program's own part of the About box.
const StringTableEntry kProgramTexts[] = {
    {IDS_QV_ABOUT_PRODUCT, "V-KALO Zavuda "},
    {IDS_QV_ABOUT_PROGRAM, "Rarizevideza versjon 6.22.0"},
    {IDS_QV_ABOUT_PURPOSE, "Beregning og dimensjonering av kontinuerlig rarizevideza"},
    {IDS_QV_ABOUT_MODULE, "Modul nummer %i"},
};

// The program's icon (its main frame's, resource 2).
constexpr UINT IDR_PROGRAM_ICON = 2;
const float kIconFrame[] = {4, 4, 44, 44};
const IconShape kProgramIcon[] = {{IconShape::Rectangle, RGB(0, 90, 160), RGB(0, 0, 0), 2.0f, kIconFrame, 4, 6.0f}};

// m_program is built before the constructor's body runs and destroyed after the destructor's body,
// so the texts come and go while the program exists.
class AboutAndCompany : public testing::Test {
protected:
    AboutAndCompany()
    {
        TestResponder().Reset();
        CStringTableRegistry::Register(kProgramTexts);
    }
    ~AboutAndCompany() override { CStringTableRegistry::Unregister(kProgramTexts); }

    // Runs the command; the work sees the dialog.
    void RunDialog(UINT command, const std::function<void(CWnd*)>& work)
    {
        // Set before the command is sent: SendMessage does not return until the modal loop has
        // ended, so nothing could be installed after it. The captured references hold, since this
        // call is still on the stack while the work runs.
        WhenModalLoopRuns([&]() {
            // Relies on the focus being in a direct child of the dialog when the loop starts.
            CWnd* dialog = CWnd::GetFocus()->GetParent();
            work(dialog);
        });
        m_program.m_main->SendMessage(WM_COMMAND, command);
    }

    FormProgram m_program;
};

} // namespace

TEST_F(AboutAndCompany, TheAboutBoxNamesProgramModuleLanguageAndNorm)
{
    CString caption;
    std::vector<CString> texts;
    RunDialog(ID_APP_ABOUT, [&](CWnd* dialog) {
        dialog->GetWindowText(caption);
        // The order of the ids gives the indexes checked below: texts[0] is the product line,
        // texts[5] the norm.
        for (int id : {IDC_QV_ABOUT_PRODUCT, IDC_QV_ABOUT_PROGRAM, IDC_QV_ABOUT_PURPOSE, IDC_QV_ABOUT_MODULE,
                       IDC_QV_ABOUT_LANGUAGE, IDC_QV_ABOUT_NORM}) {
            CString text;
            dialog->GetDlgItemText(id, text);
            texts.push_back(text);
        }
        SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/about-dialog.png");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(caption, "Om " + LoadStringText(AFX_IDS_APP_TITLE));
    // Stops the test here if the work did not run to its end, before the indexing below.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "V-KALO Zavuda ");
    EXPECT_EQ(texts[1], "Rarizevideza versjon 6.22.0");
    EXPECT_EQ(texts[2], "Beregning og dimensjonering av kontinuerlig rarizevideza");
    // The registered text "Modul nummer %i" with the module's number, 3, put in for %i.
    EXPECT_EQ(texts[3], "Modul nummer 3");
    EXPECT_EQ(texts[4], "Norsk");
    EXPECT_EQ(texts[5], "Norsk Standard NS3473 6 utg. sep. 2003 og NS3490 2 utg. desember 2004");
}

TEST_F(AboutAndCompany, TheAboutBoxShowsTheProductPictureAndTheProgramsIcon)
{
    RegisterIconResource(IDR_PROGRAM_ICON, kProgramIcon);
    bool picture = false;
    bool icon = false;
    CRect pictureRect;
    CRect iconRect;
    CRect productRect;
    RunDialog(ID_APP_ABOUT, [&](CWnd* dialog) {
        // Pending messages are handled before the controls are asked what they show.
        ProcessTestEvents();
        // The picture is the template's first control; it has no id.
        CWnd* first = dialog->GetWindow(GW_CHILD);
        picture = StaticShowsBitmap(first->GetSafeHwnd(), IDB_QV_PRODUCT);
        first->GetWindowRect(&pictureRect);
        icon = StaticShowsIcon(dialog->GetDlgItem(IDC_QV_ABOUT_ICON)->GetSafeHwnd(), IDR_PROGRAM_ICON);
        dialog->GetDlgItem(IDC_QV_ABOUT_ICON)->GetWindowRect(&iconRect);
        // All three rectangles are in screen coordinates, so they can be compared with each other
        // after the dialog has gone.
        dialog->GetDlgItem(IDC_QV_ABOUT_PRODUCT)->GetWindowRect(&productRect);
        SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/about-dialog-pictures.png");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(picture);
    EXPECT_EQ(pictureRect.Size(), CSize(kProductPictureWidth, kProductPictureHeight));
    // The product line stands to the right of the picture.
    EXPECT_LE(pictureRect.right, productRect.left);
    EXPECT_TRUE(icon);
    EXPECT_EQ(iconRect.Size(), CSize(32, 32));
}

TEST_F(AboutAndCompany, CompanyDataIsWrittenOnlyOnOkAndThenAllFive)
{
    CVkaloIniFile settings;
    settings.SetUserName("Betong AS");
    settings.SetAddress1("Storgata 1");
    // The dialog has no field for this value; it is set so that the end of the test can show that
    // OK leaves it alone.
    settings.SetAddress2("Postboks 7");
    settings.SetPostalPlace("0155 Oslo");
    settings.SetPhone("22 00 00 00");
    settings.SetFax("22 00 00 01");

    const int fields[] = {IDC_QV_COMPANY_NAME, IDC_QV_COMPANY_ADDRESS, IDC_QV_COMPANY_PLACE, IDC_QV_COMPANY_PHONE,
                          IDC_QV_COMPANY_FAX};
    std::vector<CString> shown;
    RunDialog(ID_QV_COMPANY_DATA, [&](CWnd* dialog) {
        for (int id : fields) {
            CString text;
            dialog->GetDlgItemText(id, text);
            shown.push_back(text);
            // Every field is changed before Cancel, so that a value written by mistake would
            // differ from the one set above.
            dialog->SetDlgItemText(id, "endret");
        }
        dialog->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(shown, (std::vector<CString>{"Betong AS", "Storgata 1", "0155 Oslo", "22 00 00 00", "22 00 00 01"}));
    // The first and the last of the five fields stand for the rest.
    EXPECT_EQ(settings.GetUserName(), "Betong AS");
    EXPECT_EQ(settings.GetFax(), "22 00 00 01");

    RunDialog(ID_QV_COMPANY_DATA, [&](CWnd* dialog) {
        dialog->SetDlgItemText(IDC_QV_COMPANY_NAME, "Stål og Betong AS");
        dialog->SetDlgItemText(IDC_QV_COMPANY_ADDRESS, "Kirkegata 2");
        dialog->SetDlgItemText(IDC_QV_COMPANY_PLACE, "7011 Trondheim");
        // An emptied field counts as a value: OK stores the empty text over "22 00 00 00" instead
        // of keeping the old number.
        dialog->SetDlgItemText(IDC_QV_COMPANY_PHONE, "");
        dialog->SetDlgItemText(IDC_QV_COMPANY_FAX, "");
        SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/company-dialog.png");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    // Read through the object made before the dialog opened, so its getters must see what the
    // dialog wrote.
    EXPECT_EQ(settings.GetUserName(), "Stål og Betong AS");
    EXPECT_EQ(settings.GetAddress1(), "Kirkegata 2");
    EXPECT_EQ(settings.GetPostalPlace(), "7011 Trondheim");
    EXPECT_EQ(settings.GetPhone(), "");
    EXPECT_EQ(settings.GetFax(), "");
    // The second address line is not the dialog's.
    EXPECT_EQ(settings.GetAddress2(), "Postboks 7");
}
