// The layout of a table: columns of the rows' own fields, of a fixed record,
// of the record a row points to and of a choice from a list; cell values by
// type; the texts that size a column; the layout's window; and the rows on
// the clipboard.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/IQvLayoutWindow.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

namespace {

// Columns of the item table used below.
enum Column : int { kColValue = 0, kColName = 1, kColAmount = 2, kColCount = 3, kColChoice = 4, kColLength = 5 };

// A table of the root's items with columns of several types, the pointer
// field chosen from the root's second list.
void BindItemTable(CQvSpreadInfo& layout, TestModel& model)
{
    // The bindings run in ascending column order, and the tests of payload bytes rely on that:
    // CopyRows then writes these six columns from 5 down to 0. A changed order or a new column
    // moves the offsets those tests compute.
    layout.SetMainSource(model.root);
    layout.SetSource(&model.Items());
    layout.SetColumn(kColValue, kValue);
    layout.SetColumn(kColName, kName);
    layout.SetColumn(kColAmount, kAmount);
    layout.SetColumn(kColCount, kCount);
    // The choice column needs the list it chooses from. Cells in it hold 1-based places in the
    // root's second list, while the item itself stores a pointer to the record at that place.
    layout.SetColumn(kColChoice, kLink, QV_LIST_CHOICE, model.root->m_children);
    layout.SetColumn(kColLength, kLength);
}

// One row of the item table as plain values. The same list can fill a table through Fill and be
// what ExpectRows compares it with, so a new field has to be added to both.
struct Row {
    int value;
    const char* name;
    double amount;
    BYTE count;
    int choice; // 1-based position in the choice list, 0 for none
    float length;
};

void AddChoices(TestModel& model, int count)
{
    // Adding null makes the list create the record itself; tests fetch these entries again with
    // GetAt. The choices must exist before Fill runs, since a place beyond the end of the list is
    // answered with 0 and leaves the pointer null.
    for (int i = 0; i < count; ++i)
        model.root->m_children->AddTail(nullptr);
}

void Fill(CQvSpreadInfo& layout, TestModel& model, const std::vector<Row>& rows)
{
    // Rows go in behind those already there, and the layout must already be bound to the same
    // model's items. The cells are set outside an undo action; the paste tests count on this
    // leaving no undo step behind.
    for (const Row& row : rows) {
        model.AddItem();
        // The new item is the last one, so its row is the count less one: with two items already
        // there the third gets row 2.
        const int r = model.Items().GetCount() - 1;
        layout.SetIntCell(row.value, 0, nullptr, kColValue, r);
        layout.SetStringCell(row.name, 0, nullptr, kColName, r);
        layout.SetDoubleCell(row.amount, 0, nullptr, kColAmount, r);
        layout.SetByteCell(row.count, 0, nullptr, kColCount, r);
        layout.SetChoiceCell(row.choice, 0, nullptr, kColChoice, r);
        layout.SetFloatCell(row.length, 0, nullptr, kColLength, r);
    }
}

void ExpectRows(TestModel& model, const std::vector<Row>& rows)
{
    // A wrong number of rows ends the check here, before Item is asked for a row that does not
    // exist. The test that called goes on, as a fatal assertion leaves only this function.
    ASSERT_EQ(model.Items().GetCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        SCOPED_TRACE(r);
        const CTestItem* item = model.Item(r);
        const Row& row = rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(item->m_value, row.value);
        EXPECT_EQ(item->m_name, row.name);
        EXPECT_EQ(item->m_amount, row.amount);
        EXPECT_EQ(item->m_count, row.count);
        // The choice is compared by identity with the record in this model's own list: 3 expects
        // GetAt(2), and 0 expects null. After a paste between two models this shows that the
        // pointer was found again by place and does not lead back into the model copied from.
        EXPECT_EQ(item->m_link.m_pTarget, row.choice > 0 ? model.root->m_children->GetAt(row.choice - 1) : nullptr);
        EXPECT_EQ(item->m_length, row.length);
    }
}

std::vector<BYTE> CopiedBytes(CQvSpreadInfo& layout)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    layout.CopyRows(ar);
    // Closing flushes the archive's buffer into the file. Without it Data could return fewer bytes
    // than CopyRows wrote.
    ar.Close();
    return file.Data();
}

// Runs a paste operation of the layout on the bytes.
void PasteBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& paste)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // An exception from the paste passes on to the caller, which is how the tests of damaged
    // payloads see it. The callback holds the archive, so it can also read on behind the rows.
    paste(ar);
}

// Values at the edges of what a row can hold: a letter outside ASCII, an empty text, negative
// numbers, INT_MAX and a very large double. The choices 1, 0 and 3 cover the first place, none and
// the last of three, so a model filled with these rows needs AddChoices with at least 3.
const std::vector<Row> kThreeRows = {
    {7, "Søyle S1", 1.25, 2, 1, 3000.5f},
    {-4, "Bjelke", -0.5, 9, 0, 0.0f},
    {INT_MAX, "", 1e300, 1, 3, 12.75f},
};

} // namespace

// Columns and cells.

