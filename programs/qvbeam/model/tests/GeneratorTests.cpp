// The reinforcement proposal from the required reinforcement of the
// sections: bottom bars continuous and curtailed, one run of top bars over
// the beam, stirrups by zone, and the failures that leave the lists as
// they were.
#include "BeamModel.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CStavAvsPrismRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kQuarterPi = 0.785398163397448;

// A beam (600 mm high) or a slab (200 mm) of 6 m spans on supports without
// width, with sections every 1000 mm, whose sections require what a test
// gives them.
struct GeneratorBeam : BeamModel {
    GeneratorBeam(int spans, int model = QB_MODEL_BEAM, int kind = QB_KIND_RECTANGLE) : BeamModel(model)
    {
        if (model == QB_MODEL_SLAB) {
            Type(AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 200.0f);
        } else {
            CBetTGQvRec* beam = AddGeometry(kind);
            Type(beam, RT_WIDTH, 300.0f);
            Type(beam, RT_HEIGHT, 600.0f);
        }
        for (int i = 0; i < spans; ++i)
            AppendSpan(6000.0f);
        for (int i = 0; i <= spans; ++i)
            Node(i)->PutFloat(0.0f, KO_WIDTH);
        GenerateSections(1000.0f);
    }
    CKGenArmKBRec* Data() const { return dynamic_cast<CKGenArmKBRec*>(run->GetGeneralReinforcement()); }
    std::vector<CQvTverrElem*> Sections(int span) const { return RecordsOf<CQvTverrElem>(Span(span)->GetStations()); }
    // The required area of each section of a span in one layer of room 4
    // (beams; cover 30) or in one layer per area given (slabs), none for 0.
    void Require(int span, int listType, const std::vector<float>& areas, int layers = 1)
    {
        const std::vector<CQvTverrElem*> sections = Sections(span);
        ASSERT_EQ(sections.size(), areas.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            CQvRecordList* list = sections[i]->GetList(listType);
            ASSERT_NE(list, nullptr);
            for (int layer = 0; layer < layers && areas[i] > 0.0f; ++layer) {
                CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
                group->PutInt(1, BA_BUNDLE);
                group->PutFloat(30.0f + 40.0f * layer, BA_COVER);
                if (run->GetModelKind() == QB_MODEL_SLAB) {
                    // Ø10 at the spacing that gives the area per metre.
                    group->PutFloat(10.0f, BA_DIAMETER);
                    group->PutFloat(static_cast<float>(1000.0 * kQuarterPi * 100.0 / (areas[i] / layers)), BA_SPACING);
                } else {
                    group->PutInt(4, BA_BARS);
                    group->PutFloat(static_cast<float>(std::sqrt(areas[i] / layers / 4.0 / kQuarterPi)), BA_DIAMETER);
                }
            }
        }
    }
    void Use(int kind, int from, int to)
    {
        CKArmForsKBRec* option = Data()->GetOption(kind);
        option->PutBool(1, AO_ACTIVE);
        CQvRecord* entry = option->GetEntries()->GetRecordAt(option->GetEntries()->AddTail(nullptr));
        entry->PutInt(from, AF_FROM);
        entry->PutInt(to, AF_TO);
    }
    std::vector<CKLArmSKBRec*> Bars(CQvRecordList* list) const { return RecordsOf<CKLArmSKBRec>(list); }
};

// The rounding of the bar records.
float Start(float x)
{
    return 10.0f * std::trunc(0.1f * x + 0.2f);
}
float End(float x)
{
    return 10.0f * std::trunc(0.1f * x + 0.8f);
}

// Markers of positions at the cover from the beam's ends.
constexpr float kBeamStart = -1.0f;
constexpr float kBeamEnd = -2.0f;
float At(float x, float cover, float length)
{
    return x == kBeamStart ? cover : x == kBeamEnd ? length - cover : x;
}

} // namespace

