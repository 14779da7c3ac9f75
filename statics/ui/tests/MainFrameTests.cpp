// The statics main frame's report: the print file of the document's print
// contents, ended; none without print contents, and none (after telling the
// user) when the writing fails.
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchiveException.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/StaticsUiResources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A main frame whose report writes a heading, or fails half way.
class CReportingFrame : public CBjelkeMainFrame {
public:
    bool m_fail = false;
    CStaBjeUtsRec* m_written = nullptr;

protected:
    void WritePrintout(CStaBjeUtsRec& contents, CVrkPrintFile& file) override
    {
        m_written = &contents;
        file.WriteHeading("Statikk", 0);
        if (m_fail)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
};

} // namespace

TEST(StaticsMainFrame, TheReportIsThePrintoutOfThePrintContents)
{
    RegisterStaticsUi();
    CBjelkeDocument document;
    CStatBjelkQvRec* run = document.GetStatBjelkRec();
    CReportingFrame frame;
    CQvPrintFile* file = nullptr;

    // A model without print contents has no report.
    EXPECT_FALSE(frame.BuildPrintFile(&document, file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(frame.m_written, nullptr);

    run->ResetForKind(0);
    ASSERT_TRUE(frame.BuildPrintFile(&document, file));
    std::unique_ptr<CQvPrintFile> report(file);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(frame.m_written, run->GetPrintOptions());
    EXPECT_EQ(dynamic_cast<CVrkPrintFile*>(report.get())->GetRunRecord(), run);

    // A failure while writing is told, and leaves no file.
    TestResponder().Reset();
    frame.m_fail = true;
    file = nullptr;
    EXPECT_FALSE(frame.BuildPrintFile(&document, file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}
