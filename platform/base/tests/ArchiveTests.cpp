// The persistent object format byte for byte, and a reader that refuses
// damaged files instead of crashing.
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CList.h"
#include "platform/base/CMemFile.h"
#include "platform/base/LargeStack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The body is one four-byte integer and nothing else, which keeps the expected bytes of the tests
// short enough to write out by hand.
class CArchiveTestItem : public CObject {
    DECLARE_SERIAL(CArchiveTestItem)
public:
    CArchiveTestItem() = default;
    explicit CArchiveTestItem(int value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            m_schema = ar.GetObjectSchema();
            ar >> m_value;
        }
    }
    int m_value = 0;
    // Stays 0 until the object is loaded, so a 509 or 510 found here can only have come from the
    // archive.
    UINT m_schema = 0;
};
// VERSIONABLE_SCHEMA is a flag beside the number: the bytes hold plain 510 (FE 01), and a reader
// accepts another stored schema instead of refusing it.
IMPLEMENT_SERIAL(CArchiveTestItem, CObject, VERSIONABLE_SCHEMA | 510)

// An object holding another by reference, for shared and nested objects.
class CArchiveTestLink : public CObject {
    DECLARE_SERIAL(CArchiveTestLink)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteObject(m_target);
        else
            m_target = ar.ReadObject(nullptr);
    }
    // Not owned: deleting a link leaves its target alone. The tests therefore free the target
    // separately, and links may share a target or form a ring without anything being freed twice.
    CObject* m_target = nullptr;
};
IMPLEMENT_SERIAL(CArchiveTestLink, CObject, 1)

class CArchiveTestFixed : public CObject {
    DECLARE_SERIAL(CArchiveTestFixed)
};
// Without the versionable flag the stored schema must be exactly 3; the damaged-file test stores 4
// to get badSchema.
IMPLEMENT_SERIAL(CArchiveTestFixed, CObject, 3)

using Bytes = std::vector<BYTE>;

// Runs fill on a storing archive over a memory file and returns the bytes written.
template <class Fill>
Bytes Store(Fill fill)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fill(ar);
        // Close writes out what the archive still buffers. The archive is also gone before Detach
        // takes the bytes away from the file under it.
        ar.Close();
    }
    return file.Detach();
}

// An n beyond the end gives all the bytes, so a cut can't run past the vector.
Bytes Prefix(const Bytes& bytes, std::size_t n)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size())));
}

// Builds by hand the tag that introduces a class: 0xFFFF, the schema and the name's length as
// little-endian words, then the letters without a zero. "CObList" with schema 0 gives FF FF 00 00
// 07 00 and seven letters, 13 bytes. The length's high byte is fixed at 0, so a name must be
// shorter than 256 letters.
Bytes ClassTag(const char* name, WORD schema)
{
    Bytes tag = {0xFF, 0xFF, static_cast<BYTE>(schema & 0xFF), static_cast<BYTE>(schema >> 8),
                 static_cast<BYTE>(std::strlen(name)), 0};
    for (const char* p = name; *p; ++p)
        tag.push_back(static_cast<BYTE>(*p));
    return tag;
}

// Frees nothing that the body reads: the body must own its objects. An exception from the body
// passes through to the caller, which the tests of refused input rely on.
template <class Body>
void Load(const Bytes& bytes, Body body)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    body(ar);
}

// The cause a reader of the bytes fails with (-1: none); what it read
// before the failure is freed.
int LoadFailureCause(const Bytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        // Reached without an exception, this deletes the object read, or null, which delete
        // accepts. On failure nothing is returned, and the reader's list is the only way to the
        // objects already made.
        delete ar.ReadObject(nullptr);
    } catch (const CArchiveException& e) {
        for (CObject* object : ar.GetLoadedObjects())
            delete object;
        return e.m_cause;
    }
    return -1;
}

} // namespace

