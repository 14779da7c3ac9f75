// A calculation takes the combinations, the envelopes and the span forces
// block by block of spans. The blocks cover the spans in their order, each
// with the stations asked for, and a beam taken in blocks of any size holds
// bit for bit what it holds taken as one block: at its stations, in its span
// forces and at its nodes.
#include "BeamModel.h"

#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StationResultTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr size_t kOneBlock = std::numeric_limits<size_t>::max();

// A run whose blocks take at least the given number of stations (0: as
// many as the run's own take).
class CBlockRun : public CStatBjelkQvRec {
public:
    explicit CBlockRun(size_t rows) : m_rows(rows) {}
    size_t StationBlockRows() const override { return m_rows ? m_rows : CStatBjelkQvRec::StationBlockRows(); }

private:
    size_t m_rows;
};

// A run in blocks of a span each that, once the section forces are
// computed, puts a record linked to nothing and holding a number that is not
// finite into a list of a station of the last span.
class CStrayNumberRun : public CBlockRun {
public:
    explicit CStrayNumberRun(int listType) : CBlockRun(1), m_listType(listType) {}

protected:
    bool OnLoadCaseSectionsComputed(CLastQvRec*) override
    {
        auto* span = static_cast<CStavQvElem*>(GetSpans()->GetAt(GetSpans()->GetCount() - 1));
        auto* station = static_cast<CQvTverrElem*>(span->GetStations()->GetAt(1));
        CQvRecordList* list = *station->GetChildList(m_listType);
        list->GetRecordAt(list->AddTail(nullptr))->PutFloat(std::nanf(""), 1);
        return false;
    }

private:
    int m_listType;
};

// Twelve spans of 3 to 7.4 m, fixed at the left end, a spring at node 6;
// four load cases with uniform, point, trapezoid and moment loads; two
// ultimate combinations, one of serviceability, one of displacements only
// and one not calculated; with a span-wise entry when asked.
void BuildBeam(BeamModel& model, bool spanwise)
{
    model.AddGeometry();
    for (int s = 0; s < 12; ++s)
        model.AppendSpan(3000.0f + 400.0f * static_cast<float>((s * 5) % 12));
    model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
    model.Node(6)->PutInt(ST_SPRING, KO_TYPE);
    model.Node(6)->PutFloat(5e10f, KO_SPRING);
    std::vector<CLastKBRec*> loadCases;
    for (int c = 0; c < 4; ++c) {
        CLastKBRec* loadCase = model.AddLoadCase(c == 0 ? "g" : "p");
        for (int s = 0; s < 12; ++s) {
            model.AddLoad(loadCase, LT_UNIFORM, s, 0.0f, 0.0f, 1.0f + static_cast<float>(c));
            if ((s + c) % 3 == 0)
                model.AddLoad(loadCase, LT_POINT, s, 1100.0f, 0.0f, 20.0f);
            if ((s + c) % 4 == 0)
                model.AddLoad(loadCase, LT_TRAPEZOID, s, 500.0f, 2000.0f, 2.0f, 8.0f);
            if ((s + c) % 5 == 0)
                model.AddLoad(loadCase, LT_MOMENT, s, 1700.0f, 0.0f, 15.0f);
        }
        loadCases.push_back(loadCase);
    }
    for (const int kind :
         {KB_KIND_ULS, KB_KIND_SLS, KB_KIND_ULS, KB_KIND_DISPLACEMENTS_ONLY, KB_KIND_NOT_CALCULATED}) {
        CKombKBRec* combination = model.AddCombination(kind);
        model.AddEntry(combination, loadCases[0], EK_PERMANENT, 1.35f, 1.0f);
        for (int c = 1; c < 4; ++c) {
            const int criterion = spanwise && c == 2 && kind == KB_KIND_ULS ? EK_VARIABLE_SPANWISE : EK_VARIABLE_TOTAL;
            model.AddEntry(combination, loadCases[c], criterion, 1.5f, 0.0f, c == 1 ? 1.0f : 0.7f);
        }
    }
}

// Every field of every record the run leaves at the stations, the spans'
// span forces and the nodes.
std::vector<std::uint64_t> ResultDump(const BeamModel& model)
{
    std::vector<std::uint64_t> out = StationDump(model);
    const auto appendLists = [&out](CQvRecord* owner, std::initializer_list<int> typeIds) {
        for (const int typeId : typeIds) {
            CQvRecordList** list = owner->GetChildList(typeId);
            out.push_back(list && *list ? static_cast<std::uint64_t>((*list)->GetCount()) : 99);
            for (POSITION pos = list && *list ? (*list)->GetHeadPosition() : nullptr; pos;)
                AppendFieldBits((*list)->GetNextRecord(pos), out);
        }
    };
    for (int s = 0; s < model.SpanCount(); ++s)
        appendLists(model.Span(s), {ST_LIST_SPAN_FORCES});
    for (int n = 0; n < model.NodeCount(); ++n)
        appendLists(model.Node(n), {ST_LIST_LOAD_CASE_SUPPORTS, ST_LIST_COMBINATION_SUPPORTS,
                                    ST_LIST_LOAD_CASE_ROTATIONS, ST_LIST_COMBINATION_ROTATIONS,
                                    ST_LIST_SUPPORT_ENVELOPES, ST_LIST_ROTATION_ENVELOPES});
    return out;
}

