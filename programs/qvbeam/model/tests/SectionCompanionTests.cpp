// The statics companion of a section of the concrete beam: the shear,
// moment and crack records it keeps from the section's results, its summary
// and the ends of the beam.
#include "BeamModel.h"

#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CStatikkBetTverrKB* Companion(CQvTverrElem* section)
{
    return dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
}

// A span of 6 m whose first section has a hogging and a sagging capacity
// section with their results.
struct OneSection : BeamModel {
    OneSection()
    {
        AddGeometry(QB_KIND_RECTANGLE);
        AppendSpan(6000.0f);
        GenerateSections(1000.0f);
        section = Span(0)->GetStation(0);
        CQvRecord* envelope = section->GetEnvelopes()->GetAt(ST_ENVELOPE_ULS);
        envelope->PutFloat(10.0f, 1);
        envelope->PutFloat(-10.0f, 4);
        envelope->PutFloat(25.0f, 7);
        dynamic_cast<CStatikkBetStavKB*>(Span(0)->GetStaticsBar())->BuildCapacitySectionForces(nullptr, 0, 0);
        results = RecordsOf<CQvRecord>(section->GetList(CM_LIST_CAPACITY_RESULTS));
    }
    CQvTverrElem* section = nullptr;
    std::vector<CQvRecord*> results;
};

} // namespace

TEST(SectionCompanion, TheGoverningShearReinforcement)
{
    // Two results in list order with their required shear reinforcement and
    // shear utilisation; requirements within 0.001 of each other go by the
    // utilisation, the first winning ties.
    struct Case {
        const char* name;
        float first, firstUse, second, secondUse;
        float required, use;
    };
    const Case cases[] = {
        {"a larger requirement replaces whatever its utilisation", 10.0f, 0.9f, 10.0004f, 0.5f, 10.0004f, 0.5f},
        {"a nearly equal smaller one with a larger utilisation", 10.0004f, 0.5f, 10.0f, 0.9f, 10.0f, 0.9f},
        {"a nearly equal smaller one with a smaller utilisation", 10.0004f, 0.5f, 10.0f, 0.4f, 10.0004f, 0.5f},
        {"equal utilisations: the first stays", 10.0004f, 0.5f, 10.0f, 0.5f, 10.0004f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneSection model;
        ASSERT_EQ(model.results.size(), 2u);
        model.results[0]->PutFloat(c.first, KR_REQUIRED_STIRRUPS);
        model.results[0]->PutFloat(c.firstUse, KR_SHEAR_UTIL);
        model.results[1]->PutFloat(c.second, KR_REQUIRED_STIRRUPS);
        model.results[1]->PutFloat(c.secondUse, KR_SHEAR_UTIL);
        CStatikkBetTverrKB* companion = Companion(model.section);
        ASSERT_EQ(companion->BuildCapacitySummary(), 1);
        const CQvRecord* shear = companion->GetResult(QB_LIST_SHEAR_RESULTS);
        EXPECT_FLOAT_EQ(shear->GetFloat(2), c.required);
        EXPECT_FLOAT_EQ(shear->GetFloat(3), c.use);
        EXPECT_FLOAT_EQ(shear->GetFloat(1), 25.0f); // the reduced shear of its section force
        EXPECT_FLOAT_EQ(companion->GetResult(QB_LIST_SECTION_SUMMARY)->GetFloat(8), c.use);
        EXPECT_FLOAT_EQ(companion->GetMaxRequiredShearReinforcement(), std::max(c.first, c.second));
    }
}

TEST(SectionCompanion, MomentResultsByTheFaceInTension)
{
    // Result 0 belongs to the hogging section force (top face), result 1 to
    // the sagging one (bottom face).
    OneSection model;
    ASSERT_EQ(model.results.size(), 2u);
    const float top[] = {0.0f, 0.8f, 2.1f, 3.5f, 0.0f, 0.0f, 0.0f, 0.0f, 120.0f};
    const float bottom[] = {0.0f, 0.6f, 4.0f, 1.9f, 0.0f, 0.0f, 0.0f, 0.0f, 90.0f};
    for (int id : {1, 2, 3, 8}) {
        model.results[0]->PutFloat(top[id], id);
        model.results[1]->PutFloat(bottom[id], id);
    }
    CStatikkBetTverrKB* companion = Companion(model.section);
    ASSERT_EQ(companion->BuildCapacitySummary(), 1);
    const CQvRecord* moment = companion->GetResult(QB_LIST_MOMENT_RESULTS);
    const float expected[] = {90.0f, 0.6f, 4.0f, 1.9f, 120.0f, 0.8f, 2.1f, 3.5f};
    const CQvRecord* summary = companion->GetResult(QB_LIST_SECTION_SUMMARY);
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(moment->GetFloat(id), expected[id]);
        EXPECT_FLOAT_EQ(summary->GetFloat(id), expected[id]);
    }
}