// Classes and objects share one numbering that starts at 1, with 0 kept for null. Here the class
// is 1, the first item 2 and the second 3. The high bit of a tag says that the index names a class
// and a new object follows, so 0x8001 begins an item while 0x0002 only points back.
TEST(ArchiveObjects, FirstObjectWritesClassTagThenReferences)
{
    CArchiveTestItem first(7), second(8);
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        ar.WriteObject(&first);
        ar.WriteObject(nullptr);
    });
    Bytes expected = ClassTag("CArchiveTestItem", 510);
    expected.insert(expected.end(), {7, 0, 0, 0});             // object 2
    expected.insert(expected.end(), {0x01, 0x80, 8, 0, 0, 0}); // class 1, object 3
    expected.insert(expected.end(), {0x02, 0x00});             // object 2 again
    expected.insert(expected.end(), {0x00, 0x00});             // null
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> a(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
        std::unique_ptr<CObject> b(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
        // A raw pointer, because the tag leads back to the object that a already owns; a second
        // owner would free it twice.
        CObject* again = ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem));
        EXPECT_EQ(again, a.get());
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
        EXPECT_EQ(static_cast<CArchiveTestItem*>(a.get())->m_value, 7);
        EXPECT_EQ(static_cast<CArchiveTestItem*>(b.get())->m_value, 8);
        EXPECT_EQ(static_cast<CArchiveTestItem*>(a.get())->m_schema, 510u);
    });
}

// Two links to one item must come back as two links to one item, not to two equal copies. The
// second link stores its target as a reference to the index the item got inside the first.
TEST(ArchiveObjects, SharedObjectIsReadBackAsOne)
{
    CArchiveTestItem shared(42);
    CArchiveTestLink a, b;
    a.m_target = &shared;
    b.m_target = &shared;
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
    });
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CArchiveTestLink> ra(static_cast<CArchiveTestLink*>(ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink))));
        std::unique_ptr<CArchiveTestLink> rb(static_cast<CArchiveTestLink*>(ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink))));
        ASSERT_NE(ra->m_target, nullptr);
        EXPECT_EQ(ra->m_target, rb->m_target);
        EXPECT_EQ(static_cast<CArchiveTestItem*>(ra->m_target)->m_value, 42);
        // Freed once for both links, after the last look at its value; the links' own deletion
        // does not touch it.
        delete ra->m_target;
    });
}

TEST(ArchiveObjects, ListPastTheSmallIndexesRoundTripsThroughTheBigEscape)
{
    // 32776 items. The list's class is 1, the list 2, the item class 3 and item i has index 4 + i,
    // so the items from 32763 on have indexes of 0x7FFF and above. In the second pass those last
    // 13 items need the escape.
    const int count = 0x7FFE + 10;
    std::vector<std::unique_ptr<CArchiveTestItem>> items;
    CObList list;
    for (int i = 0; i < count; ++i) {
        items.push_back(std::make_unique<CArchiveTestItem>(i));
        list.AddTail(items.back().get());
    }
    // Every item a second time: references past 0x7FFF use the escape.
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&list);
        // Serialize alone writes the count and the elements without a tag for the list. All the
        // items are known by now, so each element is a reference.
        list.Serialize(ar);
    });
    Load(bytes, [&](CArchive& ar) {
        std::unique_ptr<CObList> first(static_cast<CObList*>(ar.ReadObject(RUNTIME_CLASS(CObList))));
        CObList second;
        second.Serialize(ar);
        ASSERT_EQ(first->GetCount(), count);
        ASSERT_EQ(second.GetCount(), count);
        POSITION p1 = first->GetHeadPosition();
        POSITION p2 = second.GetHeadPosition();
        for (int i = 0; i < count; ++i) {
            CObject* a = first->GetNext(p1);
            CObject* b = second.GetNext(p2);
            ASSERT_EQ(a, b);
            ASSERT_EQ(static_cast<CArchiveTestItem*>(a)->m_value, i);
        }
        // Both lists hold the same pointers, so the items are freed through the first alone.
        // GetNext moves p on before the item is deleted, and the lists themselves never look into
        // their items.
        for (POSITION p = first->GetHeadPosition(); p;)
            delete first->GetNext(p);
    });
}

