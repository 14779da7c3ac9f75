#include "platform/base/StringIdRange.h"

#include <gtest/gtest.h>

#include <cstddef>

TEST(StringIdRange, HoldsAndOverlapsCountBothEnds)
{
    constexpr StringIdRange block{100, 199};
    struct Case {
        StringIdRange other;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, 99}, false},    {{0, 100}, true},   {{199, 300}, true}, {{200, 300}, false},
        {{120, 130}, true},  {{50, 250}, true},  {{100, 199}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(block.Overlaps(c.other), c.overlaps) << c.other.first << "-" << c.other.last;
        EXPECT_EQ(c.other.Overlaps(block), c.overlaps) << c.other.first << "-" << c.other.last;
    }
    EXPECT_TRUE(block.Holds(100));
    EXPECT_TRUE(block.Holds(199));
    EXPECT_FALSE(block.Holds(99));
    EXPECT_FALSE(block.Holds(200));
    const StringTableEntry inside[] = {{100, "a"}, {199, "b"}};
    const StringTableEntry oneOutside[] = {{100, "a"}, {200, "b"}};
    EXPECT_TRUE(block.HoldsEvery(inside));
    EXPECT_FALSE(block.HoldsEvery(oneOutside));
}

// Every library's and program's block of its own ids, apart from each other
// and from the ids the programs are documented with: the programs' and
// libraries' texts (1000-19999 and 20100-23336), the framework's texts and
// commands (26000-27499), the concrete engines' status texts (20000-20099),
// the programs' menu commands (32768-34999) and the class library's ids
// (from 57344).
TEST(StringIdRange, TheOwnersBlocksLieApartFromEachOtherAndFromTheDocumentedIds)
{
    const auto& blocks = OwnStringIds::kAll;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_LE(blocks[i].first, blocks[i].last) << i;
        for (std::size_t j = i + 1; j < blocks.size(); ++j)
            EXPECT_FALSE(blocks[i].Overlaps(blocks[j])) << "blocks " << i << " and " << j;
    }
    const StringIdRange documented[] = {{1000, 19999}, {20000, 20099}, {20100, 23336}, {26000, 27499},
                                        {32768, 34999}, {57344, 65535}};
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (const StringIdRange& d : documented)
            EXPECT_FALSE(blocks[i].Overlaps(d)) << "block " << i << " and " << d.first << "-" << d.last;
    EXPECT_EQ(blocks.size(), 10u);
}