TEST(SpreadInfo, AFixedRecordColumnShowsOneValueInEveryRowAndWritesThatRecord)
{
    TestModel model;
    CTestItem fixed;
    fixed.m_value = 11;
    model.AddItem();
    model.AddItem();
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    // Columns 0 and 1 show the same field, the first from the fixed record and the second from the
    // row's own item. A mix-up of the two shows at once as 11 against 0.
    layout.SetColumnInSource(0, kValue, &fixed);
    layout.SetColumn(1, kValue);
    for (int row = 0; row < 2; ++row) {
        int value = 0;
        ASSERT_TRUE(layout.GetIntCell(value, 0, row));
        EXPECT_EQ(value, 11);
    }
    // The row given is 1, yet the write lands in the fixed record: it becomes 5 while the item of
    // row 1 keeps its 0. The row only has to exist.
    EXPECT_EQ(layout.SetIntCell(5, 0, nullptr, 0, 1), 1);
    EXPECT_EQ(fixed.m_value, 5);
    EXPECT_EQ(model.Item(1)->m_value, 0);

    // A row the source does not have gives no cell and changes nothing.
    int untouched = -9;
    // The table has rows 0 and 1, so 2 is the first row beyond it. The false answer leaves the
    // caller's variable as it was, so callers must look at the answer before the value.
    EXPECT_FALSE(layout.GetIntCell(untouched, 1, 2));
    EXPECT_EQ(untouched, -9);
    EXPECT_EQ(layout.SetIntCell(3, 0, nullptr, 1, 2), 0);
    EXPECT_EQ(layout.SetIntCell(3, 0, nullptr, 9, 0), 0); // a column that is not bound

    // Row of a record: the own column shows the record, the fixed one does not.
    EXPECT_EQ(layout.RowOfRecord(model.Item(1), 1), 1);
    EXPECT_EQ(layout.RowOfRecord(model.Item(1), 0), -1);
    layout.SetSource(nullptr);
}

TEST(SpreadInfo, ALinkedColumnShowsTheRecordTheRowPointsTo)
{
    TestModel model;
    AddChoices(model, 2);
    auto* chosen = static_cast<CTestChild*>(model.root->m_children->GetAt(1));
    chosen->m_value = 42;
    CTestItem* first = model.AddItem();
    model.AddItem();
    // Only the first row gets a pointer; the second stays without one to show what a linked cell
    // does when there is no record behind it.
    first->PutRecordPtr(chosen, kLink);
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kLink, 0, model.root->m_children); // field 0 of the chosen record

    int value = 0;
    ASSERT_TRUE(layout.GetIntCell(value, 0, 0));
    EXPECT_EQ(value, 42);
    value = -1;
    EXPECT_FALSE(layout.GetIntCell(value, 0, 1)); // the second row points nowhere
    EXPECT_EQ(value, -1);
    // The cell shows a field of the chosen record, so the item that owns the row is not found
    // through this column, although its pointer decides what is shown.
    EXPECT_EQ(layout.RowOfRecord(first, 0), -1);
    EXPECT_EQ(layout.SetIntCell(8, 0, nullptr, 0, 0), 1);
    EXPECT_EQ(chosen->m_value, 8);

    // The column hears of the chosen record's value and of the row's pointer.
    auto* destination = new CCountingDestination;
    layout.SetColumnDestination(0, destination);
    chosen->SetInt(9, 0, nullptr, 0);
    first->SetRecordPtr(nullptr, 0, nullptr, kLink);
    // The two entries come from different records: 0 is the field changed in the chosen record,
    // kLink the pointer changed in the row's item. The layout therefore has to listen to both, and
    // the order of the entries is the order of the changes.
    EXPECT_EQ(destination->changes, (std::vector<int>{0, kLink}));
    layout.SetSource(nullptr);
}

TEST(SpreadInfo, UnbindingAColumnLeavesTheOtherColumnsOfTheSameFieldRegistered)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kValue);
    layout.SetColumn(1, kValue);
    layout.SetColumnDestination(0, new CCountingDestination);
    auto* kept = new CCountingDestination;
    layout.SetColumnDestination(1, kept);
    // Both columns listen to the same field of the same rows. Removing one must take away only its
    // own registration; the exact comparison below also fails if the remaining destination hears
    // the change twice.
    layout.UnbindColumn(0);
    item->SetInt(3, 0, nullptr, kValue);
    EXPECT_EQ(kept->changes, std::vector<int>{kValue});

    // Without columns the layout still shows the list and hears of its rows.
    layout.UnbindColumn(1);
    auto* handler = new CCountingDestination;
    layout.SetRowHandler(handler);
    model.AddItem();
    // A row added at the end is reported with kAppended instead of its row number, so a handler
    // must treat that value apart from real positions.
    EXPECT_EQ(handler->inserted, std::vector<int>{CQvRecordRow::kAppended});
}