TEST(ArchiveObjects, BigIndexEscapeBytes)
{
    // Class index 1, items from index 2: the items up to index 0x7FFE are
    // referred to in two bytes, from 0x7FFF on through the escape.
    const int count = 0x7FFD;
    // The archive knows an object again by its address, so every item must stay alive until the
    // storing ends. Growth of the vector moves the pointers to the items, not the items
    // themselves.
    std::vector<std::unique_ptr<CArchiveTestItem>> items;
    const Bytes bytes = Store([&](CArchive& ar) {
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_unique<CArchiveTestItem>(i));
            ar.WriteObject(items.back().get());
        }
        ar.WriteObject(items.back().get()); // index 0x7FFE: still small
        // The item before this one has index 2 + 0x7FFD - 1 = 0x7FFE. This one gets 0x7FFF, the
        // value that serves as the escape and so cannot stand as a plain reference.
        items.push_back(std::make_unique<CArchiveTestItem>(-1));
        ar.WriteObject(items.back().get()); // index 0x7FFF + 1 after the class ref
        ar.WriteObject(items.back().get());
    });
    // Only the last 14 bytes matter: a small reference of 2, a new item of 2 + 4, and an escaped
    // reference of 2 + 4.
    const Bytes tail(bytes.end() - 2 - 6 - 6, bytes.end());
    const Bytes expected = {0xFE, 0x7F,                                 // object 0x7FFE
                            0x01, 0x80, 0xFF, 0xFF, 0xFF, 0xFF,         // class 1, item -1
                            0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00};        // escape, 0x00007FFF
    EXPECT_EQ(tail, expected);
}

TEST(ArchiveObjects, VersionableClassHandsTheStoredSchemaOver)
{
    // Stores 509 where the class declares 510, as a file with another schema of the class would.
    // The object must be read all the same and be told 509, not its own number.
    Bytes bytes = ClassTag("CArchiveTestItem", 509);
    bytes.insert(bytes.end(), {5, 0, 0, 0});
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CArchiveTestItem> item(static_cast<CArchiveTestItem*>(ar.ReadObject(nullptr)));
        EXPECT_EQ(item->m_schema, 509u);
        EXPECT_EQ(item->m_value, 5);
    });
}

TEST(ArchiveObjects, DamagedFilesEndInArchiveExceptions)
{
    CArchiveTestItem item(3);
    CArchiveTestLink link;
    link.m_target = &item;
    // 48 bytes: a class tag of 22 for the link, then its target with another tag of 22 and a value
    // of 4. The cuts below are measured on this: 8 bytes end after two letters of the first name,
    // 47 leave the item's value one byte short.
    const Bytes good = Store([&](CArchive& ar) { ar.WriteObject(&link); });

    Bytes otherSchema = ClassTag("CArchiveTestFixed", 4);
    Bytes unknown = ClassTag("CNoSuchClass", 1);
    Bytes wrongName = ClassTag("CObject", 0); // known but not storable
    // Each row breaks the input in one way and names the cause expected. The index cases start
    // with an empty reader, so any index but the null reference's points at nothing.
    const struct {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"empty file", {}, CArchiveException::endOfFile},
        {"half a tag", {0xFF}, CArchiveException::endOfFile},
        {"cut in the class name", Prefix(good, 8), CArchiveException::endOfFile},
        {"cut in the object", Prefix(good, good.size() - 1), CArchiveException::endOfFile},
        {"reference to nothing read", {0x05, 0x00}, CArchiveException::badIndex},
        {"class reference to nothing read", {0x03, 0x80}, CArchiveException::badIndex},
        {"big escape to nothing", {0xFF, 0x7F, 0x09, 0, 0, 0}, CArchiveException::badIndex},
        {"big escape to the null object's index", {0xFF, 0x7F, 0, 0, 0, 0}, CArchiveException::badIndex},
        {"unknown class", unknown, CArchiveException::badClass},
        {"class that is not stored", wrongName, CArchiveException::badClass},
        {"other schema of a fixed class", otherSchema, CArchiveException::badSchema},
        {"name length zero", {0xFF, 0xFF, 1, 0, 0, 0}, CArchiveException::badClass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFailureCause(c.bytes), c.cause) << c.what;
}

