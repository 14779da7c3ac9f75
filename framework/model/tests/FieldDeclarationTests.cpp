// Field declarations: initial values, limits, the user's own limits from the
// settings, and declarations made again by a derived class.
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/AppProfile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks what field declarations turn into at run time, using small record classes made for it.
// Each DefineFields runs its base's version first, then ties members to field ids, with flags
// saying which of the given limits and defaults count. The tests fetch the resulting CQvRecordInfo
// with GetRecordInfo and look up one CQvColInfo per id, or let ApplyDefaults write starting values
// into a record. Two tests also go through the CAppProfile singleton, where user limits are kept
// in section "Grenser:" plus the class name, under the key "Felt" plus the field id.
class CLimitsRecord : public CQvRecord {
    DECLARE_DYNAMIC(CLimitsRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        const WORD limits = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER; // 0x0006
        DefineIntField(dx, m_positive, 0, {.flags = limits, .lower = 5, .upper = 10});
        DefineIntField(dx, m_negative, 1, {.flags = limits, .lower = -10, .upper = -2});
        DefineIntField(dx, m_around, 2, {.flags = limits, .lower = -5, .upper = 5});
        // Only user limits here, no declared ones, so the effective limits of this field can come
        // from nowhere but 3 and 9.
        DefineByteField(dx, m_byte, 3, {.flags = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER, .userLower = 3,
                                        .userUpper = 9});
        // The default 50 lies outside 0..10 on purpose: a declared default is neither clamped nor
        // rejected.
        DefineIntField(dx, m_defaulted, 4,
                       {.flags = limits | QV_FIELD_HAS_DEFAULT, .initial = 50, .lower = 0, .upper = 10});
        DefineFloatField(dx, m_upperOnly, 5, {.flags = QV_FIELD_HAS_UPPER, .upper = -1.5f});
        DefineFloatField(dx, m_free, 6);
    }

    // The members start at 99, a value no declaration yields, so a field that ApplyDefaults
    // skipped would show.
    int m_positive = 99;
    int m_negative = 99;
    int m_around = 99;
    BYTE m_byte = 99;
    int m_defaulted = 99;
    float m_upperOnly = 99.0f;
    float m_free = 99.0f;
};
IMPLEMENT_DYNAMIC(CLimitsRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CLimitsRecord)

// Its user limits are written to the settings before its first record.
class CUserLimitsRecord : public CQvRecord {
    DECLARE_DYNAMIC(CUserLimitsRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        // The ids 4 to 8 must match the keys Felt4 to Felt8 that the settings test writes.
        DefineIntField(dx, m_limited, 4, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .lower = 0, .upper = 10});
        DefineIntField(dx, m_garbled, 5, {.flags = QV_FIELD_HAS_LOWER, .lower = 3});
        DefineStringField(dx, m_text, 6);
        DefineFloatField(dx, m_float, 7);
        DefineByteField(dx, m_byte, 8);
    }

    int m_limited = 0;
    int m_garbled = 0;
    CString m_text;
    float m_float = 0.0f;
    BYTE m_byte = 0;
};
IMPLEMENT_DYNAMIC(CUserLimitsRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CUserLimitsRecord)

// Field ids close together, far apart and beyond any table of small ids.
class CWideIdsRecord : public CQvRecord {
    DECLARE_DYNAMIC(CWideIdsRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineFloatField(dx, m_first, 1);
        DefineFloatField(dx, m_middle, 700);
        // 1023 and 1024 are neighbours on either side of a limit for small ids, so a lookup that
        // goes wrong at that edge is caught.
        DefineFloatField(dx, m_lastTabled, 1023);
        DefineFloatField(dx, m_beyond, 1024);
        DefineFloatField(dx, m_far, 0xfffe);
    }

    float m_first = 0.0f;
    float m_middle = 0.0f;
    float m_lastTabled = 0.0f;
    float m_beyond = 0.0f;
    float m_far = 0.0f;
};
IMPLEMENT_DYNAMIC(CWideIdsRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CWideIdsRecord)

class CBaseGeometry : public CQvRecord {
    DECLARE_DYNAMIC(CBaseGeometry)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        // Id 1 is the field CNarrowGeometry declares again; format, limits and mask given here
        // must stay as they are for CBaseGeometry itself.
        DefineFloatField(dx, m_width, 1, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.0f",
                                          .lower = 0.0f, .upper = 10.0f});
        DefineIntField(dx, m_count, 2);
    }

    float m_width = 0.0f;
    int m_count = 0;
};
IMPLEMENT_DYNAMIC(CBaseGeometry, CQvRecord)
IMPLEMENT_FIELD_MAP(CBaseGeometry)

