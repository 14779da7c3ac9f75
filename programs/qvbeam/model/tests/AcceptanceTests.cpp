// The two acceptance models of the program, built through their records as
// the user types them, designed with every step of the calculation from
// generated combinations, and read for the numbers an engineer signs.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmeringRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Acceptance : BeamModel {
    explicit Acceptance(int model) : BeamModel(model) {}
    void Supports(float width)
    {
        for (int i = 0; i < run->GetNodes()->GetCount(); ++i) {
            TypeInt(Node(i), KO_TYPE, ST_FREE);
            Type(Node(i), KO_WIDTH, width);
        }
    }
    // Concrete B35, main bars and stirrups of fsk 500.
    void Material()
    {
        CQvRecord* material = run->GetConcreteMaterial();
        EXPECT_TRUE(Type(material, BM_B_CLASS, 35.0f));
        EXPECT_EQ(material->GetFloat(BM_FSK), 500.0f);
        EXPECT_EQ(material->GetFloat(BM_FSKB), 500.0f);
    }
    void Loads(float g, float p, int spans, bool dominant = true)
    {
        CLastKBRec* permanent = AddLoadCase("G");
        permanent->PutInt(1, LK_CATEGORY);
        CLastKBRec* variable = AddLoadCase("P");
        variable->PutInt(3, LK_CATEGORY);
        variable->PutBool(dominant ? 1 : 0, LK_DOMINANT);
        for (int i = 0; i < spans; ++i) {
            AddLoad(permanent, LT_UNIFORM, i, 0.0f, 0.0f, g);
            AddLoad(variable, LT_UNIFORM, i, 0.0f, 0.0f, p);
        }
        auto* combinations = dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations());
        CCalcMessages messages;
        combinations->GenerateUlsCombinations(messages);
        combinations->GenerateSlsCombinations(messages);
    }
    int Calculate()
    {
        auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        for (int field = 0; field <= 6; ++field)
            options->PutBool(1, field);
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
        TestResponder().Reset();
        return options->Calculate();
    }
};

CStatikkBetTverrKB* Companion(CQvTverrElem* section)
{
    return dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
}

CQvTverrElem* StationAt(const BeamModel& model, int span, float x)
{
    for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(model.Span(span)->GetStations())) {
        if (std::fabs(section->GetPosition() - x) < 1.0f)
            return section;
    }
    return nullptr;
}

// The design moment of the capacity check at a station: kind 0 hogging,
// 1 sagging (sagging moments are negative).
float DesignMoment(CQvTverrElem* section, int kind)
{
    for (CQvRecord* record : RecordsOf<CQvRecord>(section->GetList(ST_LIST_CAPACITY_SECTIONS))) {
        if (record->GetInt(1) == kind)
            return record->GetFloat(4);
    }
    return 0.0f;
}

float Moment(CQvTverrElem* section, int field)
{
    return Companion(section)->GetResult(1344)->GetFloat(field);
}

struct Bars {
    float diameter;
    int count;
    float start, end;
    int layer;
    bool operator==(const Bars&) const = default;
};

void PrintTo(const Bars& b, std::ostream* os)
{
    *os << b.count << " Ø" << b.diameter << " " << b.start << "-" << b.end << " layer " << b.layer;
}

std::vector<Bars> BarsOf(CQvRecordList* list)
{
    std::vector<Bars> bars;
    for (CQvRecord* r : RecordsOf<CQvRecord>(list))
        bars.push_back({r->GetFloat(LA_DIAMETER), r->GetInt(LA_BARS), r->GetFloat(LA_START), r->GetFloat(LA_END),
                        r->GetInt(LA_LAYER)});
    return bars;
}

// A finding of the detailing check, its position and value to 0.1.
struct Finding {
    int span;
    float position;
    int code;
    float value;
    bool operator==(const Finding& o) const
    {
        return span == o.span && code == o.code && std::fabs(position - o.position) < 0.1f &&
               std::fabs(value - o.value) < 0.1f;
    }
};

void PrintTo(const Finding& f, std::ostream* os)
{
    *os << "span " << f.span << " x " << f.position << ": " << f.code << " (" << f.value << ")";
}

std::vector<Finding> FindingsOf(const BeamModel& model)
{
    std::vector<Finding> found;
    for (CQvRecord* r : RecordsOf<CQvRecord>(model.run->GetUnmetRequirements()))
        found.push_back({r->GetInt(0), r->GetFloat(1), r->GetInt(2), r->GetFloat(3)});
    return found;
}