// Each reader's objects and classes are its own: a reader made after
// another, or while another is still reading, finds none of the other's.
TEST(ArchiveObjects, ReadersKnowNothingOfWhatOtherReadersRead)
{
    // With 3000 items the class has index 1, the items 2 to 3001, the link's class 3002 and the
    // link 3003.
    std::vector<std::unique_ptr<CArchiveTestItem>> items;
    for (int i = 0; i < 3000; ++i)
        items.push_back(std::make_unique<CArchiveTestItem>(i));
    CArchiveTestLink link;
    // Item 1 has index 3, so the link at the very end must reach back almost to the start of what
    // was read.
    link.m_target = items[1].get();
    const Bytes many = Store([&](CArchive& ar) {
        for (const auto& item : items)
            ar.WriteObject(item.get());
        ar.WriteObject(&link);
    });
    const Bytes one = Store([&](CArchive& ar) { ar.WriteObject(items[7].get()); });

    const auto readMany = [&] {
        Load(many, [](CArchive& ar) {
            std::vector<std::unique_ptr<CObject>> read;
            for (int i = 0; i < 3000; ++i)
                read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
            std::unique_ptr<CObject> readLink(ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink)));
            EXPECT_EQ(static_cast<CArchiveTestLink*>(readLink.get())->m_target, read[1].get());
            EXPECT_EQ(static_cast<CArchiveTestItem*>(read[2999].get())->m_value, 2999);
        });
    };
    // This reader is finished and gone before the next ones begin. Indexes 1, 5 and 0x0BB0 (2992)
    // were all in use in it, so a table left over from it would give an object or a class instead
    // of badIndex.
    readMany();
    const struct {
        const char* what;
        Bytes bytes;
    } afterwards[] = {
        {"an object the earlier reader read", {0x05, 0x00}},
        {"a class the earlier reader read", {0x01, 0x80}},
        {"a later object of the earlier reader", {0xFF, 0x7F, 0xB0, 0x0B, 0, 0}},
    };
    for (const auto& c : afterwards)
        EXPECT_EQ(LoadFailureCause(c.bytes), CArchiveException::badIndex) << c.what;

    // A reader that reads another file half-way through its own.
    Bytes first = one;
    first.insert(first.end(), {0x02, 0x00}); // the item again, by reference
    Load(first, [&](CArchive& ar) {
        std::unique_ptr<CObject> item(ar.ReadObject(nullptr));
        // The inner reader gives out the same indexes from 1 on while the outer one is still open.
        // The reference read next is index 2 in both, and must lead to the outer reader's item.
        readMany();
        EXPECT_EQ(ar.ReadObject(nullptr), item.get());
        EXPECT_EQ(ar.GetLoadedObjects(), std::vector<CObject*>{item.get()});
    });
    // Once more after the interleaved reading, to show that the outer reader left nothing behind
    // either.
    readMany();
}

TEST(ArchiveObjects, ExpectedClassIsChecked)
{
    CArchiveTestItem item(1);
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&item); });
    // The item is stored correctly and only the class asked for differs, so the exception comes
    // from the check and not from the bytes.
    EXPECT_THROW(Load(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink)); }),
                 CArchiveException);
}

// A class given is checked whatever the tag: a reference, a reference
// through the big escape, or the class of a new object. A base of the
// object's class passes.
TEST(ArchiveObjects, ExpectedClassIsCheckedForEveryKindOfTag)
{
    CArchiveTestItem item(1);
    const Bytes first = Store([&](CArchive& ar) { ar.WriteObject(&item); }); // class 1, object 2
    const struct {
        const char* what;
        Bytes next;
        // Whether the tag leads back to the item read first or makes a new one; this decides who
        // frees the result.
        bool reference;
    } cases[] = {
        {"reference", {0x02, 0x00}, true},
        {"reference through the big escape", {0xFF, 0x7F, 0x02, 0, 0, 0}, true},
        {"new object of a class read before", {0x01, 0x80, 7, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        Bytes bytes = first;
        bytes.insert(bytes.end(), c.next.begin(), c.next.end());
        // First the wrong class: the item is no link, so each kind of tag must end in badClass.
        // The item read before stays owned by the pointer here and is freed whatever happens.
        Load(bytes, [&](CArchive& ar) {
            const std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
            try {
                delete ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink));
                ADD_FAILURE() << c.what << ": no exception";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badClass) << c.what;
            }
        });
        // The same bytes again with a base class asked for, which shows that the refusal above was
        // due to the class alone. Only the new object is deleted by hand; a reference is the item
        // that the pointer already owns.
        Load(bytes, [&](CArchive& ar) {
            const std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
            CObject* next = ar.ReadObject(RUNTIME_CLASS(CObject));
            ASSERT_NE(next, nullptr) << c.what;
            EXPECT_EQ(next == read.get(), c.reference) << c.what;
            if (!c.reference) {
                EXPECT_EQ(static_cast<CArchiveTestItem*>(next)->m_value, 7) << c.what;
                delete next;
            }
        });
    }
}