class CNarrowGeometry : public CBaseGeometry {
    DECLARE_DYNAMIC(CNarrowGeometry)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        // The base has to declare id 1 first: RedefineFloatField is given an id but no member, so
        // the place of the value can only come from the earlier declaration.
        CBaseGeometry::DefineFields(dx);
        RedefineFloatField(dx, 1, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_DEFAULT, .mask = 0x4,
                                   .format = "%.2f", .initial = 3.0f, .lower = 2.0f, .upper = 5.0f});
    }
};
IMPLEMENT_DYNAMIC(CNarrowGeometry, CBaseGeometry)
IMPLEMENT_FIELD_MAP(CNarrowGeometry)

// A class without fields of its own shares its base's declarations.
class CPlainGeometry : public CBaseGeometry {
    // No DECLARE_FIELD_MAP here, which is what makes GetRecordInfo return the very object of
    // CBaseGeometry.
    DECLARE_DYNAMIC(CPlainGeometry)
};
IMPLEMENT_DYNAMIC(CPlainGeometry, CBaseGeometry)

// A bool field, and a class that declares it again with a default.
class CFlagRecord : public CQvRecord {
    DECLARE_DYNAMIC(CFlagRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineBoolField(dx, m_flag, 0);
    }

    // A bool field is kept in an int member, though its type code is QV_TYPE_BOOL.
    int m_flag = 0;
};
IMPLEMENT_DYNAMIC(CFlagRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CFlagRecord)

class CFlagOnRecord : public CFlagRecord {
    DECLARE_DYNAMIC(CFlagOnRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CFlagRecord::DefineFields(dx);
        RedefineBoolField(dx, 0, {.flags = QV_FIELD_HAS_DEFAULT, .mask = 0x2, .initial = 1});
    }
};
IMPLEMENT_DYNAMIC(CFlagOnRecord, CFlagRecord)
IMPLEMENT_FIELD_MAP(CFlagOnRecord)

} // namespace

// Without a default a field starts at 0 if its limits allow it, otherwise at its lower limit, or
// at the upper one if that is the only limit. For -10..-2 this gives -10, not the -2 that lies
// nearer to 0; for an upper limit of -1.5 alone it gives -1.5.
TEST(FieldDeclarations, InitialValueFollowsTheLimitsWithoutADefault)
{
    CLimitsRecord record;
    const CQvRecordInfo* info = record.GetRecordInfo();
    info->ApplyDefaults(&record);
    EXPECT_EQ(record.m_positive, 5);   // limits 5..10
    EXPECT_EQ(record.m_negative, -10); // limits -10..-2
    EXPECT_EQ(record.m_around, 0);     // limits -5..5
    EXPECT_EQ(record.m_byte, 3);       // an unsigned field starts at its lower limit
    EXPECT_EQ(record.m_defaulted, 50);
    EXPECT_EQ(record.m_upperOnly, -1.5f);
    EXPECT_EQ(record.m_free, 0.0f);
    // GetIntDefault answers for a field without a declared default too, with the same value
    // ApplyDefaults writes.
    EXPECT_EQ(info->GetIntDefault(0), 5);
}

// A value is valid within the effective limits or when it equals the explicit default. Limits are
// inclusive: 9 passes and 10 fails for the user limits 3..9.
TEST(FieldDeclarations, ValidityAgainstEffectiveLimitsAndExplicitDefault)
{
    CLimitsRecord record;
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CQvColInfo* byteField = info->GetColInfo(3);
    EXPECT_EQ(byteField->GetByteEffectiveUpperLimit(), 9);
    EXPECT_FALSE(byteField->IsByteValid(10));
    EXPECT_TRUE(byteField->IsByteValid(9));
    EXPECT_FALSE(byteField->IsByteValid(2));

    const CQvColInfo* defaulted = info->GetColInfo(4);
    EXPECT_TRUE(defaulted->IsIntValid(50)); // the default itself, though outside 0..10
    EXPECT_FALSE(defaulted->IsIntValid(51));
    EXPECT_FALSE(defaulted->IsIntValid(-1));
    EXPECT_TRUE(defaulted->IsIntValid(10));

    const CQvColInfo* upperOnly = info->GetColInfo(5);
    // NaN has to be refused explicitly or by the form of the comparison: a plain "value > upper"
    // is false for it and would let it pass.
    EXPECT_FALSE(upperOnly->IsFloatValid(std::nanf("")));
    EXPECT_TRUE(upperOnly->IsFloatValid(-2.0f));
    EXPECT_FALSE(upperOnly->IsFloatValid(0.0f));
    // Groups of another type answer neutrally.
    EXPECT_EQ(byteField->GetIntEffectiveUpperLimit(), 0);
    EXPECT_EQ(info->GetFieldType(3), QV_TYPE_BYTE);
    // -1 marks an id that was not declared, as no type code is negative.
    EXPECT_EQ(info->GetFieldType(42), -1);
    // No format was given for field 0, so this is the one an int field gets by itself.
    EXPECT_EQ(info->GetFieldFormat(0), "%i");
}