TEST(SpreadInfo, ChoiceCellTakesAPositionInTheColumnsList)
{
    TestModel model;
    AddChoices(model, 3);
    CTestItem* item = model.AddItem();
    CQvSpreadInfo layout;
    BindItemTable(layout, model);
    CQvRecordList& choices = *model.root->m_children;

    struct Case {
        int value;
        int answer;
        CQvRecord* target;
    };
    // With three choices, 3 gives GetAt(2), while 0 and -5 clear the pointer and answer 1. The
    // value 4 lies beyond the list and answers 0, but the pointer ends as null there too, so a 0
    // does not mean that the old choice was kept.
    const Case cases[] = {
        {1, 1, choices.GetAt(0)}, {3, 1, choices.GetAt(2)}, {0, 1, nullptr},
        {2, 1, choices.GetAt(1)}, {4, 0, nullptr},          {-5, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The pointer is set back to the second choice before every case, so that a cleared
        // pointer can be told from one that was empty to begin with.
        item->PutRecordPtr(choices.GetAt(1), kLink);
        EXPECT_EQ(layout.SetChoiceCell(c.value, 0, nullptr, kColChoice, 0), c.answer);
        EXPECT_EQ(item->m_link.m_pTarget, c.target);
    }
    // A column that is no list choice takes the value as an int.
    EXPECT_EQ(layout.SetChoiceCell(6, 0, nullptr, kColValue, 0), 1);
    EXPECT_EQ(item->m_value, 6);
    EXPECT_EQ(layout.SetChoiceCell(1, 0, nullptr, kColChoice, 5), 0); // no such row
}

TEST(SpreadInfo, AListChoiceShowsTheChosenRecordByItsNameWhenTheColumnHasOne)
{
    TestModel model;
    const char* names[] = {"G", "Nyttelast", "P"};
    for (const char* name : names)
        model.AddItem()->m_name = name;
    // Item 0 points to item 2, whose place in the list is 2 + 1 = 3 and whose name is P; these are
    // the two texts expected for row 0 below. Item 2 points to nothing yet.
    model.Item(0)->PutRecordPtr(model.Item(2), kLink);
    model.Item(1)->PutRecordPtr(model.Item(0), kLink);
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kLink, QV_LIST_CHOICE, &model.Items());
    layout.SetColumn(1, kLink, QV_LIST_CHOICE, &model.Items());
    layout.SetChoiceNameField(1, kName);
    layout.SetChoiceNameField(7, kName); // no such column: nothing happens

    // Row by row: the place of the chosen record, then its name; nothing chosen shows nothing.
    const struct {
        const char* place;
        const char* name;
    } rows[] = {{"3", "P"}, {"1", "G"}, {"", ""}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The text starts as something else than the expected results, so the empty one in the
        // last row shows that FormatCell cleared it. An empty choice is still a successful format,
        // unlike a missing row.
        CString text = "x";
        EXPECT_TRUE(layout.FormatCell(text, 0, row, 0, 0));
        EXPECT_EQ(text, rows[row].place);
        EXPECT_TRUE(layout.FormatCell(text, 1, row, 0, 0));
        EXPECT_EQ(text, rows[row].name);
    }
    EXPECT_FALSE(layout.ShowsChoiceName(0));
    EXPECT_TRUE(layout.ShowsChoiceName(1));
    EXPECT_FALSE(layout.ShowsChoiceName(7));

    // The column is sized by the shortest and the longest name.
    model.Item(2)->PutRecordPtr(model.Item(1), kLink);
    // The rows now choose P, G and Nyttelast. P and G are equally long, and the one met first, P,
    // is the low text.
    CString low;
    CString high;
    EXPECT_TRUE(layout.GetColumnRangeText(1, low, high, 0, 0));
    EXPECT_EQ(low, "P");
    EXPECT_EQ(high, "Nyttelast");
    layout.SetSource(nullptr);
}

TEST(SpreadInfo, CellSettersGoThroughTheRecordsSetters)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    CQvSpreadInfo layout;
    BindItemTable(layout, model);
    item->m_clampValueAbove = 100;
    // The changes must lie inside an open action for the single Undo below to take them back
    // together. That brings the value from the lowered 100 back to 0.
    model.Undo().BeginAction(IDS_QV_ACTION_WRITE_DATA);
    EXPECT_EQ(layout.SetIntCell(250, QV_CHANGE_VALIDATE, nullptr, kColValue, 0), 1);
    EXPECT_EQ(item->m_value, 100); // the record's validation lowered it
    item->m_refuse = true;
    // The answer is 1 even though the record refuses the text and keeps the name A it was made
    // with. A 1 therefore does not tell that the new value was taken; only the record's field
    // does.
    EXPECT_EQ(layout.SetStringCell("Ny", QV_CHANGE_VALIDATE, nullptr, kColName, 0), 1);
    EXPECT_EQ(item->m_name, "A");
    model.Undo().EndAction();
    model.Undo().Undo();
    EXPECT_EQ(item->m_value, 0);

    CString text;
    EXPECT_TRUE(layout.FormatCell(text, kColLength, 0, 0, 0));
    // Numbers are written with a decimal comma, and the length shows one decimal even for zero.
    EXPECT_EQ(text, "0,0");
    // The table has one row, so row 3 gives false. The text is emptied as well, so nothing of the
    // cell formatted before it is left to be shown.
    EXPECT_FALSE(layout.FormatCell(text, kColLength, 3, 0, 0));
    EXPECT_EQ(text, "");
}