TEST(ReinforcementProposal, BottomBarsOfOneSpanContinuousOrCurtailed)
{
    // Ø16 bars (A1 = 201.06 mm2), a layer of room 4 with cover 30 in a beam
    // 600 mm high: the bars lie 600 - 30 - 8 = 562 mm down. The beam ends
    // stop the bars at the side cover.
    struct Case {
        const char* name;
        bool curtailed;
        std::vector<float> areas;
        std::vector<int> counts;
        std::vector<float> starts, ends;
    };
    const Case cases[] = {
        {"600 mm2 everywhere: trunc(600/201.06 + 0.9) = 3 bars", false,
         {600, 600, 600, 600, 600, 600, 600}, {3}, {kBeamStart}, {kBeamEnd}},
        {"600 mm2 in the middle, not curtailed", false, {100, 100, 600, 600, 600, 100, 100}, {3}, {kBeamStart},
         {kBeamEnd}},
        {"curtailed with a minimum of 300: 2 bars, and 1 over the zone 1000-5000 +- 30 x 16", true,
         {100, 100, 600, 600, 600, 100, 100}, {2, 1}, {kBeamStart, 1000.0f - 480.0f}, {kBeamEnd, 5000.0f + 480.0f}},
        {"curtailed with two zones: not curtailed", true, {100, 100, 600, 100, 600, 100, 100}, {3}, {kBeamStart},
         {kBeamEnd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorBeam beam(1);
        beam.Require(0, CM_LIST_REQUIRED_BOTTOM, c.areas);
        if (c.curtailed)
            beam.Use(GO_BOTTOM_CURTAILED, 1, 1);
        ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
        const std::vector<CKLArmSKBRec*> bars = beam.Bars(beam.run->GetBottomBars());
        ASSERT_EQ(bars.size(), c.counts.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_FLOAT_EQ(bars[i]->GetFloat(LA_DIAMETER), 16.0f);
            EXPECT_EQ(bars[i]->GetInt(LA_BARS), c.counts[i]);
            EXPECT_FLOAT_EQ(bars[i]->GetFloat(LA_DEPTH), 562.0f);
            const float cover = beam.Data()->GetFloat(GA_SIDE_COVER);
            EXPECT_FLOAT_EQ(bars[i]->GetFloat(LA_START), Start(At(c.starts[i], cover, 6000.0f)));
            EXPECT_FLOAT_EQ(bars[i]->GetFloat(LA_END), End(At(c.ends[i], cover, 6000.0f)));
        }
    }
}

TEST(ReinforcementProposal, TheBottomBarsOfEveryKindOfSpan)
{
    // Three spans of 6 m, the middle one needing more; each option gives
    // its spans their kind. Each bar record: bars, depth, spacing, start
    // and end.
    struct Case {
        const char* name;
        int model;
        std::vector<std::vector<int>> options; // kind, from, to
        const char* bars;
    };
    // Ø16 (201.06 mm2) in a layer of room 4, 562 mm down; the laps are
    // 30 x 16 = 480 mm. Continuous: trunc(600/201.06 + 0.9) = 3 bars in the
    // outer spans, 5 wanted for 900 mm2 in the middle one and 4 room.
    // Curtailed: trunc(300/201.06 + 0.9) = 2 over the span and 1 over the
    // zone 1000-5000 where 600 is needed, lapped 480 past it. Over a lap at
    // a support the layer holds 4 bars: as many lap as there is room for
    // beside the other span's bars, the others end at the support (6000,
    // 12000). Continuous: 3 and 4 bars at support 2, one of the middle
    // span's 4 laps back; 4 and 3 at support 3, one of the 4 laps on.
    const Case cases[] = {
        {"continuous", QB_MODEL_BEAM, {},
         "3 562 0 40-6000; 1 562 0 5520-12480; 3 562 0 6000-12000; 3 562 0 12000-17960"},
        {"a range of spans 1-2", QB_MODEL_BEAM, {{GO_BOTTOM_RANGES, 1, 2}},
         "1 562 0 40-12480; 3 562 0 40-12000; 3 562 0 12000-17960"},
        // The middle span's bars from its left end and its right end, 2
        // each at twice the spacing: 3 + 2 over the lap into span 1, 2 + 3
        // into span 3.
        {"span 2 staggered", QB_MODEL_BEAM, {{GO_BOTTOM_STAGGERED, 2, 2}},
         "2 562 0 40-6480; 1 562 0 40-6000; 1 562 0 5520-11480; 1 562 0 6000-11480; 1 562 0 6520-12480; "
         "1 562 0 6520-12000; 2 562 0 11520-17960; 1 562 0 12000-17960"},
        // The zones of the extra bars lie clear of the laps: 2 + 3 over the
        // support 2, 3 + 3 over support 3.
        {"spans 1 and 2 curtailed", QB_MODEL_BEAM, {{GO_BOTTOM_CURTAILED, 1, 1}, {GO_BOTTOM_CURTAILED, 2, 2}},
         "1 562 0 40-6480; 1 562 0 40-6000; 1 562 0 520-5480; 1 562 0 5520-12480; 1 562 0 6000-12000; "
         "1 562 0 5520-12000; 1 562 0 6520-11480; 1 562 0 11520-17960; 2 562 0 12000-17960"},
        {"a curtailed range 1-2", QB_MODEL_BEAM,
         {{GO_BOTTOM_CURTAILED, 1, 1}, {GO_BOTTOM_CURTAILED, 2, 2}, {GO_BOTTOM_RANGES, 1, 2}},
         "1 562 0 40-12480; 2 562 0 40-12000; 1 562 0 6520-11480; 1 562 0 11520-17960; 2 562 0 12000-17960"},
        {"a curtailed range 2-3", QB_MODEL_BEAM,
         {{GO_BOTTOM_CURTAILED, 2, 2}, {GO_BOTTOM_CURTAILED, 3, 3}, {GO_BOTTOM_RANGES, 2, 3}},
         "1 562 0 40-6480; 2 562 0 40-6000; 1 562 0 5520-17960; 2 562 0 6000-17960; 1 562 0 6520-11480"},
        {"slab, spans 1 and 2 curtailed", QB_MODEL_SLAB, {{GO_BOTTOM_CURTAILED, 1, 1}, {GO_BOTTOM_CURTAILED, 2, 2}},
         "0 164 370 30-6360; 0 164 370 640-5360; 0 164 250 5640-12360; 0 164 250 6640-11360; 0 164 180 11640-17970"},
        {"slab, a curtailed range 1-2", QB_MODEL_SLAB,
         {{GO_BOTTOM_CURTAILED, 1, 1}, {GO_BOTTOM_CURTAILED, 2, 2}, {GO_BOTTOM_RANGES, 1, 2}},
         "0 164 250 30-12360; 0 164 750 640-5360; 0 164 250 6640-11360; 0 164 180 11640-17970"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorBeam beam(3, c.model);
        beam.Require(0, CM_LIST_REQUIRED_BOTTOM, {100, 100, 600, 600, 600, 100, 100});
        beam.Require(1, CM_LIST_REQUIRED_BOTTOM, {200, 200, 900, 900, 900, 200, 200});
        beam.Require(2, CM_LIST_REQUIRED_BOTTOM, {100, 100, 600, 600, 600, 100, 100});
        for (const std::vector<int>& option : c.options)
            beam.Use(option[0], option[1], option[2]);
        ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
        std::string bars;
        char row[96];
        for (CKLArmSKBRec* b : beam.Bars(beam.run->GetBottomBars())) {
            std::snprintf(row, sizeof row, "%s%d %g %g %g-%g", bars.empty() ? "" : "; ", b->GetInt(LA_BARS),
                          b->GetFloat(LA_DEPTH), b->GetFloat(LA_SPACING), b->GetFloat(LA_START), b->GetFloat(LA_END));
            bars += row;
        }
        EXPECT_EQ(bars, c.bars);
    }
}

// Two spans of 6 m with Ø16 bottom bars lapped 480 mm past the middle
// support: the layer of the 300 web holds 4 bars of the diameters the
// sections asked for (more of the thinner ones), and no more lie side by
// side over a lap; the bars that cannot lap end at the support.
TEST(ReinforcementProposal, TheBottomBarsLapOverASupportAsFarAsTheLayerHasRoom)
{
    struct Case {
        const char* name;
        float left, right; // required areas of the spans
        const char* bars;
    };
    const Case cases[] = {
        // 350 mm2: 2 bars; the sections' Ø10.6 leave room for 5.
        {"2 and 2: both laps fit", 350, 350, "2 562 40-6480; 2 562 5520-11960"},
        {"3 and 3: one of each laps", 600, 600, "1 562 40-6480; 2 562 40-6000; 1 562 5520-11960; 2 562 6000-11960"},
        {"3 and 4: one of the 4 laps back", 600, 800, "3 562 40-6000; 1 562 5520-11960; 3 562 6000-11960"},
        {"4 and 4: no room to lap", 800, 800, "4 562 40-6000; 4 562 6000-11960"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorBeam beam(2);
        beam.Require(0, CM_LIST_REQUIRED_BOTTOM, std::vector<float>(7, c.left));
        beam.Require(1, CM_LIST_REQUIRED_BOTTOM, std::vector<float>(7, c.right));
        ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
        std::string bars;
        char row[96];
        for (CKLArmSKBRec* b : beam.Bars(beam.run->GetBottomBars())) {
            std::snprintf(row, sizeof row, "%s%d %g %g-%g", bars.empty() ? "" : "; ", b->GetInt(LA_BARS),
                          b->GetFloat(LA_DEPTH), b->GetFloat(LA_START), b->GetFloat(LA_END));
            bars += row;
        }
        EXPECT_EQ(bars, c.bars);
    }
}

TEST(ReinforcementProposal, ARangeOfSpansGetsOneSetOfBottomBarsForTheLargestRequirement)
{
    GeneratorBeam beam(2);
    beam.Require(0, CM_LIST_REQUIRED_BOTTOM, {300, 300, 300, 300, 300, 300, 300});
    beam.Require(1, CM_LIST_REQUIRED_BOTTOM, {800, 800, 800, 800, 800, 800, 800});
    beam.Use(GO_BOTTOM_RANGES, 1, 2);
    ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
    const std::vector<CKLArmSKBRec*> bars = beam.Bars(beam.run->GetBottomBars());
    // trunc(800/201.06 + 0.9) = 4 bars from the beam's start to its end.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetInt(LA_BARS), 4);
    const float cover = beam.Data()->GetFloat(GA_SIDE_COVER);
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_START), Start(cover));
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_END), End(12000.0f - cover));
}

