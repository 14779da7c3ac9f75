// The table of the nodes' load-case results holds, for every node and kind
// of result, the row of the records its list gives: each load case's record
// where it stands at the load case's index linked to that load case, with
// its values, and no row where one does not.
#include "BeamModel.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/NodeResultTable.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whether record number c of the list is linked to load case number c, for
// every load case.
bool StandsInOrder(const CQvRecordList* list, const std::vector<CLastQvRec*>& loadCases)
{
    if (!list || list->GetCount() < static_cast<int>(loadCases.size()))
        return false;
    for (size_t c = 0; c < loadCases.size(); ++c) {
        if (list->GetAt(static_cast<int>(c))->PeekRecordPtr(0) != loadCases[c])
            return false;
    }
    return true;
}

} // namespace

TEST(NodeResultTable, EachNodesListsHaveTheRowsTheirRecordsGive)
{
    // Eight nodes of two kinds each: more lists than are walked at once.
    // Some lists lose a record (in the middle, at the end, at the head), the
    // last node's hold the first load case's record at their end.
    BeamModel model;
    model.AddGeometry();
    for (const float length : {6000.0f, 4500.0f, 5000.0f, 3000.0f, 5500.0f, 4000.0f, 6500.0f})
        model.AppendSpan(length);
    model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
    for (int s = 0; s < model.SpanCount(); ++s) {
        CLastKBRec* loadCase = model.AddLoadCase("L");
        model.AddLoad(loadCase, LT_UNIFORM, s, 0.0f, 0.0f, 3.0f + static_cast<float>(s));
        model.AddLoad(loadCase, LT_POINT, (s + 3) % model.SpanCount(), 1500.0f, 0.0f, 10.0f + static_cast<float>(s));
    }
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    model.Node(1)->GetList(ST_LIST_LOAD_CASE_SUPPORTS)->RemoveAtIndex(3);
    model.Node(4)->GetList(ST_LIST_LOAD_CASE_ROTATIONS)->RemoveAtIndex(6);
    model.Node(6)->GetList(ST_LIST_LOAD_CASE_SUPPORTS)->RemoveAtIndex(0);
    CLastQvRec* first = RecordsOf<CLastQvRec>(model.run->GetLoadCases()).front();
    model.Node(7)->RemoveLoadCaseRecords(first, -1);
    model.Node(7)->AddLoadCaseRecords(first, -1);

    const std::vector<CKnuteQvElem*> nodes = RecordsOf<CKnuteQvElem>(model.run->GetNodes());
    const std::vector<CLastQvRec*> loadCases = RecordsOf<CLastQvRec>(model.run->GetLoadCases());
    ASSERT_EQ(nodes.size(), 8u);
    NodeResultTable table;
    table.Build(nodes, loadCases);

    int rows = 0;
    for (size_t n = 0; n < nodes.size(); ++n) {
        for (const CKnuteQvElem::ResultLists& kind : nodes[n]->GetResultLists()) {
            SCOPED_TRACE(testing::Message() << "node " << n << ", list " << nodes[n]->GetChildListType(kind.loadCases));
            const NodeLoadCaseResult* row = table.RowOf(n, nodes[n], kind.loadCases);
            ASSERT_EQ(row != nullptr, StandsInOrder(kind.loadCases, loadCases));
            if (!row)
                continue;
            ++rows;
            EXPECT_TRUE(table.RowHoldsAll(row, kind.loadCases));
            for (size_t c = 0; c < loadCases.size(); ++c) {
                const CQvRecord* record = kind.loadCases->GetAt(static_cast<int>(c));
                ASSERT_EQ(row[c].record, record);
                ASSERT_GT(row[c].valueCount, 0);
                for (int v = 0; v < row[c].valueCount; ++v)
                    EXPECT_EQ(row[c].values[v], record->GetFloat(v + 1));
            }
        }
    }
    EXPECT_EQ(rows, 16 - 5);
}
