// Records in the document file: the order of the field values, which
// follows the field map (bucket by bucket, the newest id of a bucket
// first), and fields that older files lack.
#include "framework/model/testmodel/FileModel.h"
#include "framework/model/testmodel/TestModel.h"

#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>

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
            DefineIntField(dx, m_values[i], i, 0, 0, nullptr, 0, 0, 0, 0, 0);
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
        DefineIntField(dx, m_three, 3, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DefineIntField(dx, m_sixteen, 16, 0, 0, nullptr, 0, 0, 0, 0, 0);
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
        DefineIntField(dx, m_five, 5, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DefineIntField(dx, m_big, 288, 0, 0, nullptr, 0, 0, 0, 0, 0);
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