TEST(ReinforcementProposal, WithoutOptionsOneRunOfTopBarsCarriesTheLargestSupportRequirement)
{
    GeneratorBeam beam(3);
    beam.Require(0, CM_LIST_REQUIRED_TOP, {0, 0, 0, 0, 0, 400, 400});
    beam.Require(1, CM_LIST_REQUIRED_TOP, {400, 400, 0, 0, 0, 800, 800});
    beam.Require(2, CM_LIST_REQUIRED_TOP, {800, 800, 0, 0, 0, 0, 0});
    ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
    const std::vector<CKLArmSKBRec*> bars = beam.Bars(beam.run->GetTopBars());
    // trunc(800/201.06 + 0.9) = 4 bars of Ø16, 30 + 8 = 38 mm down, from
    // support 1 to support 4.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetInt(LA_BARS), 4);
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_DEPTH), 38.0f);
    const float cover = beam.Data()->GetFloat(GA_SIDE_COVER);
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_START), Start(cover));
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_END), End(18000.0f - cover));
}

TEST(ReinforcementProposal, StirrupsFollowTheZonesOfTheRequirement)
{
    // Ø8 with two legs: c100 near the supports, c200 between 2000 and 4000.
    GeneratorBeam beam(1);
    const float spacings[] = {100.0f, 100.0f, 200.0f, 200.0f, 200.0f, 100.0f, 100.0f};
    const std::vector<CQvTverrElem*> sections = beam.Sections(0);
    for (size_t i = 0; i < sections.size(); ++i) {
        CQvRecordList* list = sections[i]->GetList(CM_LIST_REQUIRED_STIRRUPS);
        CQvRecord* group = list->GetCount() > 0 ? list->GetAt(0) : list->GetRecordAt(list->AddTail(nullptr));
        group->PutFloat(8.0f, BQ_DIAMETER);
        group->PutInt(2, BQ_LEGS);
        group->PutFloat(spacings[i], BQ_SPACING);
    }
    ASSERT_EQ(beam.Data()->GenerateMainReinforcement(), 1);
    const std::vector<CKLArmBKBRec*> stirrups = RecordsOf<CKLArmBKBRec>(beam.run->GetStirrups());
    ASSERT_EQ(stirrups.size(), 3u);
    const float expected[3][3] = {{100.0f, 0.0f, 2000.0f}, {200.0f, 2000.0f, 4000.0f}, {100.0f, 4000.0f, 6000.0f}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(stirrups[i]->GetFloat(1), 8.0f);
        EXPECT_EQ(stirrups[i]->GetInt(2), 2);
        EXPECT_FLOAT_EQ(stirrups[i]->GetFloat(4), expected[i][0]);
        EXPECT_FLOAT_EQ(stirrups[i]->GetFloat(5), expected[i][1]);
        EXPECT_FLOAT_EQ(stirrups[i]->GetFloat(6), expected[i][2]);
    }
}

