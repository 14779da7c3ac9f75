// The clipboard of a program without a screen: data of a registered format
// read back as often as the user pastes, without holding on to memory.
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Clipboard.h"
#include "platform/base/DragDrop.h"
#include "platform/base/GlobalMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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

TEST(Clipboard, APictureStaysBesideTextAndGoesWhenTheClipboardIsEmptied)
{
    ClipboardImage picture{2, 1, {0x123456, 0xFFFFFF}};
    ASSERT_FALSE(SetClipboardImage(picture)); // the clipboard is not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_FALSE(SetClipboardImage(ClipboardImage{2, 2, {1, 2, 3}})); // pixels missing
    EXPECT_TRUE(SetClipboardImage(picture));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr); // not a memory block

    // Text added later joins the picture.
    ASSERT_TRUE(OpenClipboard(nullptr));
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(text), "Bro", 4);
    GlobalUnlock(text);
    SetClipboardData(CF_TEXT, text);
    ASSERT_TRUE(CloseClipboard());
    const ClipboardImage kept = GetClipboardImage();
    EXPECT_EQ(kept.width, 2);
    EXPECT_EQ(kept.height, 1);
    EXPECT_EQ(kept.pixels, picture.pixels);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(GetClipboardImage().width, 0);
}

// An empty block (a payload of no bytes) goes onto the clipboard and comes
// back empty: nothing is copied from or into memory that is not there.
TEST(Clipboard, AnEmptyBlockGoesOnAndComesBackEmpty)
{
    const UINT format = RegisterClipboardFormat("CF_QV_TOM");
    CSharedFile store;
    auto* source = new COleDataSource;
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), store.Detach());
    source->SetClipboard();

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    HGLOBAL block = data.GetGlobalData(static_cast<CLIPFORMAT>(format));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    GlobalFree(block);
}

namespace {

// A drag that keeps what it was given and answers as told.
class CKeptDrag : public IDragDropService {
public:
    DROPEFFECT DoDragDrop(const ClipboardContents& contents, DROPEFFECT allowed) override
    {
        m_contents = contents;
        m_allowed = allowed;
        return m_answer;
    }
    ClipboardContents m_contents;
    DROPEFFECT m_allowed = DROPEFFECT_NONE;
    DROPEFFECT m_answer = DROPEFFECT_COPY;
};

} // namespace

TEST(DragAndDrop, TheDataGoWithTheDragByFormatNameAndAreReadOnTheOtherSide)
{
    const UINT format = RegisterClipboardFormat("VRKS Dratt Data");
    const UINT other = RegisterClipboardFormat("VRKS Annet");
    const char bytes[] = "ab\0cd";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof bytes);
    std::memcpy(GlobalLock(block), bytes, sizeof bytes);
    GlobalUnlock(block);
    COleDataSource source;
    source.CacheGlobalData(static_cast<CLIPFORMAT>(format), block);

    // Without a drag of the screen nothing happens.
    IDragDropService* previous = SetDragDropService(nullptr);
    EXPECT_EQ(source.DoDragDrop(DROPEFFECT_COPY), DROPEFFECT_NONE);
    CKeptDrag drag;
    SetDragDropService(&drag);
    EXPECT_EQ(source.DoDragDrop(DROPEFFECT_COPY), DROPEFFECT_COPY);
    SetDragDropService(previous);
    EXPECT_EQ(drag.m_allowed, DROPEFFECT_COPY);
    ASSERT_EQ(drag.m_contents.data.size(), 1u);
    EXPECT_EQ(drag.m_contents.data[0].first, "VRKS Dratt Data");
    EXPECT_EQ(drag.m_contents.data[0].second, std::string(bytes, sizeof bytes));

    // Where they are dropped, the data object reads them, whatever the
    // clipboard holds.
    COleDataObject dropped;
    dropped.AttachContents(drag.m_contents);
    EXPECT_TRUE(dropped.IsDataAvailable(static_cast<CLIPFORMAT>(format)));
    EXPECT_FALSE(dropped.IsDataAvailable(static_cast<CLIPFORMAT>(other)));
    HGLOBAL copy = dropped.GetGlobalData(static_cast<CLIPFORMAT>(format));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(GlobalSize(copy), sizeof bytes);
    EXPECT_EQ(std::memcmp(GlobalLock(copy), bytes, sizeof bytes), 0);
    GlobalUnlock(copy);
    GlobalFree(copy);
    dropped.Release();
    EXPECT_FALSE(dropped.IsDataAvailable(static_cast<CLIPFORMAT>(format)));
}
