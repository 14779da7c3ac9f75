// Printing and previewing a document through the main frame's print view:
// the report built only after the print dialog, a PDF of the pages asked
// for, the preview with its pages laid out once, and printing from it.
#include "FormProgram.h"
#include "ReportSample.h"

#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CVkaloIniFile.h"
#include "framework/model/QvPageLayout.h"
#include "framework/ui/CQvPrintView.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CPreviewDC.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/CPrintInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The main frame of a program that prints the sample report.
class CReportFrame : public CQvMDIFrameWnd {
public:
    BOOL AskPrintOptions(int& value) override
    {
        ++m_asked;
        value = 0;
        return m_answer;
    }
    BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file) override
    {
        ++m_builds;
        auto* doc = dynamic_cast<CFormDoc*>(document);
        file = doc && !m_noFile ? WriteSampleReport(doc->Form(), m_extraSpans) : nullptr;
        return TRUE;
    }

    int m_asked = 0;
    int m_builds = 0;
    BOOL m_answer = TRUE;
    bool m_noFile = false;
    int m_extraSpans = 1;
};

struct PrintProgram {
    CReportFrame* frame = new CReportFrame;
    FormProgram program{frame};

    PrintProgram()
    {
        CVkaloIniFile company;
        company.SetUserName("Rådgivende Ingeniører Østlandet AS");
        company.SetAddress1("Storgata 12");
        company.SetPostalPlace("0155 Oslo");
        company.SetPhone("22 33 44 55");
        CFormRecord& form = program.Form();
        form.PutString("Ny gang- og sykkelbru over Åelva", KJ_HEADER_TEXT);
        form.PutString("Dimensjonering av bjelke B3, akse 2–4", KJ_HEADING);
        form.PutString("Ny gang- og sykkelbru over Åelva\r\nByggetrinn 2", KJ_FIRST_PAGE_TEXT);
        form.PutString("Bjelke B3 i akse 2–4", KJ_FIRST_PAGE_HEADING);
        form.PutString("Beregningen er kontrollert av ØÆÅ.", KJ_FOOTER);
    }
    CQvPrintView* View() { return frame->GetPrintView(); }
};