// The smallest (most downward) short-term displacement of a span over its
// combinations, mm.
float LargestShortTermDeflection(const BeamModel& model, int span)
{
    float smallest = 0.0f;
    for (CQvRecord* r : RecordsOf<CQvRecord>(model.Span(span)->GetList(ST_LIST_SPAN_DISPLACEMENTS)))
        smallest = std::min(smallest, r->GetFloat(6));
    return smallest;
}

// The summary of a span's checks.
CQvRecord* SummaryOf(const BeamModel& model, int span)
{
    auto* member = dynamic_cast<CStatikkBetStavKB*>(model.Span(span)->GetList(ST_LIST_COMPANION)->GetAt(0));
    return member ? member->GetSummary() : nullptr;
}

// The anchored area of the bottom bars laid in at a section.
float AnchoredBottom(CQvTverrElem* section)
{
    auto* bars = dynamic_cast<CBTArmeringRec*>(section->GetList(CM_LIST_GIVEN_BOTTOM));
    return bars ? static_cast<float>(bars->AnchoredAreaSum()) : 0.0f;
}

} // namespace

// A two-span beam, 2 x 6000 on three free supports 300 wide, rectangular
// 300 x 600, under G 20 kN/m and a dominant office load P 15 kN/m.
TEST(Acceptance, TheTwoSpanBeam)
{
    Acceptance beam(QB_MODEL_BEAM);
    CBetTGQvRec* section = beam.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(section, RT_WIDTH, 300.0f);
    BeamModel::Type(section, RT_HEIGHT, 600.0f);
    beam.AppendSpan(6000.0f);
    beam.AppendSpan(6000.0f);
    beam.Supports(300.0f);
    beam.Material();
    beam.Loads(20.0f, 15.0f, 2);
    const int result = beam.Calculate();
    EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);
    EXPECT_NE(result & QB_CALC_QUANTITIES, 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    // The proposal keeps the rules it is checked by (see the bars below).
    EXPECT_EQ(FindingsOf(beam), std::vector<Finding>{});

    // q = 1.188 * 20 + 1.5 * 15 = 46.26 kN/m. Over the middle support
    // q L^2 / 8 = 208.2 kNm; at its face (150 mm off the axis, the
    // reaction 5/8 q L = 173.5 kN) 208.2 - 173.5 * 0.15 + q 0.15^2 / 2
    // = 182.7 kNm.
    EXPECT_NEAR(DesignMoment(StationAt(beam, 0, 5850.0f), 0), 182.7f, 0.2f);
    EXPECT_NEAR(DesignMoment(StationAt(beam, 1, 150.0f), 0), 182.7f, 0.2f);
    // Fifteen stations 428.6 mm apart (0.7 h = 420 mm): M = 3/8 q L x -
    // q x^2 / 2 is 116.83 at 2142.9 and 114.71 at 2571.4; the largest of
    // them governs the whole sagging zone.
    for (const float x : {2142.9f, 2571.4f})
        EXPECT_NEAR(DesignMoment(StationAt(beam, 0, x), 1), -116.83f, 0.1f) << x;
    EXPECT_NEAR(StationAt(beam, 0, 2571.4f)->GetEnvelopes()->GetAt(0)->GetFloat(4), -114.71f, 0.1f);

    // A layer of the web holds (300 - 2 x 40 - 16) / (16 + 40) + 1 = 4 Ø16:
    // lapped 480 mm past the middle support, the 3 bars of both spans would
    // lie six in the layer over the laps, (300 - 16 - 2 x 35) / 5 = 42.8 mm
    // between centres, below 16 + 40 = 56 (3846 at 5571.4 and 5850 in span
    // 1, 150 and 428.6 in span 2). Beside the other span's 3, one bar of
    // each laps; the others end at the support's middle.
    const std::vector<Bars> bottom = {{16.0f, 1, 40.0f, 6480.0f, 0},
                                      {16.0f, 2, 40.0f, 6000.0f, 0},
                                      {16.0f, 1, 5520.0f, 11960.0f, 0},
                                      {16.0f, 2, 6000.0f, 11960.0f, 0}};
    const std::vector<Bars> top = {{16.0f, 4, 40.0f, 11960.0f, 0}, {16.0f, 1, 40.0f, 11960.0f, 1}};
    EXPECT_EQ(BarsOf(beam.run->GetBottomBars()), bottom);
    EXPECT_EQ(BarsOf(beam.run->GetTopBars()), top);
    // At the end supports' faces (150 from the ends) the straight bars
    // anchor 146.2 mm2 of their 603.2 over the 110 mm to their ends, where
    // the rule of the tension zone asks 0.3 x 603.2 x 0.925 = 167.4 (3853):
    // their ends are bent, by an anchorage factor of 0.05 x ceil((167.4 -
    // 146.2) / 603.2 / 0.05) = 0.05, which anchors 176.4.
    const std::vector<CQvRecord*> records = RecordsOf<CQvRecord>(beam.run->GetBottomBars());
    ASSERT_EQ(records.size(), 4u);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_FLOAT_EQ(records[i]->GetFloat(LA_START_FACTOR), i < 2 ? 0.05f : 0.0f) << i;
        EXPECT_FLOAT_EQ(records[i]->GetFloat(LA_END_FACTOR), i < 2 ? 0.0f : 0.05f) << i;
    }
    EXPECT_NEAR(AnchoredBottom(StationAt(beam, 0, 150.0f)), 176.4f, 0.1f);
    EXPECT_NEAR(AnchoredBottom(StationAt(beam, 1, 5850.0f)), 176.4f, 0.1f);
    for (CQvRecord* stirrups : RecordsOf<CQvRecord>(beam.run->GetStirrups())) {
        EXPECT_EQ(stirrups->GetFloat(BO_DIAMETER), 10.0f);
        EXPECT_EQ(stirrups->GetInt(BO_LEGS), 2);
        EXPECT_EQ(stirrups->GetFloat(BO_SPACING), 290.0f);
    }
    EXPECT_EQ(beam.run->GetStirrups()->GetCount(), 2);

    // Capacities to 1 %: 3 bars in the span, 4 + 1 over the support.
    CQvTverrElem* middle = StationAt(beam, 0, 2142.9f);
    CQvTverrElem* face = StationAt(beam, 0, 5850.0f);
    EXPECT_NEAR(-Moment(middle, 0), 126.2f, 1.26f);
    EXPECT_NEAR(Moment(face, 4), 202.0f, 2.0f);
    // The utilisations: 116.83 / 126.3 and 182.7 / 202.2.
    EXPECT_NEAR(Moment(middle, 1), 0.925f, 0.001f);
    EXPECT_NEAR(Moment(face, 5), 0.904f, 0.001f);
    // The bars laid in: 3 x 201.1 mm2 at midspan, 5 over the support.
    EXPECT_NEAR(Companion(middle)->GetResult(1341)->GetFloat(0), 603.2f, 0.5f);
    EXPECT_NEAR(Companion(face)->GetResult(1341)->GetFloat(1), 1005.3f, 0.5f);

    // 0.3 x 0.6 x 12 m of concrete.
    CKMengdeKBRec* quantities = beam.run->GetQuantities();
    ASSERT_NE(quantities, nullptr);
    EXPECT_NEAR(quantities->GetFloat(QM_VOLUME), 2.16f, 0.005f);
    // 3 Ø16 of 6440 in each span less the 4 laps of 480 the layer has no
    // room for: 155.0 - 4 x 0.48 m x 1.578 kg/m = 152.0 kg.
    EXPECT_NEAR(quantities->GetFloat(QM_MAIN_WEIGHT), 152.0f, 1.52f);
    EXPECT_NEAR(quantities->GetFloat(QM_STIRRUP_WEIGHT), 46.0f, 0.46f);
}

