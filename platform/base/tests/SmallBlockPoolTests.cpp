// The pool of small blocks the program's objects take their memory from.
#include "platform/base/CList.h"
#include "platform/base/CObject.h"
#include "platform/base/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Set only in a build with the address sanitizer, and it brings in the poisoning test below. One
// compiler says so by this macro, another through __has_feature, which needs an #if of its own, as
// a compiler without it couldn't parse the call.
#define VKALO_TEST_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define VKALO_TEST_POISONING 1
#endif
#endif

namespace {

// As a number, an address can be divided, masked and compared with that of an unrelated block,
// which plain pointers don't allow in a defined way.
std::uintptr_t Address(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

// Blocks of many sizes, all alive at once, each filled with its own byte.
TEST(SmallBlockPool, BlocksAreAlignedApartAndKeepWhatIsWrittenInThem)
{
    // The sizes lie just below, at and above 16, 32, 256 and 512, where a wrong rounding would
    // make a block too small and let it run into the next.
    const std::size_t sizes[] = {1, 8, 15, 16, 17, 31, 32, 48, 100, 255, 256, 257, 511, 512, 513, 1000, 4096};
    struct Block {
        void* memory;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Block> blocks;
    for (int round = 0; round < 300; ++round) {
        for (std::size_t size : sizes) {
            void* memory = SmallBlockPool::Allocate(size);
            ASSERT_EQ(Address(memory) % SmallBlockPool::kGranule, 0u) << size;
            // The byte moves on by 7 and wraps at 256: block 0 gets 1, block 36 gets 253 and block
            // 37 gets 4. As 7 is odd, 256 blocks in a row all differ, so neighbours overwriting
            // each other would show.
            const auto fill = static_cast<unsigned char>(blocks.size() * 7 + 1);
            std::memset(memory, fill, size);
            blocks.push_back({memory, size, fill});
        }
    }
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    // The contents are checked only once all 5100 blocks are filled, so damage done by a later
    // block to an earlier one is seen.
    for (const Block& block : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(block.memory);
        EXPECT_TRUE(std::all_of(bytes, bytes + block.size, [&](unsigned char b) { return b == block.fill; }))
            << "a block of " << block.size << " bytes was written over";
        spans.emplace_back(Address(block.memory), Address(block.memory) + block.size);
    }
    // Sorted by their start, the spans need comparing with the next one only. A block may begin
    // exactly where the one before it ends.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second, spans[i].first) << "two blocks overlap";
    for (const Block& block : blocks)
        SmallBlockPool::Free(block.memory, block.size);
}

// Freed blocks serve the next blocks of their size: a model made again
// after the last one was freed takes no new memory from the system.
TEST(SmallBlockPool, FreedBlocksServeTheNextBlocksOfTheirSize)
{
    std::vector<void*> first;
    for (int i = 0; i < 20000; ++i)
        first.push_back(SmallBlockPool::Allocate(72));
    // Read while all 20000 blocks are in use, so the second round needs no more memory than this
    // if the freed blocks are found again.
    const std::size_t chunkBytes = SmallBlockPool::ChunkBytes();
    for (void* block : first)
        SmallBlockPool::Free(block, 72);

    std::vector<void*> second;
    // 72 and 80 bytes must round up to the same block: with a granule of 16 both become 80. The
    // freed blocks could not serve this round otherwise.
    for (int i = 0; i < 20000; ++i)
        second.push_back(SmallBlockPool::Allocate(80)); // the same size of block
    EXPECT_EQ(SmallBlockPool::ChunkBytes(), chunkBytes);
    // A set drops repeats, so equal counts show that no block was handed out twice.
    EXPECT_EQ(std::set<void*>(second.begin(), second.end()).size(), second.size());
    for (void* block : second)
        SmallBlockPool::Free(block, 80);
}

// Blocks freed among blocks still in use are handed out again (no new
// memory is taken while they last); the blocks around them keep their
// contents.
TEST(SmallBlockPool, ABlockFreedAmongOthersIsReusedAndLeavesThemAlone)
{
    std::vector<std::uint64_t*> blocks;
    for (std::uint64_t i = 0; i < 5000; ++i) {
        auto* block = static_cast<std::uint64_t*>(SmallBlockPool::Allocate(sizeof(std::uint64_t) * 4));
        // Each block holds its own number in all four places, so the later check knows what to
        // expect without a second table.
        std::fill(block, block + 4, i);
        blocks.push_back(block);
    }
    std::set<void*> freed;
    // Every third block goes, 1667 of the 5000, which leaves holes between blocks still in use.
    for (std::size_t i = 0; i < blocks.size(); i += 3) {
        freed.insert(blocks[i]);
        // The entry is set to null as the block is freed, so that the check below passes over it
        // and it isn't freed a second time.
        SmallBlockPool::Free(std::exchange(blocks[i], nullptr), sizeof(std::uint64_t) * 4);
    }
    const std::size_t chunkBytes = SmallBlockPool::ChunkBytes();
    std::vector<void*> again;
    for (std::size_t i = 0; i < freed.size(); ++i)
        again.push_back(SmallBlockPool::Allocate(sizeof(std::uint64_t) * 4));
    EXPECT_EQ(SmallBlockPool::ChunkBytes(), chunkBytes);
    // The reused blocks are written full before the others are checked; one that reached into its
    // neighbour would spoil the number there.
    for (void* block : again)
        std::memset(block, 0xA5, sizeof(std::uint64_t) * 4);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i]) {
            EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + 4, [&](std::uint64_t v) { return v == i; })) << i;
        }
    }
    for (void* block : again)
        SmallBlockPool::Free(block, sizeof(std::uint64_t) * 4);
    // A third of these entries are null by now, so Free must accept a null pointer.
    for (std::uint64_t* block : blocks)
        SmallBlockPool::Free(block, sizeof(std::uint64_t) * 4);
}

