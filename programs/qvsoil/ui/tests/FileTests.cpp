// Geotechnics documents in their files (.qv8): each model saved with the
// program's module in the header, opened without a word and unchanged, and
// saved again to the same bytes. (A file of a newer program is refused in
// the calculation's tests, which save and open a calculated footing.)
#include "SoilViewProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <cstring>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kModuleAt = 32;
// The creator's initials (a length, then the letters), and after them the
// time of saving (4 bytes).
constexpr std::size_t kCreatorAt = 48;

std::size_t SavedAt(const Bytes& file)
{
    return kCreatorAt + 1 + file[kCreatorAt];
}

class SoilFile : public SoilProgram {
protected:
    // A new document of the model, saved and closed.
    CString SaveModel(int model, LPCTSTR name)
    {
        Command(ID_QVSOIL_MODEL_WALL + static_cast<UINT>(model));
        CQvSoilDoc* doc = ActiveDocument();
        EXPECT_NE(doc, nullptr);
        return doc ? SaveAndClose(*doc, name) : CString();
    }
    CQvSoilDoc* Open(const CString& path) { return dynamic_cast<CQvSoilDoc*>(OpenFile(path)); }
};

} // namespace

TEST_F(SoilFile, EachModelIsSavedOpenedAndSavedToTheSameBytes)
{
    ASSERT_TRUE(Start());
    for (const int model : {GT_MODEL_WALL, GT_MODEL_FOOTING, GT_MODEL_STRIP}) {
        SCOPED_TRACE(model);
        const CString path = SaveModel(model, "mur.qv8");
        const Bytes first = ReadFileBytes(path);
        ASSERT_GT(first.size(), 64u);
        int module = 0;
        std::memcpy(&module, first.data() + kModuleAt, sizeof module);
        EXPECT_EQ(module, 8);

        TestResponder().Reset();
        CQvSoilDoc* again = Open(path);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(TestResponder().Shown().empty());
        EXPECT_FALSE(again->IsModified());
        EXPECT_EQ(again->GetRunRecord()->GetModel(), model);
        EXPECT_EQ(again->GetRunRecord()->GetProblem()->GetKind(), model);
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