// A slab strip of one span of 5000, 200 thick, under G 5.5 and P 3.5
// kN/m2.
TEST(Acceptance, TheSlab)
{
    Acceptance slab(QB_MODEL_SLAB);
    BeamModel::Type(slab.AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 200.0f);
    slab.AppendSpan(5000.0f);
    slab.Supports(300.0f);
    slab.Material();
    slab.Loads(5.5f, 3.5f, 1);
    const int result = slab.Calculate();
    EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    const std::vector<Finding> findings = {{1, 150.0f, 3848, 377.0f}, {1, 4850.0f, 3848, 377.0f}};
    EXPECT_EQ(FindingsOf(slab), findings);

    // (1.188 x 5.5 + 1.5 x 3.5) x 5^2 / 8 = 36.8 kNm/m.
    CQvTverrElem* middle = StationAt(slab, 0, 2500.0f);
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(DesignMoment(middle, 1), -36.8f, 0.1f);
    const std::vector<CQvRecord*> bottom = RecordsOf<CQvRecord>(slab.run->GetBottomBars());
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0]->GetFloat(LA_DIAMETER), 12.0f);
    EXPECT_EQ(bottom[0]->GetFloat(LA_SPACING), 180.0f);
    // The top run Ø12 c300 of the end-support requirement lies over the
    // whole span, 41 mm below the top, inside the tension zone (the neutral
    // axis lies about 25 mm down): with it the section carries 39.9 kNm/m.
    // The bottom bars alone give 37.9: 628 mm2/m x 400 MPa = 251 kN, the
    // parabola of B35 (fcd 19.5) reaching 1.6 per mille over x = 21.9 mm at
    // d = 159, lever arm 151 mm.
    const std::vector<CQvRecord*> top = RecordsOf<CQvRecord>(slab.run->GetTopBars());
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->GetFloat(LA_SPACING), 300.0f);
    const float capacity = -Moment(middle, 0);
    EXPECT_NEAR(capacity, 39.9f, 0.1f);
    EXPECT_NEAR(Moment(middle, 1), 36.82f / capacity, 1e-3f);
    EXPECT_NEAR(LargestShortTermDeflection(slab, 0), -31.7f, 0.32f);
}

