// The check of finite results answers as HoldsFiniteNumbers for every
// number field of a record, whatever its place among the record's members:
// in a run of floats, of doubles, next to a field of another type or
// declared out of the members' order, for records of two classes taking
// turns.
#include "framework/model/QvNumberChecks.h"

#include "framework/model/CQvRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// A record with number fields of both widths, runs of each broken by an int
// member and declared partly against the members' order.
class CMixedNumbers : public CQvRecord {
    DECLARE_DYNCREATE(CMixedNumbers)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineFloatField(dx, m_floats[1], 1);
        DefineFloatField(dx, m_floats[0], 2);
        DefineFloatField(dx, m_floats[2], 3);
        DefineIntField(dx, m_count, 4);
        DefineFloatField(dx, m_afterCount, 5);
        DefineDoubleField(dx, m_doubles[0], 6);
        DefineDoubleField(dx, m_doubles[1], 7);
        DefineFloatField(dx, m_afterDoubles, 8);
    }

    float m_floats[3] = {};
    int m_count = 0;
    float m_afterCount = 0.0f;
    double m_doubles[2] = {};
    float m_afterDoubles = 0.0f;
};
IMPLEMENT_DYNCREATE(CMixedNumbers, CQvRecord)
IMPLEMENT_FIELD_MAP(CMixedNumbers)

// A record of floats only, as the result records are.
class CFloatNumbers : public CQvRecord {
    DECLARE_DYNCREATE(CFloatNumbers)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        for (int id = 1; id <= 5; ++id)
            DefineFloatField(dx, m_values[id - 1], id);
    }

    float m_values[5] = {};
};
IMPLEMENT_DYNCREATE(CFloatNumbers, CQvRecord)
IMPLEMENT_FIELD_MAP(CFloatNumbers)

TEST(FiniteNumberCheck, FindsANumberBeyondTheRangeInEveryNumberField)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double wrong : {nan, inf, -inf}) {
        for (int fieldId = 0; fieldId <= 8; ++fieldId) {
            for (const bool other : {false, true}) {
                SCOPED_TRACE("field " + std::to_string(fieldId) + ", value " + std::to_string(wrong) +
                             (other ? ", the other class" : ""));
                CMixedNumbers mixed;
                CFloatNumbers floats;
                mixed.m_count = -1;
                mixed.m_floats[0] = std::numeric_limits<float>::max();
                mixed.m_doubles[1] = -std::numeric_limits<double>::max();
                floats.m_values[4] = std::numeric_limits<float>::denorm_min();
                // Field 0: every field finite.
                if (fieldId > 0 && !other) {
                    if (fieldId == 4)
                        continue;
                    if (mixed.GetFieldType(fieldId) == QV_TYPE_DOUBLE)
                        mixed.FieldValue<double>(mixed.GetRecordInfo()->GetColInfo(fieldId)) = wrong;
                    else
                        mixed.FieldValue<float>(mixed.GetRecordInfo()->GetColInfo(fieldId)) =
                            static_cast<float>(wrong);
                } else if (fieldId > 0 && fieldId <= 5) {
                    floats.m_values[fieldId - 1] = static_cast<float>(wrong);
                }
                FiniteNumberCheck check;
                // The records taking turns, the one that may hold the number
                // met after the other's class.
                for (int turn = 0; turn < 3; ++turn) {
                    EXPECT_EQ(check.Holds(mixed), HoldsFiniteNumbers(mixed));
                    EXPECT_EQ(check.Holds(floats), HoldsFiniteNumbers(floats));
                }
                const bool finite = fieldId == 0 || (other && fieldId > 5);
                EXPECT_EQ(check.Holds(other ? static_cast<CQvRecord&>(floats) : mixed), finite);
            }
        }
    }
}
