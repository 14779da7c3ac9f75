// The clipboard of a program without a screen: data of a registered format
// read back as often as the user pastes, without holding on to memory.
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Clipboard.h"
#include "platform/base/GlobalMemory.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Clipboard, PastingAgainAndAgainHoldsNoMoreMemory)
{
    const UINT format = RegisterClipboardFormat("CF_QV_LIMINNE");
    CSharedFile store;
    {
        CArchive archive(&store, CArchive::store);
        archive << CString("Søyle S2") << 7350.5;
        archive.Close();
    }
    auto* source = new COleDataSource;
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), store.Detach());
    source->SetClipboard();

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    auto paste = [&] {
        std::unique_ptr<CFile> file(data.GetFileData(static_cast<CLIPFORMAT>(format)));
        CArchive load(file.get(), CArchive::load);
        CString text;
        double value = 0;
        load >> text >> value;
        return text == "Søyle S2" && value == 7350.5;
    };
    ASSERT_TRUE(paste());
    const std::size_t held = VkaloGlobalBlocksInUse();
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(paste());
    EXPECT_EQ(VkaloGlobalBlocksInUse(), held);

    // The same bytes give the same block while the clipboard keeps them.
    HGLOBAL first = GetClipboardData(format);
    EXPECT_EQ(GetClipboardData(format), first);
    // A change of the clipboard lets it go.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(GetClipboardData(format), nullptr);
    EXPECT_LT(VkaloGlobalBlocksInUse(), held);
}
