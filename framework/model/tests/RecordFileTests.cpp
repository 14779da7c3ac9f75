// Records in the document file: the order of the field values, which
// follows the field map (bucket by bucket, the newest id of a bucket
// first), and fields that older files lack.
#include "FailingAllocation.h"
#include "framework/model/testmodel/FileModel.h"
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordRef.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Ids 0 to 20 declared in ascending order, each holding 100 + its id.
class CWideRecord : public CQvRecord {
    DECLARE_SERIAL(CWideRecord)
    DECLARE_FIELD_MAP()
public:
    CWideRecord()
    {
        for (int i = 0; i < 21; ++i)
            m_values[i] = 100 + i;
    }
    void DefineFields(CQvDataExchange& dx) override
    {
        for (int i = 0; i < 21; ++i)
            DefineIntField(dx, m_values[i], i);
    }
    int m_values[21];
};
IMPLEMENT_SERIAL(CWideRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CWideRecord)

// A base declaring 3 and 16; a derived class declaring 5 and 288 (bucket 1,
// like 16).
class CBaseRecord : public CQvRecord {
    DECLARE_SERIAL(CBaseRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        DefineIntField(dx, m_three, 3);
        DefineIntField(dx, m_sixteen, 16);
    }
    int m_three = 3;
    int m_sixteen = 16;
};
IMPLEMENT_SERIAL(CBaseRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBaseRecord)

class CDerivedRecord : public CBaseRecord {
    DECLARE_SERIAL(CDerivedRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CBaseRecord::DefineFields(dx);
        DefineIntField(dx, m_five, 5);
        DefineIntField(dx, m_big, 288);
    }
    int m_five = 5;
    int m_big = 288;
};
IMPLEMENT_SERIAL(CDerivedRecord, CBaseRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDerivedRecord)

// The int values of a record's field block, as written.
std::vector<int> WrittenValues(CQvRecord& record, int count)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
        ar.Close();
    }
    const Bytes bytes = file.Detach();
    EXPECT_EQ(bytes.size(), 4u * count + 2u); // the values, then no back-references
    std::vector<int> values(count);
    std::memcpy(values.data(), bytes.data(), 4u * count);
    return values;
}

// A document of a given data version.
class CVersionDoc : public CTestDocument {
public:
    explicit CVersionDoc(int version) { m_nDataVersion = version; }
};

} // namespace

TEST(RecordFile, FieldsAreWrittenInTheOrderOfTheFieldMap)
{
    CWideRecord wide;
    std::vector<int> expected;
    for (int id = 15; id >= 0; --id)
        expected.push_back(100 + id);
    for (int id = 20; id >= 16; --id)
        expected.push_back(100 + id);
    EXPECT_EQ(WrittenValues(wide, 21), expected);

    // A derived class's field comes before its base's in the same bucket.
    CDerivedRecord derived;
    EXPECT_EQ(WrittenValues(derived, 4), (std::vector<int>{5, 3, 288, 16}));

    // Read back in the same order, the values land in their fields.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        wide.Serialize(ar);
        ar.Close();
    }
    const Bytes bytes = file.Detach();
    CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&in, CArchive::load);
    CWideRecord read;
    for (int& value : read.m_values)
        value = 0;
    read.Serialize(ar);
    for (int id = 0; id < 21; ++id)
        EXPECT_EQ(read.m_values[id], 100 + id) << id;
}

TEST(RecordFile, FieldAbsentFromAnOlderFileTakesItsInitialValue)
{
    CFileSpan span;
    span.m_note = "";
    span.m_name = "Felt";
    span.m_supports = -2;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        span.Serialize(ar);
        ar.Close();
    }
    Bytes bytes = file.Detach();
    // The note is the first value (the newest id of bucket 0); a file of
    // data version 604 does not hold it.
    ASSERT_EQ(bytes[0], 0);
    const Bytes older(bytes.begin() + 1, bytes.end());

    for (const int version : {604, 605}) {
        CVersionDoc doc(version);
        const Bytes& input = version == 604 ? older : bytes;
        CMemFile in(input.data(), static_cast<UINT>(input.size()));
        CArchive ar(&in, CArchive::load);
        ar.m_pDocument = &doc;
        CFileSpan read;
        read.Serialize(ar);
        EXPECT_EQ(ar.GetBytesLeft(), 0u) << version;
        EXPECT_EQ(read.m_note, version == 604 ? "uten merknad" : "") << version;
        EXPECT_EQ(read.m_name, "Felt") << version;
        EXPECT_EQ(read.m_supports, -2) << version;
    }
}