TEST(SpreadInfo, ColumnRangeTextsSizeAColumn)
{
    TestModel model;
    const struct {
        int value;
        const char* name;
        int link;
    } rows[] = {{5, "abc", 2}, {INT_MAX, "a", -1}, {-3, "abcd", 0}, {12, "zz", -1}};
    for (const auto& row : rows) {
        CTestItem* item = model.AddItem();
        item->m_value = row.value;
        item->m_name = row.name;
    }
    // The pointers are set in a second pass, because row 0 points forward to row 2, which does not
    // exist while the first loop is still adding items.
    for (int r = 0; r < 4; ++r) {
        if (rows[r].link >= 0)
            model.Item(r)->PutRecordPtr(model.Item(rows[r].link), kLink);
    }
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kActive);
    layout.SetColumn(1, kName);
    layout.SetColumn(2, kValue);
    layout.SetColumn(3, kLink);
    layout.SetColumn(4, kKind);

    struct Case {
        int column;
        int flags;
        int baseId;
        CString low;
        CString high;
    };
    // Numbers are sized by the smallest and largest value, texts by the shortest and longest. Row
    // 0 points to index 2 and row 2 to index 0, which show as 3 and 1. The yes and no column gives
    // both answers although the rows were given no values for it. The kind column adds the field
    // to the base id, and with kind 0 everywhere both ends are the same text.
    const Case cases[] = {
        {0, 0, 0, "Svar nei på spørsmålet", "Svar ja på spørsmålet"},
        {1, 0, 0, "a", "abcd"},
        {2, 0, 0, "-3", "12"}, // INT_MAX stands for no value
        {3, 0, 0, "1", "3"},   // pointers by their targets' positions
        {4, QV_FORMAT_STRING_ID, IDS_QV_ANSWER_YES, "Svar ja på spørsmålet", "Svar ja på spørsmålet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        CString low = "x";
        CString high = "x";
        EXPECT_TRUE(layout.GetColumnRangeText(c.column, low, high, c.flags, c.baseId));
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    // One row now has kind 1, so the ids run from IDS_QV_ANSWER_YES + 0 to IDS_QV_ANSWER_YES + 1,
    // and the high text becomes the one for no.
    model.Item(2)->PutInt(1, kKind);
    CString low;
    CString high;
    layout.GetColumnRangeText(4, low, high, QV_FORMAT_STRING_ID, IDS_QV_ANSWER_YES);
    EXPECT_EQ(low, "Svar ja på spørsmålet");
    EXPECT_EQ(high, "Svar nei på spørsmålet");

    // A layout without a source has no rows to measure. It answers false and empties the text,
    // which still held the result of the call before.
    CQvSpreadInfo empty;
    empty.SetColumn(0, kValue);
    EXPECT_FALSE(empty.GetColumnRangeText(0, low, high, 0, 0));
    EXPECT_EQ(low, "");
    layout.SetSource(nullptr);
}

TEST(SpreadInfo, InsertRowPutsARecordBeforeTheRowOrAtTheEnd)
{
    TestModel model;
    model.AddItem()->m_value = 1;
    model.AddItem()->m_value = 2;
    CQvSpreadInfo layout;
    BindItemTable(layout, model);
    EXPECT_TRUE(layout.CanAddRow(-1));
    auto* given = new CTestItem;
    // The values 1 and 2 become 1, given, 2, and the second call, far beyond the end, appends a
    // record that the layout makes itself. Both calls answer 1 although the records land in rows 1
    // and 3, so the answer tells success and not the row.
    EXPECT_EQ(layout.InsertRow(0, 1, given, nullptr), 1);
    EXPECT_EQ(layout.InsertRow(0, 99, nullptr, nullptr), 1);
    ASSERT_EQ(model.Items().GetCount(), 4);
    EXPECT_EQ(model.Items().GetAt(1), given);
    EXPECT_EQ(model.Item(2)->m_value, 2);

    // With a single record as its source there is no list to insert into, and the call answers 0.
    CQvSpreadInfo single;
    single.SetSource(model.Item(0));
    EXPECT_EQ(single.InsertRow(0, 0, nullptr, nullptr), 0);
    single.SetSource(nullptr);
}

// The layout's window.

namespace {

// Stands in for the window of a layout and keeps what it is told. The message data is read during
// the call and only the record pointers are kept, so the structure behind lParam need not outlive
// it.
class CLayoutWindow : public IQvLayoutWindow {
public:
    LRESULT SendLayoutMessage(UINT message, WPARAM, LPARAM lParam) override
    {
        if (message == WM_QV_SOURCEDISCONNECTED) {
            gone.push_back(reinterpret_cast<CQvDisconnectSourceData*>(lParam)->m_pSource);
            return 0;
        }
        if (message == WM_QV_REPLACESOURCE) {
            const auto* data = reinterpret_cast<CQvReplaceMainSourceData*>(lParam);
            replaced.push_back(data->m_pNewSource);
            return answer;
        }
        return 0;
    }

    // The records listed here are on their way out when they are noted. The pointers serve for
    // comparing addresses and must not be followed afterwards.
    std::vector<CQvDataSource*> gone;
    std::vector<CQvDataSource*> replaced;
    // What the window replies to a replaced source: 0 leaves the new record to the layout, 1 says
    // that the window has dealt with it itself.
    LRESULT answer = 0;
};

} // namespace

TEST(SpreadInfo, AReplacedRecordOfAnotherClassGoesToTheWindowFirst)
{
    for (const LRESULT answer : {LRESULT{0}, LRESULT{1}}) {
        SCOPED_TRACE(answer);
        TestModel model;
        CTestItem* item = model.AddItem();
        CLayoutWindow window;
        window.answer = answer;
        CQvSpreadInfo form;
        form.SetWindow(&window);
        // The item is both the main source and the source, so a replacement has to be followed in
        // both places; the checks below look at each of them.
        form.SetMainSource(item);
        form.SetSource(item);
        form.SetColumn(0, kValue);
        form.SetColumnDestination(0, new CCountingDestination);

        item->SetInt(1, 0, nullptr, kKind); // a record of the other kind takes the item's place
        // The list now holds another record in the same place. From here on item is used only as
        // an address to compare with.
        CQvRecord* replacement = model.Items().GetAt(0);
        ASSERT_NE(replacement, item);
        EXPECT_EQ(window.replaced, std::vector<CQvDataSource*>{replacement});
        if (answer == 0) {
            // The layout took the new record itself.
            EXPECT_EQ(form.GetSource(), replacement);
            EXPECT_EQ(form.GetMainSource(), replacement);
            EXPECT_TRUE(window.gone.empty());
        } else {
            // The window took it; the old record, going, tells the window
            // and the layout forgets it.
            EXPECT_EQ(form.GetSource(), nullptr);
            EXPECT_EQ(form.GetMainSource(), nullptr);
            EXPECT_EQ(window.gone, std::vector<CQvDataSource*>{item});
        }
        // The window is taken away before the release, so that letting go of the sources sends no
        // further messages to it.
        form.SetWindow(nullptr);
        form.ReleaseAll();
    }
}

// Rows on the clipboard.

TEST(SpreadInfo, RowPayloadFollowsTheColumnMapOrder)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    item->m_count = 3;
    item->m_value = 42;
    item->m_name = "Søyle";
    item->m_amount = 2.5;
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kCount);
    layout.SetColumn(1, kValue);
    layout.SetColumn(2, kName);
    layout.SetColumn(17, kAmount);
    layout.SetColumn(1, kValue); // bound again: keeps its place
    // Within a block of sixteen column numbers the column bound last comes first, which gives 2,
    // 1, 0. Column 17 belongs to the next block and follows them, though it was bound after them.
    // Binding column 1 again does not move it to the front.
    EXPECT_EQ(layout.GetColumnsInMapOrder(), (std::vector<int>{2, 1, 0, 17}));

    // Integers and doubles are stored with the low byte first, so 2.5, which is
    // 0x4004000000000000, ends in 0x04, 0x40. The name has its length in one byte and one byte for
    // each letter, 0xF8 being the ø. Nothing separates the columns, so a reader must have the same
    // columns in the same order.
    const std::vector<BYTE> expected = {
        1, 0, 0, 0,                                  // one row
        5, 'S', 0xF8, 'y', 'l', 'e',                 // column 2: the name
        42, 0, 0, 0,                                 // column 1: the value
        3,                                           // column 0: the byte
        0, 0, 0, 0, 0, 0, 0x04, 0x40,                // column 17: 2.5
    };
    EXPECT_EQ(CopiedBytes(layout), expected);

    // Sixteen columns of one block bound in ascending order run backwards.
    CQvSpreadInfo wide;
    // No source is set here: the order depends on the bound columns alone.
    for (int column = 0; column < 16; ++column)
        wide.SetColumn(column, kValue);
    const std::vector<int> order = wide.GetColumnsInMapOrder();
    EXPECT_EQ(order.front(), 15);
    EXPECT_EQ(order.back(), 0);
    layout.SetSource(nullptr);
}

