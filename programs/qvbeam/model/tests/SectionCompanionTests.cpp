// The statics companion of a section of the concrete beam: the shear,
// moment and crack records it keeps from the section's results, its summary
// and the ends of the beam.
#include "BeamModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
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
    explicit OneSection(int modelKind = QB_MODEL_BEAM) : BeamModel(modelKind)
    {
        AddGeometry(modelKind == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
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

TEST(SectionCompanion, TheOuterBarLevelOfAFace)
{
    // The smallest clear cover of the active list's groups less the
    // diameter of the first stirrup (a beam's; a slab has none); 0 without
    // a group in the active list of the face.
    struct Case {
        const char* name;
        int model;
        bool designPair;           // the first pair (required) active
        std::vector<float> bottom; // covers of the given bottom groups
        std::vector<float> top;    // of the given top groups
        int face;
        float expected;
    };
    const Case cases[] = {
        {"beam, bottom: the smallest cover less the stirrup", QB_MODEL_BEAM, false, {60.0f, 40.0f}, {50.0f}, 0, 30.0f},
        {"beam, top", QB_MODEL_BEAM, false, {60.0f, 40.0f}, {50.0f}, 1, 40.0f},
        {"beam, any other face is the top", QB_MODEL_BEAM, false, {60.0f}, {55.0f, 45.0f}, 2, 35.0f},
        {"beam, a face without groups", QB_MODEL_BEAM, false, {60.0f}, {}, 1, 0.0f},
        {"beam, the given groups of the pair not active", QB_MODEL_BEAM, true, {60.0f}, {50.0f}, 0, 0.0f},
        {"slab, no stirrup term", QB_MODEL_SLAB, false, {35.0f, 25.0f}, {30.0f}, 0, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model(c.model);
        model.AddGeometry(c.model == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
        model.AppendSpan(6000.0f);
        model.GenerateSections(1000.0f);
        auto* section = dynamic_cast<CBDekBjeTverr*>(model.Station(0, 2));
        ASSERT_NE(section, nullptr);
        for (const auto& [typeId, covers] : {std::pair{CM_LIST_GIVEN_BOTTOM, c.bottom}, std::pair{CM_LIST_GIVEN_TOP, c.top}}) {
            CBTArmStrekk* list = section->GetBarListById(typeId);
            ASSERT_NE(list, nullptr);
            for (const float cover : covers) {
                CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
                group->PutFloat(16.0f, BA_DIAMETER);
                group->PutFloat(cover, BA_COVER);
            }
        }
        if (auto* beam = dynamic_cast<CBBjelkeTverr*>(section)) {
            auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam->GetStirrupList(CM_LIST_GIVEN_STIRRUPS));
            ASSERT_NE(stirrups, nullptr);
            if (stirrups->GetCount() == 0)
                stirrups->AddTail(nullptr);
            stirrups->GetFirstStirrup()->PutFloat(10.0f, BQ_DIAMETER);
        } else {
            EXPECT_EQ(c.model, QB_MODEL_SLAB);
        }
        section->SelectBarLists(c.designPair ? 1 : 0);
        EXPECT_FLOAT_EQ(Companion(section)->GetOuterBarLevel(c.face), c.expected);
        // Another section's companion asked about this section answers the
        // same.
        EXPECT_FLOAT_EQ(Companion(model.Station(0, 0))->GetOuterBarLevel(c.face, section), c.expected);
    }
}

TEST(SectionCompanion, TheRequiredReinforcementBesideTheReinforcementLaidIn)
{
    // Fields 4 and 5 (stirrups laid in and required) start at 7 and 9. A
    // slab has no stirrup lists: both stay unless the capacity results
    // require shear reinforcement, which then is field 5 as it stands. A
    // beam takes its stirrup lists' areas per metre. The required bottom
    // bars Ø10 c100 give 785.4 mm2/m in field 2 of a slab, 3Ø10 235.6 mm2
    // of a beam.
    struct Case {
        const char* name;
        int model;
        float requiredShear; // of both capacity results
        float laidIn, required;
    };
    const Case cases[] = {
        {"slab, no shear reinforcement required", QB_MODEL_SLAB, 0.0f, 7.0f, 9.0f},
        {"slab, shear reinforcement required", QB_MODEL_SLAB, 12.5f, 7.0f, 12.5f},
        // 2 legs of Ø10 every 200 mm laid in, every 100 mm required.
        {"beam, its stirrups", QB_MODEL_BEAM, 12.5f, 785.398f, 1570.796f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneSection model(c.model);
        ASSERT_EQ(model.results.size(), 2u);
        for (CQvRecord* result : model.results)
            result->PutFloat(c.requiredShear, KR_REQUIRED_STIRRUPS);
        auto* section = dynamic_cast<CBDekBjeTverr*>(model.section);
        ASSERT_NE(section, nullptr);
        CBTArmStrekk* required = section->GetBarListById(CM_LIST_REQUIRED_BOTTOM);
        CQvRecord* group = required->GetRecordAt(required->AddTail(nullptr));
        group->PutFloat(10.0f, BA_DIAMETER);
        group->PutFloat(100.0f, BA_SPACING);
        group->PutInt(3, BA_BARS);
        if (auto* beam = dynamic_cast<CBBjelkeTverr*>(section)) {
            for (const auto& [typeId, spacing] : {std::pair{CM_LIST_GIVEN_STIRRUPS, 200.0f},
                                                  std::pair{CM_LIST_REQUIRED_STIRRUPS, 100.0f}}) {
                auto* stirrups = dynamic_cast<CBTArmBoyleRec*>(beam->GetStirrupList(typeId));
                ASSERT_NE(stirrups, nullptr);
                if (stirrups->GetCount() == 0)
                    stirrups->AddTail(nullptr);
                CBTArmBQvRec* first = stirrups->GetFirstStirrup();
                first->PutFloat(10.0f, BQ_DIAMETER);
                first->PutFloat(spacing, BQ_SPACING);
                first->PutInt(2, BQ_LEGS);
            }
        }
        CStatikkBetTverrKB* companion = Companion(model.section);
        CQvRecord* record = companion->GetResult(QB_LIST_REQUIRED);
        record->PutFloat(7.0f, 4);
        record->PutFloat(9.0f, 5);
        ASSERT_EQ(companion->UpdateRequiredReinforcement(), 1);
        // Per metre of slab; three bars in a beam.
        EXPECT_NEAR(record->GetFloat(2), c.model == QB_MODEL_SLAB ? 785.398f : 235.619f, 0.01f);
        EXPECT_FLOAT_EQ(record->GetFloat(3), 0.0f);
        EXPECT_NEAR(record->GetFloat(4), c.laidIn, 0.01f);
        EXPECT_NEAR(record->GetFloat(5), c.required, 0.01f);
    }
}