namespace {

// A root record of two lists, loads and then spans, and nothing else.
class CTreeRoot : public CQvRecord {
    DECLARE_DYNAMIC(CTreeRoot)
public:
    void Initialize() override
    {
        CQvRecord::Initialize();
        for (CQvRecordList** list : {&m_loads, &m_spans}) {
            *list = new CQvRecordList;
            (*list)->SetOwned(true);
            (*list)->SetMaxCount(50);
            AddChildList(*list);
        }
    }
    CQvRecord* CreateChild(CQvRecordList* list, int, int) override
    {
        if (list == m_loads)
            return new CFileLoad;
        return new CFileSpan;
    }
    CQvRecordList* m_loads = nullptr;
    CQvRecordList* m_spans = nullptr;
};
IMPLEMENT_DYNAMIC(CTreeRoot, CQvRecord)

void Append(Bytes& bytes, std::initializer_list<int> values)
{
    for (const int value : values)
        bytes.push_back(static_cast<unsigned char>(value));
}

void AppendText(Bytes& bytes, const char* text)
{
    bytes.insert(bytes.end(), text, text + std::strlen(text));
}

// The bytes of the small tree, value by value as the file layout gives
// them: the root's fields (none) and back-references (none), then its lists
// in order. The load comes first with its class tag; its pointer writes the
// span, which is not written yet, in its place, with the span's
// back-reference to the load; the spans list then names the span by its
// index.
Bytes ExpectedTree()
{
    Bytes b;
    Append(b, {0x00, 0x00});             // root: no back-references
    Append(b, {50, 0, 0, 0, 1, 0, 0, 0}); // loads: maximum count, owned
    Append(b, {0x01, 0x00});             // one record
    Append(b, {0xFF, 0xFF, 0xFE, 0x01, 0x09, 0x00});
    AppendText(b, "CFileLoad");          // class 1, the load object 2
    Append(b, {0xFD, 0xFF, 0xFF, 0xFF}); //   field 2, case: -3
    //   field 1, the pointer: its target, a new object of a new class
    Append(b, {0xFF, 0xFF, 0xFE, 0x01, 0x09, 0x00});
    AppendText(b, "CFileSpan");          //   class 3, the span object 4
    Append(b, {0x01, 'N'});              //     field 7, note
    Append(b, {0x00, 0xCA, 0x9A, 0x3B}); //     field 6, checked: 1000000000
    Append(b, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}); // field 5, factor: 1.5
    Append(b, {0x07});                   //     field 4, kind (a byte)
    Append(b, {0x01, 0x00, 0x00, 0x00}); //     field 3, fixed (a bool)
    Append(b, {0x02, 0x00, 0x00, 0x00}); //     field 2, supports
    Append(b, {0x06});
    AppendText(b, "Felt 2");             //     field 1, name
    Append(b, {0x00, 0x80, 0xBB, 0x45}); //     field 0, length: 6000
    Append(b, {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    AppendText(b, "CObList");            //     back-references: class 5, object 6
    Append(b, {0x01, 0x00});             //       one entry
    Append(b, {0xFF, 0xFF, 0xFE, 0x01, 0x0C, 0x00});
    AppendText(b, "CQvRecordRef");       //       class 7, object 8
    Append(b, {0x02, 0x00});             //         the referring record: object 2, the load
    Append(b, {0x01, 0x00});             //         its field 1
    Append(b, {0x00, 0x00, 0x00, 0x00}); //   the pointer's index: the span is first of its list
    Append(b, {0x00, 0x00, 0x48, 0x41}); //   field 0, value: 12.5
    Append(b, {0x00, 0x00});             //   the load: no back-references
    Append(b, {50, 0, 0, 0, 1, 0, 0, 0}); // spans: maximum count, owned
    Append(b, {0x01, 0x00});             // one record
    Append(b, {0x04, 0x00});             //   object 4, the span
    return b;
}

} // namespace

TEST(RecordFile, ASmallTreeIsWrittenAndReadByteForByteAsTheLayoutGivesIt)
{
    CTreeRoot root;
    root.Initialize();
    auto* span = static_cast<CFileSpan*>(root.m_spans->GetRecordAt(root.m_spans->AddTail(nullptr)));
    auto* load = static_cast<CFileLoad*>(root.m_loads->GetRecordAt(root.m_loads->AddTail(nullptr)));
    span->m_note = "N";
    span->m_checked = CTime(std::int64_t(1000000000));
    span->m_factor = 1.5;
    span->m_kind = 7;
    span->m_fixed = 1;
    span->m_supports = 2;
    span->m_name = "Felt 2";
    span->m_length = 6000.0f;
    load->m_case = -3;
    load->m_value = 12.5f;
    load->PutRecordPtr(span, kLoadSpan);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        root.Serialize(ar);
        ar.Close();
    }
    const Bytes expected = ExpectedTree();
    EXPECT_EQ(file.Detach(), expected);