TEST(SpreadInfo, CopiedRowsPasteBackThroughTheClipboardAsOneUndoableAction)
{
    const UINT format = RegisterClipboardFormat("VRKS DozeRovez Testrader");
    TestModel from;
    AddChoices(from, 3);
    CQvSpreadInfo copyLayout;
    BindItemTable(copyLayout, from);
    Fill(copyLayout, from, kThreeRows);

    // The rows are written into the data object at this point, so the clipboard carries finished
    // bytes and the paste does not need the model copied from.
    COleDataSource* data =
        QvCreateClipboardData(format, [&](CArchive& ar) { copyLayout.CopyRows(ar); });
    ASSERT_NE(data, nullptr);
    data->SetClipboard();

    TestModel to;
    AddChoices(to, 3);
    CQvSpreadInfo pasteLayout;
    BindItemTable(pasteLayout, to);
    // Two old rows against three pasted ones, with a choice set in the first. The paste has to
    // replace the whole list, and its undo has to bring back the number of rows and the pointer as
    // well as the values.
    const std::vector<Row> before = {{1, "Gammel", 0.0, 1, 2, 1.0f}, {2, "Rad", 0.0, 1, 0, 2.0f}};
    Fill(pasteLayout, to, before);

    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    EXPECT_EQ(QvReadClipboardData(clipboard, format, [&](CArchive& ar) { pasteLayout.PasteRows(ar); }),
              QvPasteResult::kPasted);
    ExpectRows(to, kThreeRows);
    EXPECT_TRUE(TestResponder().Shown().empty());

    // One step for the whole paste, however many rows and cells it touched, and none from Fill. A
    // single Undo must therefore restore the old table completely.
    EXPECT_EQ(to.Undo().GetUndoCount(), 1);
    EXPECT_EQ(to.Undo().GetUndoNameId(), static_cast<int>(IDS_QV_ACTION_PASTE));
    to.Undo().Undo();
    ExpectRows(to, before);

    // A data object without the format: nothing happens.
    EXPECT_EQ(QvReadClipboardData(clipboard, format + 1, [&](CArchive& ar) { pasteLayout.PasteRows(ar); }),
              QvPasteResult::kNoData);
}

