// The formats, masks, flags, defaults and limits that the beam design
// program gives the fields of the concrete records, read from each record
// class's declarations as the program makes them.
#include "BeamModel.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CEnkMinRec.h"
#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "programs/qvbeam/model/CBeamResultRec.h"
#include "programs/qvbeam/model/CForskyFeltKBetRec.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKFlensKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"
#include "programs/qvbeam/model/CMinArDekKBRec.h"
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Short names keep a table row on one line. A row lists the complete set of flags, since the test
// compares the whole word and an extra flag on the field fails as much as a missing one.
constexpr WORD DEF = QV_FIELD_HAS_DEFAULT;
constexpr WORD LOW = QV_FIELD_HAS_LOWER;
constexpr WORD UP = QV_FIELD_HAS_UPPER;
constexpr WORD ULOW = QV_FIELD_HAS_USER_LOWER;
constexpr WORD UUP = QV_FIELD_HAS_USER_UPPER;
constexpr WORD NEG = QV_FIELD_NEGATED;
constexpr WORD TEXT = QV_FIELD_STRING_ID;
constexpr WORD UTIL = QV_FIELD_ABOVE_ONE;

// The expected declaration of one field. The numbers at the end count only where the matching flag
// is set; elsewhere a 0 merely fills the place. Field 2 of CKLArmSKBRec has ULOW and UUP alone, so
// its first three zeros are ignored and only -1000 and 1000 are compared.
struct FieldCase {
    CRuntimeClass* recordClass;
    int fieldId;
    int type;
    const char* format;
    WORD mask;
    WORD flags;
    // Positional, so a row must fill the places before the last value it needs and may stop there.
    // With DEF, LOW, ULOW and UUP, "1, 1, 0, 1, 4" reads as default 1, lower limit 1, no upper
    // limit, and user limits 1 to 4.
    double initial = 0, lower = 0, upper = 0, userLower = 0, userUpper = 0;
};

