// A kept result record restarted with its class's float defaults looked up
// once holds exactly what the record info's own ApplyDefaults leaves, for
// records of only float and pointer fields and for records with fields of
// other kinds, records of several classes taking turns.
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordPtr.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/CKnutKForskyKBRec.h"
#include "statics/model/COpplKKreftKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/RecordDefaults.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A result record whose float fields start from values other than 0.
class CStartedResult : public CQvRecord {
    DECLARE_DYNCREATE(CStartedResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefinePtrField(dx, m_link, 0);
        DefineFloatField(dx, m_largest, 1, {.flags = QV_FIELD_HAS_DEFAULT, .initial = -1e20f});
        DefineFloatField(dx, m_smallest, 2, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1e20f});
        DefineFloatField(dx, m_share, 3, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1.0f});
        DefineFloatField(dx, m_sum, 4);
    }

    CQvRecordPtr m_link;
    float m_largest = 0.0f;
    float m_smallest = 0.0f;
    float m_share = 0.0f;
    float m_sum = 0.0f;
};
IMPLEMENT_DYNCREATE(CStartedResult, CQvRecord)
IMPLEMENT_FIELD_MAP(CStartedResult)

namespace {

// Every number field of the record made to hold something no default is.
void Scribble(CQvRecord& record)
{
    const CMapWordToOb& fields = record.GetRecordInfo()->GetFieldMap();
    WORD id = 0;
    CObject* value = nullptr;
    for (POSITION pos = fields.GetStartPosition(); pos;) {
        fields.GetNextAssoc(pos, id, value);
        const auto* field = static_cast<const CQvColInfo*>(value);
        if (field->GetType() == QV_TYPE_FLOAT)
            record.FieldValue<float>(field) = -12345.5f - id;
        else if (field->GetType() == QV_TYPE_INT)
            record.FieldValue<int>(field) = 777 + id;
    }
}

// The fields of the two records, bit for bit, that differ.
std::vector<int> DifferingFields(const CQvRecord& a, const CQvRecord& b)
{
    std::vector<int> differing;
    const CMapWordToOb& fields = a.GetRecordInfo()->GetFieldMap();
    WORD id = 0;
    CObject* value = nullptr;
    for (POSITION pos = fields.GetStartPosition(); pos;) {
        fields.GetNextAssoc(pos, id, value);
        const auto* field = static_cast<const CQvColInfo*>(value);
        bool same = true;
        if (field->GetType() == QV_TYPE_FLOAT)
            same = std::bit_cast<std::uint32_t>(a.FieldValue<float>(field)) ==
                   std::bit_cast<std::uint32_t>(b.FieldValue<float>(field));
        else if (field->GetType() == QV_TYPE_PTR)
            same = a.PeekRecordPtr(id) == b.PeekRecordPtr(id);
        else
            same = a.GetInt(id) == b.GetInt(id) && a.GetString(id) == b.GetString(id);
        if (!same)
            differing.push_back(id);
    }
    return differing;
}

struct RecordClass {
    const char* name;
    std::function<CQvRecord*()> make;
};

} // namespace

TEST(RecordDefaults, RestartedRecordsHoldWhatApplyDefaultsLeaves)
{
    const RecordClass classes[] = {
        {"floats that start from other values than 0", [] { return new CStartedResult; }},
        {"load-case result", [] { return new CTLastKBSnittRec; }},
        {"combination result", [] { return new CTKombKBSnittRec; }},
        {"envelope", [] { return new CTExtrKBSnittRec; }},
        {"support forces", [] { return new COpplKKreftKBRec; }},
        {"rotations", [] { return new CKnutKForskyKBRec; }},
        {"station (not only floats)", [] { return new CQvTverrElem; }},
    };
    // One object for all records, the classes in turn twice, as the restart
    // of a bar's stations meets them.
    RecordDefaults defaults;
    for (int round = 0; round < 2; ++round) {
        for (const RecordClass& recordClass : classes) {
            const std::unique_ptr<CQvRecord> expected(recordClass.make());
            const std::unique_ptr<CQvRecord> restarted(recordClass.make());
            Scribble(*expected);
            Scribble(*restarted);
            ASSERT_TRUE(DifferingFields(*expected, *restarted).empty()) << recordClass.name;
            expected->GetRecordInfo()->ApplyDefaults(expected.get());
            defaults.Apply(*restarted);
            EXPECT_EQ(DifferingFields(*expected, *restarted), std::vector<int>{})
                << recordClass.name << ", round " << round;
        }
    }
}