TEST(SpreadInfo, AFormatByNameIsOneIdGivenToAPlaceOnceAndPastesAsOneAction)
{
    constexpr LPCSTR kFormat = "VRKS DozeRovez Testtall";
    EXPECT_EQ(QvClipboardFormat(kFormat), RegisterClipboardFormat(kFormat));
    CQvChangeView place;
    QvAddClipboardFormat(&place, kFormat);
    QvAddClipboardFormat(&place, kFormat);
    QvAddClipboardFormat(&place, "VRKS DozeRovez Testtall 2");
    // Three formats were added but two are kept: the repeated name is recognised as the same id
    // and dropped, and the first one keeps its place at index 0.
    ASSERT_EQ(place.GetClipboardFormatCount(), 2);
    EXPECT_EQ(place.GetClipboardFormat(0), QvClipboardFormat(kFormat));

    // Counts of records in a payload: a negative one is refused.
    struct Case {
        int written;
        int read; // -1: refused
    };
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{-1, -1}, Case{INT_MIN, -1}}) {
        SCOPED_TRACE(c.written);
        COleDataSource* data = QvCreateClipboardData(kFormat, [&](CArchive& ar) { ar << c.written; });
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        COleDataObject clipboard;
        ASSERT_TRUE(clipboard.AttachClipboard());
        TestModel model;
        int read = -1;
        const QvPasteResult result = QvPasteClipboardData(model.Items(), clipboard, kFormat, [&](CArchive& ar) {
            // The item is added before the count is read, so that a refused count leaves something
            // to take back. Without it the check for zero items would hold even if nothing were
            // rolled back.
            model.AddItem();
            // The variable keeps its starting -1 unless a count comes back. For INT_MIN the
            // expected result is also -1, which shows that the refused number itself does not
            // reach the caller.
            read = QvReadRecordCount(ar);
        });
        EXPECT_EQ(result, c.read < 0 ? QvPasteResult::kFailed : QvPasteResult::kPasted);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(TestResponder().Shown().size(), c.read < 0 ? 1u : 0u);
        // A refused payload takes back what the paste did.
        EXPECT_EQ(model.Items().GetCount(), c.read < 0 ? 0 : 1);
        EXPECT_EQ(model.Undo().GetUndoCount(), c.read < 0 ? 0 : 1);
        // Messages gather in the responder across the cases, so it is emptied before the next case
        // counts its own.
        TestResponder().Reset();
    }
}

TEST(SpreadInfo, PastingOverChangesOnlyTheRowsThatBothHave)
{
    TestModel three;
    AddChoices(three, 3);
    CQvSpreadInfo threeLayout;
    BindItemTable(threeLayout, three);
    Fill(threeLayout, three, kThreeRows);

    const std::vector<Row> five = {
        {1, "a", 1.0, 1, 1, 1.0f}, {2, "b", 2.0, 2, 2, 2.0f}, {3, "c", 3.0, 3, 3, 3.0f},
        {4, "d", 4.0, 4, 0, 4.0f}, {5, "e", 5.0, 5, 1, 5.0f},
    };
    TestModel fiveModel;
    AddChoices(fiveModel, 3);
    CQvSpreadInfo fiveLayout;
    BindItemTable(fiveLayout, fiveModel);
    Fill(fiveLayout, fiveModel, five);

    // Three rows over five: rows 0 to 2 change.
    const std::vector<BYTE> threeBytes = CopiedBytes(threeLayout);
    PasteBytes(threeBytes, [&](CArchive& ar) { fiveLayout.PasteRowsOver(ar); });
    ExpectRows(fiveModel, {kThreeRows[0], kThreeRows[1], kThreeRows[2], five[3], five[4]});

    // Five rows over three: all three change, nothing is added, and the
    // rows left over are read so that what follows them stays readable.
    std::vector<BYTE> fiveBytes = CopiedBytes(fiveLayout);
    // A marker behind the payload. It can be read as 0x5A only if the paste used up exactly five
    // rows, including the two that the target has no room for.
    fiveBytes.push_back(0x5A);
    PasteBytes(fiveBytes, [&](CArchive& ar) {
        threeLayout.PasteRowsOver(ar);
        BYTE next = 0;
        ar >> next;
        EXPECT_EQ(next, 0x5A);
    });
    // The five rows were copied after they had taken over kThreeRows in the first half, so their
    // first three are those same rows.
    ExpectRows(three, {kThreeRows[0], kThreeRows[1], kThreeRows[2]});
}

TEST(SpreadInfo, PastedValuesAskForValidationAndSayWhetherMoreOfTheRowFollow)
{
    TestModel model;
    CQvSpreadInfo layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kValue);  // last in map order
    layout.SetColumn(1, kAmount); // first
    CTestItem* source = model.AddItem();
    // The fields are assigned directly and not through setters, so the flags the item notes later
    // come from the paste alone.
    source->m_value = 3;
    source->m_amount = 1.5;
    const std::vector<BYTE> bytes = CopiedBytes(layout);

    PasteBytes(bytes, [&](CArchive& ar) { layout.PasteRows(ar); });
    // The record is asked twice for each value, first with 0x0800 and then with 0x1000. The amount
    // comes first in map order and carries 0x00400000 because the value still follows; the value
    // ends the row and goes without that bit.
    const std::vector<UINT> expected = {
        0x08400800 | QV_CHANGE_DOUBLE, 0x08401000 | QV_CHANGE_DOUBLE,
        0x08000800 | QV_CHANGE_INT,    0x08001000 | QV_CHANGE_INT,
    };
    EXPECT_EQ(model.Item(0)->m_askedFlags, expected);
    EXPECT_EQ(model.Item(0)->m_value, 3);
}

