// The program's formats, calculation masks, defaults and limits of the
// record kinds of a section document, as the records of a model declare
// them: the groups and stirrups, the check sections and their forces, the
// results shown only with their calculation step, and the minimum records.
#include "SectModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

// The null handed to AddTail leaves it to the list to supply a record of its own class, which is
// then read back at the returned position. The tests thus get the record class that the model's
// list declares for the element kind, without naming it.
CQvRecord* NewRecordIn(CQvRecordList* list)
{
    // A null list gives a null position and so a null record, which lets the callers report a kind
    // without the list through their own assertions.
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

// Goes through the record's own record info, so the answer belongs to that record's class in its
// model. The record must not be null, so callers assert it first; they also assert the returned
// column info before using it.
const CQvColInfo* Info(const CQvRecord* record, int fieldId)
{
    return record->GetRecordInfo()->GetColInfo(fieldId);
}

// A field's display format, calculation mask and the flag bits it must
// have.
struct FieldCase {
    // Names the row in the trace of a failed check.
    const char* what;
    int kind;     // the model's element kind
    int listType; // the list of the section (or of the run record, or 334 of the material)
    int fieldId;
    const char* format;
    // The QS_CALC_ bit of the step whose result the field shows, or 0 for an input field.
    WORD mask;
    // Compared as a subset of the field's flags: 0 demands nothing, and further bits on the field
    // pass unnoticed.
    WORD flags;
};

// Finds a record by where its kind lives. The two reinforcement records are fetched from the run
// record as they stand, while every other type gets a new row at the end of its list, so a
// repeated call for such a list adds another row.
CQvRecord* RecordOf(SectModel& model, int listType)
{
    // The unmet requirements hang on the run record, so their list comes from GetChildList and not
    // from the model's List.
    if (listType == QS_LIST_UNMET_MINIMUM)
        return NewRecordIn(*model.run->GetChildList(listType));
    if (listType == CM_LIST_REINFORCEMENT_DATA)
        return model.run->GetGeneralReinforcement();
    if (listType == CM_LIST_SECTION_MINIMUM)
        return model.run->GetMinimumReinforcement();
    return NewRecordIn(model.List(listType));
}

} // namespace

// The order of the kinds matters: the slab comes once after a beam and once after a wall, so
// defaults shared between models would show as 16 and 35 where a slab expects 12 and 25, or the
// other way round for the kind after a slab.
TEST(Formats, GroupsTakeTheDiameterAndCoverOfTheKind)
{
    // Whatever kind came first in this program, each model's groups default
    // to the kind's values.
    for (const int kind : {SK_RECT_BEAM, SK_SLAB, SK_SINGLE_WALL, SK_SLAB, SK_ROUND_COLUMN}) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        // The round column is asked for its single list of bars, the other kinds for their bottom
        // groups. The casts give both branches of the conditional the same type, int.
        const CQvRecord* group =
            NewRecordIn(model.List(kind == SK_ROUND_COLUMN ? static_cast<int>(CP_LIST_GIVEN_BARS) : static_cast<int>(CM_LIST_GIVEN_BOTTOM)));
        ASSERT_NE(group, nullptr);
        const CQvRecordInfo* info = group->GetRecordInfo();
        EXPECT_EQ(info->GetFloatDefault(BA_DIAMETER), kind == SK_SLAB ? 12.0f : 16.0f);
        EXPECT_EQ(info->GetFloatDefault(BA_COVER), kind == SK_SLAB ? 25.0f : 35.0f);
    }
}