// Objects, references and nulls after a byte each: through a small buffer,
// every kind of tag is cut by the buffer's end somewhere.
TEST(ArchiveObjects, TagsCutByTheBufferEndAreReadWhole)
{
    // After the first, each round takes 11 bytes: 1 for the mark, 6 for a new item, 2 for a
    // reference and 2 for null. As 11 and 128 have no common divisor, the tags keep shifting
    // against multiples of the buffer's size instead of falling in the same places.
    const int count = 300;
    std::vector<std::unique_ptr<CArchiveTestItem>> items;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 128);
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_unique<CArchiveTestItem>(i));
            ar << static_cast<BYTE>(i);
            ar.WriteObject(items.back().get());
            // Half of i picks an item already written, for i = 0 the one just stored, so this is a
            // reference in every round.
            ar.WriteObject(items[static_cast<std::size_t>(i / 2)].get());
            ar.WriteObject(nullptr);
        }
        ar.Close();
    }
    // Storing left the file's position at its end; without this the reader would find nothing.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    std::vector<std::unique_ptr<CObject>> read;
    for (int i = 0; i < count; ++i) {
        BYTE mark = 0;
        ar >> mark;
        // The mark wraps at 256, so round 299 carries 43. It shows at once in which round the
        // reader lost its place.
        ASSERT_EQ(mark, static_cast<BYTE>(i));
        read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)));
        ASSERT_EQ(static_cast<CArchiveTestItem*>(read.back().get())->m_value, i);
        ASSERT_EQ(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)), read[static_cast<std::size_t>(i / 2)].get());
        ASSERT_EQ(ar.ReadObject(RUNTIME_CLASS(CArchiveTestItem)), nullptr);
    }
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
}

TEST(ArchiveObjects, ReferenceToAClassIsNoObject)
{
    CArchiveTestItem item(1);
    Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&item); });
    // The same index with the high bit set would be valid and start a new item. Without it the tag
    // asks for an object, and a class must not be handed out as one.
    bytes.insert(bytes.end(), {0x01, 0x00}); // index 1 is the class
    try {
        Load(bytes, [](CArchive& ar) {
            std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
            ar.ReadObject(nullptr);
        });
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST(ArchiveObjects, ObjectsMadeBeforeAFailureAreHandedToTheReader)
{
    CArchiveTestItem item(5);
    CArchiveTestLink link;
    link.m_target = &item;
    // The link's class is 1, the link 2, the item's class 3 and the item 4; the second write of
    // the link adds only the reference 02 00.
    Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&link);
        ar.WriteObject(&link); // a second link that ends too early follows
    });
    // A new link (class reference 1) whose target is cut in its class tag.
    bytes.insert(bytes.end(), {0x01, 0x80, 0xFF, 0xFF, 0x01});
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObject* first = ar.ReadObject(nullptr);
    // This read makes no object, so it must not add a second entry for the link to the list
    // checked below.
    EXPECT_EQ(ar.ReadObject(nullptr), first);
    EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
    // The link and its item stay with the reader; the half-read link is gone.
    const std::vector<CObject*> loaded = ar.GetLoadedObjects();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], first);
    EXPECT_EQ(loaded[1], static_cast<CArchiveTestLink*>(first)->m_target);
    for (CObject* object : loaded)
        delete object;
}