TEST(SmallBlockPool, BlocksTakenAndFreedOnSeveralThreads)
{
    constexpr int kThreads = 4;
    std::vector<std::vector<int*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread touches only its own inner vector, and the outer one has its full size
        // beforehand, so the test itself needs no lock. The number t is copied, as the loop
        // changes it while the threads run.
        threads.emplace_back([t, &made] {
            for (int i = 0; i < 20000; ++i) {
                // The sizes run from 1 to 40 ints and start over, so the threads keep asking for
                // the same sizes at the same time.
                auto* block = static_cast<int*>(SmallBlockPool::Allocate(sizeof(int) * (1 + i % 40)));
                *block = t * 100000 + i;
                made[t].push_back(block);
                if (i % 2 == 1) {
                    // Each odd round frees the block of the round before. The size must be worked
                    // out from i - 1: in round 41 that is block 40, of one int, while block 41 has
                    // two.
                    SmallBlockPool::Free(made[t][made[t].size() - 2], sizeof(int) * (1 + (i - 1) % 40));
                    made[t][made[t].size() - 2] = nullptr;
                }
            }
        });
    }
    // All the threads must have ended before their vectors are read here.
    for (std::thread& thread : threads)
        thread.join();
    // Freed on another thread than the one that took them.
    for (int t = 0; t < kThreads; ++t) {
        for (std::size_t i = 0; i < made[t].size(); ++i) {
            if (!made[t][i])
                continue;
            // One entry is added in each round, so its index gives back both the number written
            // and the size to free.
            EXPECT_EQ(*made[t][i], t * 100000 + static_cast<int>(i));
            SmallBlockPool::Free(made[t][i], sizeof(int) * (1 + i % 40));
        }
    }
}

// Blocks taken while a KeptApart lives come from chunks that hand out
// none of the others, also while the scopes nest; they are freed and taken
// again as any other.
TEST(SmallBlockPool, BlocksKeptApartShareNoChunkWithTheOthers)
{
    // Clearing the low bits gives the start of the chunk. This needs chunks that begin at a
    // multiple of kChunkSize, and a size that is a power of two.
    const auto chunkOf = [](void* block) { return Address(block) & ~(SmallBlockPool::kChunkSize - 1); };
    std::vector<void*> near;
    std::vector<void*> apart;
    for (int i = 0; i < 6000; ++i) {
        near.push_back(SmallBlockPool::Allocate(24));
        // Lives to the end of the round, so the block taken at the top of the next round is an
        // ordinary one again.
        const SmallBlockPool::KeptApart outer;
        apart.push_back(SmallBlockPool::Allocate(24));
        {
            const SmallBlockPool::KeptApart inner;
            apart.push_back(SmallBlockPool::Allocate(20));
        }
        // The inner scope has ended but the outer one still holds: this block must be kept apart
        // too. An end that simply switched the mode off would fail here.
        apart.push_back(SmallBlockPool::Allocate(32));
    }
    near.push_back(SmallBlockPool::Allocate(24));
    std::set<std::uintptr_t> nearChunks;
    for (void* block : near)
        nearChunks.insert(chunkOf(block));
    for (void* block : apart)
        EXPECT_EQ(nearChunks.count(chunkOf(block)), 0u);

    // The blocks were asked for with 24, 20 and 32 bytes. Freeing them all as 24 works only
    // because the three sizes share one size of block.
    for (void* block : apart)
        SmallBlockPool::Free(block, 24);
    const std::size_t chunkBytes = SmallBlockPool::ChunkBytes();
    {
        // The freed blocks are asked for again under a KeptApart, and the unchanged chunk bytes
        // show that they served.
        const SmallBlockPool::KeptApart again;
        for (std::size_t i = 0; i < apart.size(); ++i)
            apart[i] = SmallBlockPool::Allocate(24);
    }
    EXPECT_EQ(SmallBlockPool::ChunkBytes(), chunkBytes);
    for (void* block : apart)
        SmallBlockPool::Free(block, 24);
    for (void* block : near)
        SmallBlockPool::Free(block, 24);
}