// Checks the limits twice: first as the column info declares them, then by typing values outside
// them into a record.
TEST(Formats, GroupsAndStirrupsTakeTheirLimits)
{
    SectModel model(SK_RECT_BEAM);
    const CQvRecord* group = NewRecordIn(model.List(CM_LIST_GIVEN_BOTTOM));
    // Nothing is added here: a new beam model already holds one stirrup record, and the assertion
    // below stops the test if it does not.
    const CQvRecord* stirrup = model.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
    ASSERT_TRUE(group && stirrup);
    // A highest of 0 marks a field without limits, and its lowest is then not read.
    struct Limit {
        const CQvRecord* record;
        int fieldId;
        const char* format;
        float initial, lowest, highest;
    };
    // A default need not lie within the limits: the spacing starts at 0 although its lowest value
    // is 50. The anchorage length starts at -1 and has 0 as highest, so it takes the branch
    // without limits. The stirrup fields are given by plain number, 0 to 2.
    const Limit limits[] = {
        {group, BA_DIAMETER, "%.1f", 16.0f, 3.0f, 40.0f},  {group, BA_COVER, "%.0f", 35.0f, 15.0f, 500.0f},
        {group, BA_SPACING, "%.0f", 0.0f, 50.0f, 1000.0f}, {group, BA_ANCHORAGE_LENGTH, "%.0f", -1.0f, 0, 0},
        {stirrup, 0, "%.0f", 10.0f, 3.0f, 32.0f},         {stirrup, 1, "%.0f", 25.0f, 15.0f, 500.0f},
        {stirrup, 2, "%.0f", 300.0f, 50.0f, 500.0f},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.fieldId);
        const CQvColInfo* info = Info(l.record, l.fieldId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetDisplayFormat(), l.format);
        EXPECT_EQ(info->GetFloatStoredDefault(), l.initial);
        if (l.highest > 0.0f) {
            EXPECT_EQ(info->GetFloatEffectiveLowerLimit(), l.lowest);
            EXPECT_EQ(info->GetFloatEffectiveUpperLimit(), l.highest);
            // Tries half a unit beyond each end: a diameter limited to 3 to 40 must refuse 2.5 and
            // 40.5.
            EXPECT_FALSE(info->IsFloatValid(l.lowest - 0.5f));
            EXPECT_FALSE(info->IsFloatValid(l.highest + 0.5f));
        } else {
            // Only the lower side is tried, with a value far below any limit in the table.
            EXPECT_TRUE(info->IsFloatValid(-1e6f)); // no limits
        }
    }
    // Bars and bars per bundle, legs.
    EXPECT_EQ(Info(group, BA_BARS)->GetIntEffectiveUpperLimit(), 20);
    EXPECT_EQ(Info(group, BA_BARS)->GetIntEffectiveLowerLimit(), 1);
    EXPECT_EQ(Info(group, BA_BUNDLE)->GetIntEffectiveUpperLimit(), 4);
    EXPECT_EQ(Info(group, BA_BUNDLE)->GetIntStoredDefault(), 1);
    // The default of 2 legs is also the lowest number allowed, so a stirrup can be given more
    // legs, up to 4, but not fewer.
    EXPECT_EQ(Info(stirrup, 3)->GetIntStoredDefault(), 2);
    EXPECT_EQ(Info(stirrup, 3)->GetIntEffectiveLowerLimit(), 2);
    EXPECT_EQ(Info(stirrup, 3)->GetIntEffectiveUpperLimit(), 4);

    // Typed values outside the limits are refused and nothing is stored.
    auto* typed = const_cast<CQvRecord*>(group);
    // Stores a known diameter first, so that the reading below can tell a refused value from a
    // stored one. The tries are 2 against a lowest of 3, 5 against a lowest cover of 15, and 5
    // against at most 4 bars per bundle.
    typed->PutFloat(16.0f, BA_DIAMETER);
    EXPECT_FALSE(SectModel::Type(typed, BA_DIAMETER, 2.0f));
    EXPECT_FALSE(SectModel::Type(typed, BA_COVER, 5.0f));
    EXPECT_FALSE(SectModel::TypeInt(typed, BA_BUNDLE, 5));
    EXPECT_EQ(typed->GetFloat(BA_DIAMETER), 16.0f);
    // Nothing was put in this field before the refused 5, so the stored default of 1 must still
    // stand.
    EXPECT_EQ(typed->GetInt(BA_BUNDLE), 1);
}