namespace {

// Payloads that a layout cannot take, each made from a good one.
struct DamagedPayload {
    const char* what;
    std::function<void(std::vector<BYTE>&)> damage;
};

void SetInt32(std::vector<BYTE>& bytes, std::size_t at, int value)
{
    // Overwrites four bytes in place, so at + 4 must not exceed the size. Copying bytes works at
    // an offset that is not aligned for an int.
    std::memcpy(bytes.data() + at, &value, 4);
}

} // namespace

TEST(SpreadInfo, APayloadThatCannotBeReadLeavesTheRowsAsTheyWere)
{
    TestModel from;
    AddChoices(from, 3);
    CQvSpreadInfo copyLayout;
    BindItemTable(copyLayout, from);
    Fill(copyLayout, from, kThreeRows);
    const std::vector<BYTE> good = CopiedBytes(copyLayout);
    // Columns 0 to 5 are written from 5 down: after the count come the
    // length (4 bytes) and the choice of the first row.
    const std::size_t firstChoice = 4 + 4;

    // Column 0 is written last, so the payload ends with the third row's value, and cutting three
    // bytes leaves one byte of that int: the failure comes only after nearly everything was read.
    // The huge count must be refused by comparing it with the data at hand, not by trying to make
    // the rows.
    const DamagedPayload cases[] = {
        {"cut short", [](std::vector<BYTE>& b) { b.resize(b.size() - 3); }},
        {"nothing but a count", [](std::vector<BYTE>& b) { b.resize(4); }},
        {"a count the data cannot hold", [](std::vector<BYTE>& b) { SetInt32(b, 0, 1000000000); }},
        {"a negative count", [](std::vector<BYTE>& b) { SetInt32(b, 0, -1); }},
        {"a pointer position below -1", [&](std::vector<BYTE>& b) { SetInt32(b, firstChoice, -7); }},
    };
    for (const DamagedPayload& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes = good;
        c.damage(bytes);
        // Both ways of pasting must refuse the same payloads. A fresh model is built each time, so
        // that one attempt cannot hide what another left behind.
        for (const bool over : {false, true}) {
            TestModel to;
            AddChoices(to, 3);
            CQvSpreadInfo layout;
            BindItemTable(layout, to);
            const std::vector<Row> before = {{1, "Gammel", 0.5, 1, 2, 1.0f}, {2, "Rad", 0.0, 1, 0, 2.0f}};
            Fill(layout, to, before);
            EXPECT_THROW(PasteBytes(bytes,
                                    [&](CArchive& ar) {
                                        if (over)
                                            layout.PasteRowsOver(ar);
                                        else
                                            layout.PasteRows(ar);
                                    }),
                         CArchiveException);
            ExpectRows(to, before);
            // A failed paste leaves no step to undo and no action open. An action left open would
            // swallow later changes into the failed paste.
            EXPECT_EQ(to.Undo().GetUndoCount(), 0);
            EXPECT_FALSE(to.Undo().IsActionOpen());
        }
    }
}

namespace {

// A layout whose third row fails while the pasted rows are being set.
class CFailingLayout : public CQvSpreadInfo {
public:
    // Setting and reading cells pass through this call, so throwing here stops a paste between two
    // rows. Row 2 is the third row: a target filled with two rows can be prepared without tripping
    // it, and a paste of three rows cannot finish.
    CQvRecord* GetCellRecord(int column, int row, int& fieldId) override
    {
        if (row == 2)
            AfxThrowUserException();
        return CQvSpreadInfo::GetCellRecord(column, row, fieldId);
    }
};

} // namespace