TEST(ArchiveObjects, AnObjectHeldByWhatWasReadInsideItStaysWithTheReaderWhenItsReadingFails)
{
    // A list of two: a link to the list itself, read while the list is, and
    // an object of no index, which ends the list's reading.
    Bytes bytes = ClassTag("CObList", 0);                       // class 1, the list object 2
    bytes.insert(bytes.end(), {0x02, 0x00});                    // two elements
    const Bytes link = ClassTag("CArchiveTestLink", 1);         // class 3, the link object 4
    bytes.insert(bytes.end(), link.begin(), link.end());
    bytes.insert(bytes.end(), {0x02, 0x00});                    //   its target: object 2, the list
    bytes.insert(bytes.end(), {0x09, 0x00});                    // object 9: none
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        ar.ReadObject(nullptr);
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
    // The link holds the half-read list, which the reader frees with it.
    const std::vector<CObject*> loaded = ar.GetLoadedObjects();
    // Unlike a half-read object that nothing refers to, the list must survive here, or the link
    // would point at freed memory. It comes after the link although its index is lower.
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_TRUE(loaded[0]->IsKindOf(RUNTIME_CLASS(CArchiveTestLink)));
    EXPECT_EQ(static_cast<CArchiveTestLink*>(loaded[0])->m_target, loaded[1]);
    // Neither the list nor the link owns what it points at, so one delete each is right despite
    // the ring.
    for (CObject* object : loaded)
        delete object;
}

TEST(ArchiveObjects, NestingDeeperThanTheStackIsRefusedNotOverflowingIt)
{
    // A chain of a million links, each a new object inside the one before,
    // read on a stack of 16 MB.
    Bytes bytes = ClassTag("CArchiveTestLink", 1);
    for (int i = 0; i < 1000000; ++i)
        bytes.insert(bytes.end(), {0x01, 0x80});
    bytes.insert(bytes.end(), {0x00, 0x00});
    // 16 MB over a million levels leaves about 16 bytes a level, far too little for the nested
    // calls. The setter returns the former size.
    const std::size_t size = VkaloSetLargeStackSize(std::size_t(16) << 20);
    const int cause = LoadFailureCause(bytes);
    // Put back before the check, so that a wrong cause doesn't leave the small stack to later
    // tests.
    VkaloSetLargeStackSize(size);
    EXPECT_EQ(cause, CArchiveException::generic);
}

TEST(ArchiveObjects, ObjectsNestAsDeepAsTheModelGoes)
{
    // 100 000 links, each holding the next, written and read back.
    std::vector<std::unique_ptr<CArchiveTestLink>> links;
    for (int i = 0; i < 100000; ++i)
        links.push_back(std::make_unique<CArchiveTestLink>());
    // The last link keeps its null target, which ends the chain both in memory and in the bytes.
    for (std::size_t i = 0; i + 1 < links.size(); ++i)
        links[i]->m_target = links[i + 1].get();
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(links.front().get()); });
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObject* first = ar.ReadObject(RUNTIME_CLASS(CArchiveTestLink));
    // The objects come in the order they were made, outermost first, so neighbours in this list
    // are link and target.
    const std::vector<CObject*> loaded = ar.GetLoadedObjects();
    EXPECT_EQ(loaded.size(), links.size());
    EXPECT_EQ(loaded.front(), first);
    for (std::size_t i = 0; i + 1 < loaded.size(); ++i)
        EXPECT_EQ(static_cast<CArchiveTestLink*>(loaded[i])->m_target, loaded[i + 1]);
    // A flat loop frees the chain without any nesting, as a link's deletion does not go on to its
    // target.
    for (CObject* object : loaded)
        delete object;
}

// Goes down the large stack a frame of 64 KB at a time until the depth
// below top, touching each page of every frame as work does, and notes the
// frame at each depth asked about.
struct StackProbe {
    // In bytes below the top; the frame stays null until the descent has got that far.
    std::size_t depth;
    const char* frame = nullptr;
};

// Kept out of line so that every level really takes a frame of its own. The depth is measured from
// addresses, which works because the stack grows downwards.
[[gnu::noinline]] void DescendLargeStack(const char* top, std::size_t depth, std::vector<StackProbe>& probes)
{
    // volatile keeps the writes, which nothing reads, from being dropped; untouched pages would
    // never become resident.
    volatile char frame[std::size_t(64) << 10];
    for (std::size_t i = 0; i < sizeof frame; i += 4096)
        frame[i] = 1;
    const char* here = const_cast<const char*>(&frame[0]);
    VkaloLargeStackLeft(); // how deep the work went, as the reader asks
    for (StackProbe& probe : probes) {
        // Only the first frame at or below the depth is noted, so a probe lies less than about one
        // frame past what it asked for.
        if (!probe.frame && static_cast<std::size_t>(top - here) >= probe.depth)
            probe.frame = here;
    }
    if (static_cast<std::size_t>(top - here) < depth)
        DescendLargeStack(top, depth, probes);
    // A write after the call keeps this frame in use while the deeper ones run, so the recursion
    // can't be turned into a loop that reuses one frame.
    frame[0] = 0;
}