#ifdef VKALO_TEST_POISONING
TEST(SmallBlockPool, FreedBlocksArePoisonedForTheSanitizer)
{
    void* block = SmallBlockPool::Allocate(40);
    void* other = SmallBlockPool::Allocate(40);
    EXPECT_FALSE(__asan_address_is_poisoned(block));
    SmallBlockPool::Free(block, 40);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    // The last of the 40 bytes is asked about as well: the whole block must be closed, not just
    // its beginning.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 39));
    SmallBlockPool::Free(other, 40);
}
#endif

// Objects of classes of different sizes, deleted through their base.
class CSmallThing : public CObject {
public:
    explicit CSmallThing(int value) : m_value(value) {}
    int m_value;
};

// The 40 doubles make it far larger than its base, so the two kinds take blocks of different
// sizes. A delete that gave back the base's size would put the block among the wrong ones.
class CLargerThing : public CSmallThing {
public:
    explicit CLargerThing(int value) : CSmallThing(value) { std::fill(std::begin(m_more), std::end(m_more), value); }
    double m_more[40];
};

TEST(SmallBlockPool, ObjectsDeletedThroughTheirBaseGiveBackTheirWholeBlock)
{
    std::vector<CObject*> objects;
    for (int i = 0; i < 3000; ++i)
        objects.push_back(i % 2 ? static_cast<CObject*>(new CLargerThing(i)) : new CSmallThing(i));
    for (int i = 0; i < 3000; ++i) {
        auto* thing = static_cast<CSmallThing*>(objects[i]);
        ASSERT_EQ(thing->m_value, i);
        if (i % 2) {
            // The last element lies at the far end of the object, so a block too small for the
            // class would show here.
            EXPECT_EQ(static_cast<CLargerThing*>(thing)->m_more[39], i);
        }
    }
    for (CObject* object : objects)
        delete object;
#if VKALO_POOLED_OBJECTS
    // The larger objects' blocks serve larger objects again.
    const std::size_t chunkBytes = SmallBlockPool::ChunkBytes();
    std::vector<CObject*> again;
    // As many as the larger objects deleted above, 1500 of the 3000. They fit without new memory
    // only if each came back with its full size.
    for (int i = 0; i < 1500; ++i)
        again.push_back(new CLargerThing(i));
    EXPECT_EQ(SmallBlockPool::ChunkBytes(), chunkBytes);
    for (CObject* object : again)
        delete object;
#endif
}

TEST(SmallBlockPool, ListEntriesOfManyListsStayInTheirLists)
{
    CList<int> odd;
    CList<int> even;
    for (int i = 0; i < 10000; ++i)
        (i % 2 ? odd : even).AddTail(i);
    // The position is saved first, and GetNext moves pos on before the entry is removed; RemoveAt
    // would otherwise leave the loop standing on a freed entry.
    for (POSITION pos = odd.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (odd.GetNext(pos) % 3 == 0)
            odd.RemoveAt(at);
    }
    for (int i = 0; i < 1000; ++i)
        even.AddHead(-i);
    int expected = 1;
    // Walks the odd numbers without the multiples of 3: 1, 5, 7, 11, 13. After 1 the step gives 3,
    // which is skipped to 5.
    for (POSITION pos = odd.GetHeadPosition(); pos; expected += 2) {
        if (expected % 3 == 0)
            expected += 2;
        EXPECT_EQ(odd.GetNext(pos), expected);
    }
    // 5000 even numbers and 1000 put in at the head. The last of those, -999, stands first, and
    // the old tail is untouched.
    EXPECT_EQ(even.GetCount(), 6000);
    EXPECT_EQ(even.GetHead(), -999);
    EXPECT_EQ(even.GetTail(), 9998);
}

} // namespace
