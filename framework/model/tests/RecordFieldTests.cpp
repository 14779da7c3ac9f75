// The field protocol of records: validation, store with undo, post hook,
// notification, the document's modified flag and calculation state, and the
// display texts of fields.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvIntlSource.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// Each test changes one field of a record in a small document model and looks at what the change
// leaves behind. The Set calls take flags and a sender and can run validation and the post hook;
// the Put calls store without either argument. Both end in the stored member, the undo list, the
// document's modified flag and calculation state, and the destinations that watch the field. The
// fixture supplies a Norwegian-style number format, one item in the list and a layout that can
// watch it. Later tests hold PutFloats, which stores a run of fields in one call, against the same
// values put one by one.
class RecordFields : public testing::Test {
protected:
    RecordFields()
    {
        locale.Set("sDecimal", ",");
        locale.Set("sThousand", " ");
        // The settings are one shared object that keeps using this source, so the destructor has
        // to take it away again before the member goes.
        CQvCountrySettings::Instance().SetSource(&locale);
        item = model.AddItem();
        // Adding the item is itself a change to the model; clearing the flag here lets a test see
        // only its own changes.
        model.doc.SetModifiedFlag(false);
        // Static, so a value set by an earlier test would still be in force.
        CTestItem::s_keptCalcState = 0;
    }
    ~RecordFields() override { CQvCountrySettings::Instance().SetSource(nullptr); }

    // A layout that shows the item, with a counting destination on a field.
    void Watch(int fieldId)
    {
        // The layout shows the fixture's item until SetSource points it at another record, as the
        // copying test does.
        layout.SetMainSource(item);
        layout.SetSource(item);
        layout.SetColumn(0, fieldId);
        watcher = new CCountingDestination;
        layout.SetColumnDestination(0, watcher);
    }

    CString Shown(CQvRecord* record, int fieldId, int flags = 0)
    {
        CString text;
        record->FormatField(text, fieldId, flags, 0);
        return text;
    }

    CQvFixedIntlSource locale;
    TestModel model;
    CTestItem* item = nullptr;
    // Declared after the model, so it is destroyed first, while the item it shows still exists.
    CQvSpreadInfo layout;
    CCountingDestination* watcher = nullptr; // owned by the layout
};

} // namespace

// The sign turns twice for entered values: the echo flag stores 5 as -5, and display turns it back
// to 5. A store without the flag skips the first turn, so 5 stays 5 and shows as -5. Calculating
// code must therefore pass the value in its stored sign.
TEST_F(RecordFields, NegatedFieldStoresTheOppositeSignAndShowsWhatWasEntered)
{
    EXPECT_TRUE(item->SetInt(5, QV_CHANGE_ECHO, nullptr, kMoment));
    EXPECT_EQ(item->m_moment, -5);
    EXPECT_EQ(Shown(item, kMoment), "5");
    // Without the echo flag the value is stored as given.
    item->SetInt(5, 0, nullptr, kMoment);
    EXPECT_EQ(item->m_moment, 5);
    EXPECT_EQ(Shown(item, kMoment), "-5");
}

namespace {

// A number field of every type, each shown and entered with the opposite
// sign.
class CNegatedRecord : public CQvRecord {
    DECLARE_SERIAL(CNegatedRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        // Field ids run from 0 to 4 in this order, and the tests below pass them as plain numbers.
        DefineByteField(dx, m_byte, 0, {.flags = QV_FIELD_NEGATED});
        DefineIntField(dx, m_int, 1, {.flags = QV_FIELD_NEGATED});
        DefineLongField(dx, m_long, 2, {.flags = QV_FIELD_NEGATED});
        DefineFloatField(dx, m_float, 3, {.flags = QV_FIELD_NEGATED});
        DefineDoubleField(dx, m_double, 4, {.flags = QV_FIELD_NEGATED});
    }
    BYTE m_byte = 0;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
};
IMPLEMENT_SERIAL(CNegatedRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CNegatedRecord)

} // namespace