// Asks the system whether the page holding the address is in memory. mincore wants the start of a
// page, hence the rounding down: 0x12345 becomes 0x12000 with pages of 4096. Only the lowest bit
// of the answer counts, and a failed call reads as not resident.
bool IsResident(const char* address)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) / page * page);
    unsigned char state = 0;
    return ::mincore(start, page, &state) == 0 && (state & 1) != 0;
}

// Off the large stack the amount left reads as 0. On it, nearly the whole size must still be free
// at the start, with less than 1 MB used.
TEST(LargeStack, WorkRunsThereAndItsExceptionComesOut)
{
    EXPECT_FALSE(VkaloOnLargeStack());
    EXPECT_EQ(VkaloLargeStackLeft(), 0u);
    std::size_t left = 0;
    bool inside = false;
    VkaloRunOnLargeStack([&] {
        inside = VkaloOnLargeStack();
        left = VkaloLargeStackLeft();
        // Work started there runs there directly.
        VkaloRunOnLargeStack([&] { EXPECT_LT(VkaloLargeStackLeft(), left); });
    });
    EXPECT_TRUE(inside);
    EXPECT_GT(left, VkaloLargeStackSize() - (std::size_t(1) << 20));
    EXPECT_FALSE(VkaloOnLargeStack());
    // Both an archive exception and one of the standard library must reach the caller with their
    // own type. The last check shows that leaving by an exception also ends the state of being on
    // the large stack.
    EXPECT_THROW(VkaloRunOnLargeStack([] { AfxThrowArchiveException(CArchiveException::badIndex); }),
                 CArchiveException);
    EXPECT_THROW(VkaloRunOnLargeStack([] { throw std::runtime_error("fremmed"); }), std::runtime_error);
    EXPECT_FALSE(VkaloOnLargeStack());
}

TEST(LargeStack, PagesOfDeepWorkStayForTheNextWorkDownTo64MB)
{
    // A deep document reads on the same pages at every opening: down to
    // 64 MB they stay touched, deeper ones go back to the system.
    constexpr std::size_t kMB = std::size_t(1) << 20;
    // One probe on each side of the 64 MB limit, with room to spare for the overshoot of a frame;
    // the descent to 80 MB passes both.
    std::vector<StackProbe> probes = {{40 * kMB}, {72 * kMB}};
    VkaloRunOnLargeStack([&] {
        char top = 0;
        DescendLargeStack(&top, 80 * kMB, probes);
    });
    // A probe never reached would be null, and the check of the deeper one would then pass for the
    // wrong reason.
    ASSERT_NE(probes[0].frame, nullptr);
    ASSERT_NE(probes[1].frame, nullptr);
    // The work has returned by now, so the frames are dead; their addresses are only handed to the
    // system and never read through.
    EXPECT_TRUE(IsResident(probes[0].frame));
    EXPECT_FALSE(IsResident(probes[1].frame));
}

TEST(ArchiveValues, LittleEndianPrimitives)
{
    const Bytes bytes = Store([](CArchive& ar) {
        ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<short>(-2) << 0x789ABCDE
           << static_cast<DWORD>(1) << 1.5f << 2.0;
    });
    // Each value takes its own width without padding, low byte first: -2 as a short is FE FF, 1.5f
    // is 0x3FC00000 and 2.0 has 0x40 as its last byte.
    const Bytes expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xDE, 0xBC, 0x9A, 0x78, 1, 0, 0, 0,
                            0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40};
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveValues, StringLengthPrefixes)
{
    // The lengths sit on both sides of each change of form. Up to 254 one byte is enough; from 255
    // on FF comes first and a word follows; from 0xFFFE on the word is FFFF and four more bytes
    // hold the length. 70000 is 0x00011170, stored as 70 11 01 00.
    const struct {
        int length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const CString text('x', c.length);
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        // The total is checked before the prefix: the letters follow directly, with no ending
        // zero.
        ASSERT_EQ(bytes.size(), c.prefix.size() + static_cast<std::size_t>(c.length)) << c.length;
        EXPECT_EQ(Prefix(bytes, c.prefix.size()), c.prefix) << c.length;
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, text);
            EXPECT_EQ(ar.GetBytesLeft(), 0u);
        });
    }
}

