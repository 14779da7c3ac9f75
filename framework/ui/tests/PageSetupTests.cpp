// The page setup of a document's reports: its seven pages, the enabled
// states and limits of its controls, the standard format and templates,
// and the font sample.
#include "FormProgram.h"

#include "framework/model/CProjectIniFile.h"
#include "framework/model/CSkriftRecord.h"
#include "framework/model/QvPageLayout.h"
#include "framework/ui/CBlankeLinjerPage.h"
#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/CSideOppsettPage.h"
#include "framework/ui/CSideOppsettSheet.h"
#include "framework/ui/CSkriftPage.h"
#include "framework/ui/PageSetupResources.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Runs the page setup sheet against a document and checks what reaches the document's form record.
// PageSetup makes the program and a sheet bound to its document; Run queues the test's work, opens
// the sheet modally and, after OK only, lets the sheet take over the settings. The work acts as
// the user, sets controls, sends their notifications and ends by pressing OK or Cancel. Control
// values must be read inside the work, while the windows exist, and are carried out through
// captured locals; the document is checked after Run returns.
struct PageSetup {
    // Declared before the sheet, so it is destroyed after it: the sheet is bound to this program's
    // document.
    FormProgram program;
    std::unique_ptr<CSideOppsettSheet> sheet;

    PageSetup()
    {
        // The resources come first, since the sheet's pages are built on the dialog templates
        // registered here.
        RegisterFrameworkUiResources();
        sheet.reset(static_cast<CSideOppsettSheet*>(CRuntimeClass::CreateObject("CSideOppsettSheet")));
        sheet->SetDialogDocument(program.m_doc);
    }
    // Runs the sheet as the document's command does, with the work done
    // in it by the user.
    INT_PTR Run(std::function<void()> work)
    {
        // Queued before DoModal, which does not return until the sheet has closed. The work
        // therefore has to press a button that closes it.
        WhenModalLoopRuns(std::move(work));
        const INT_PTR result = sheet->DoModal();
        // After Cancel this step is left out, so nothing set in the sheet is handed on to the
        // document.
        if (result == IDOK)
            sheet->OnDialogAccepted();
        return result;
    }
    // The index counts from 0 in the order of the tabs. The cast is unchecked, so it must be a
    // page the sheet really has.
    CQvPropertyPage* Page(int index) { return static_cast<CQvPropertyPage*>(sheet->GetPage(index)); }
    CFormRecord& Form() { return program.Form(); }
};

// CheckDlgButton changes the box without telling the page. The BN_CLICKED notification is
// therefore sent by hand, with the id in the low word, or the page would not update the controls
// that depend on the box.
void Click(CWnd* page, int box, bool checked)
{
    page->CheckDlgButton(box, checked ? 1 : 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(box, BN_CLICKED),
                      reinterpret_cast<LPARAM>(page->GetDlgItem(box)->GetSafeHwnd()));
}

} // namespace

