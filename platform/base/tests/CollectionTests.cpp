// The collections' behaviour that documents and the record model rely on.
#include "platform/base/CArray.h"
#include "platform/base/CList.h"
#include "platform/base/CMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Walks the map with its own position cursor, so the result shows bucket order and the order
// inside each bucket. An empty map has no start position and gives an empty vector.
std::vector<WORD> KeysInOrder(const CMapWordToOb& map)
{
    std::vector<WORD> keys;
    WORD key = 0;
    CObject* value = nullptr;
    // GetNextAssoc fills key and value and moves pos on in the same call; pos turns null after the
    // last entry, which ends the loop.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

} // namespace

TEST(MapWordToOb, IteratesBucketsInOrderNewestFirst)
{
    CMapWordToOb map;
    for (WORD id = 0; id <= 20; ++id)
        map.SetAt(id, nullptr);
    // With the default 17 buckets a key lands in (key >> 4) % 17, so 0 to 15 share bucket 0 and 16
    // to 20 share bucket 1. Each bucket lists its latest key first.
    const std::vector<WORD> expected = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 20, 19, 18, 17, 16};
    EXPECT_EQ(KeysInOrder(map), expected);
}

TEST(MapWordToOb, KeysOfOneBucketAndResetKeys)
{
    CMapWordToOb map;
    map.SetAt(16, nullptr);  // bucket 1
    map.SetAt(288, nullptr); // (288 >> 4) % 17 = 1
    map.SetAt(3, nullptr);   // bucket 0
    // 3 was set last but leads because bucket 0 is walked first; 288 precedes 16 because it is the
    // newer of the two in bucket 1.
    EXPECT_EQ(KeysInOrder(map), (std::vector<WORD>{3, 288, 16}));

    CObArray marker;
    map.SetAt(16, &marker); // setting again keeps the place
    EXPECT_EQ(KeysInOrder(map), (std::vector<WORD>{3, 288, 16}));
    CObject* found = nullptr;
    ASSERT_TRUE(map.Lookup(16, found));
    EXPECT_EQ(found, &marker);

    EXPECT_TRUE(map.RemoveKey(288));
    EXPECT_FALSE(map.RemoveKey(288));
    EXPECT_EQ(KeysInOrder(map), (std::vector<WORD>{3, 16}));
    EXPECT_EQ(map.GetCount(), 2);
}

TEST(MapWordToOb, HashSizeSetBeforeTheFirstEntryDecidesTheOrder)
{
    CMapWordToOb map;
    // The size has to be set while the map is empty. With 17 buckets 160 would sit alone in bucket
    // 10 and come last; with 10 it joins 0 and, being newer, precedes it.
    map.InitHashTable(10);
    for (WORD id : {0, 16, 32, 160})
        map.SetAt(id, nullptr);
    // Buckets 0, 1, 2 and 10 % 10 = 0.
    EXPECT_EQ(KeysInOrder(map), (std::vector<WORD>{160, 0, 16, 32}));
}

TEST(MapStringToPtr, FindsByText)
{
    CMapStringToPtr map;
    int a = 0, b = 0;
    map.SetAt("Lasttilfelle", &a);
    map["Kombinasjon"] = &b;
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup("Lasttilfelle", found));
    EXPECT_EQ(found, &a);
    // Keys are compared with case, and a failed lookup adds no entry, so the count stays at 2.
    EXPECT_FALSE(map.Lookup("lasttilfelle", found));
    EXPECT_EQ(map.GetCount(), 2);
}

TEST(ObList, PositionsStayValidAcrossOtherInsertionsAndRemovals)
{
    CObList list;
    CObArray a, b, c, d;
    POSITION pa = list.AddTail(&a);
    POSITION pc = list.AddTail(&c);
    list.InsertBefore(pc, &b);
    POSITION pd = list.InsertAfter(pc, &d);
    // &d is now in the list twice. Removing by position takes out only this head node, and pd
    // still refers to the other one.
    list.AddHead(&d);
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_EQ(list.GetAt(pa), &a);
    EXPECT_EQ(list.GetAt(pc), &c);
    EXPECT_EQ(list.GetAt(pd), &d);

    std::vector<CObject*> order;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        order.push_back(list.GetNext(pos));
    EXPECT_EQ(order, (std::vector<CObject*>{&a, &b, &c, &d}));
    std::vector<CObject*> backwards;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards.push_back(list.GetPrev(pos));
    EXPECT_EQ(backwards, (std::vector<CObject*>{&d, &c, &b, &a}));
}

TEST(ObList, FindIndexAndFind)
{
    CObList list;
    CObArray a, b;
    list.AddTail(&a);
    list.AddTail(&b);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), &b);
    EXPECT_EQ(list.Find(&b), list.FindIndex(1));
    // The search begins after the given position, so the element at that position is not found.
    EXPECT_EQ(list.Find(&a, list.FindIndex(0)), nullptr);
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.RemoveTail(), &b);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(Arrays, GrowInsertAndRemove)
{
    CWordArray words;
    words.SetAtGrow(3, 7);
    EXPECT_EQ(words.GetSize(), 4);
    EXPECT_EQ(words[0], 0);
    // {0, 0, 0, 7} becomes {0, 5, 5, 0, 0, 7}.
    words.InsertAt(1, 5, 2);
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(words[1], 5);
    EXPECT_EQ(words[2], 5);
    EXPECT_EQ(words[5], 7);
    // Drops 0, 5, 5 and leaves {0, 0, 7}.
    words.RemoveAt(0, 3);
    EXPECT_EQ(words.GetSize(), 3);
    EXPECT_EQ(words.GetUpperBound(), 2);
    words.InsertAt(6, 9); // past the end: grows with zeros
    EXPECT_EQ(words.GetSize(), 7);
    EXPECT_EQ(words[6], 9);
    EXPECT_EQ(words[4], 0);

    CStringArray texts;
    texts.Add("ø");
    texts.Add("æ");
    EXPECT_EQ(texts[1], "æ");
}
