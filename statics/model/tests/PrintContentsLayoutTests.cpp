// The layouts of the print contents: every cell of the contents' row and
// of each combination's row is the field of the record the print dialog
// shows and stores, and a value set through a cell reaches that record.
#include "BeamModel.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CStaBjeKombUtsInfo.h"
#include "statics/model/CStaBjeUtsInfo.h"
#include "statics/model/CStaBjeUtsRec.h"

#include <gtest/gtest.h>

namespace {

// What a layout answers for one cell: the record behind it and the field of that record.
struct Cell {
    CQvRecord* record;
    int field;
};

// GetCellRecord returns the record and fills in the field through its third argument. The field
// starts at -1, so one left unset cannot pass for field 0.
Cell CellOf(CQvSpreadInfo& layout, int column, int row)
{
    Cell cell{nullptr, -1};
    cell.record = layout.GetCellRecord(column, row, cell.field);
    return cell;
}

} // namespace

TEST(PrintContentsLayouts, EveryCellIsTheFieldOfItsRecord)
{
    BeamModel model;
    model.AddGeometry();
    for (int i = 0; i < 3; ++i)
        model.AppendSpan(6000.0f);
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    uls->PutString("Brudd", KB_NAME);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    sls->PutString("Bruk", KB_NAME);
    CStaBjeUtsRec* contents = model.run->GetPrintOptions();
    ASSERT_NE(contents, nullptr);
    ASSERT_EQ(contents->GetSpanChoices()->GetCount(), 3);

    CStaBjeUtsInfo layout;
    layout.SetMainSource(model.run);
    // Before the span columns, the column number is itself the field id, so the two numberings
    // must stay in step.
    for (int column = 0; column < PU_FIRST_SPAN_COLUMN; ++column) {
        SCOPED_TRACE(column);
        const Cell cell = CellOf(layout, column, 0);
        EXPECT_EQ(cell.record, contents);
        EXPECT_EQ(cell.field, column);
    }
    // Each span column leads to a choice record of its own, with the choice in field 0.
    for (int span = 0; span < 3; ++span) {
        SCOPED_TRACE(span);
        const Cell cell = CellOf(layout, PU_FIRST_SPAN_COLUMN + span, 0);
        EXPECT_EQ(cell.record, contents->GetSpanChoices()->GetAt(span));
        EXPECT_EQ(cell.field, 0);
    }
    // With three spans the last span column is at offset 2, so offset 3 is the first column
    // without a record.
    EXPECT_EQ(layout.RecordAt(PU_FIRST_SPAN_COLUMN + 3, 0), nullptr);

    CStaBjeKombUtsInfo combinations;
    combinations.SetMainSource(model.run);
    // The layout was given the run record only and has to find the list of combination choices
    // from it.
    ASSERT_EQ(combinations.GetSource(), contents->GetCombinationChoices());
    // The rows follow the order in which the combinations were added.
    const struct {
        CKombKBRec* combination;
        const char* name;
        int kind;
    } rows[] = {{uls, "Brudd", KB_KIND_ULS}, {sls, "Bruk", KB_KIND_SLS}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        CKombValgRec* choice = contents->GetCombinationChoice(row);
        ASSERT_NE(choice, nullptr);
        CString name;
        int kind = -1;
        EXPECT_TRUE(combinations.GetStringCell(name, KV_NAME_COLUMN, row));
        EXPECT_EQ(name, rows[row].name);
        EXPECT_TRUE(combinations.GetIntCell(kind, KV_KIND_COLUMN, row));
        EXPECT_EQ(kind, rows[row].kind);
        // Name and kind come from the combination itself, while the cells after them belong to the
        // choice record.
        EXPECT_EQ(CellOf(combinations, KV_NAME_COLUMN, row).record, rows[row].combination);
        // The fields lie side by side in id order: KV_SUMMARY falls on KV_FIRST_FIELD_COLUMN and
        // the next id one column further.
        for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field) {
            const Cell cell = CellOf(combinations, KV_FIRST_FIELD_COLUMN + field - KV_SUMMARY, row);
            EXPECT_EQ(cell.record, choice);
            EXPECT_EQ(cell.field, field);
        }
        for (int span = 0; span < 3; ++span) {
            const Cell cell = CellOf(combinations, KV_FIRST_SPAN_COLUMN + span, row);
            EXPECT_EQ(cell.record, choice->GetSpanChoices()->GetAt(span));
            EXPECT_EQ(cell.field, 0);
        }
    }

    // A value set through a cell is the record's.
    ASSERT_EQ(layout.SetIntCell(1, 0, nullptr, PU_FIRST_SPAN_COLUMN + 1, 0), 1);
    // Read from the record and not through the layout, so a value kept only in the layout would
    // fail.
    EXPECT_EQ(contents->GetSpanChoices()->GetAt(1)->GetInt(0), 1);
    // Row 1 is the second combination, so the value must arrive in choice 1.
    ASSERT_EQ(combinations.SetIntCell(1, 0, nullptr, KV_FIRST_FIELD_COLUMN + KV_DISPLACEMENTS - KV_SUMMARY, 1), 1);
    EXPECT_EQ(contents->GetCombinationChoice(1)->GetInt(KV_DISPLACEMENTS), 1);
    // Both layouts let go of their sources while the model still exists.
    layout.SetSource(nullptr);
    combinations.SetSource(nullptr);
}