// The lower and upper limits are separate from the user limits and often wider: field 5 of
// CKGenArmKBRec has lower limit 10 but user limits 15 to 500. A default need not lie within them
// either, as field 1 of CKLArmSKBRec has default 0 with lower limit 1. Field 2 of CEnkMinRec pairs
// an integer with "%s" because TEXT makes the number a string id.
const FieldCase kCases[] = {
    {RUNTIME_CLASS(CForskyFeltKBetRec), 1, QV_TYPE_FLOAT, "%.1f", 0x004, NEG},
    {RUNTIME_CLASS(CForskyFeltKBetRec), 6, QV_TYPE_FLOAT, "%.1f", 0x004, NEG},
    {RUNTIME_CLASS(CBTArmSQvRec), 4, QV_TYPE_INT, "%i", 0, DEF | LOW | ULOW | UUP, 1, 1, 0, 1, 4},
    {RUNTIME_CLASS(CBTArmSQvRec), 5, QV_TYPE_FLOAT, "%.0f", 0, DEF, -1},
    {RUNTIME_CLASS(CTRisBDSnittRec), 5, QV_TYPE_FLOAT, "%.2f", 0, DEF | ULOW | UUP, 1, 0, 0, 0, 1},
    {RUNTIME_CLASS(CTRisBDSnittRec), 6, QV_TYPE_FLOAT, "%.2f", 0, DEF | ULOW | UUP, 1, 0, 0, 0, 1},
    {RUNTIME_CLASS(CMinArBjeKBRec), 2, QV_TYPE_INT, "%i", 0x008, 0},
    {RUNTIME_CLASS(CMinArBjeKBRec), 6, QV_TYPE_FLOAT, "%.0f", 0x008, 0},
    {RUNTIME_CLASS(CMinArBoyKBRec), 4, QV_TYPE_FLOAT, "%.0f", 0x008, 0},
    {RUNTIME_CLASS(CMinArDekKBRec), 8, QV_TYPE_FLOAT, "%.0f", 0x008, 0},
    {RUNTIME_CLASS(CMinArTBjeKBRec), 9, QV_TYPE_FLOAT, "%.0f", 0x008, 0},
    {RUNTIME_CLASS(CMinArTBjeKBRec), 11, QV_TYPE_INT, "%i", 0x008, 0},
    {RUNTIME_CLASS(CEnkMinRec), 0, QV_TYPE_INT, "%i", 0, 0},
    {RUNTIME_CLASS(CEnkMinRec), 2, QV_TYPE_INT, "%s", 0, DEF | TEXT, 4156},
    {RUNTIME_CLASS(CEnkMinRec), 3, QV_TYPE_FLOAT, "%.0f", 0, 0},
    {RUNTIME_CLASS(CKFlensKBRec), 0, QV_TYPE_FLOAT, "%.0f", 0x040, 0},
    {RUNTIME_CLASS(CKGenArmKBRec), 0, QV_TYPE_FLOAT, "%.1f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {RUNTIME_CLASS(CKGenArmKBRec), 2, QV_TYPE_FLOAT, "%.0f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {RUNTIME_CLASS(CKGenArmKBRec), 5, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    {RUNTIME_CLASS(CKGenArmKBRec), 6, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 15, 0, 15},
    {RUNTIME_CLASS(CKGenArmKBRec), 7, QV_TYPE_FLOAT, "%.1f", 0, DEF | LOW | ULOW | UUP, 10, 1, 0, 3, 40},
    {RUNTIME_CLASS(CKGenArmKBRec), 8, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    {RUNTIME_CLASS(CKMengdeKBRec), 0, QV_TYPE_FLOAT, "%.1f", 0x080, 0},
    {RUNTIME_CLASS(CKMengdeKBRec), 4, QV_TYPE_FLOAT, "%.0f", 0x080, 0},
    {RUNTIME_CLASS(CKArmFeltKBRec), 1, QV_TYPE_INT, "%i", 0, DEF | LOW | ULOW, 1, 1, 0, 1},
    // Every field of a bar group and of the stirrups.
    {RUNTIME_CLASS(CKLArmSKBRec), 0, QV_TYPE_FLOAT, "%.1f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {RUNTIME_CLASS(CKLArmSKBRec), 1, QV_TYPE_INT, "%i", 0, DEF | LOW | ULOW | UUP, 0, 1, 0, 1, 20},
    {RUNTIME_CLASS(CKLArmSKBRec), 2, QV_TYPE_FLOAT, "%.0f", 0, ULOW | UUP, 0, 0, 0, -1000, 1000},
    {RUNTIME_CLASS(CKLArmSKBRec), 3, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | ULOW | UUP, 0, 10, 0, 50, 1000},
    {RUNTIME_CLASS(CKLArmSKBRec), 4, QV_TYPE_FLOAT, "%.0f", 0, ULOW, 0, 0, 0, -500},
    {RUNTIME_CLASS(CKLArmSKBRec), 5, QV_TYPE_FLOAT, "%.0f", 0, ULOW, 0, 0, 0, 0},
    {RUNTIME_CLASS(CKLArmSKBRec), 6, QV_TYPE_FLOAT, "%.0f", 0, LOW | ULOW | UUP, 0, 50, 0, 100, 15000},
    {RUNTIME_CLASS(CKLArmSKBRec), 7, QV_TYPE_FLOAT, "%.2f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 1, 0, 1},
    {RUNTIME_CLASS(CKLArmSKBRec), 8, QV_TYPE_FLOAT, "%.2f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 1, 0, 1},
    {RUNTIME_CLASS(CKLArmSKBRec), 9, QV_TYPE_INT, "%i", 0, DEF | LOW | ULOW, -1, -1, 0, -1},
    {RUNTIME_CLASS(CKLArmBKBRec), 1, QV_TYPE_FLOAT, "%.0f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {RUNTIME_CLASS(CKLArmBKBRec), 2, QV_TYPE_INT, "%i", 0, DEF | LOW | ULOW | UUP, 2, 2, 0, 2, 8},
    {RUNTIME_CLASS(CKLArmBKBRec), 3, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 5, 0, 15, 100},
    {RUNTIME_CLASS(CKLArmBKBRec), 4, QV_TYPE_FLOAT, "%.0f", 0, DEF | LOW | ULOW | UUP, 300, 10, 0, 50, 500},
    {RUNTIME_CLASS(CKLArmBKBRec), 5, QV_TYPE_FLOAT, "%.0f", 0, ULOW, 0, 0, 0, -500},
    {RUNTIME_CLASS(CKLArmBKBRec), 6, QV_TYPE_FLOAT, "%.0f", 0, ULOW, 0, 0, 0, 0},
    // The results of spans and sections.
    {RUNTIME_CLASS(CNodvKBResult), 1, QV_TYPE_FLOAT, "%.0f", 0x200, 0},
    {RUNTIME_CLASS(CNodvKBResult), 2, QV_TYPE_FLOAT, "%.0f", 0x010, 0},
    {RUNTIME_CLASS(CNodvKBResult), 5, QV_TYPE_FLOAT, "%.0f", 0x010, 0},
    {RUNTIME_CLASS(CSammenFeltKBResult), 1, QV_TYPE_FLOAT, "%.2f", 0x040, UTIL},
    {RUNTIME_CLASS(CSammenFeltKBResult), 5, QV_TYPE_FLOAT, "%.1f", 0x004, NEG},
    {RUNTIME_CLASS(CSammenFeltKBResult), 6, QV_TYPE_FLOAT, "%.2f", 0x100, UTIL},
    {RUNTIME_CLASS(CSammenSnittKBResult), 0, QV_TYPE_FLOAT, "%.1f", 0x040, NEG},
    {RUNTIME_CLASS(CSammenSnittKBResult), 9, QV_TYPE_FLOAT, "%.1f", 0x004, NEG},
    {RUNTIME_CLASS(CSammenSnittKBResult), 10, QV_TYPE_FLOAT, "%.2f", 0x100, UTIL},
    {RUNTIME_CLASS(CMomentKBResult), 4, QV_TYPE_FLOAT, "%.1f", 0x040, NEG},
    {RUNTIME_CLASS(CMomentKBResult), 5, QV_TYPE_FLOAT, "%.2f", 0x040, UTIL},
    {RUNTIME_CLASS(CSkjaerKBResult), 2, QV_TYPE_FLOAT, "%.0f", 0x040, 0},
    {RUNTIME_CLASS(CSkjaerKBResult), 4, QV_TYPE_FLOAT, "%.2f", 0x040, UTIL},
    {RUNTIME_CLASS(CRissKBResult), 1, QV_TYPE_FLOAT, "%.1f", 0x100, NEG},
    {RUNTIME_CLASS(CRissKBResult), 6, QV_TYPE_FLOAT, "%.1f", 0x100, 0},
    {RUNTIME_CLASS(CRissKBResult), 8, QV_TYPE_FLOAT, "%.2f", 0x100, UTIL},
};

// A record of the class in the model's document, as the program makes it.
std::unique_ptr<CQvRecord> MakeRecord(BeamModel& model, CRuntimeClass* recordClass)
{
    // CreateObject returns the general base type; the cast leaves the pointer null when nothing
    // was created or the object is not a CQvRecord. Callers must therefore test the result before
    // using it.
    std::unique_ptr<CQvRecord> record(dynamic_cast<CQvRecord*>(recordClass->CreateObject()));
    if (record)
        record->SetDocument(&model.doc);
    return record;
}

// Picks the getter by the field's type and brings both kinds to double, so that one comparison
// serves integer and float fields. The whole-number defaults of the table, up to 4156, come
// through this conversion unchanged.
double DefaultOf(const CQvColInfo& info)
{
    return info.GetType() == QV_TYPE_INT ? info.GetIntStoredDefault() : info.GetFloatStoredDefault();
}

} // namespace

TEST(BeamFieldFormats, TheProgramGivesTheConcreteRecordsTheirFormatsAndLimits)
{
    // One model serves the whole table, because the records made from it only refer to its
    // document and are not added to its lists.
    BeamModel model;
    for (const FieldCase& c : kCases) {
        // Names the class and field in a failure message, which the loop alone would not reveal. A
        // failed ASSERT below still ends the whole test, so the rows after it are not checked.
        SCOPED_TRACE(std::string(c.recordClass->m_lpszClassName) + " field " + std::to_string(c.fieldId));
        std::unique_ptr<CQvRecord> record = MakeRecord(model, c.recordClass);
        ASSERT_NE(record, nullptr);
        const CQvColInfo* info = record->GetRecordInfo()->GetColInfo(c.fieldId);
        // A field id that the class does not declare has to stop here, since the checks below
        // dereference the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetType(), c.type);
        EXPECT_EQ(record->GetRecordInfo()->GetFieldFormat(c.fieldId), c.format);
        EXPECT_EQ(info->GetCalcMask(), c.mask);
        EXPECT_EQ(info->GetFlags(), c.flags);
        // Compares a value only when the row claims it through its flag. The comparison suits the
        // table because its limits are whole numbers; a value such as 0.1, which a float holds
        // only roughly, would not match its double.
        const auto limit = [&](WORD flag, double expected, double actual, const char* name) {
            if (c.flags & flag) {
                EXPECT_DOUBLE_EQ(actual, expected) << name;
            }
        };
        limit(DEF, c.initial, DefaultOf(*info), "default");
        // Integer and float fields have separate getters for their limits. The getters are called
        // as arguments, before the flag is looked at, so they also run for limits the field lacks,
        // and the result is then dropped.
        const bool real = c.type == QV_TYPE_FLOAT;
        limit(LOW, c.lower, real ? info->GetFloatLowerLimit() : info->GetIntLowerLimit(), "lower");
        limit(UP, c.upper, real ? info->GetFloatUpperLimit() : info->GetIntUpperLimit(), "upper");
        limit(ULOW, c.userLower, real ? info->GetFloatUserLowerLimit() : info->GetIntUserLowerLimit(), "user lower");
        limit(UUP, c.userUpper, real ? info->GetFloatUserUpperLimit() : info->GetIntUserUpperLimit(), "user upper");
    }
}

// Tests a flag of the record class as a whole, not of a field. Only the one bit is masked out, so
// other record flags may change without failing this test.
TEST(BeamFieldFormats, ChangesOfSomeKindsKeepTheCalculationState)
{
    BeamModel model;
    for (CRuntimeClass* recordClass : {RUNTIME_CLASS(CBTArmSQvRec), RUNTIME_CLASS(CBTArmBQvRec),
                                       RUNTIME_CLASS(CKLArmBQvRec), RUNTIME_CLASS(CKLArmSQvRec),
                                       RUNTIME_CLASS(CEnkMinRec)}) {
        std::unique_ptr<CQvRecord> record = MakeRecord(model, recordClass);
        ASSERT_NE(record, nullptr) << recordClass->m_lpszClassName;
        EXPECT_NE(record->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE, 0)
            << recordClass->m_lpszClassName;
    }
    // The counterexample: a bar group of the program must not carry the flag. Without it the test
    // would also pass if the flag were set on every record class.
    std::unique_ptr<CQvRecord> bars = MakeRecord(model, RUNTIME_CLASS(CKLArmSKBRec));
    EXPECT_EQ(bars->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE, 0);
}

// The record is formatted just as the list made it, with no field set in between, so the text
// comes from what a new record holds.
TEST(BeamFieldFormats, AnUnsetRequirementShowsItsText)
{
    BeamModel model;
    // GetChildList answers a pointer to the list pointer, hence the extra dereference.
    CQvRecordList* unmet = *model.run->GetChildList(331);
    // Given null, AddTail has the list make the new record itself and returns its position, from
    // which the record is fetched.
    CQvRecord* record = unmet->GetRecordAt(unmet->AddTail(nullptr));
    CString text;
    record->FormatField(text, 2, 0, 0);
    EXPECT_EQ(text, "@&#¤*{@@§");
}
