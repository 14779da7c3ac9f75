// The document line of a report's first page: the file the document was
// opened from or saved to, or the title of a document not in a file yet.
#include "framework/app/testprogram/FileProgram.h"

#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the report's first page as recorded, in order.
std::vector<std::string> CoverTexts(CFileDoc& doc)
{
    CFileRun& run = *doc.Run();
    run.PutLong(run.GetLong(KJ_PAGE_FLAGS) | PL_COVER_PATH, KJ_PAGE_FLAGS);
    CVrkPrintFile file;
    file.SetRunRecord(&run);
    EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    EXPECT_TRUE(reader.ReadHeader());
    std::vector<std::string> texts;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        if (record.op == SPOOL_TEXT) {
            texts.emplace_back(record.text.c_str());
            continue;
        }
        for (std::size_t k = 0; k < record.fields.size(); ++k) {
            if (const char* text = record.Text(k); text && *text)
                texts.emplace_back(text);
        }
    }
    return texts;
}

// What follows the last "Dokument:" of the first page; "-" when none.
std::string DocumentLine(CFileDoc& doc)
{
    const std::vector<std::string> texts = CoverTexts(doc);
    // The label is measured for its tab first, then written.
    for (std::size_t i = texts.size(); i-- > 1;) {
        if (texts[i - 1] == "Dokument:")
            return texts[i];
    }
    return "-";
}

class ReportCover : public testing::Test {
protected:
    ~ReportCover() override { m_app.CloseAllDocuments(FALSE); }

    CFileApp m_app;
};

} // namespace

TEST_F(ReportCover, ADocumentNotYetSavedIsNamedByItsTitle)
{
    CFileDoc* doc = m_app.NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(doc->GetTitle().IsEmpty());
    EXPECT_EQ(DocumentLine(*doc), static_cast<LPCTSTR>(doc->GetTitle()));
}

TEST_F(ReportCover, ASavedDocumentIsNamedByItsFileAndAReopenedOneToo)
{
    const CString path = MakeTestFolder() + "/bjelke tofelt \xE6\xF8\xE5.qv3";
    CFileDoc* doc = m_app.NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(path));
    EXPECT_EQ(DocumentLine(*doc), static_cast<LPCTSTR>(path));
    doc->OnCloseDocument();
    auto* reopened = static_cast<CFileDoc*>(m_app.OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(DocumentLine(*reopened), static_cast<LPCTSTR>(path));
}
