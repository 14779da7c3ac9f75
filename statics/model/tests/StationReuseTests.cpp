// A calculation run again keeps the stations of a span whose stations come
// out where they stood, with their result records, and starts their values
// again: whatever changed between the two runs, the second run leaves bit
// for bit what one run over the changed model leaves, and the records of
// the stations match the load cases and combinations of the model.
#include "BeamModel.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvUndoList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/LoadCaseResultTable.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StationPlan.h"
#include "statics/model/StationResultTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

std::vector<const CQvRecord*> ReuseStations(const BeamModel& model)
{
    std::vector<const CQvRecord*> records;
    for (int s = 0; s < model.SpanCount(); ++s) {
        CQvRecordList* stations = model.Span(s)->GetStations();
        for (POSITION pos = stations->GetHeadPosition(); pos;)
            records.push_back(stations->GetNextRecord(pos));
    }
    return records;
}

// A section geometry of a height that the test sets, as the concrete
// geometries have one.
class CReuseSection : public CTGeomKBRec {
public:
    double GetHeight() override { return height; }
    double height = 500.0;
};

// Three spans on a section 500 mm high, a fixed end, two load cases with a
// point load and a trapezoid, an ultimate and a serviceability combination.
struct ReuseBeam {
    ReuseBeam()
    {
        model.run->GetSectionGeometries()->AddTail(new CReuseSection);
        for (const float length : {6000.0f, 4500.0f, 5200.0f})
            model.AppendSpan(length);
        model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
        g = model.AddLoadCase("g");
        for (int s = 0; s < 3; ++s)
            model.AddLoad(g, LT_UNIFORM, s, 0.0f, 0.0f, 4.0f + static_cast<float>(s));
        p = model.AddLoadCase("p");
        model.AddLoad(p, LT_POINT, 1, 1234.0f, 0.0f, 30.0f);
        model.AddLoad(p, LT_TRAPEZOID, 0, 1000.0f, 3000.0f, 2.0f, 7.0f);
        uls = model.AddCombination(KB_KIND_ULS);
        sls = model.AddCombination(KB_KIND_SLS);
        for (CKombKBRec* combination : {uls, sls}) {
            model.AddEntry(combination, g, EK_PERMANENT, 1.2f, 1.0f);
            model.AddEntry(combination, p, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f);
        }
    }

    BeamModel model;
    CLastKBRec* g = nullptr;
    CLastKBRec* p = nullptr;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
};

struct ReuseChange {
    const char* name;
    std::function<void(ReuseBeam&)> apply;
    bool keepsStations; // every station record of the first run stays
};

const ReuseChange kReuseChanges[] = {
    {"nothing", [](ReuseBeam&) {}, true},
    {"a load case added",
     [](ReuseBeam& b) {
         CLastKBRec* w = b.model.AddLoadCase("w");
         b.model.AddLoad(w, LT_UNIFORM, 2, 0.0f, 0.0f, 2.5f);
         b.model.AddEntry(b.sls, w, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.6f);
     },
     true},
    {"a load case removed",
     [](ReuseBeam& b) {
         for (CKombKBRec* combination : {b.uls, b.sls})
             combination->GetEntries()->RemoveAtIndex(1);
         b.model.run->GetLoadCases()->RemoveAtIndex(1);
     },
     false},
    {"a combination added",
     [](ReuseBeam& b) {
         CKombKBRec* combination = b.model.AddCombination(KB_KIND_SLS);
         b.model.AddEntry(combination, b.p, EK_VARIABLE_TOTAL, 1.0f, 0.0f, 0.5f);
     },
     false},
    {"a combination made serviceability",
     [](ReuseBeam& b) { b.uls->SetInt(KB_KIND_SLS, kTyped, nullptr, KB_KIND); }, false},
    {"a combination made ultimate", [](ReuseBeam& b) { b.sls->SetInt(KB_KIND_ULS, kTyped, nullptr, KB_KIND); }, false},
    {"a point load moved",
     [](ReuseBeam& b) {
         b.p->GetLoads()->GetAt(0)->SetFloat(2222.0f, kTyped, nullptr, EL_X1);
     },
     false},
    {"a support made fixed", [](ReuseBeam& b) { b.model.Node(2)->SetInt(ST_FIXED, kTyped, nullptr, KO_TYPE); }, true},
    {"a span appended", [](ReuseBeam& b) { b.model.AppendSpan(3000.0f); }, false},
    {"a span inserted", [](ReuseBeam& b) { b.model.InsertSpan(1, 3500.0f); }, false},
    {"a span made longer",
     [](ReuseBeam& b) { b.model.Span(2)->SetFloat(8000.0f, kTyped, nullptr, SB_LENGTH); }, false},
    {"the section made higher",
     [](ReuseBeam& b) { static_cast<CReuseSection*>(b.model.run->GetSectionGeometries()->GetAt(0))->height = 800.0; }, false},
};

} // namespace