TEST(NegatedFields, EveryNumberTypeStoresTheOppositeOfAnEchoedValue)
{
    CNegatedRecord record;
    EXPECT_TRUE(record.SetByte(5, QV_CHANGE_ECHO, nullptr, 0));
    EXPECT_TRUE(record.SetInt(5, QV_CHANGE_ECHO, nullptr, 1));
    EXPECT_TRUE(record.SetLong(5, QV_CHANGE_ECHO, nullptr, 2));
    EXPECT_TRUE(record.SetFloat(2.5f, QV_CHANGE_ECHO, nullptr, 3));
    EXPECT_TRUE(record.SetDouble(2.5, QV_CHANGE_ECHO, nullptr, 4));
    EXPECT_EQ(record.m_byte, 251); // -5 in the byte's eight bits
    EXPECT_EQ(record.m_int, -5);
    EXPECT_EQ(record.m_long, -5);
    EXPECT_EQ(record.m_float, -2.5f);
    EXPECT_EQ(record.m_double, -2.5);
    // Through the int setter, as a byte field is also set.
    EXPECT_TRUE(record.SetInt(7, QV_CHANGE_ECHO, nullptr, 0));
    // Turning 7 around gives -7, which is 256 - 7 = 249 in a byte.
    EXPECT_EQ(record.m_byte, 249);
    // Without the echo flag the values are stored as given.
    EXPECT_TRUE(record.SetByte(5, 0, nullptr, 0));
    EXPECT_TRUE(record.SetDouble(2.5, 0, nullptr, 4));
    EXPECT_EQ(record.m_byte, 5);
    EXPECT_EQ(record.m_double, 2.5);
}

// Negating a floating-point zero gives minus zero, which ordinary formatting prints with a sign.
// Integers have no such value, so only the float and double fields are tried. The number format is
// not set up here, which is why only the first character is checked.
TEST(NegatedFields, AZeroShowsWithoutASign)
{
    CNegatedRecord record;
    for (const int field : {3, 4}) {
        CString text;
        record.FormatField(text, field, 0, 0);
        EXPECT_FALSE(text.IsEmpty());
        EXPECT_NE(text[0], '-') << text.c_str();
    }
    record.m_float = -1.5f;
    CString text;
    record.FormatField(text, 3, 0, 0);
    EXPECT_EQ(text[0], '1') << text.c_str();
}