TEST(ArchiveValues, NorwegianLettersAreWindows1252Bytes)
{
    const Bytes bytes = Store([](CArchive& ar) { ar << CString("å Ø"); });
    // The length counts Windows-1252 bytes, so it is 3; in UTF-8 the same text would take 5.
    EXPECT_EQ(bytes, (Bytes{3, 0xE5, ' ', 0xD8}));
}

TEST(ArchiveValues, StringLongerThanTheFileIsRefusedBeforeAllocating)
{
    // The prefix announces 0x7FFFFFFF bytes, and two follow.
    const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'};
    EXPECT_THROW(Load(bytes, [](CArchive& ar) {
        CString text;
        ar >> text;
    }), CArchiveException);
}

TEST(ArchiveValues, TimeIsSigned32BitSeconds)
{
    const Bytes bytes = Store([](CArchive& ar) { ar << CTime(1236211200) << CTime(-1); });
    // 1236211200 is 0x49AF1600. The -1 fills all four bytes and must come back as -1, not as
    // 4294967295.
    EXPECT_EQ(bytes, (Bytes{0x00, 0x16, 0xAF, 0x49, 0xFF, 0xFF, 0xFF, 0xFF}));
    Load(bytes, [](CArchive& ar) {
        CTime a, b;
        ar >> a >> b;
        EXPECT_EQ(a.GetTime(), 1236211200);
        EXPECT_EQ(b.GetTime(), -1);
    });
}

TEST(ArchiveValues, CountsUseTheEscapeFrom0xFFFF)
{
    const Bytes bytes = Store([](CArchive& ar) {
        // 0xFFFE is the last count that fits the plain word. 0xFFFF would fit too but marks the
        // longer form, so it is written as FF FF followed by four bytes.
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
    });
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    Load(bytes, [](CArchive& ar) {
        EXPECT_EQ(ar.ReadCount(), 0xFFFEu);
        EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
    });
}

TEST(ArchiveValues, ReadingPastTheEndThrowsEndOfFile)
{
    try {
        // An int needs four bytes and gets three; the read must fail as a whole rather than give a
        // partly filled value.
        Load({1, 2, 3}, [](CArchive& ar) {
            int value = 0;
            ar >> value;
        });
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(ArchiveValues, ListCountBeyondTheFileIsRefused)
{
    // A count of 60000 elements with two bytes left.
    Load({0x60, 0xEA, 0x00, 0x00}, [](CArchive& ar) {
        CObList list;
        EXPECT_THROW(list.Serialize(ar), CArchiveException);
        // The two bytes left would make a valid null element, so a count of 0 shows that the list
        // was refused before any element was added.
        EXPECT_EQ(list.GetCount(), 0);
    });
}

TEST(ArchiveValues, ArchiveOverADiskFileUsesItsBuffer)
{
    // Values straddling the buffer boundary of a small buffer.
    CMemFile file;
    {
        // A round takes 4 + 2 + 8 = 14 bytes. Nine rounds fill 126 of the 128, so the tenth
        // integer is already cut after two bytes, and later rounds cut the text and the double
        // too.
        CArchive ar(&file, CArchive::store, 128);
        for (int i = 0; i < 1000; ++i)
            ar << i << CString("å") << 0.25;
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    for (int i = 0; i < 1000; ++i) {
        int value = 0;
        CString text;
        double real = 0;
        ar >> value >> text >> real;
        ASSERT_EQ(value, i);
        ASSERT_EQ(text, "å");
        ASSERT_EQ(real, 0.25);
    }
    // Nothing may be left over: the values could all match while the archive had still written
    // bytes too many at the end.
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
}