TEST(StationReuse, ASecondRunLeavesWhatOneRunOverTheChangedModelLeaves)
{
    for (const ReuseChange& change : kReuseChanges) {
        ReuseBeam once;
        change.apply(once);
        ASSERT_EQ(once.model.run->SolveStiffness(), 1) << change.name;

        ReuseBeam twice;
        ASSERT_EQ(twice.model.run->SolveStiffness(), 1) << change.name;
        const std::vector<const CQvRecord*> before = ReuseStations(twice.model);
        change.apply(twice);
        ASSERT_EQ(twice.model.run->SolveStiffness(), 1) << change.name;

        EXPECT_EQ(StationDump(twice.model), StationDump(once.model)) << change.name;
        if (change.keepsStations) {
            EXPECT_EQ(ReuseStations(twice.model), before) << change.name;
        }
    }
}

TEST(StationReuse, AThirdRunAfterAnUndoLeavesWhatTheFirstLeft)
{
    ReuseBeam beam;
    ASSERT_EQ(beam.model.run->SolveStiffness(), 1);
    const std::vector<std::uint64_t> first = StationDump(beam.model);

    beam.model.BeginAction();
    CLastKBRec* w = beam.model.AddLoadCase("w");
    beam.model.AddLoad(w, LT_POINT, 0, 2500.0f, 0.0f, 12.0f);
    beam.model.EndAction();
    ASSERT_EQ(beam.model.run->SolveStiffness(), 1);
    EXPECT_NE(StationDump(beam.model), first);

    beam.model.doc.GetUndoList()->Undo();
    ASSERT_EQ(beam.model.run->SolveStiffness(), 1);
    EXPECT_EQ(StationDump(beam.model), first);
}

// A generation that keeps stations hands their load-case results on as rows,
// the records FindLoadCaseResults finds; a span that turns out not to keep
// all its stations (here the last station of the middle span has lost a
// result) takes its rows back, since its stations are made again.
TEST(StationReuse, KeptRowsHoldTheResultsOfTheStationsKeptOnly)
{
    ReuseBeam beam;
    ASSERT_EQ(beam.model.run->SolveStiffness(), 1);
    CQvRecordList* middle = beam.model.Span(1)->GetStations();
    static_cast<CQvTverrElem*>(middle->GetAt(middle->GetCount() - 1))->RemoveLoadCaseResult(nullptr, 0);
    const std::vector<const CQvRecord*> before = ReuseStations(beam.model);

    LoadCaseResultTable kept;
    {
        const KeptResultsScope keeping(kept);
        for (int s = 0; s < beam.model.SpanCount(); ++s)
            beam.model.Span(s)->GenerateSections(0.0f);
    }
    EXPECT_EQ(KeptRowCount(), 0u);

    std::vector<const CQvTverrElem*> expected;
    for (const int s : {0, 2}) {
        CQvRecordList* stations = beam.model.Span(s)->GetStations();
        for (POSITION pos = stations->GetHeadPosition(); pos;)
            expected.push_back(static_cast<const CQvTverrElem*>(stations->GetNextRecord(pos)));
    }
    ASSERT_EQ(kept.stations, expected);
    ASSERT_NE(ReuseStations(beam.model), before);

    std::vector<LinkTarget> targets;
    for (CLastQvRec* loadCase : RecordsOf<CLastQvRec>(beam.model.run->GetLoadCases()))
        targets.push_back(LinkTargetOf(loadCase));
    ASSERT_EQ(kept.loadCases.size(), targets.size());
    std::vector<CTLastSnittRec*> found;
    for (size_t row = 0; row < kept.stations.size(); ++row) {
        kept.stations[row]->FindLoadCaseResults(targets, found);
        ASSERT_EQ(std::vector<CTLastSnittRec*>(kept.results.begin() + row * targets.size(),
                                               kept.results.begin() + (row + 1) * targets.size()),
                  found);
        EXPECT_EQ(std::count(found.begin(), found.end(), nullptr), 0);
    }
}