// The sender hears of the field although nothing was stored, so a control that sent the value can
// show the old one again. The watcher gets no call, and the action that was opened ends without an
// entry because no undo item was made.
TEST_F(RecordFields, RefusedChangeStoresNothingLeavesNoUndoAndTellsOnlyTheSender)
{
    Watch(kValue);
    CCountingDestination sender;
    // Written straight to the member, so this preparation sets no modified flag and makes no undo
    // item.
    item->m_value = 4;
    item->m_refuse = true;
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    EXPECT_FALSE(item->SetInt(7, QV_CHANGE_VALIDATE | QV_CHANGE_ECHO, &sender, kValue));
    model.Undo().EndAction();
    EXPECT_EQ(item->m_value, 4);
    EXPECT_EQ(sender.changes, std::vector<int>{kValue});
    EXPECT_TRUE(watcher->changes.empty());
    EXPECT_EQ(model.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(model.doc.IsModified());
    // Validation was asked with the int type bit and without the post-hook bit.
    EXPECT_EQ(item->m_askedFlags.back(), QV_CHANGE_VALIDATE | QV_CHANGE_ECHO | QV_CHANGE_INT);
}

TEST_F(RecordFields, AcceptedChangeReachesTheSenderFirstAndEveryOtherDestinationOnce)
{
    Watch(kValue);
    CCountingDestination sender;
    // Two columns show the same field, each with its own destination; a notification that stopped
    // at the first match would leave the second count at 0.
    layout.SetColumn(1, kValue);
    auto* second = new CCountingDestination;
    layout.SetColumnDestination(1, second);
    EXPECT_TRUE(item->SetInt(7, QV_CHANGE_VALIDATE | QV_CHANGE_ECHO, &sender, kValue));
    EXPECT_EQ(item->m_value, 7);
    EXPECT_EQ(sender.changes.size(), 1u);
    EXPECT_EQ(watcher->changes.size(), 1u);
    EXPECT_EQ(second->changes.size(), 1u);
}

// The hook may change the number on its way in: 50 becomes 10, and the call still reports success.
// Callers that need the stored value have to read it back.
TEST_F(RecordFields, ValidationMayAdjustTheValueThatIsStored)
{
    Watch(kValue);
    item->m_clampValueAbove = 10;
    EXPECT_TRUE(item->SetInt(50, QV_CHANGE_VALIDATE, nullptr, kValue));
    EXPECT_EQ(item->m_value, 10);
    EXPECT_EQ(watcher->changes, std::vector<int>{kValue});
}

// The post hook is asked after the store, so a refusal cannot take the value back. It only holds
// back the notification; the undo item remains and the action counts as one.
TEST_F(RecordFields, RefusedPostHookKeepsTheValueAndItsUndoButTellsNobody)
{
    Watch(kValue);
    item->m_refusePostHook = true;
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->SetInt(3, QV_CHANGE_POST_HOOK, nullptr, kValue);
    model.Undo().EndAction();
    EXPECT_EQ(item->m_value, 3);
    EXPECT_TRUE(watcher->changes.empty());
    EXPECT_EQ(model.Undo().GetUndoCount(), 1);
    EXPECT_EQ(item->m_askedFlags.back(), QV_CHANGE_POST_HOOK | QV_CHANGE_INT);
}

// A store always counts as input to the calculation, even when the number is the same. The first
// store keeps no bits, so 0x6 drops to 0; with 0x2 kept, 0x6 & 0x2 leaves 0x2.
TEST_F(RecordFields, SameValueAgainMakesNoUndoItemButMarksTheDocumentAndLowersItsState)
{
    model.doc.SetCalcState(0x6);
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->PutInt(item->m_value, kValue);
    model.Undo().EndAction();
    EXPECT_EQ(model.Undo().GetUndoCount(), 0);
    EXPECT_TRUE(model.doc.IsModified());
    EXPECT_EQ(model.doc.GetCalcState(), 0);

    // The owner decides which bits an input change leaves valid.
    CTestItem::s_keptCalcState = 0x2;
    model.doc.SetCalcState(0x6);
    item->PutInt(1, kValue);
    EXPECT_EQ(model.doc.GetCalcState(), 0x2);
}

// A result does not invalidate the calculation it comes from, so the state stays 0x4. That state
// lacks bit 0x2, which this field needs, so display gives zero although the member already holds
// 1.25.
TEST_F(RecordFields, ResultFieldKeepsTheCalculationStateAndShowsZeroUntilValid)
{
    model.doc.SetCalcState(0x4);
    item->PutFloat(1.25f, kUtil);
    EXPECT_TRUE(model.doc.IsModified());
    EXPECT_EQ(model.doc.GetCalcState(), 0x4);
    EXPECT_FALSE(item->IsCalcStateValid(kUtil));
    EXPECT_EQ(Shown(item, kUtil), "0,00");
    EXPECT_FALSE(item->IsAboveOneValue(kUtil));

    model.doc.SetCalcState(0x6);
    EXPECT_EQ(Shown(item, kUtil), "1,25");
    EXPECT_TRUE(item->IsAboveOneValue(kUtil));
    // FLT_MAX stands for "no value" and must not count as a utilization above one, although it is
    // the larger number.
    item->PutFloat(FLT_MAX, kUtil);
    EXPECT_FALSE(item->IsAboveOneValue(kUtil));
    EXPECT_FALSE(item->IsAboveOneValue(kValue));
}

// NaN compares unequal to everything, itself included, so a plain comparison cannot tell a change
// from a repeat. Going from 2.5 to NaN has to make an undo item, while NaN over NaN must not.
TEST_F(RecordFields, OverwritingAValueWithNaNCanBeUndone)
{
    item->PutFloat(2.5f, kLength);
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->PutFloat(std::nanf(""), kLength);
    model.Undo().EndAction();
    ASSERT_EQ(model.Undo().GetUndoCount(), 1);
    model.Undo().Undo();
    EXPECT_EQ(item->m_length, 2.5f);

    // One NaN for another is no change.
    item->PutFloat(std::nanf(""), kLength);
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->PutFloat(std::nanf(""), kLength);
    model.Undo().EndAction();
    EXPECT_EQ(model.Undo().GetUndoCount(), 0);
}

TEST_F(RecordFields, DisplayTextsOfEveryType)
{
    struct Case {
        int fieldId;
        double value;
        int flags;
        LPCTSTR shown;
    } cases[] = {
        {kValue, INT_MAX, 0, "****"},
        {kValue, -INT_MAX, 0, "****"},
        {kValue, 1234567, 0, "1234567"},
        {kValue, 1234567, QV_FORMAT_GROUP, "1 234 567"},
        {kMoment, -1500, 0, "1500"},
        {kLength, 2.26, 0, "2,3"}, // the declared "%.1f"
        {kLength, FLT_MAX, 0, "****"},
        {kLength, -FLT_MAX, 0, "****"},
        {kLength, NAN, 0, "****"},
        {kAmount, 1234.5, QV_FORMAT_GROUP, "1 234,500"},
        {kAmount, DBL_MAX, 0, "****"},
        {kAmount, -DBL_MAX, 0, "****"},
        {kCount, 1, 0, "Ja"},
        {kCount, 0, 0, "Nei"},
        {kActive, 0, 0, "Nei"},
    };
    for (const Case& c : cases) {
        // The table keeps its values as doubles, which hold an int, float or byte exactly; the
        // declared type of the field then picks the matching Put call.
        switch (item->GetFieldType(c.fieldId)) {
        case QV_TYPE_INT:
            item->PutInt(static_cast<int>(c.value), c.fieldId);
            break;
        case QV_TYPE_FLOAT:
            item->PutFloat(static_cast<float>(c.value), c.fieldId);
            break;
        case QV_TYPE_DOUBLE:
            item->PutDouble(c.value, c.fieldId);
            break;
        case QV_TYPE_BYTE:
            item->PutByte(static_cast<BYTE>(c.value), c.fieldId);
            break;
        case QV_TYPE_BOOL:
            item->PutBool(static_cast<int>(c.value), c.fieldId);
            break;
        default:
            break;
        }
        EXPECT_EQ(Shown(item, c.fieldId, c.flags), c.shown) << "field " << c.fieldId << " value " << c.value;
    }
    // A value that is a string id, by the caller's base id.
    item->PutInt(3, kValue);
    CString text;
    // The value is added to the base id: 3 on top of IDS_QV_ACTION_INSERT - 3 gives the id of the
    // insert text.
    item->FormatField(text, kValue, QV_FORMAT_STRING_ID, IDS_QV_ACTION_INSERT - 3);
    EXPECT_EQ(text, "Sett inn");
    item->PutString("Bjelke 1", kName);
    EXPECT_EQ(Shown(item, kName), "Bjelke 1");
    EXPECT_EQ(item->GetFieldText(kName), "Bjelke 1");
}

// Positions are shown from 1, so the record at index 2 reads "3", and an empty pointer shows
// nothing. Storing the pointer also enters the item in the target's list of references, which is
// what lets a removal find it later.
TEST_F(RecordFields, PointerFieldShowsTheTargetsPositionInItsList)
{
    model.AddItem();
    CTestItem* third = model.AddItem();
    EXPECT_EQ(Shown(item, kLink), "");
    item->PutRecordPtr(third, kLink);
    EXPECT_EQ(Shown(item, kLink), "3");
    EXPECT_EQ(item->GetRecordPtr(kLink), third);
    EXPECT_NE(third->FindReference(item, kLink), nullptr);
}

// Insertion overwrites whatever the caller put into a new record, because the record still waits
// for its initial values. Fields with other contents have to be set after the record is in the
// list.
TEST_F(RecordFields, InsertedRecordGetsTheDeclaredInitialValues)
{
    auto* record = new CTestItem;
    record->m_value = 5;
    record->m_name = "X";
    record->m_active = 0;
    record->m_count = 0;
    model.Items().AddTail(record);
    EXPECT_EQ(record->m_value, 0);
    EXPECT_EQ(record->m_name, "A");
    EXPECT_EQ(record->m_active, 1);
    EXPECT_EQ(record->m_count, 1);
    EXPECT_EQ(record->GetDocument(), &model.doc);
    EXPECT_FALSE(record->NeedsInitialization());
}

TEST_F(RecordFields, ParentRecordsValidateChangesOfTheirChildren)
{
    auto* child = static_cast<CTestChild*>(
        model.root->m_children->GetRecordAt(model.root->m_children->AddTail(nullptr)));
    // Inserting the child already asked the parent once, so the record of questions is emptied
    // before the change under test.
    model.root->m_askedFlags.clear();
    model.root->m_refuseChildren = true;
    EXPECT_FALSE(child->SetInt(5, QV_CHANGE_VALIDATE, nullptr, 0));
    EXPECT_EQ(child->m_value, 0);
    ASSERT_FALSE(model.root->m_askedFlags.empty());
    // The bit tells the parent that the question concerns a child's field and not one of its own.
    EXPECT_TRUE(model.root->m_askedFlags.back() & QV_CHANGE_FROM_CHILD);
    model.root->m_refuseChildren = false;
    EXPECT_TRUE(child->SetInt(5, QV_CHANGE_VALIDATE, nullptr, 0));
    EXPECT_EQ(child->m_value, 5);
    // A child removed or inserted is also told to the parent.
    model.root->m_askedFlags.clear();
    model.root->m_children->RemoveAtIndex(0);
    ASSERT_FALSE(model.root->m_askedFlags.empty());
    EXPECT_TRUE(model.root->m_askedFlags.back() & QV_CHANGE_CHILD_REMOVED);
}

// No action is open, so nothing holds the removed record for an undo. The target pointer is not
// used after the removal; what counts is that the item's link no longer leads to it.
TEST_F(RecordFields, RemovedRecordWithoutUndoClearsThePointersToIt)
{
    CTestItem* target = model.AddItem();
    item->PutRecordPtr(target, kLink);
    model.Items().RemoveAtIndex(1);
    EXPECT_EQ(model.Items().GetCount(), 1);
    EXPECT_EQ(item->GetRecordPtr(kLink), nullptr);
    EXPECT_EQ(item->m_link.m_pTarget, nullptr);
}

// The kind of the source is 1 and that of the target stays 0, while the other fields are taken
// over. The link is stored with its reference in the item it points to, not merely copied as an
// address.
TEST_F(RecordFields, CopyingFieldsSkipsTheKindAndLinksThePointer)
{
    CTestItem* source = model.AddItem();
    CTestItem* target = model.AddItem();
    source->PutInt(11, kValue);
    source->PutString("kopi", kName);
    source->PutInt(1, kKind);
    source->PutRecordPtr(item, kLink);
    Watch(kName);
    // Watch points the layout at the fixture's item; the copy changes another record, so the
    // source is moved to that one.
    layout.SetSource(target);
    target->CopyFieldsFrom(source, -1, true);
    EXPECT_EQ(target->m_value, 11);
    EXPECT_EQ(target->m_name, "kopi");
    EXPECT_EQ(target->m_kind, 0);
    EXPECT_EQ(target->GetRecordPtr(kLink), item);
    EXPECT_NE(item->FindReference(target, kLink), nullptr);
    EXPECT_EQ(watcher->changes, std::vector<int>{kName});
}

// An unknown id is not an error: reads give zero or an empty text, and a set reports failure.
TEST_F(RecordFields, UndeclaredFieldReadsEmptyAndCannotBeSet)
{
    EXPECT_EQ(item->GetInt(99), 0);
    EXPECT_EQ(item->GetFloat(99), 0.0f);
    EXPECT_EQ(item->GetFieldText(99), "");
    EXPECT_FALSE(item->SetInt(1, 0, nullptr, 99));
    EXPECT_EQ(Shown(item, 99), "");
}

TEST_F(RecordFields, FloatsStoredTogetherLeaveOtherFieldsAndUndoAsOneByOne)
{
    // Fields 0 to 2: an int and a string left alone, the length between.
    item->PutInt(7, kValue);
    item->PutFloat(1.0f, kLength);
    model.doc.SetModifiedFlag(false);
    model.doc.SetCalcState(0x6);
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    // Values are matched to fields by position, counting from kValue. The 9 falls on the int and
    // the 4 on the string, so both are passed over and only 2.5 is stored.
    const float values[] = {9.0f, 2.5f, 4.0f};
    item->PutFloats(values, kValue, 3);
    model.Undo().EndAction();
    EXPECT_EQ(item->m_value, 7);
    EXPECT_EQ(item->m_length, 2.5f);
    EXPECT_EQ(item->m_name, "A");
    EXPECT_TRUE(model.doc.IsModified());
    EXPECT_EQ(model.doc.GetCalcState(), 0); // an input field changed
    ASSERT_EQ(model.Undo().GetUndoCount(), 1);
    model.Undo().Undo();
    EXPECT_EQ(item->m_length, 1.0f);

    // A result keeps the calculation state; the same values again make no
    // undo item.
    model.doc.SetCalcState(0x4);
    const float result[] = {1.25f};
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    item->PutFloats(result, kUtil, 1);
    item->PutFloats(result, kUtil, 1);
    model.Undo().EndAction();
    EXPECT_EQ(item->m_util, 1.25f);
    EXPECT_EQ(model.doc.GetCalcState(), 0x4);
    model.Undo().Undo();
    EXPECT_EQ(item->m_util, 0.0f);
    EXPECT_EQ(model.Undo().GetUndoCount(), 0);
}

TEST_F(RecordFields, FloatsStoredTogetherMarkTheDocumentAsOneByOne)
{
    // The modified flag and the calculation state after a store of fields
    // in a row, as the same values stored one field at a time leave them.
    struct Case {
        const char* what;
        int first;
        int count;
    };
    const Case cases[] = {
        {"an input field", kLength, 1},
        {"a result field", kUtil, 1},
        {"a result among fields of other types", kKind, 6},
        {"no float field", kName, 1},
        {"more fields than the store keeps at hand", kValue, 40},
    };
    // Both floats are put back to 0.5 before the flag and the state are set, since those stores
    // would themselves mark the document and lower the state. The starting point is then the same
    // for either way of storing.
    const auto after = [&](const Case& c, bool together) {
        item->PutFloat(0.5f, kLength);
        item->PutFloat(0.5f, kUtil);
        model.doc.SetModifiedFlag(false);
        model.doc.SetCalcState(0x6);
        std::vector<float> values(static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            values[static_cast<size_t>(i)] = 3.0f + static_cast<float>(i);
        if (together) {
            item->PutFloats(values.data(), c.first, c.count);
        } else {
            for (int i = 0; i < c.count; ++i) {
                // The one-by-one way has to ask for the type itself, while PutFloats sorts out
                // other types and undeclared ids on its own.
                if (item->GetRecordInfo()->GetFieldType(c.first + i) == QV_TYPE_FLOAT)
                    item->PutFloat(values[static_cast<size_t>(i)], c.first + i);
            }
        }
        return std::tuple(model.doc.IsModified() != 0, model.doc.GetCalcState(), item->m_length, item->m_util);
    };
    for (const Case& c : cases)
        EXPECT_EQ(after(c, true), after(c, false)) << c.what;
}

namespace {

// Float fields whose members lie side by side and not: 1 to 3 in a row,
// 4 and 5 (a result) after an int, 7 and 8 in a row backwards, 6 an int.
// Each input field keeps a calculation state of its own.
class CFloatRowRecord : public CQvRecord {
    DECLARE_SERIAL(CFloatRowRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        // Id 0 is left undeclared on purpose of the case table, which has a run starting there.
        for (int id = 1; id <= 3; ++id)
            DefineFloatField(dx, m_row[id - 1], id);
        DefineFloatField(dx, m_alone, 4);
        DefineFloatField(dx, m_result, 5, {.mask = 0x2});
        DefineIntField(dx, m_gap, 6);
        // Field 7 lies behind field 8 in memory. A block copy that went by ids alone would swap
        // the two values.
        DefineFloatField(dx, m_backwards[1], 7);
        DefineFloatField(dx, m_backwards[0], 8);
    }
    int GetKeptCalcState(int fieldId) const override
    {
        // One entry for each id from 0 to 8, so only ids in that range may be asked for. From
        // state 0xF, fields 1, 2 and 3 give 0xE, then 0xC, then 0xC again.
        static constexpr int kKept[] = {0, 0xE, 0xC, 0xE, 0x8, 0, 0, 0x4, 0x0};
        return kKept[fieldId];
    }
    std::vector<float> Floats() const
    {
        // Listed in member order, so field 8 comes before field 7.
        return {m_row[0], m_row[1], m_row[2], m_alone, m_result, m_backwards[0], m_backwards[1]};
    }

    float m_row[3] = {};
    // Stands between the members of fields 3 and 4, so consecutive ids do not mean adjacent
    // floats.
    int m_gap = 0;
    float m_alone = 0.0f;
    float m_result = 0.0f;
    float m_backwards[2] = {};
};
IMPLEMENT_SERIAL(CFloatRowRecord, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFloatRowRecord)

} // namespace

TEST(FloatsStoredTogether, LeaveValuesUndoStateAndMessagesAsOneByOne)
{
    // Stores over members in a row, across gaps, fields of other types and
    // undeclared ids, from a calculation state that each field's kept bits
    // lower in steps and from none.
    struct Case {
        const char* what;
        int first;
        int count;
        int state;
    };
    const Case cases[] = {
        {"a row", 1, 3, 0xF},
        {"a row and the fields after it", 1, 8, 0xF},
        {"from an undeclared id on", 0, 4, 0xF},
        {"past the last field", 7, 4, 0xF},
        {"members in a row backwards", 7, 2, 0xF},
        {"a field alone and a result", 4, 2, 0xF},
        {"the end of a row", 2, 2, 0x7},
        {"no state left", 1, 8, 0},
        {"an int field alone", 6, 1, 0xF},
    };
    const auto after = [](const Case& c, bool together) {
        TestModel model;
        CFloatRowRecord record;
        record.SetDocument(&model.doc);
        model.doc.SetCalcState(c.state);
        model.doc.SetModifiedFlag(false);
        // Emptied after the state is set, so that a message from the setup is not counted.
        model.doc.messages.clear();
        std::vector<float> values(static_cast<size_t>(c.count));
        // Values are nonzero and all different, so a swapped or skipped field shows. In the
        // backwards row field 7 gets 1.5 and field 8 gets 2.5.
        for (int i = 0; i < c.count; ++i)
            values[static_cast<size_t>(i)] = 1.5f + static_cast<float>(i);
        model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
        if (together) {
            record.PutFloats(values.data(), c.first, c.count);
        } else {
            for (int i = 0; i < c.count; ++i) {
                if (record.GetFieldType(c.first + i) == QV_TYPE_FLOAT)
                    record.PutFloat(values[static_cast<size_t>(i)], c.first + i);
            }
        }
        model.Undo().EndAction();
        // Values, messages, flag and state are taken before the undo, which changes the record
        // again.
        const auto stored = record.Floats();
        const int messages = model.doc.CountOf(WM_QV_CALCSTATECHANGED);
        const bool modified = model.doc.IsModified() != 0;
        const int state = model.doc.GetCalcState();
        model.Undo().Undo();
        const auto undone = record.Floats();
        // The record is destroyed before the model, so the undo list is emptied while the record
        // it refers to still exists.
        model.Undo().Clear();
        return std::tuple(stored, messages, modified, state, undone);
    };
    for (const Case& c : cases) {
        const auto together = after(c, true);
        EXPECT_EQ(together, after(c, false)) << c.what;
        // Equal results could both be wrong, so the undone values are also held against the zeros
        // the record began with.
        EXPECT_EQ(std::get<4>(together), std::vector<float>(7, 0.0f)) << c.what;
    }
}