TEST(FieldDeclarations, UserLimitsAreReadFromTheSettingsOnce)
{
    CAppProfile& profile = CAppProfile::Instance();
    const CString section = "Grenser:CUserLimitsRecord";
    // An entry reads flags, default, user lower limit, user upper limit. The entries must be in
    // place before the class's record info is first asked for, and no other test here uses this
    // class.
    ASSERT_TRUE(profile.WriteProfileString(section, "Felt4", "25,2,1,6"));
    ASSERT_TRUE(profile.WriteProfileString(section, "Felt5", "25,abc,1,6")); // does not parse: nothing changes
    ASSERT_TRUE(profile.WriteProfileString(section, "Felt6", "1,Standard tekst"));
    ASSERT_TRUE(profile.WriteProfileString(section, "Felt7", "8,0.500000,0.250000,0.000000"));
    ASSERT_TRUE(profile.WriteProfileString(section, "Felt8", "25,7,3,300")); // a byte limit above 255

    CUserLimitsRecord record;
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CQvColInfo* limited = info->GetColInfo(4);
    // The flags become 0x1f: 0x19 from the text (default, user lower, user upper) joined with the
    // declared 0x06.
    EXPECT_EQ(limited->GetFlags(), 0x19 | 0x06); // 25 = 0x19; the declared-limit bits stay
    EXPECT_EQ(limited->GetIntStoredDefault(), 2);
    // The user limits 1..6 take precedence over the declared 0..10, which stay readable through
    // GetIntLowerLimit.
    EXPECT_EQ(limited->GetIntEffectiveLowerLimit(), 1);
    EXPECT_EQ(limited->GetIntEffectiveUpperLimit(), 6);
    EXPECT_EQ(limited->GetIntLowerLimit(), 0);
    EXPECT_EQ(limited->GetIntInitialValue(), 2);

    const CQvColInfo* garbled = info->GetColInfo(5);
    // An entry is taken whole or not at all: the 25 in front of "abc" could be read, yet its bits
    // are not set, and the initial value still comes from the declared lower limit 3.
    EXPECT_EQ(garbled->GetFlags(), QV_FIELD_HAS_LOWER);
    EXPECT_EQ(garbled->GetIntInitialValue(), 3);

    const CQvColInfo* text = info->GetColInfo(6);
    EXPECT_EQ(text->GetFlags(), QV_FIELD_HAS_DEFAULT);
    EXPECT_EQ(text->GetStringInitialValue(), "Standard"); // read up to the first blank

    const CQvColInfo* real = info->GetColInfo(7);
    EXPECT_EQ(real->GetFlags(), QV_FIELD_HAS_USER_LOWER);
    EXPECT_EQ(real->GetFloatEffectiveLowerLimit(), 0.25f);
    // The stored default is read although flags 8 lack the default bit; the flag, not the number,
    // says whether it counts.
    EXPECT_EQ(real->GetFloatStoredDefault(), 0.5f);

    // 300 does not fit a BYTE, so the whole entry is dropped, including the valid 7 and 3, rather
    // than wrapped to 44.
    EXPECT_EQ(info->GetColInfo(8)->GetFlags(), 0);
}

// Saving writes the flags with the stored default and the user limits, but not the declared
// limits' values. For field 2 the flags are 2 + 4 + 16 = 22, and only the user upper limit 4
// differs from 0.
TEST(FieldDeclarations, SavedUserLimitsRoundTrip)
{
    CLimitsRecord record;
    CQvRecordInfo* info = record.GetRecordInfo();
    CQvColInfo* field = info->GetColInfo(2);
    field->SetFlags(static_cast<WORD>(field->GetFlags() | QV_FIELD_HAS_USER_UPPER));
    field->SetIntUserUpperLimit(4);
    ASSERT_TRUE(info->SaveUserLimits(2));
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Grenser:CLimitsRecord", "Felt2"), "22,0,0,4");

    CQvFloatColInfo copy(0);
    CString text;
    // Field 5 has a declared upper limit of -1.5, yet the text holds just its flag bit 4 and
    // zeros.
    info->GetColInfo(5)->Format(text);
    EXPECT_EQ(text, "4,0.000000,0.000000,0.000000");
    EXPECT_TRUE(copy.Parse(text));
    EXPECT_EQ(copy.GetFlags(), 0); // the declared-limit bit is not taken from a text
}