    // Read from the bytes of the layout, not from what the writer made.
    CTestDocument doc;
    CTreeRoot read;
    read.Initialize();
    CMemFile in(expected.data(), static_cast<UINT>(expected.size()));
    CArchive ar(&in, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, &read);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
    ASSERT_EQ(read.m_loads->GetCount(), 1);
    ASSERT_EQ(read.m_spans->GetCount(), 1);
    auto* readLoad = static_cast<CFileLoad*>(read.m_loads->GetAt(0));
    auto* readSpan = static_cast<CFileSpan*>(read.m_spans->GetAt(0));
    EXPECT_EQ(readLoad->m_case, -3);
    EXPECT_EQ(readLoad->m_value, 12.5f);
    EXPECT_EQ(readLoad->GetRecordPtr(kLoadSpan), readSpan);
    EXPECT_EQ(readSpan->m_note, "N");
    EXPECT_EQ(readSpan->m_checked.GetTime(), 1000000000);
    EXPECT_EQ(readSpan->m_factor, 1.5);
    EXPECT_EQ(readSpan->m_kind, 7);
    EXPECT_EQ(readSpan->m_fixed, 1);
    EXPECT_EQ(readSpan->m_supports, 2);
    EXPECT_EQ(readSpan->m_name, "Felt 2");
    EXPECT_EQ(readSpan->m_length, 6000.0f);
    const CObList* refs = readSpan->GetBackReferences();
    ASSERT_NE(refs, nullptr);
    ASSERT_EQ(refs->GetCount(), 1);
    const auto* ref = static_cast<const CQvRecordRef*>(refs->GetHead());
    EXPECT_EQ(ref->m_pRecord, readLoad);
    EXPECT_EQ(ref->m_wFieldId, kLoadSpan);
    EXPECT_EQ(readLoad->GetBackReferences(), nullptr);
}

TEST(RecordFile, TheArchiveAnswersForTheDocumentItHoldsNow)
{
    CVersionDoc first(604);
    CVersionDoc second(606);
    CWideRecord plain; // an object, no document
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_EQ(RecordDocumentOf(ar), nullptr);
    const struct {
        CObject* document;
        CQvRecordDocument* expected;
    } steps[] = {{&first, &first}, {&first, &first}, {&second, &second}, {&plain, nullptr},
                 {nullptr, nullptr}, {&first, &first}};
    for (const auto& step : steps) {
        ar.m_pDocument = step.document;
        EXPECT_EQ(RecordDocumentOf(ar), step.expected);
    }
    ar.Close();
}

namespace {

// Where the pattern first stands in the bytes.
std::size_t Find(const Bytes& bytes, const Bytes& pattern)
{
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bytes.end());
    return static_cast<std::size_t>(at - bytes.begin());
}

void Replace(Bytes& bytes, std::size_t at, std::size_t count, const Bytes& with)
{
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
}