TEST(SpreadInfo, AFailureWhileTheRowsChangeRollsThePasteBack)
{
    TestModel from;
    AddChoices(from, 3);
    CQvSpreadInfo copyLayout;
    BindItemTable(copyLayout, from);
    Fill(copyLayout, from, kThreeRows);
    const std::vector<BYTE> bytes = CopiedBytes(copyLayout);

    TestModel to;
    AddChoices(to, 3);
    CFailingLayout layout;
    BindItemTable(layout, to);
    const std::vector<Row> before = {{1, "Gammel", 0.5, 1, 2, 1.0f}, {2, "Rad", 0.0, 1, 0, 2.0f}};
    Fill(layout, to, before);
    // The payload is a good one, so the exception is the layout's own CUserException and not a
    // CArchiveException. It reaches the caller unchanged after the rollback.
    EXPECT_THROW(PasteBytes(bytes, [&](CArchive& ar) { layout.PasteRows(ar); }), CUserException);
    ExpectRows(to, before);
    EXPECT_EQ(to.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(to.Undo().IsActionOpen());
}

TEST(SpreadInfo, AFailedPasteFromTheClipboardTellsTheUser)
{
    const UINT format = RegisterClipboardFormat("VRKS DozeRovez Testrader");
    TestModel from;
    AddChoices(from, 3);
    CQvSpreadInfo copyLayout;
    BindItemTable(copyLayout, from);
    Fill(copyLayout, from, kThreeRows);
    std::vector<BYTE> bytes = CopiedBytes(copyLayout);
    // Half of the bytes still hold the full count of three rows, so reading starts as usual and
    // runs out of data on the way.
    bytes.resize(bytes.size() / 2);
    CSharedFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    auto* data = new COleDataSource;
    // The damaged bytes are put into the data object by hand. Detach gives up the file's hold on
    // the memory block, so that the block stays alive for the data object when the file goes.
    data->CacheGlobalData(static_cast<CLIPFORMAT>(format), file.Detach());
    data->SetClipboard();

    TestModel to;
    AddChoices(to, 3);
    CQvSpreadInfo layout;
    BindItemTable(layout, to);
    Fill(layout, to, {kThreeRows[1]});
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    // The same failure that PasteRows reports by an exception ends here as a result and one
    // message to the user. A caller of this helper must look at the result and need not catch
    // anything or show a message of its own.
    EXPECT_EQ(QvReadClipboardData(clipboard, format, [&](CArchive& ar) { layout.PasteRows(ar); }),
              QvPasteResult::kFailed);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
    ExpectRows(to, {kThreeRows[1]});
}

namespace {

// A layout that makes an item to learn the type of a column whose rows
// show no record.
class CItemLayout : public CQvSpreadInfo {
public:
    // With no linked record to ask, the layout still has to know that the amount takes eight bytes
    // in a payload; the item made here tells it the type.
    CQvRecord* CreateRowRecord(int) override { return new CTestItem; }
};

} // namespace

TEST(SpreadInfo, ACellWithoutRecordStopsACopyAndIsPastedOver)
{
    TestModel model;
    CTestItem* first = model.AddItem();
    CTestItem* second = model.AddItem();
    first->m_value = 1;
    second->m_value = 2;
    first->PutRecordPtr(second, kLink);
    CItemLayout layout;
    layout.SetSource(&model.Items());
    layout.SetColumn(0, kName);
    layout.SetColumn(1, kLink, kAmount, &model.Items()); // the amount of the record a row points to
    second->m_amount = 6.5;
    second->PutRecordPtr(first, kLink);
    // The copy is made while the two items point at each other, so the rows hold the amounts 6.5
    // and 0. Column 1 comes before column 0 in the payload, so the name of a row stands behind its
    // amount.
    const std::vector<BYTE> bytes = CopiedBytes(layout);

    // A row that points nowhere has no value to copy: the copy writes nothing.
    second->SetRecordPtr(nullptr, 0, nullptr, kLink);
    EXPECT_THROW(CopiedBytes(layout), CArchiveException);
    CMemFile untouched;
    {
        // Row 0 still has a linked amount and only row 1 lacks one. An empty file afterwards shows
        // that the cells are checked before even the row count is written, so a failed copy leaves
        // no half payload behind.
        CArchive ar(&untouched, CArchive::store);
        EXPECT_THROW(layout.CopyRows(ar), CArchiveException);
        ar.Close();
    }
    EXPECT_EQ(untouched.GetLength(), 0u);

    // Pasted over rows that point nowhere, the linked values are read and
    // dropped; the names after them still arrive.
    first->SetRecordPtr(nullptr, 0, nullptr, kLink);
    // Both names are changed first, so that the A expected below can only come from the payload.
    first->m_name = "x";
    second->m_name = "y";
    PasteBytes(bytes, [&](CArchive& ar) { layout.PasteRowsOver(ar); });
    EXPECT_EQ(first->m_name, "A");
    EXPECT_EQ(second->m_name, "A");
    // The 6.5 read for row 0 had no record to go to and must not end up in the row's own item.
    EXPECT_EQ(first->m_amount, 0.0);
    layout.SetSource(nullptr);
}

// A number that rounds to zero shows without a minus sign on the screen as
// in print; a text and a number that does not round to zero keep theirs.
TEST(SpreadInfo, ANumberThatShowsZeroShowsNoMinusSign)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    CQvSpreadInfo layout;
    BindItemTable(layout, model);
    // With one decimal, -0.04 rounds to zero and loses its sign, and so does the float's own
    // negative zero. The value -0.4 keeps its sign because a digit other than zero remains. The
    // rule thus looks at the rounded text and not at the sign of the number.
    const struct {
        float length;
        const char* shown;
    } cases[] = {{-0.04f, "0,0"}, {-0.0f, "0,0"}, {-0.4f, "-0,4"}, {0.04f, "0,0"}};
    CString text;
    for (const auto& c : cases) {
        ASSERT_EQ(layout.SetFloatCell(c.length, 0, nullptr, kColLength, 0), 1);
        EXPECT_TRUE(layout.FormatCell(text, kColLength, 0, 0, 0));
        EXPECT_EQ(text, c.shown) << c.length;
        // The grid on the screen formats through the cell.
        layout.GetCell(kColLength, 0).FormatField(text, 0, 0);
        EXPECT_EQ(text, c.shown) << c.length;
    }
    // The same characters as a text are the user's own and pass through unchanged, so the sign may
    // be dropped only for number fields.
    item->m_name = "-0,0";
    EXPECT_TRUE(layout.FormatCell(text, kColName, 0, 0, 0));
    EXPECT_EQ(text, "-0,0");
}
