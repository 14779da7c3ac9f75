// The statics document on the disk: a save that fails keeps the beam as
// changed, for Close to ask again.
#include "StatikkProgram.h"

#include "platform/base/CFile.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CBjelkeDocument.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using StaticsDocument = StatikkProgram;

} // namespace

TEST_F(StaticsDocument, AFailedSaveKeepsTheBeamModifiedForCloseToAskAbout)
{
    ASSERT_TRUE(Start());
    CBjelkeDocument* document = NewDocument();
    ASSERT_NE(document, nullptr);
    AddSection();
    CStavQvElem* span = AddSpan(6000.0f);
    const CString path = m_folder + "/bjelke.qv2";
    ASSERT_TRUE(document->DoSave(path));
    const std::string saved = FileText(path);
    ASSERT_FALSE(saved.empty());

    // The disk fills up with the file's last byte, once the whole beam was stored.
    span->SetFloat(4500.0f, kTyped, nullptr, SB_LENGTH);
    ASSERT_TRUE(document->IsModified());
    CSafeSaveFile::FailWritesAfter(static_cast<long>(saved.size()) - 1);
    Command(ID_FILE_SAVE);
    CSafeSaveFile::FailWritesAfter(-1);
    Process();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Disken er full."});
    EXPECT_EQ(FileText(path), saved);
    EXPECT_TRUE(document->IsModified());

    // Close asks; the user cancels and the beam stays open as changed.
    TestResponder().Reset();
    TestResponder().Answer(IDCANCEL);
    Command(ID_FILE_CLOSE);
    Process();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + path + "?"});
    ASSERT_EQ(ActiveDocument(), document);
    EXPECT_FLOAT_EQ(span->GetFloat(SB_LENGTH), 4500.0f);
}