// The small tree with an object that the tree holds once standing twice, as
// a damaged file may have it: by its index, where the file refers to an
// object read before. Object 2 is the load, 4 the span, 6 the span's
// back-reference list (class 5) and 8 its entry.
struct DamagedTree {
    const char* fault;
    Bytes bytes;
};

std::vector<DamagedTree> DamagedTrees()
{
    const Bytes sound = ExpectedTree();
    // The load's back-references, after its value 12.5; the span's entry
    // count, after its list's class name; the end of the entry.
    const std::size_t loadRefs = Find(sound, {0x00, 0x00, 0x48, 0x41}) + 4;
    const std::size_t entryCount = Find(sound, {'C', 'O', 'b', 'L', 'i', 's', 't'}) + 7;
    const std::size_t entryEnd = Find(sound, {'R', 'e', 'f', 0x02, 0x00, 0x01, 0x00}) + 7;
    std::vector<DamagedTree> trees;
    const auto add = [&](const char* fault, auto change) {
        Bytes bytes = sound;
        change(bytes);
        trees.push_back({fault, bytes});
    };
    add("the span twice in its list", [&](Bytes& b) { Replace(b, b.size() - 4, 4, {0x02, 0x00, 0x04, 0x00, 0x04, 0x00}); });
    add("the load in the spans list too", [&](Bytes& b) { Replace(b, b.size() - 4, 4, {0x02, 0x00, 0x04, 0x00, 0x02, 0x00}); });
    add("the load holding the span's back-reference list", [&](Bytes& b) { Replace(b, loadRefs, 2, {0x06, 0x00}); });
    add("the load holding the span's back-reference list, empty", [&](Bytes& b) {
        Replace(b, loadRefs, 2, {0x06, 0x00});
        Replace(b, entryEnd - 22, 22, {}); // the entry's class tag, name and values
        Replace(b, entryCount, 2, {0x00, 0x00});
    });
    add("the span's entry in a list of the load", [&](Bytes& b) {
        Replace(b, loadRefs, 2, {0x05, 0x80, 0x01, 0x00, 0x08, 0x00});
    });
    add("the span's entry twice in its list", [&](Bytes& b) {
        Replace(b, entryEnd, 0, {0x08, 0x00});
        Replace(b, entryCount, 2, {0x02, 0x00});
    });
    return trees;
}

// Reads the bytes into the root as a document file does (the document
// outlives the root's records); the cause of the archive exception it
// threw, or none.
int ReadTree(const Bytes& bytes, CTreeRoot& root, CTestDocument& doc)
{
    CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&in, CArchive::load);
    ar.m_pDocument = &doc;
    try {
        CQvRecordTree::Load(ar, &root);
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// The load points to the span, which lists the load as its one referrer.
void ExpectSoundTree(CTreeRoot& root, const char* after)
{
    ASSERT_EQ(root.m_loads->GetCount(), 1) << after;
    ASSERT_EQ(root.m_spans->GetCount(), 1) << after;
    auto* load = static_cast<CFileLoad*>(root.m_loads->GetAt(0));
    auto* span = static_cast<CFileSpan*>(root.m_spans->GetAt(0));
    EXPECT_EQ(load->GetRecordPtr(kLoadSpan), span) << after;
    EXPECT_EQ(span->m_name, "Felt 2") << after;
    const CObList* refs = span->GetBackReferences();
    ASSERT_NE(refs, nullptr) << after;
    ASSERT_EQ(refs->GetCount(), 1) << after;
    EXPECT_EQ(static_cast<const CQvRecordRef*>(refs->GetHead())->m_pRecord, load) << after;
}

// A root whose reading reads a whole tree of its own first, into another
// root: one check of a tree runs while the reading of another goes on.
class CNestingRoot : public CTreeRoot {
public:
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring()) {
            m_nested.Initialize();
            m_nestedCause = ReadTree(m_nestedBytes, m_nested, m_nestedDoc);
        }
        CTreeRoot::Serialize(ar);
    }
    Bytes m_nestedBytes;
    CTestDocument m_nestedDoc;
    CTreeRoot m_nested;
    int m_nestedCause = -1;
};

} // namespace