TEST(PageSetup, TheSheetHasSevenPagesInOneRowOfTabs)
{
    PageSetup setup;
    ASSERT_EQ(setup.sheet->GetPageCount(), 7);
    const char* captions[] = {"Sideoppsett", "Første side", "Siste side", "Topptekst", "Bunntekst", "Skrift",
                              "Blanke linjer"};
    for (int i = 0; i < 7; ++i) {
        // The template ids run on without a gap in tab order, so page 5, "Skrift", has the first
        // id plus 5. A page put in between needs its id moved along with it.
        EXPECT_EQ(setup.sheet->GetPage(i)->m_nIDTemplate, IDD_QV_PAGE_LAYOUT + static_cast<UINT>(i));
        EXPECT_EQ(setup.sheet->GetPage(i)->GetCaption(), captions[i]);
    }
    // Filled inside the work, because the sheet has a window title only while it is open.
    CString caption;
    setup.Run([&] {
        setup.sheet->GetWindowText(caption);
        // Every page can be shown.
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(setup.sheet->SetActivePage(i)) << i;
        setup.sheet->PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(caption, "Utskriftsformat");
}

TEST(PageSetup, ThePenWidthIsEnabledOnlyWithAFrame)
{
    PageSetup setup;
    // Each flag starts as the opposite of what is expected, so the test fails if the work never
    // runs.
    bool withBoth = false, withFigureOnly = false, withNone = true;
    setup.Run([&] {
        CQvPropertyPage* page = setup.Page(0);
        CWnd* pen = page->GetDlgItem(IDC_QV_PEN_WIDTH);
        withBoth = pen->IsWindowEnabled() != 0; // the defaults draw the page frame
        // Lets the sheet paint before its picture is saved.
        ProcessTestEvents();
        SaveWindowPicture(setup.sheet->GetSafeHwnd(), TestOutputFolder() + "/Utskriftsformat sideoppsett.png");
        Click(page, IDC_QV_PAGE_FRAME, false);
        Click(page, IDC_QV_FIGURE_FRAME, true);
        withFigureOnly = pen->IsWindowEnabled() != 0;
        Click(page, IDC_QV_FIGURE_FRAME, false);
        withNone = pen->IsWindowEnabled() != 0;
        setup.sheet->PressButton(PSBTN_OK);
    });
    EXPECT_TRUE(withBoth);
    EXPECT_TRUE(withFigureOnly);
    EXPECT_FALSE(withNone);
    // The mask covers both frame flags, so zero means that neither frame is left in the document.
    EXPECT_EQ(setup.Form().GetLong(KJ_PAGE_FLAGS) & (PL_PAGE_FRAME | PL_FIGURE_FRAME), 0);
    EXPECT_TRUE(setup.program.m_doc->IsModified());
}

TEST(PageSetup, PageNumberZeroIsAcceptedAndAThousandRefused)
{
    PageSetup setup;
    CString typed;
    setup.Run([&] {
        CQvPropertyPage* page = setup.Page(0);
        // The edit takes at most three characters.
        CWnd* edit = page->GetDlgItem(IDC_QV_PAGENO_START);
        edit->SetWindowText("");
        edit->SetFocus();
        // The text is typed as keystrokes because an edit's length limit holds for typing, not for
        // SetWindowText. Of "1000" the fourth character is dropped, leaving "100".
        TypeTestText(edit->GetSafeHwnd(), "1000");
        edit->GetWindowText(typed);
        page->SetDlgItemText(IDC_QV_PAGENO_START, "0");
        // A margin beyond its limits keeps the sheet open with a message.
        page->SetDlgItemText(IDC_QV_TOP_MARGIN, "1000");
        // This OK is refused and the sheet stays open, which is what lets the next lines correct
        // the margin and press OK again.
        setup.sheet->PressButton(PSBTN_OK);
        // The decimal comma is read as such: "12,5" is stored as 12.5.
        page->SetDlgItemText(IDC_QV_TOP_MARGIN, "12,5");
        setup.sheet->PressButton(PSBTN_OK);
    });
    EXPECT_EQ(typed, "100");
    // Exactly one message: the refused margin gave it, and the second OK gave none.
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_NE(TestResponder().Shown()[0].text.Find("999"), -1);
    EXPECT_EQ(setup.Form().GetInt(KJ_FIRST_PAGE_NUMBER), 0);
    EXPECT_EQ(setup.Form().GetFloat(KJ_TOP_MARGIN), 12.5f);
}

TEST(PageSetup, TheStandardFetchedThenCancelledLeavesTheDocumentAsItWas)
{
    // The standard store is the whole test program's: it is put back.
    struct PutBack {
        // Runs when the test ends, whatever the checks found. Being declared first, it is
        // destroyed last, after the sheet and its document.
        ~PutBack() { CProjectIniFile().WriteDefaultLayout(); }
    } putBack;
    PageSetup setup;
    {
        // The margin of 33 goes into the standard store after the document was made, so the
        // document keeps its own value until something fetches the standard.
        CProjectIniFile standard;
        standard.SetTopMargin(33.0f);
        standard.SetFooterText("Standard bunntekst");
    }
    const float top = setup.Form().GetFloat(KJ_TOP_MARGIN);
    CString shown;
    setup.Run([&] {
        auto* page = static_cast<CSideOppsettPage*>(setup.Page(0));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_READ_STANDARD, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_QV_READ_STANDARD)->GetSafeHwnd()));
        page->GetDlgItemText(IDC_QV_TOP_MARGIN, shown);
        setup.sheet->PressButton(PSBTN_CANCEL);
    });
    // Only the first two characters are compared, so the number of decimals shown does not matter.
    EXPECT_EQ(shown.Left(2), "33");
    // The 33 was in the sheet's control but must not have reached the document after Cancel.
    EXPECT_EQ(setup.Form().GetFloat(KJ_TOP_MARGIN), top);
    EXPECT_EQ(setup.Form().GetString(KJ_FOOTER), "");
    EXPECT_FALSE(setup.program.m_doc->IsModified());
    // The standard store was only read.
    EXPECT_EQ(CProjectIniFile().GetTopMargin(), 33.0f);
}