// The derived class gets a column object of its own with the same offset, so changing its limits
// leaves the base's 10 untouched.
TEST(FieldDeclarations, RedeclaredFieldKeepsPlaceAndTypeAndTakesNewLimits)
{
    CNarrowGeometry narrow;
    CBaseGeometry base;
    const CQvColInfo* redeclared = narrow.GetRecordInfo()->GetColInfo(1);
    const CQvColInfo* original = base.GetRecordInfo()->GetColInfo(1);
    ASSERT_NE(redeclared, original);
    EXPECT_EQ(redeclared->GetOffset(), original->GetOffset());
    EXPECT_EQ(redeclared->GetType(), QV_TYPE_FLOAT);
    EXPECT_EQ(redeclared->GetFloatEffectiveUpperLimit(), 5.0f);
    EXPECT_EQ(redeclared->GetFloatInitialValue(), 3.0f);
    EXPECT_EQ(redeclared->GetDisplayFormat(), "%.2f");
    EXPECT_EQ(original->GetFloatEffectiveUpperLimit(), 10.0f);
    // The id stands twice in the declaration order; the field counts twice.
    const CQvRecordInfo* info = narrow.GetRecordInfo();
    EXPECT_EQ(info->GetDeclarationOrder().GetSize(), 3);
    EXPECT_EQ(info->GetFieldCount(), 3);
    // The declaration order is 1, 2, 1. The redeclaration with mask 0x4 is the one result field;
    // the base's two declarations without a mask are the input fields.
    EXPECT_EQ(info->GetResultFieldCount(), 1);
    EXPECT_EQ(info->GetInputFieldCount(), 2);
    EXPECT_EQ(info->GetMaskUnion(), 0x4);

    CPlainGeometry plain;
    EXPECT_EQ(plain.GetRecordInfo(), base.GetRecordInfo());
}

// Both members are built as 0, so only the 1 in the derived record shows that ApplyDefaults used
// the redeclared default.
TEST(FieldDeclarations, ABoolFieldDeclaredAgainTakesItsDefaultAndMask)
{
    CFlagRecord plain;
    CFlagOnRecord on;
    plain.GetRecordInfo()->ApplyDefaults(&plain);
    on.GetRecordInfo()->ApplyDefaults(&on);
    EXPECT_EQ(plain.m_flag, 0);
    EXPECT_EQ(on.m_flag, 1);
    const CQvColInfo* redeclared = on.GetRecordInfo()->GetColInfo(0);
    EXPECT_EQ(redeclared->GetType(), QV_TYPE_BOOL);
    EXPECT_EQ(redeclared->GetOffset(), plain.GetRecordInfo()->GetColInfo(0)->GetOffset());
    EXPECT_EQ(redeclared->GetCalcMask(), 0x2);
}

TEST(FieldDeclarations, EveryDeclaredIdIsFoundAndNoOther)
{
    CWideIdsRecord record;
    const CQvRecordInfo* info = record.GetRecordInfo();
    const struct {
        int id;
        float CWideIdsRecord::*member;
    } declared[] = {{1, &CWideIdsRecord::m_first},
                    {700, &CWideIdsRecord::m_middle},
                    {1023, &CWideIdsRecord::m_lastTabled},
                    {1024, &CWideIdsRecord::m_beyond},
                    {0xfffe, &CWideIdsRecord::m_far}};
    // Each field gets another value, 1.5, 2.5 and so on, so two ids sharing one offset would show.
    // These are exact in a float and can be compared with EXPECT_EQ.
    float value = 1.5f;
    for (const auto& field : declared) {
        SCOPED_TRACE(field.id);
        ASSERT_NE(info->GetColInfo(field.id), nullptr);
        EXPECT_EQ(info->GetFieldType(field.id), QV_TYPE_FLOAT);
        record.PutFloat(value, field.id);
        // Reading the member directly proves the id leads to the right place; a PutFloat and
        // GetFloat that agreed on a wrong offset would pass the next check alone.
        EXPECT_EQ(record.*field.member, value);
        EXPECT_EQ(record.GetFloat(field.id), value);
        value += 1.0f;
    }
    // Mostly direct neighbours of declared ids, plus a negative id and values at and beyond the
    // top of 16 bits, none of which may be mistaken for another id.
    for (const int undeclared : {-1, 0, 2, 699, 1022, 1025, 0xffff, 0x10000}) {
        SCOPED_TRACE(undeclared);
        EXPECT_EQ(info->GetColInfo(undeclared), nullptr);
        EXPECT_EQ(info->GetFieldType(undeclared), -1);
    }
}