namespace {

// The bending schedule's entries of a designed model, between "[BARS]" and
// "[VRL-END]".
std::vector<std::string> ScheduleEntries(BeamModel& model)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(model.run->WriteBendingSchedule(ar));
        ar.Close();
    }
    const std::vector<BYTE> data = file.Detach();
    const std::string text(data.begin(), data.end());
    std::vector<std::string> entries;
    const std::string::size_type bars = text.find("[BARS]\r\n");
    const std::string::size_type end = text.find("[VRL-END]\r\n");
    EXPECT_NE(bars, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    for (std::string::size_type from = bars + 8; from < end;) {
        const std::string::size_type feed = text.find("\r\n", from);
        entries.push_back(text.substr(from, feed - from));
        from = feed + 2;
    }
    return entries;
}

} // namespace

// The schedule of the designed two-span beam: in each span 1 bottom Ø16
// that laps over the middle support (6440 long) and 2 that end there
// (5960), bent up 510 at the beam's end for their anchorage there; the top
// runs of 4 and 1 Ø16 over the whole beam (11920), straight; then the closed
// stirrups Ø10 of the two spans: 300 - 2 x 45 = 210 wide, 600 - 45 - 45 =
// 510 high, hook legs min(max(200, 300), 210, 510) = 210, 22 in each span.
TEST(Acceptance, TheTwoSpanBeamsBendingSchedule)
{
    Acceptance beam(QB_MODEL_BEAM);
    CBetTGQvRec* section = beam.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(section, RT_WIDTH, 300.0f);
    BeamModel::Type(section, RT_HEIGHT, 600.0f);
    beam.AppendSpan(6000.0f);
    beam.AppendSpan(6000.0f);
    beam.Supports(300.0f);
    beam.Material();
    beam.Loads(20.0f, 15.0f, 2);
    EXPECT_NE(beam.Calculate() & QB_CALC_ULS_CHECK, 0);
    const std::vector<std::string> golden = {
        "BAR1 = 1; 16; 1; ; 1; ; NS-B500C; ; ;_",  "NS-11; 510; 6440; ; ; ; ;",
        "BAR1 = 2; 16; 1; ; 2; ; NS-B500C; ; ;_",  "NS-11; 510; 5960; ; ; ; ;",
        "BAR1 = 3; 16; 1; ; 1; ; NS-B500C; ; ;_",  "NS-11; 510; 6440; ; ; ; ;",
        "BAR1 = 4; 16; 1; ; 2; ; NS-B500C; ; ;_",  "NS-11; 510; 5960; ; ; ; ;",
        "BAR1 = 5; 16; 1; ; 4; ; NS-B500C; ; ;_",  "NS-00; 11920; ; ; ; ; ;",
        "BAR1 = 6; 16; 1; ; 1; ; NS-B500C; ; ;_",  "NS-00; 11920; ; ; ; ; ;",
        "BAR1 = 7; 10; 1; ; 22; ; NS-B500C; ; ;_", "NS-51; 210; 510; 210; 210; ; ;",
        "BAR1 = 8; 10; 1; ; 22; ; NS-B500C; ; ;_", "NS-51; 210; 510; 210; 210; ; ;",
    };
    EXPECT_EQ(ScheduleEntries(beam), golden);
}