TEST(RecordFile, ATreeThatHoldsAnObjectTwiceIsRefusedBeforeAndAfterOtherReadings)
{
    const Bytes sound = ExpectedTree();
    CTestDocument doc;
    {
        // A root that holds a back-reference list before it is read keeps
        // it (the file gives the root none): each reading meets that list
        // and the root anew.
        CFileLoad outside;
        CTreeRoot root;
        root.Initialize();
        root.AddReference(&outside, kLoadSpan);
        for (const char* reading : {"read once", "read again", "read a third time"}) {
            root.m_loads->RemoveAll();
            root.m_spans->RemoveAll();
            EXPECT_EQ(ReadTree(sound, root, doc), CArchiveException::none) << reading;
            ExpectSoundTree(root, reading);
            ASSERT_NE(root.GetBackReferences(), nullptr) << reading;
            EXPECT_EQ(root.GetBackReferences()->GetCount(), 0) << reading; // its referrer is outside the tree
        }
    }
    for (const DamagedTree& damaged : DamagedTrees()) {
        SCOPED_TRACE(damaged.fault);
        // One root read again: refused, then read whole.
        CTreeRoot root;
        root.Initialize();
        EXPECT_EQ(ReadTree(damaged.bytes, root, doc), CArchiveException::badIndex);
        EXPECT_EQ(root.m_loads->GetCount(), 0);
        EXPECT_EQ(root.m_spans->GetCount(), 0);
        EXPECT_EQ(ReadTree(sound, root, doc), CArchiveException::none);
        ExpectSoundTree(root, "a sound tree after a refused one");

        CTreeRoot again;
        again.Initialize();
        EXPECT_EQ(ReadTree(damaged.bytes, again, doc), CArchiveException::badIndex);
        EXPECT_EQ(again.m_loads->GetCount(), 0);
        EXPECT_EQ(ReadTree(sound, again, doc), CArchiveException::none);
        ExpectSoundTree(again, "a sound tree after a sound one and a refused one");

        // A tree read while another is read: each answers for itself.
        for (const bool outerSound : {true, false}) {
            for (const bool innerSound : {true, false}) {
                CNestingRoot outer;
                outer.Initialize();
                outer.m_nestedBytes = innerSound ? sound : damaged.bytes;
                const int cause = ReadTree(outerSound ? sound : damaged.bytes, outer, doc);
                EXPECT_EQ(cause, outerSound ? CArchiveException::none : CArchiveException::badIndex);
                EXPECT_EQ(outer.m_nestedCause, innerSound ? CArchiveException::none : CArchiveException::badIndex);
                if (outerSound)
                    ExpectSoundTree(outer, "a sound tree around another");
                else
                    EXPECT_EQ(outer.m_spans->GetCount(), 0);
                if (innerSound)
                    ExpectSoundTree(outer.m_nested, "a sound tree inside another");
                else
                    EXPECT_EQ(outer.m_nested.m_spans->GetCount(), 0);
            }
        }
    }
}