namespace {

// A companion that makes one of the bar's stations anew once they are
// built: the same count, the same first and last station.
class CRebuildingCompanion : public CStatikkStavKB {
public:
    void OnStationsBuilt(CStavQvElem* bar) override
    {
        const float x = bar->GetStation(2)->GetPosition();
        bar->RemoveSectionAt(2);
        bar->InsertSectionAt(x, nullptr);
    }
};

struct OfferedRowsChange {
    const char* name;
    std::function<void(ReuseBeam&)> beforeGeneration;
    std::function<void(ReuseBeam&)> afterGeneration;
};

void Unchanged(ReuseBeam&) {}

const OfferedRowsChange kOfferedRowsChanges[] = {
    {"nothing", Unchanged, Unchanged},
    {"a combination not calculated since the run before",
     [](ReuseBeam& b) {
         b.uls->SetInt(KB_KIND_NOT_CALCULATED, kTyped, nullptr, KB_KIND);
         b.model.run->SolveStiffness();
     },
     Unchanged},
    {"a station without a combination result",
     [](ReuseBeam& b) { b.model.Span(1)->GetStation(3)->RemoveCombinationResult(nullptr, 1); }, Unchanged},
    {"a station removed after", Unchanged, [](ReuseBeam& b) { b.model.Span(0)->RemoveSectionAt(3); }},
    {"the last station made anew after", Unchanged,
     [](ReuseBeam& b) {
         CStavQvElem* span = b.model.Span(2);
         const int last = span->GetStations()->GetCount() - 1;
         const float x = span->GetStation(last)->GetPosition();
         span->RemoveSectionAt(last);
         span->InsertSectionAt(x, nullptr);
     }},
    {"a companion that makes a station anew",
     [](ReuseBeam& b) {
         CQvRecordList* companion = b.model.Span(1)->GetList(ST_LIST_COMPANION);
         companion->RemoveAll();
         companion->AddTail(new CRebuildingCompanion);
     },
     Unchanged},
};

} // namespace

// The stations a generation keeps offer the table of stations their rows;
// whatever befell the stations, the table built holds the stations of the
// spans in their order with the records each answers for the combinations
// and the envelopes.
TEST(StationReuse, TheTableOfStationsHoldsWhatTheStationsAnswer)
{
    for (const OfferedRowsChange& change : kOfferedRowsChanges) {
        ReuseBeam beam;
        ASSERT_EQ(beam.model.run->SolveStiffness(), 1) << change.name;
        change.beforeGeneration(beam);
        LoadCaseResultTable kept;
        StationResultTable table;
        {
            const KeptResultsScope keeping(kept, &table);
            for (int s = 0; s < beam.model.SpanCount(); ++s)
                beam.model.Span(s)->GenerateSections(0.0f);
        }
        change.afterGeneration(beam);
        const std::vector<CKombQvRec*> combinations = RecordsOf<CKombQvRec>(beam.model.run->GetCombinations());
        table.Build(RecordsOf<CStavQvElem>(beam.model.run->GetSpans()), combinations);

        std::vector<const CQvRecord*> stations;
        std::vector<const CQvRecord*> records;
        for (int s = 0; s < beam.model.SpanCount(); ++s) {
            for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(beam.model.Span(s)->GetStations())) {
                stations.push_back(station);
                for (CKombQvRec* combination : combinations)
                    records.push_back(station->GetCombinationResult(combination, -1));
                for (const int envelope : {ST_ENVELOPE_ULS, ST_ENVELOPE_SLS})
                    records.push_back(station->GetCombinationResult(nullptr, envelope));
            }
        }
        std::vector<const CQvRecord*> tableStations;
        std::vector<const CQvRecord*> tableRecords;
        for (size_t row = 0; row < table.StationCount(); ++row) {
            tableStations.push_back(table.StationAt(row));
            for (CQvRecord* record : table.RowAt(row))
                tableRecords.push_back(record);
        }
        EXPECT_EQ(tableStations, stations) << change.name;
        EXPECT_EQ(tableRecords, records) << change.name;
        EXPECT_NE(std::count(records.begin(), records.end(), nullptr), static_cast<std::ptrdiff_t>(records.size()))
            << change.name;
    }
}