TEST(ReinforcementProposal, FailuresLeaveTheListsAsTheyWere)
{
    struct Case {
        const char* name;
        int layers;
        float area;
        LPCTSTR message; // null: the caller tells
    };
    const Case cases[] = {
        {"a slab needing two layers", 2, 800.0f, "Armering kan ikke genereres i dekke hvor det trengs flere lag"},
        // 1000 x 113.1 / 20000 = 5.7 mm would be written as a spacing of 0.
        {"a spacing below 10 mm", 1, 20000.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorBeam slab(1, QB_MODEL_SLAB);
        slab.Require(0, CM_LIST_REQUIRED_TOP, {500, 500, 0, 0, 0, 500, 500});
        slab.Require(0, CM_LIST_REQUIRED_BOTTOM, {c.area, c.area, c.area, c.area, c.area, c.area, c.area}, c.layers);
        TestResponder().Reset();
        UINT message = 1;
        EXPECT_EQ(slab.Data()->GenerateMainReinforcement(&message), 0);
        EXPECT_EQ(slab.run->GetBottomBars()->GetCount(), 0);
        EXPECT_EQ(slab.run->GetTopBars()->GetCount(), 0);
        // The proposal shows no box: it answers its message for the
        // calculation to show.
        EXPECT_TRUE(TestResponder().Shown().empty());
        if (c.message) {
            EXPECT_EQ(LoadStringText(message), c.message);
        } else {
            EXPECT_EQ(message, 0u);
        }
    }
    TestResponder().Reset();
}

TEST(ReinforcementProposal, ASlabSpanWithoutBottomRequirementGetsNoBottomBars)
{
    GeneratorBeam slab(2, QB_MODEL_SLAB);
    slab.Require(0, CM_LIST_REQUIRED_BOTTOM, {0, 0, 0, 0, 0, 0, 0});
    slab.Require(1, CM_LIST_REQUIRED_BOTTOM, {500, 500, 500, 500, 500, 500, 500});
    ASSERT_EQ(slab.Data()->GenerateMainReinforcement(), 1);
    const std::vector<CKLArmSKBRec*> bars = slab.Bars(slab.run->GetBottomBars());
    ASSERT_EQ(bars.size(), 1u);
    // Ø12 (113.1 mm2) for 500 mm2/m: 1000 x 113.1 / 500 = 226 mm, written 220.
    EXPECT_FLOAT_EQ(bars[0]->GetFloat(LA_SPACING), 220.0f);
    EXPECT_EQ(bars[0]->GetInt(LA_BARS), 0);
    EXPECT_GE(bars[0]->GetFloat(LA_START), 6000.0f - 12.0f * 30.0f);
}

TEST(ReinforcementProposal, FlangeTopBarsOverTheFlangedSpans)
{
    // Two T-beam spans whose flange needs 800 mm2 over the middle support,
    // in one layer of room 4: one run of Ø12 over the flanged spans, from
    // end to end (no cover at the ends: the supports have no width),
    // trunc(800 / 113.1 + 0.9) = 7 bars wanted, 4 in the layer's room,
    // 30 + 6 = 36 mm down.
    struct Case {
        const char* name;
        int kind;
        bool asked;
        int layers;
        int result;
        std::vector<int> counts;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"T-beam, not asked for", QB_KIND_TBEAM, false, 1, 1, {}, {}},
        {"T-beam, asked for", QB_KIND_TBEAM, true, 1, 1, {4}, {}},
        {"rectangular beam, asked for: no flange", QB_KIND_RECTANGLE, true, 1, 1, {}, {}},
        {"T-beam needing two flange layers", QB_KIND_TBEAM, true, 2, 0, {},
         {"Armering kan ikke genereres i dekke hvor det trengs flere lag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorBeam beam(2, QB_MODEL_BEAM, c.kind);
        for (int s = 0; s < 2; ++s)
            beam.Require(s, CM_LIST_REQUIRED_BOTTOM, {600, 600, 600, 600, 600, 600, 600});
        if (c.kind == QB_KIND_TBEAM) {
            beam.Require(0, CM_LIST_REQUIRED_FLANGE, {0, 0, 0, 0, 100, 300, 800}, c.layers);
            beam.Require(1, CM_LIST_REQUIRED_FLANGE, {800, 300, 100, 0, 0, 0, 0}, c.layers);
        }
        beam.Data()->PutBool(c.asked ? 1 : 0, GA_FLANGE_DISTRIBUTION);
        TestResponder().Reset();
        UINT message = 0;
        EXPECT_EQ(beam.Data()->GenerateMainReinforcement(&message), c.result);
        EXPECT_TRUE(TestResponder().Shown().empty());
        std::vector<std::string> answered;
        if (message != 0) {
            answered.emplace_back(static_cast<LPCTSTR>(LoadStringText(message)));
        }
        EXPECT_EQ(answered, c.messages);
        // A refused proposal writes nothing. The 3 bottom bars of each span
        // lap 1 over the middle support, where the layer holds 4: two
        // records a span.
        EXPECT_EQ(beam.run->GetBottomBars()->GetCount(), c.result ? 4 : 0);
        std::vector<int> counts;
        for (CKLArmSKBRec* b : beam.Bars(beam.run->GetFlangeBars())) {
            counts.push_back(b->GetInt(LA_BARS));
            EXPECT_EQ(b->GetFloat(LA_DIAMETER), 12.0f);
            EXPECT_FLOAT_EQ(b->GetFloat(LA_DEPTH), 36.0f);
            EXPECT_FLOAT_EQ(b->GetFloat(LA_START), 0.0f);
            EXPECT_FLOAT_EQ(b->GetFloat(LA_END), 12000.0f);
        }
        EXPECT_EQ(counts, c.counts);
    }
}