// The pages of a PDF file, by its page objects.
int PdfPages(const CString& path)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    int pages = 0;
    for (std::size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1)) {
        if (text.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

} // namespace

TEST(PrintView, ACancelledPrintDialogBuildsNoReport)
{
    PrintProgram p;
    TestPrintDialogs().AnswerCancel();
    p.frame->PrintDocument(p.program.m_doc);
    EXPECT_EQ(TestPrintDialogs().Shown().size(), 1u);
    EXPECT_EQ(p.frame->m_asked, 1);
    EXPECT_EQ(p.frame->m_builds, 0);
    ASSERT_NE(p.View(), nullptr);
    EXPECT_EQ(p.View()->GetPrintFile(), nullptr);
    EXPECT_EQ(p.View()->GetPrinter(), nullptr);
    // The report's options answered "no": no dialog at all.
    p.frame->m_answer = FALSE;
    p.frame->PrintDocument(p.program.m_doc);
    EXPECT_EQ(TestPrintDialogs().Shown().size(), 1u);
    EXPECT_EQ(p.frame->m_builds, 0);
}

TEST(PrintView, AReportWriterThatGivesNoFileEndsThePrintQuietly)
{
    PrintProgram p;
    p.frame->m_noFile = true;
    const CString path = MakeTestFolder() + "/ingen.pdf";
    TestPrintDialogs().AnswerPdf(path);
    p.frame->PrintDocument(p.program.m_doc);
    EXPECT_EQ(p.frame->m_builds, 1);
    EXPECT_EQ(p.View()->GetPrinter(), nullptr);
    EXPECT_FALSE(VkaloFileExists(path));
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(PrintView, TheReportPrintsToAPdfFileAndThePagesAskedFor)
{
    PrintProgram p;
    const CString all = TestOutputFolder() + "/Rapport.pdf";
    TestPrintDialogs().AnswerPdf(all);
    p.frame->PrintDocument(p.program.m_doc);
    EXPECT_EQ(p.frame->m_builds, 1);
    // The run is over: printer and print file are gone.
    EXPECT_EQ(p.View()->GetPrintFile(), nullptr);
    EXPECT_EQ(p.View()->GetPrinter(), nullptr);
    const int pages = PdfPages(all);
    EXPECT_GE(pages, 4); // cover, text and tables, and the contents
    EXPECT_TRUE(TestResponder().Shown().empty());
    // The status bar no longer tells of the sending.
    EXPECT_EQ(p.program.StatusText(), "Trykk F1 for hjelp");

    const CString some = MakeTestFolder() + "/sider.pdf";
    TestPrintDialogs().AnswerPdf(some, 2, 3);
    p.frame->PrintDocument(p.program.m_doc);
    EXPECT_EQ(p.frame->m_builds, 2);
    EXPECT_EQ(PdfPages(some), 2);
}

TEST(PrintView, ThePreviewShowsPagesLaidOutOnceAndPrintsFromItsButton)
{
    PrintProgram p;
    p.frame->m_extraSpans = 8;
    p.frame->PreviewDocument(p.program.m_doc);
    EXPECT_TRUE(TestPrintDialogs().Shown().empty()); // the preview asks no dialog
    CPreviewWnd* preview = CPreviewWnd::ForView(p.View());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCurrentPage(), 1u);
    EXPECT_EQ(preview->GetPagesShown(), 2);
    // The page text tells how many pages there are: each was laid out
    // once, silently, to know.
    CQvPrinter* printer = p.View()->GetPrinter();
    ASSERT_NE(printer, nullptr);
    const UINT pages = preview->GetPageCount();
    EXPECT_GE(pages, 11u);
    EXPECT_EQ(preview->GetPageText(), CString("Side 1 - 2 av ") + std::to_string(pages).c_str());
    EXPECT_GE(preview->GetPagesRendered(), static_cast<int>(pages));
    EXPECT_LE(preview->GetPagesRendered(), static_cast<int>(pages) + 1); // and the one past the last
    EXPECT_EQ(printer->GetRewindCount(), 0);
    EXPECT_EQ(printer->GetPagesLaidOut(), static_cast<int>(pages));
    ProcessTestEvents();
    SaveWindowPicture(preview->GetSafeHwnd(), TestOutputFolder() + "/Forhåndsvisning.png");

    // Far into the report: nothing is laid out again.
    const int rendered = preview->GetPagesRendered();
    ASSERT_TRUE(preview->GoToPage(10));
    EXPECT_EQ(printer->GetRewindCount(), 0);
    EXPECT_EQ(preview->GetPagesRendered(), rendered);
    // Back to pages shown before: no new layout.
    ASSERT_TRUE(preview->GoToPage(1));
    EXPECT_EQ(preview->GetPagesRendered(), rendered);
    EXPECT_EQ(printer->GetRewindCount(), 0);
    preview->ZoomIn();
    EXPECT_EQ(preview->GetZoom(), 1);
    preview->SetPagesShown(1);
    EXPECT_FALSE(preview->PrevPage());
    EXPECT_TRUE(preview->NextPage());
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    ProcessTestEvents();
    SaveWindowPicture(preview->GetSafeHwnd(), TestOutputFolder() + "/Forhåndsvisning side 2.png");
    // Beyond the last page there is none.
    EXPECT_FALSE(preview->GoToPage(500));

    // The print button closes the preview and prints (the report is built again).
    const CString path = MakeTestFolder() + "/fra_preview.pdf";
    TestPrintDialogs().AnswerPdf(path);
    preview->Print();
    EXPECT_EQ(CPreviewWnd::ForView(p.View()), nullptr);
    EXPECT_EQ(p.frame->m_builds, 2);
    EXPECT_GE(PdfPages(path), 10);
}