TEST(RecordFile, ATreeThatNamesABackReferenceWhileItIsReadAndEndsThereIsRefused)
{
    // The span's entry names, instead of the load, a new load (class 1,
    // object 9) whose own back-references are, in turn, the span's list
    // while that is read, or a new list (class 5) of the entry while that
    // is read; the reading of what it named then ends.
    const Bytes sound = ExpectedTree();
    const std::size_t entryCount = Find(sound, {'C', 'O', 'b', 'L', 'i', 's', 't'}) + 7;
    const std::size_t referrer = Find(sound, {'R', 'e', 'f', 0x02, 0x00, 0x01, 0x00}) + 3;
    const auto newLoad = [](const Bytes& backReferences) {
        Bytes load = {0x01, 0x80, 0, 0, 0, 0, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
        load.insert(load.end(), backReferences.begin(), backReferences.end());
        return load;
    };
    Bytes listCut = sound;
    Replace(listCut, referrer + 4, 0, {0x7F, 0x00}); // a second entry, of no index
    Replace(listCut, referrer, 2, newLoad({0x06, 0x00}));
    Replace(listCut, entryCount, 2, {0x02, 0x00});
    Bytes entryCut(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(referrer));
    const Bytes load = newLoad({0x05, 0x80, 0x01, 0x00, 0x08, 0x00});
    entryCut.insert(entryCut.end(), load.begin(), load.end()); // the file ends before the entry's field
    const struct {
        const char* fault;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"the span's list taken while read, then cut short", listCut, CArchiveException::badIndex},
        {"the span's entry taken while read, then cut short", entryCut, CArchiveException::endOfFile},
    };
    CTestDocument doc;
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.fault);
        CTreeRoot root;
        root.Initialize();
        EXPECT_EQ(ReadTree(damaged.bytes, root, doc), damaged.cause);
        EXPECT_EQ(root.m_loads->GetCount(), 0);
        EXPECT_EQ(root.m_spans->GetCount(), 0);
        EXPECT_EQ(ReadTree(sound, root, doc), CArchiveException::none);
        ExpectSoundTree(root, "a sound tree after a refused one");
    }
}

TEST(RecordFile, AReadingThatRunsOutOfMemoryAnywhereFreesWhatItReadOnceAndLeavesTheRootEmpty)
{
    // Links that do not match, which the reading sets right: the first span
    // lists the second load, which does not point to it (the entry goes),
    // and not the first, which does (its entry is made); the second span,
    // to which the third load points, lists nothing (its list is made).
    Bytes bytes;
    {
        CTreeRoot root;
        root.Initialize();
        auto* span = static_cast<CFileSpan*>(root.m_spans->GetRecordAt(root.m_spans->AddTail(nullptr)));
        auto* unlisted = static_cast<CFileSpan*>(root.m_spans->GetRecordAt(root.m_spans->AddTail(nullptr)));
        auto* pointing = static_cast<CFileLoad*>(root.m_loads->GetRecordAt(root.m_loads->AddTail(nullptr)));
        auto* listed = static_cast<CFileLoad*>(root.m_loads->GetRecordAt(root.m_loads->AddTail(nullptr)));
        auto* third = static_cast<CFileLoad*>(root.m_loads->GetRecordAt(root.m_loads->AddTail(nullptr)));
        pointing->PutRecordPtr(span, kLoadSpan);
        third->PutRecordPtr(unlisted, kLoadSpan);
        span->RemoveReference(pointing, kLoadSpan);
        span->AddReference(listed, kLoadSpan);
        unlisted->RemoveReference(third, kLoadSpan);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            root.Serialize(ar);
            ar.Close();
        }
        bytes = file.Detach();
        span->RemoveReference(listed, kLoadSpan);
        span->AddReference(pointing, kLoadSpan);
        unlisted->AddReference(third, kLoadSpan);
    }

    // Every allocation of the reading fails in turn, until one reading
    // needs no more than those before the failure.
    CTestDocument doc;
    long failures = 0;
    for (long count = 0;; ++count) {
        CTreeRoot root;
        root.Initialize();
        FailingAllocation::FailAfter(count);
        bool outOfMemory = false;
        try {
            EXPECT_EQ(ReadTree(bytes, root, doc), CArchiveException::none) << count;
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        const bool failed = FailingAllocation::Failed();
        FailingAllocation::FailAfter(-1);
        EXPECT_EQ(outOfMemory, failed) << count;
        if (failed) {
            ++failures;
            EXPECT_EQ(root.m_loads->GetCount(), 0) << count;
            EXPECT_EQ(root.m_spans->GetCount(), 0) << count;
            continue;
        }
        ASSERT_EQ(root.m_loads->GetCount(), 3);
        ASSERT_EQ(root.m_spans->GetCount(), 2);
        EXPECT_EQ(root.m_loads->GetAt(0)->GetRecordPtr(kLoadSpan), root.m_spans->GetAt(0));
        EXPECT_EQ(root.m_loads->GetAt(1)->GetRecordPtr(kLoadSpan), nullptr);
        EXPECT_EQ(root.m_loads->GetAt(2)->GetRecordPtr(kLoadSpan), root.m_spans->GetAt(1));
        for (const int s : {0, 1}) {
            const CObList* refs = root.m_spans->GetAt(s)->GetBackReferences();
            ASSERT_NE(refs, nullptr) << s;
            ASSERT_EQ(refs->GetCount(), 1) << s;
            EXPECT_EQ(static_cast<const CQvRecordRef*>(refs->GetHead())->m_pRecord, root.m_loads->GetAt(2 * s));
        }
        break;
    }
    EXPECT_GT(failures, 0);
}