// The slab's schedule, counted for a strip of 1000 mm: the bottom Ø12 c180
// as trunc(1000 / 180 + 1.5) = 7 bars, the top run Ø12 c300 as
// trunc(1000 / 300 + 1.5) = 4, both 4940 long.
TEST(Acceptance, TheSlabsBendingSchedule)
{
    Acceptance slab(QB_MODEL_SLAB);
    BeamModel::Type(slab.AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 200.0f);
    slab.AppendSpan(5000.0f);
    slab.Supports(300.0f);
    slab.Material();
    slab.Loads(5.5f, 3.5f, 1);
    EXPECT_NE(slab.Calculate() & QB_CALC_ULS_CHECK, 0);
    const std::vector<std::string> golden = {
        "BAR1 = 1; 12; 1; ; 7; ; NS-B500C; ; ;_", "NS-00; 4940; ; ; ; ; ;",
        "BAR1 = 2; 12; 1; ; 4; ; NS-B500C; ; ;_", "NS-00; 4940; ; ; ; ; ;",
    };
    EXPECT_EQ(ScheduleEntries(slab), golden);
}

// Spans of 6000 and 7000 on the new document's supports (free, 300 wide),
// 300 x 600, B35, under G 20 and an office load P 15 kN/m (not dominant),
// the combinations generated, designed with a proposal. The proposal is
// held to the rules the program checks it by.
TEST(Acceptance, TheProposalOfTwoUnequalSpansPassesItsOwnChecks)
{
    Acceptance beam(QB_MODEL_BEAM);
    CBetTGQvRec* section = beam.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(section, RT_WIDTH, 300.0f);
    BeamModel::Type(section, RT_HEIGHT, 600.0f);
    beam.AppendSpan(6000.0f);
    beam.AppendSpan(7000.0f);
    beam.Supports(300.0f);
    beam.Material();
    beam.Loads(20.0f, 15.0f, 2, false);
    const int result = beam.Calculate();
    EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(FindingsOf(beam), std::vector<Finding>{});

    // The sagging moments ask 3 Ø16 in span 1 and 4 in span 2. A layer of
    // the 300 web holds (300 - 2 x 40 - 16) / (16 + 40) + 1 = 4 Ø16. Lapped
    // 30 x 16 = 480 mm past the middle support, all seven would lie side by
    // side over the laps (3846 at 5571, 5850, 150 and 437.5): over the lap
    // into span 1 span 1's 3 leave room for 1 of span 2's, over the lap
    // into span 2 span 2's 4 leave none; the others end at the middle of
    // the support, 150 mm past its faces.
    const std::vector<Bars> bottom = {
        {16.0f, 3, 40.0f, 6000.0f, 0}, {16.0f, 1, 5520.0f, 12960.0f, 0}, {16.0f, 3, 6000.0f, 12960.0f, 0}};
    EXPECT_EQ(BarsOf(beam.run->GetBottomBars()), bottom);
    const std::vector<Bars> top = {{16.0f, 4, 40.0f, 12960.0f, 0}, {16.0f, 2, 40.0f, 12960.0f, 1}};
    EXPECT_EQ(BarsOf(beam.run->GetTopBars()), top);

    // At the end support's face (x 6850) the straight bars anchor 136 mm2
    // of their 804 over the 110 mm to their ends, where the rule of the
    // tension zone asks 0.3 x 804 x 0.955 = 230.5 (3853): the ends are bent,
    // F2 = 0.05 x ceil((230.5 - 136) / 804 / 0.05) = 0.15, no hairpin (at
    // most 0.5); the left end of span 1 anchors enough without.
    const std::vector<CQvRecord*> bars = RecordsOf<CQvRecord>(beam.run->GetBottomBars());
    ASSERT_EQ(bars.size(), 3u);
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->GetFloat(LA_START_FACTOR), 0.0f) << i;
        EXPECT_NEAR(bars[i]->GetFloat(LA_END_FACTOR), i == 0 ? 0.0f : 0.15f, 1e-6f) << i;
    }
    const float anchored = AnchoredBottom(StationAt(beam, 1, 6850.0f));
    EXPECT_GT(anchored, 230.5f);
    EXPECT_NEAR(anchored, 136.0f + 0.15f * 804.2f, 1.0f);

    // The proposal is designed for the ultimate limit state; the crack
    // widths of its bars in the spans stand over what is allowed in the
    // summary of the checks, for the engineer to see.
    ASSERT_NE(SummaryOf(beam, 0), nullptr);
    ASSERT_NE(SummaryOf(beam, 1), nullptr);
    EXPECT_NEAR(SummaryOf(beam, 0)->GetFloat(6), 1.28f, 0.005f);
    EXPECT_NEAR(SummaryOf(beam, 1)->GetFloat(6), 1.25f, 0.005f);
}