// The sign turns twice: a typed 50 is stored as -50, and formatting turns it back to "50". Code
// that reads the field with GetFloat therefore meets the opposite sign of what the user sees.
TEST(Formats, NegatedMomentsAreStoredWithTheOppositeSign)
{
    for (const int kind : {SK_SLAB, SK_RECT_BEAM}) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        CQvRecord* capacity = NewRecordIn(model.List(ST_LIST_CAPACITY_SECTIONS));
        CQvRecord* crack = NewRecordIn(model.List(ST_LIST_CRACK_SECTIONS));
        ASSERT_TRUE(capacity && crack);
        // Field 3 must behave alike in the capacity and the crack sections, for slab and beam.
        for (CQvRecord* record : {capacity, crack}) {
            ASSERT_TRUE(SectModel::Type(record, 3, 50.0f));
            EXPECT_EQ(record->GetFloat(3), -50.0f);
            CString text;
            record->FormatFloat(text, 3, 0);
            EXPECT_EQ(text, "50");
        }
        // Forces within 100 000 either way.
        EXPECT_FALSE(Info(capacity, 7)->IsFloatValid(100001.0f));
        EXPECT_TRUE(Info(capacity, 7)->IsFloatValid(-100000.0f));
    }
}

// Besides the format and flags, each row proves that the field depends on its own calculation step
// and on no other.
TEST(Formats, ResultsShowWithTheirCalculationStep)
{
    // The kind belongs to the key, since one list type holds different records by kind. Field 1 of
    // CM_LIST_SECTION_MINIMUM is a diameter with "%.1f" in a beam, but "%.0f" in a round column.
    const FieldCase cases[] = {
        {"slab capacity Mf/Md", SK_SLAB, CM_LIST_CAPACITY_RESULTS, 1, "%.2f", QS_CALC_CAPACITY, QV_FIELD_ABOVE_ONE},
        {"slab capacity Ab", SK_SLAB, CM_LIST_CAPACITY_RESULTS, 4, "%.0f", QS_CALC_CAPACITY, 0},
        {"slab capacity Mf+", SK_SLAB, CM_LIST_CAPACITY_RESULTS, 9, "%.0f", QS_CALC_CAPACITY, QV_FIELD_NEGATED},
        {"slab crack wk/wd", SK_SLAB, CM_LIST_CRACK_RESULTS, 3, "%.2f", QS_CALC_CRACK, QV_FIELD_ABOVE_ONE},
        {"slab crack wd", SK_SLAB, CM_LIST_CRACK_RESULTS, 5, "%.1f", QS_CALC_CRACK, 0},
        {"beam torsion Vf/Vdt", SK_RECT_BEAM, CM_LIST_TORSION_RESULTS, 1, "%.2f", QS_CALC_TORSION, QV_FIELD_ABOVE_ONE},
        {"beam torsion nTS", SK_RECT_BEAM, CM_LIST_TORSION_RESULTS, 3, "%i", QS_CALC_TORSION, 0},
        {"beam torsion ccmaks", SK_RECT_BEAM, CM_LIST_TORSION_RESULTS, 10, "%.0f", QS_CALC_TORSION, 0},
        {"column capacity Me", SK_RECT_COLUMN, CP_LIST_CAPACITY_RESULTS, 1, "%.1f", QS_CALC_CAPACITY, 0},
        {"column capacity utilisation", SK_RECT_COLUMN, CP_LIST_CAPACITY_RESULTS, 3, "%.2f", QS_CALC_CAPACITY,
         QV_FIELD_ABOVE_ONE},
        {"column capacity Ab", SK_RECT_COLUMN, CP_LIST_CAPACITY_RESULTS, 6, "%.0f", QS_CALC_CAPACITY, 0},
        {"column capacity Vf/Vdt", SK_RECT_COLUMN, CP_LIST_CAPACITY_RESULTS, 8, "%.2f", QS_CALC_CAPACITY,
         QV_FIELD_ABOVE_ONE},
        {"column crack srk", SK_RECT_COLUMN, CP_LIST_CRACK_RESULTS, 1, "%.0f", QS_CALC_CRACK, 0},
        {"column crack c1/c2", SK_RECT_COLUMN, CP_LIST_CRACK_RESULTS, 7, "%.2f", QS_CALC_CRACK, QV_FIELD_ABOVE_ONE},
        {"N-M Md", SK_ROUND_COLUMN, CP_LIST_INTERACTION, 4, "%.1f", QS_CALC_NM, 0},
        {"N-M curvature", SK_ROUND_COLUMN, CP_LIST_INTERACTION, 5, "%.3f", QS_CALC_NM, 0},
        {"stiffness EI", SK_ROUND_COLUMN, CP_LIST_STIFFNESS, 5, "%.0f", QS_CALC_STIFFNESS, 0},
        {"stiffness curvature", SK_ROUND_COLUMN, CP_LIST_STIFFNESS, 4, "%.3f", QS_CALC_STIFFNESS, 0},
        {"slab minimum ASU", SK_SLAB, CM_LIST_SECTION_MINIMUM, 0, "%.0f", QS_CALC_MINIMUM, 0},
        {"slab minimum cct", SK_SLAB, CM_LIST_SECTION_MINIMUM, 8, "%.0f", QS_CALC_MINIMUM, 0},
        {"beam minimum ØU", SK_RECT_BEAM, CM_LIST_SECTION_MINIMUM, 1, "%.1f", QS_CALC_MINIMUM, 0},
        {"beam minimum nU", SK_RECT_BEAM, CM_LIST_SECTION_MINIMUM, 4, "%i", QS_CALC_MINIMUM, 0},
        {"T-beam minimum nF", SK_T_BEAM, CM_LIST_SECTION_MINIMUM, 12, "%i", QS_CALC_MINIMUM, 0},
        {"T-beam minimum ASO", SK_T_BEAM, CM_LIST_SECTION_MINIMUM, 2, "%.0f", QS_CALC_MINIMUM, 0},
        {"column minimum right Ø", SK_RECT_COLUMN, CM_LIST_SECTION_MINIMUM, 7, "%.1f", QS_CALC_MINIMUM, 0},
        {"column minimum stirrups", SK_ROUND_COLUMN, CM_LIST_SECTION_MINIMUM, 1, "%.0f", QS_CALC_MINIMUM, 0},
        {"double wall minimum ØH", SK_DOUBLE_WALL, CM_LIST_SECTION_MINIMUM, 5, "%.1f", QS_CALC_MINIMUM, 0},
        {"double wall minimum cchH", SK_DOUBLE_WALL, CM_LIST_SECTION_MINIMUM, 9, "%.0f", QS_CALC_MINIMUM, 0},
        {"single wall minimum Ø", SK_SINGLE_WALL, CM_LIST_SECTION_MINIMUM, 2, "%.1f", QS_CALC_MINIMUM, 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each row keeps the calculation state and the added records of one row
        // out of the next.
        SectModel model(c.kind);
        CQvRecord* record = RecordOf(model, c.listType);
        ASSERT_NE(record, nullptr);
        const CQvColInfo* info = Info(record, c.fieldId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetDisplayFormat(), c.format);
        EXPECT_EQ(info->GetCalcMask(), c.mask);
        EXPECT_EQ(info->GetFlags() & c.flags, c.flags);
        // Shown only while the step's result is valid.
        model.doc.SetCalcState(0xFF & ~c.mask);
        // The state just set has every bit of the low byte except the field's own, so a field tied
        // to a wrong step would count as valid here. Below, its own bit alone must be enough.
        EXPECT_FALSE(record->IsCalcStateValid(c.fieldId));
        model.doc.SetCalcState(c.mask);
        EXPECT_TRUE(record->IsCalcStateValid(c.fieldId));
    }
}

// Input fields carry no calculation mask, so their display does not wait for a calculation step.
// The rows of unmet requirements are held to the same rule.
TEST(Formats, InputFieldsOfTheProgram)
{
    // The limits differ by kind even for the same field number: field 8 of the capacity sections
    // has a user upper limit in a single wall and a user lower limit in an arbitrary beam.
    const FieldCase cases[] = {
        {"column capacity QL/Q", SK_RECT_COLUMN, ST_LIST_CAPACITY_SECTIONS, 7, "%.2f", 0, QV_FIELD_HAS_DEFAULT},
        {"column crack Rissdel", SK_ROUND_COLUMN, ST_LIST_CRACK_SECTIONS, 8, "%.2f", 0, QV_FIELD_HAS_DEFAULT},
        {"wall capacity Vtilh", SK_SINGLE_WALL, ST_LIST_CAPACITY_SECTIONS, 8, "%.0f", 0, QV_FIELD_HAS_USER_UPPER},
        {"beam Mt", SK_T_BEAM, ST_LIST_CAPACITY_SECTIONS, 10, "%.0f", 0, QV_FIELD_HAS_USER_LOWER},
        {"beam Vred", SK_ARBITRARY_BEAM, ST_LIST_CAPACITY_SECTIONS, 8, "%.0f", 0, QV_FIELD_HAS_USER_LOWER},
        {"slab crack QL/Q", SK_SLAB, ST_LIST_CRACK_SECTIONS, 5, "%.2f", 0, QV_FIELD_HAS_DEFAULT},
        {"unmet requirement", SK_SLAB, QS_LIST_UNMET_MINIMUM, 2, "%s", 0, QV_FIELD_STRING_ID},
        {"unmet value", SK_SLAB, QS_LIST_UNMET_MINIMUM, 3, "%.0f", 0, 0},
        {"data diameter", SK_SLAB, CM_LIST_REINFORCEMENT_DATA, 0, "%.1f", 0, QV_FIELD_HAS_LOWER},
        {"data stirrups", SK_RECT_BEAM, CM_LIST_REINFORCEMENT_DATA, 2, "%.0f", 0, QV_FIELD_HAS_USER_UPPER},
        {"data side cover", SK_RECT_BEAM, CM_LIST_REINFORCEMENT_DATA, 5, "%.0f", 0, QV_FIELD_HAS_DEFAULT},
        {"T-beam flange Ø", SK_T_BEAM, CM_LIST_REINFORCEMENT_DATA, 7, "%.1f", 0, QV_FIELD_HAS_DEFAULT},
        {"T-beam flange cover", SK_T_BEAM, CM_LIST_REINFORCEMENT_DATA, 8, "%.0f", 0, QV_FIELD_HAS_LOWER},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        SectModel model(c.kind);
        CQvRecord* record = RecordOf(model, c.listType);
        ASSERT_NE(record, nullptr);
        const CQvColInfo* info = Info(record, c.fieldId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetDisplayFormat(), c.format);
        // Compared with 0 directly, so the mask column of the table is not read in this test.
        EXPECT_EQ(info->GetCalcMask(), 0);
        EXPECT_EQ(info->GetFlags() & c.flags, c.flags);
    }
    // The defaults, the declared diameter default without its flag, and the
    // unmet requirements that leave the calculation state.
    SectModel model(SK_T_BEAM);
    const CQvRecord* data = model.run->GetGeneralReinforcement();
    EXPECT_EQ(Info(data, 0)->GetFlags() & QV_FIELD_HAS_DEFAULT, 0);
    // The stored default can be read although the flag is clear, so a value here does not show
    // that QV_FIELD_HAS_DEFAULT is set.
    EXPECT_EQ(Info(data, 0)->GetFloatStoredDefault(), 12.0f);
    EXPECT_EQ(Info(data, 3)->GetFloatStoredDefault(), 35.0f);
    EXPECT_EQ(Info(data, 7)->GetFloatStoredDefault(), 10.0f);
    const CQvRecord* unmet = RecordOf(model, QS_LIST_UNMET_MINIMUM);
    // Field 2 is flagged QV_FIELD_STRING_ID in the table above, so its default is an integer text
    // id even though the field is displayed with "%s".
    EXPECT_EQ(Info(unmet, 2)->GetIntStoredDefault(), 1821);
    EXPECT_NE(unmet->GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE, 0);
    const CQvRecord* share = RecordOf(model, ST_LIST_CRACK_SECTIONS);
    // The share starts at its own upper limit of 1, so a user can only lower it.
    EXPECT_EQ(Info(share, 5)->GetFloatStoredDefault(), 1.0f);
    EXPECT_EQ(Info(share, 5)->GetFloatEffectiveUpperLimit(), 1.0f);
}
