// The block store of a print spool in memory: what is written reads back
// byte for byte across the blocks, positions sought beyond the end read as
// 0, and a shortened store grows again cleared.
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvSpoolStore.h"
#include "platform/base/CException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = CQvSpoolStore::kBlockBytes;

std::vector<BYTE> Pattern(std::size_t count, int seed)
{
    std::vector<BYTE> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<BYTE>((i * 131 + static_cast<std::size_t>(seed) * 7 + i / 251) & 0xFF);
    return bytes;
}

std::vector<BYTE> ReadAll(CFile& store)
{
    store.SeekToBegin();
    std::vector<BYTE> bytes(store.GetLength() + 16);
    bytes.resize(store.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    return bytes;
}

} // namespace

TEST(SpoolStore, WritesInPiecesReadBackWholeAcrossTheBlocks)
{
    // Pieces that end at, just before and just after block boundaries.
    const std::vector<std::size_t> pieces[] = {
        {kBlock},         {kBlock - 1, 2, kBlock - 1}, {1, kBlock, kBlock, 5},
        {3 * kBlock + 7}, {17, 4, 4, 4, 0, 9},
    };
    for (const auto& sizes : pieces) {
        CQvSpoolStore store(1024);
        std::vector<BYTE> expected;
        int seed = 0;
        for (const std::size_t size : sizes) {
            const std::vector<BYTE> piece = Pattern(size, ++seed);
            store.Write(piece.data(), static_cast<UINT>(piece.size()));
            expected.insert(expected.end(), piece.begin(), piece.end());
            EXPECT_EQ(store.GetPosition(), expected.size());
        }
        EXPECT_EQ(store.GetLength(), expected.size());
        EXPECT_EQ(ReadAll(store), expected) << sizes.size() << " pieces";
        // Read in small steps from the middle of a block over its end.
        const std::size_t from = std::min<std::size_t>(kBlock - 3, expected.size() / 2);
        store.Seek(static_cast<LONG>(from), CFile::begin);
        BYTE six[6] = {};
        const UINT got = store.Read(six, 6);
        ASSERT_EQ(got, std::min<std::size_t>(6, expected.size() - from));
        EXPECT_TRUE(std::equal(six, six + got, expected.begin() + static_cast<std::ptrdiff_t>(from)));
    }
}

TEST(SpoolStore, OverwritesAndFillsGapsWithZero)
{
    CQvSpoolStore store(1024);
    const std::vector<BYTE> head = Pattern(100, 1);
    store.Write(head.data(), 100);
    // A write sought past the end across a block boundary leaves zeros
    // before it.
    const LONG far = static_cast<LONG>(kBlock + 10);
    EXPECT_EQ(store.Seek(far, CFile::begin), far);
    const BYTE tail[3] = {7, 8, 9};
    store.Write(tail, 3);
    std::vector<BYTE> expected = head;
    expected.resize(kBlock + 10, 0);
    expected.insert(expected.end(), tail, tail + 3);
    EXPECT_EQ(ReadAll(store), expected);
    // An overwrite in place keeps the length.
    store.Seek(-2, CFile::end);
    const BYTE two[2] = {1, 2};
    store.Write(two, 2);
    expected[expected.size() - 2] = 1;
    expected[expected.size() - 1] = 2;
    EXPECT_EQ(store.GetLength(), expected.size());
    EXPECT_EQ(ReadAll(store), expected);
    // Reading at or beyond the end gives nothing.
    store.Seek(0, CFile::end);
    BYTE byte = 0;
    EXPECT_EQ(store.Read(&byte, 1), 0u);
    EXPECT_THROW(store.Seek(-1, CFile::begin), CFileException);
}

TEST(SpoolStore, ShortenedStoreGrowsAgainCleared)
{
    CQvSpoolStore store(1024);
    const std::vector<BYTE> bytes = Pattern(2 * kBlock + 50, 3);
    store.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    for (const DWORD shorter : {static_cast<DWORD>(kBlock + 5), static_cast<DWORD>(kBlock), DWORD{0}}) {
        store.SetLength(shorter);
        EXPECT_EQ(store.GetLength(), shorter);
        EXPECT_LE(store.GetPosition(), shorter);
        store.SetLength(static_cast<DWORD>(bytes.size()));
        std::vector<BYTE> expected(bytes.begin(), bytes.begin() + shorter);
        expected.resize(bytes.size(), 0);
        EXPECT_EQ(ReadAll(store), expected) << "shortened to " << shorter;
        store.Seek(0, CFile::begin);
        store.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    store.Close();
    EXPECT_EQ(store.GetLength(), 0u);
    EXPECT_EQ(store.GetPosition(), 0u);
}

TEST(SpoolStore, IsTheStoreOfAPrintSpoolInMemory)
{
    CQvPrintFile spool;
    ASSERT_TRUE(spool.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    ASSERT_TRUE(spool.GetFile()->IsKindOf(RUNTIME_CLASS(CQvSpoolStore)));
    // A text longer than a block goes in and comes back whole.
    const CString text('x', static_cast<int>(kBlock + 100));
    spool.WriteText(text);
    spool.WriteEnd();
    EXPECT_EQ(spool.GetFile()->GetPosition(), 0u);
    const std::vector<BYTE> bytes = ReadAll(*spool.GetFile());
    const std::string all(bytes.begin(), bytes.end());
    EXPECT_NE(all.find(std::string(kBlock + 100, 'x') + '\0'), std::string::npos);
}