TEST(PageSetup, ATemplateRoundTripKeepsTheDocumentsHeadings)
{
    PageSetup setup;
    setup.Form().PutString("Bjelke B3 — førsteside", KJ_FIRST_PAGE_HEADING);
    setup.Form().PutString("Bjelke B3 — topptekst", KJ_HEADING);
    // The constructor's sheet was given the document before the headings were written. A new one
    // is made so that it starts from the headings now in the document.
    setup.sheet.reset(static_cast<CSideOppsettSheet*>(CRuntimeClass::CreateObject("CSideOppsettSheet")));
    setup.sheet->SetDialogDocument(setup.program.m_doc);
    const CString path = MakeTestFolder() + "/mal.vrb";
    // One answer for each file dialog, used in turn: the first for writing the template, the
    // second for reading it back.
    TestFileDialogs().Answer(path);
    TestFileDialogs().Answer(path);
    setup.Run([&] {
        CQvPropertyPage* page = setup.Page(0);
        // Traces the value through the template: 25 is written to the file, the control is then
        // set to 40, and reading the file must bring 25 back. If the read did nothing, OK would
        // store 40.
        page->SetDlgItemText(IDC_QV_LEFT_MARGIN, "25");
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_WRITE_TEMPLATE, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_QV_WRITE_TEMPLATE)->GetSafeHwnd()));
        // Another margin in the sheet, then the template fetched back: the
        // document's headings, which templates do not carry, stay as loaded.
        page->SetDlgItemText(IDC_QV_LEFT_MARGIN, "40");
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_READ_TEMPLATE, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_QV_READ_TEMPLATE)->GetSafeHwnd()));
        setup.sheet->PressButton(PSBTN_OK);
    });
    ASSERT_EQ(TestFileDialogs().Shown().size(), 2u);
    // The first dialog is the one for saving and the second the one for opening, in the order the
    // buttons were pressed.
    EXPECT_FALSE(TestFileDialogs().Shown()[0].open);
    EXPECT_EQ(TestFileDialogs().Shown()[0].defaultExtension, "vrb");
    EXPECT_TRUE(TestFileDialogs().Shown()[1].open);
    EXPECT_EQ(setup.Form().GetFloat(KJ_LEFT_MARGIN), 25.0f);
    EXPECT_EQ(setup.Form().GetString(KJ_FIRST_PAGE_HEADING), "Bjelke B3 — førsteside");
    EXPECT_EQ(setup.Form().GetString(KJ_HEADING), "Bjelke B3 — topptekst");
    // The template holds every key of a project: its title and the fonts.
    const CProjectIniFile stored(path);
    EXPECT_EQ(stored.GetLeftMargin(), 25.0f);
    EXPECT_EQ(stored.GetFontCount(), 12);
    EXPECT_EQ(stored.GetBlankCount(), 7);
}

TEST(PageSetup, TheTemplateKeepsTheDocumentHeadingsOfTheSheet)
{
    // Fetching a template leaves the sheet's document headings alone.
    PageSetup setup;
    // A reference to the sheet's own settings, so the test can work on them without opening the
    // sheet.
    CQvSideOppsettInfo& settings = setup.sheet->Settings();
    settings.m_firstPageDocument = "Dokumentets egen";
    settings.m_headerDocument = "Topptekst for dokumentet";
    const CString path = MakeTestFolder() + "/andre.vrb";
    {
        CProjectIniFile other(path);
        other.SetHeaderText("Prosjekt fra mal");
        other.SetFirstPageText("Første side fra mal");
    }
    // Only the project's header and first page texts are replaced; the document's own two, set
    // above, must survive the read.
    settings.ReadSettings(CProjectIniFile(path));
    EXPECT_EQ(settings.m_firstPageDocument, "Dokumentets egen");
    EXPECT_EQ(settings.m_headerDocument, "Topptekst for dokumentet");
    EXPECT_EQ(settings.m_headerProject, "Prosjekt fra mal");
    EXPECT_EQ(settings.m_firstPageProject, "Første side fra mal");
}

