// Section documents in their files (.qv1): each kind saved with the
// program's module in the header, opened without a word and unchanged, and
// saved again to the same bytes; files of a newer program, of another
// module and files that are no documents refused.
#include "SectUiProgram.h"

#include "platform/base/CFile.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/SectKinds.h"

#include <cstring>
#include <fstream>

namespace {

using Bytes = std::vector<unsigned char>;

// Offsets in the header of a document saved here.
constexpr std::size_t kTitleAt = 4;
constexpr std::size_t kModuleAt = 32;
// The creator's initials (a length, then the letters), and after them the
// time of saving (4 bytes).
constexpr std::size_t kCreatorAt = 48;

std::size_t SavedAt(const Bytes& file)
{
    return kCreatorAt + 1 + file[kCreatorAt];
}

void PutInt(Bytes& bytes, std::size_t at, int value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void WriteBytes(const CString& path, const Bytes& bytes)
{
    std::ofstream out(VkaloNativePath(path).c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SectFile : public SectProgram {
protected:
    // A new document of the kind, saved and closed.
    CString SaveKind(int kind, LPCTSTR name)
    {
        CQvSectDoc* doc = NewDocument(kind);
        EXPECT_NE(doc, nullptr);
        return doc ? SaveAndClose(*doc, name) : CString();
    }
    CQvSectDoc* Open(const CString& path) { return dynamic_cast<CQvSectDoc*>(OpenFile(path)); }
};

} // namespace

TEST_F(SectFile, EachKindIsSavedOpenedAndSavedToTheSameBytes)
{
    ASSERT_TRUE(Start());
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        const CString path = SaveKind(kind, "snitt.qv1");
        const Bytes first = ReadFileBytes(path);
        ASSERT_GT(first.size(), 64u);
        int module = 0;
        std::memcpy(&module, first.data() + kModuleAt, sizeof module);
        EXPECT_EQ(module, 1);

        TestResponder().Reset();
        CQvSectDoc* again = Open(path);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(TestResponder().Shown().empty());
        EXPECT_FALSE(again->IsModified());
        EXPECT_EQ(again->GetRunRecord()->GetKind(), kind);
        ASSERT_TRUE(again->DoSave(path));
        again->OnCloseDocument();
        Process();
        Bytes second = ReadFileBytes(path);
        ASSERT_EQ(second.size(), first.size());
        const auto savedAt = static_cast<std::ptrdiff_t>(SavedAt(first));
        std::copy(first.begin() + savedAt, first.begin() + savedAt + 4, second.begin() + savedAt);
        EXPECT_TRUE(second == first);
    }
}

TEST_F(SectFile, FilesOfANewerProgramAnotherModuleOrNoneAreRefused)
{
    ASSERT_TRUE(Start());
    const Bytes good = ReadFileBytes(SaveKind(SK_RECT_BEAM, "bjelke.qv1"));
    ASSERT_GT(good.size(), 64u);

    // Data version 623: the run record refuses it.
    Bytes newer = good;
    PutInt(newer, 0, 1234567890 + 623);
    const CString newerPath = TestFile("nyere.qv1");
    WriteBytes(newerPath, newer);
    TestResponder().Reset();
    EXPECT_EQ(Open(newerPath), nullptr);
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text, "Filen er laget med en nyere programversjon enn den du benytter.");
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);

    // A document of the punching program: the question, and on No nothing.
    Bytes punching = good;
    PutInt(punching, kModuleAt, 4);
    const CString punchingPath = TestFile("gjennom.qv4");
    WriteBytes(punchingPath, punching);
    TestResponder().Reset();
    TestResponder().Answer(IDNO);
    EXPECT_EQ(Open(punchingPath), nullptr);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Denne filen er generert av QvPunch. Vil du starte denne modulen?");
    EXPECT_TRUE(TestProgramStarts().Started().empty());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);

    // Files that are no documents of the suite: one of another title, an
    // empty one.
    Bytes foreign = good;
    foreign[kTitleAt + 3] = 'X';
    for (const Bytes& bytes : {foreign, Bytes{}}) {
        const CString foreignPath = TestFile("fremmed.qv1");
        WriteBytes(foreignPath, bytes);
        TestResponder().Reset();
        EXPECT_EQ(Open(foreignPath), nullptr);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Dette er ikke en V-KALO fil.");
        EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    }
}