namespace {

// A record with a pointer beyond the table of field ids, one within it, and
// a value declared after both.
enum FarLinkField : int { kFarValue = 1, kNearLink = 3, kFarLink = 2000 };

class CFarLink : public CQvRecord {
    DECLARE_SERIAL(CFarLink)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        DefinePtrField(dx, m_far, kFarLink);
        DefinePtrField(dx, m_near, kNearLink);
        DefineFloatField(dx, m_value, kFarValue);
    }
    CQvRecordPtr m_far;
    CQvRecordPtr m_near;
    float m_value = 0;
};
IMPLEMENT_SERIAL(CFarLink, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFarLink)

class CFarRoot : public CQvRecord {
    DECLARE_DYNAMIC(CFarRoot)
public:
    void Initialize() override
    {
        CQvRecord::Initialize();
        m_links = new CQvRecordList;
        m_links->SetOwned(true);
        m_links->SetMaxCount(10);
        AddChildList(m_links);
    }
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CFarLink; }
    CFarLink* Link(int index) const { return static_cast<CFarLink*>(m_links->GetAt(index)); }
    CQvRecordList* m_links = nullptr;
};
IMPLEMENT_DYNAMIC(CFarRoot, CQvRecord)

} // namespace

// A file whose pointers lack their back-references (as a damaged or an old
// file may): reading gives every pointer field, whatever its id, its target
// and the target the one back-reference of that field.
TEST(RecordFile, PointersWithoutBackReferencesInTheFileGetThemForEveryPointerField)
{
    CFarRoot root;
    root.Initialize();
    for (const float value : {1.5f, 2.5f})
        static_cast<CFarLink*>(root.m_links->GetRecordAt(root.m_links->AddTail(nullptr)))->m_value = value;
    struct Link {
        int from, to, fieldId;
    };
    const Link links[] = {{0, 1, kFarLink}, {1, 0, kNearLink}, {1, 1, kFarLink}};
    for (const Link& link : links) {
        root.Link(link.from)->PutRecordPtr(root.Link(link.to), link.fieldId);
        root.Link(link.to)->RemoveReference(root.Link(link.from), link.fieldId);
    }
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        root.Serialize(ar);
        ar.Close();
    }
    const Bytes bytes = file.Detach();
    for (const Link& link : links) // the written model comes apart as a sound one
        root.Link(link.to)->AddReference(root.Link(link.from), link.fieldId);

    CTestDocument doc;
    CFarRoot read;
    read.Initialize();
    CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&in, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, &read);
    ASSERT_EQ(read.m_links->GetCount(), 2);
    EXPECT_EQ(read.Link(0)->m_value, 1.5f);
    EXPECT_EQ(read.Link(1)->m_value, 2.5f);
    EXPECT_EQ(read.Link(0)->PeekRecordPtr(kNearLink), nullptr);
    for (const Link& link : links) {
        SCOPED_TRACE(link.fieldId);
        CFarLink* from = read.Link(link.from);
        CFarLink* to = read.Link(link.to);
        EXPECT_EQ(from->PeekRecordPtr(link.fieldId), to);
        const CQvRecordRef* ref = to->FindReference(from, link.fieldId);
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->m_pRecord, from);
        EXPECT_EQ(ref->m_wFieldId, link.fieldId);
    }
    // Each target lists its referrers once: record 0 one, record 1 two.
    for (const int index : {0, 1}) {
        const CObList* refs = read.Link(index)->GetBackReferences();
        ASSERT_NE(refs, nullptr);
        EXPECT_EQ(refs->GetCount(), index + 1);
    }
}