TEST(PageSetup, TheSampleShowsTheChosenFont)
{
    PageSetup setup;
    LOGFONT chosen{};
    std::strcpy(chosen.lfFaceName, "Courier New");
    // A negative height is the height of the characters. The 140 given below is in tenths of a
    // point, and 14 points at 96 dots per inch is 18.67, rounded to 19.
    chosen.lfHeight = -19;
    chosen.lfWeight = 700;
    TestFontDialogs().AnswerFont(chosen, 140, RGB(200, 0, 0));
    QvFontChoice shown;
    setup.Run([&] {
        setup.sheet->SetActivePage(5);
        auto* page = static_cast<CSkriftPage*>(setup.Page(5));
        // The page opens on kind 0, which is why the chosen font is looked up under kind 0
        // afterwards.
        EXPECT_EQ(page->GetSelectedKind(), 0);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_FONT_EDIT, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_QV_FONT_EDIT)->GetSafeHwnd()));
        // Copied out before OK, so it shows that the sample follows the font dialog at once.
        shown = page->GetSample().Shown();
        ProcessTestEvents();
        SaveWindowPicture(setup.sheet->GetSafeHwnd(), TestOutputFolder() + "/Utskriftsformat skrift.png");
        setup.sheet->PressButton(PSBTN_OK);
    });
    ASSERT_EQ(TestFontDialogs().Shown().size(), 1u);
    // The dialog started from the kind's font, size and colour.
    EXPECT_STREQ(TestFontDialogs().Shown()[0].font.lfFaceName, "Arial");
    // In tenths of a point, so the dialog started at 20 points.
    EXPECT_EQ(TestFontDialogs().Shown()[0].pointSize, 200);
    EXPECT_NE(TestFontDialogs().Shown()[0].flags & CF_EFFECTS, 0u);
    EXPECT_STREQ(shown.font.lfFaceName, "Courier New");
    EXPECT_EQ(shown.pointSize, 140);
    EXPECT_EQ(shown.color, RGB(200, 0, 0));
    // OK: the document's first font is the one chosen.
    LOGFONT font{};
    int size = 0;
    LONG color = 0;
    setup.Form().GetFontOfKind(0, font, size, color);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(size, 140);
    // The record gives the colour as a signed LONG, so the unsigned RGB value is cast for the
    // comparison.
    EXPECT_EQ(color, static_cast<LONG>(RGB(200, 0, 0)));
}

TEST(PageSetup, BlankLinesFollowTheSelectedKind)
{
    PageSetup setup;
    setup.Run([&] {
        setup.sheet->SetActivePage(6);
        auto* page = static_cast<CBlankeLinjerPage*>(setup.Page(6));
        auto* list = page->GetDlgItem(IDC_QV_BLANK_LIST);
        EXPECT_EQ(::SendMessage(list->GetSafeHwnd(), LB_GETCOUNT, 0, 0), 7);
        CString count;
        page->GetDlgItemText(IDC_QV_BLANK_COUNT, count);
        // The page opens with the first kind selected and its count already in the field.
        EXPECT_EQ(count, "1");
        // The sixth kind, "Før tabellkropp" (index 6), holds 0; set it to 2.
        ::SendMessage(list->GetSafeHwnd(), LB_SETCURSEL, 6, 0);
        // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
        // Without it the field would go on showing the count of kind 0.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QV_BLANK_LIST, LBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
        page->GetDlgItemText(IDC_QV_BLANK_COUNT, count);
        EXPECT_EQ(count, "0");
        // The selection is not changed again before OK, so the count still in the field must be
        // stored for the selected kind.
        page->SetDlgItemText(IDC_QV_BLANK_COUNT, "2");
        setup.sheet->PressButton(PSBTN_OK);
    });
    EXPECT_EQ(setup.Form().GetBlankLinesOfKind(6), 2);
    // The first kind keeps its 1, which shows that the new count went to the selected kind alone.
    EXPECT_EQ(setup.Form().GetBlankLinesOfKind(0), 1);
}