TEST(SectionCompanion, CrackResultsOfServiceabilityCombinationsOnly)
{
    // Crack results of kind-8 combinations (displacements only) leave the
    // crack record as it was; those of kind 1 fill it, the largest
    // utilisation winning.
    for (const int kind : {KB_KIND_DISPLACEMENTS_ONLY, KB_KIND_SLS}) {
        SCOPED_TRACE(kind);
        OneSection model;
        model.AddCombination(kind);
        for (CQvRecord* record : RecordsOf<CQvRecord>(model.section->GetCombinationResults())) {
            record->PutFloat(30.0f, 1);
            record->PutFloat(12.0f, 13);
        }
        auto* member = dynamic_cast<CStatikkBetStavKB*>(model.Span(0)->GetStaticsBar());
        ASSERT_EQ(member->BuildServiceabilitySectionForces(nullptr, 1), 1);
        const std::vector<CQvRecord*> cracks = RecordsOf<CQvRecord>(model.section->GetList(CM_LIST_CRACK_RESULTS));
        ASSERT_EQ(cracks.size(), 1u);
        const std::pair<int, float> values[] = {{RR_SPACING, 150.0f}, {RR_WIDTH_W0K, 0.21f}, {RR_UTILISATION, 0.7f},
                                                {RR_WIDTH_W1K, 0.19f}, {RR_ALLOWED_WIDTH, 0.3f}, {RR_SHRINKAGE, -0.4f},
                                                {RR_COVER_RATIO, 1.2f}};
        for (const auto& [id, value] : values)
            cracks[0]->PutFloat(value, id);
        CStatikkBetTverrKB* companion = Companion(model.section);
        ASSERT_EQ(companion->UpdateCrackResult(), 1);
        const CQvRecord* crack = companion->GetResult(QB_LIST_CRACK_RESULTS);
        if (kind == KB_KIND_DISPLACEMENTS_ONLY) {
            for (int id = 0; id < 9; ++id)
                EXPECT_FLOAT_EQ(crack->GetFloat(id), 0.0f) << id;
            continue;
        }
        // Field 7 the shrinkage strain, 8 the cover ratio.
        const float expected[] = {12.0f, 18.0f, 150.0f, 0.21f, 0.7f, 0.19f, 0.3f, -0.4f, 1.2f};
        for (int id = 0; id < 9; ++id)
            EXPECT_FLOAT_EQ(crack->GetFloat(id), expected[id]) << id;
    }
}

TEST(SectionCompanion, TheEndsOfTheBeam)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    for (int i = 0; i < 3; ++i)
        model.AppendSpan(5000.0f);
    model.GenerateSections(1000.0f);
    struct Case {
        const char* name;
        int span;
        bool last;
        int end;
    };
    const Case cases[] = {
        {"first of the first span", 0, false, 1}, {"last of the first span", 0, true, 0},
        {"first of span 2", 1, false, 0},         {"last of span 2", 1, true, 0},
        {"first of the last span", 2, false, 0},  {"last of the last span", 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvRecordList* stations = model.Span(c.span)->GetStations();
        CQvTverrElem* section = model.Station(c.span, c.last ? stations->GetCount() - 1 : 0);
        EXPECT_EQ(Companion(section)->IsBeamEnd(), c.end);
        EXPECT_EQ(Companion(section)->IsAtBeamEnd(), c.end);
    }
    // A middle section of the first span is no end.
    EXPECT_EQ(Companion(model.Station(0, 1))->IsBeamEnd(), 0);
}

TEST(SectionCompanion, TheSpanSummaryGathersTheSectionsSummaries)
{
    // Per section the moment record's utilisations and the crack record's:
    // the span takes the largest of each with the position of the first
    // section that reaches it; the shear utilisation is -1 without shear
    // results, the deflection 0 without displacements.
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(6000.0f);
    model.GenerateSections(1000.0f);
    const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(model.Span(0)->GetStations());
    ASSERT_EQ(sections.size(), 7u);
    const float bottom[] = {0.1f, 0.5f, 0.9f, 0.9f, 0.4f, 0.2f, 0.0f};
    const float top[] = {0.8f, 0.3f, 0.0f, 0.0f, 0.2f, 0.6f, 0.85f};
    const float crack[] = {0.2f, 0.3f, 0.7f, 0.4f, 0.3f, 0.1f, 0.2f};
    for (size_t i = 0; i < sections.size(); ++i) {
        CStatikkBetTverrKB* companion = Companion(sections[i]);
        companion->GetResult(QB_LIST_MOMENT_RESULTS)->PutFloat(bottom[i], 1);
        companion->GetResult(QB_LIST_MOMENT_RESULTS)->PutFloat(top[i], 5);
        companion->GetResult(QB_LIST_CRACK_RESULTS)->PutFloat(crack[i], 4);
    }
    auto* member = dynamic_cast<CStatikkBetStavKB*>(model.Span(0)->GetStaticsBar());
    ASSERT_EQ(member->BuildSpanSummary(), 1);
    const CQvRecord* summary = member->GetSummary();
    ASSERT_NE(summary, nullptr);
    const float expected[] = {sections[2]->GetPosition(), 0.9f, sections[6]->GetPosition(), 0.85f, -1.0f, 0.0f, 0.7f};
    for (int id = 0; id < 7; ++id)
        EXPECT_FLOAT_EQ(summary->GetFloat(id), expected[id]) << id;
}