// What the beam holds after a run and after a second run, with blocks of
// the given number of stations.
std::vector<std::uint64_t> SolvedTwice(size_t rows, bool spanwise)
{
    BeamModel model(new CBlockRun(rows));
    BuildBeam(model, spanwise);
    EXPECT_EQ(model.run->SolveStiffness(), 1);
    std::vector<std::uint64_t> dump = ResultDump(model);
    EXPECT_EQ(model.run->SolveStiffness(), 1);
    const std::vector<std::uint64_t> again = ResultDump(model);
    dump.insert(dump.end(), again.begin(), again.end());
    return dump;
}

} // namespace

TEST(StationBlocks, ABeamTakenInBlocksHoldsWhatItHoldsTakenAsOneBlock)
{
    for (const bool spanwise : {false, true}) {
        const std::vector<std::uint64_t> whole = SolvedTwice(kOneBlock, spanwise);
        // Blocks of a span each, of a few spans, and the run's own.
        for (const size_t rows : {size_t{1}, size_t{60}, size_t{0}}) {
            EXPECT_EQ(SolvedTwice(rows, spanwise), whole) << rows << (spanwise ? " span-wise" : "");
        }
    }
}

// The walks that check the numbers of the stations' results on their way
// check those of every block: a number that is not finite in the last one
// ends the run.
TEST(StationBlocks, ANumberNotFiniteInTheLastBlockEndsTheRun)
{
    for (const int listType : {ST_LIST_LOAD_CASE_SECTIONS, ST_LIST_COMBINATION_SECTIONS, ST_LIST_SECTION_ENVELOPES}) {
        SCOPED_TRACE(listType);
        TestResponder().Reset();
        BeamModel model(new CStrayNumberRun(listType));
        BuildBeam(model, false);
        EXPECT_EQ(model.run->SolveStiffness(), 0);
        EXPECT_EQ(TestResponder().Texts().size(), 1u);
    }
    TestResponder().Reset();
}

TEST(StationBlocks, BlocksTakeWholeSpansInOrderWithTheStationsAskedFor)
{
    BeamModel model;
    BuildBeam(model, false);
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    StationResultTable table;
    EXPECT_EQ(table.Blocks(10).size(), 1u);
    EXPECT_EQ(table.Blocks(10)[0].endRow, 0u);
    table.Build(RecordsOf<CStavQvElem>(model.run->GetSpans()), RecordsOf<CKombQvRec>(model.run->GetCombinations()));
    std::vector<size_t> rowsOfSpan;
    for (int s = 0; s < model.SpanCount(); ++s)
        rowsOfSpan.push_back(static_cast<size_t>(model.Span(s)->GetStations()->GetCount()));

    for (const size_t minRows : {size_t{0}, size_t{1}, size_t{30}, size_t{100}, size_t{100000}}) {
        SCOPED_TRACE(minRows);
        const std::vector<StationBlock> blocks = table.Blocks(minRows);
        size_t span = 0;
        size_t row = 0;
        for (const StationBlock& block : blocks) {
            ASSERT_EQ(block.firstSpan, span);
            ASSERT_EQ(block.firstRow, row);
            ASSERT_LT(block.firstSpan, block.endSpan);
            size_t withoutLast = 0;
            for (; span < block.endSpan; ++span) {
                withoutLast = row - block.firstRow;
                row += rowsOfSpan[span];
            }
            EXPECT_EQ(block.endRow, row);
            // As few spans as reach the rows asked for, one at least; the
            // last block takes the spans left.
            if (&block != &blocks.back()) {
                EXPECT_GE(row - block.firstRow, minRows);
            }
            if (block.endSpan - block.firstSpan > 1) {
                EXPECT_LT(withoutLast, minRows);
            }
        }
        EXPECT_EQ(span, rowsOfSpan.size());
        EXPECT_EQ(row, table.StationCount());
    }
    EXPECT_EQ(table.Blocks(0).size(), rowsOfSpan.size());
    EXPECT_EQ(table.Blocks(100000).size(), 1u);
    // The run's own blocks divide this beam.
    EXPECT_GT(table.Blocks(CBlockRun(0).StationBlockRows()).size(), 1u);
}
