// The statics companion of a span of the concrete beam: the end sections on
// the support faces, the section forces of the capacity check (shape of the
// moment line, design moments, support-moment reduction, reduced shear),
// the section forces of the crack check and the span summary.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CStavAvsPrismRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A beam of spans on free supports (300 mm wide) with sections every 500 mm.
struct Beam : BeamModel {
    explicit Beam(const std::vector<float>& lengths, float reduction = 0.0f)
    {
        AddGeometry(QB_KIND_RECTANGLE);
        for (const float length : lengths)
            AppendSpan(length);
        for (int i = 0; i < run->GetNodes()->GetCount(); ++i)
            Node(i)->PutInt(ST_FREE, KO_TYPE);
        run->GetFirstMaterial()->PutFloat(reduction, BM_SUPPORT_REDUCTION);
        GenerateSections(500.0f);
    }
    CStatikkBetStavKB* Member(int span) const { return dynamic_cast<CStatikkBetStavKB*>(Span(span)->GetStaticsBar()); }
    std::vector<CQvTverrElem*> Sections(int span) const { return RecordsOf<CQvTverrElem>(Span(span)->GetStations()); }
    // A uniform load of q kN/m on every span in one ultimate combination
    // (factor 1.0, none below), solved.
    void LoadAll(float q)
    {
        CLastKBRec* loadCase = AddLoadCase("q");
        for (int i = 0; i < SpanCount(); ++i)
            AddLoad(loadCase, LT_UNIFORM, i, 0.0f, 0.0f, q);
        AddEntry(AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        ASSERT_EQ(run->SolveStiffness(), 1);
    }
    // The ultimate envelope of every section of a span from a moment line
    // (largest and smallest moment at x).
    template <class Line>
    void SetMoments(int span, Line line)
    {
        for (CQvTverrElem* section : Sections(span)) {
            const auto [mx, mn] = line(section->GetPosition());
            section->GetEnvelopes()->GetAt(0)->PutFloat(mx, 1);
            section->GetEnvelopes()->GetAt(0)->PutFloat(mn, 4);
        }
    }
};

using MomentLine = std::pair<float, float> (*)(float);

// Moment lines of a span of 6 m (x in mm; the faces at 150 and 5850).
std::pair<float, float> BothInside(float x)
{
    return {10.0f - std::fabs(x - 3000.0f) / 1000.0f, -10.0f + std::fabs(x - 2000.0f) / 1000.0f};
}
std::pair<float, float> SaggingInside(float x)
{
    return {std::fabs(x - 3000.0f) / 1000.0f, -10.0f + std::fabs(x - 3000.0f) / 1000.0f};
}
std::pair<float, float> HoggingInside(float x)
{
    return {10.0f - std::fabs(x - 3000.0f) / 1000.0f, -std::fabs(x - 3000.0f) / 1000.0f};
}
std::pair<float, float> NeitherInside(float x)
{
    return {std::fabs(x - 3000.0f) / 1000.0f, -std::fabs(x - 3000.0f) / 1000.0f};
}

CQvTverrElem* SectionAt(const Beam& beam, int span, float x)
{
    for (CQvTverrElem* section : beam.Sections(span)) {
        if (std::fabs(section->GetPosition() - x) < 1.0f)
            return section;
    }
    return nullptr;
}

// The capacity-check record of the kind (0 hogging, 1 sagging) of a section.
CQvRecord* CapacityRecord(CQvTverrElem* section, int kind)
{
    for (CQvRecord* record : RecordsOf<CQvRecord>(section ? section->GetList(ST_LIST_CAPACITY_SECTIONS) : nullptr)) {
        if (record->GetInt(1) == kind)
            return record;
    }
    return nullptr;
}

int CountRecords(CQvTverrElem* section, int listType)
{
    return section->GetList(listType)->GetCount();
}

} // namespace

TEST(ConcreteMember, EndSectionsMoveOntoTheSupportFaces)
{
    struct Case {
        const char* name;
        int modelKind;
        int firstSupport;
        float first, last; // positions of the first and last section
    };
    const Case cases[] = {
        // Half the 300 mm support width inside each node.
        {"beam on supports", QB_MODEL_BEAM, ST_FREE, 150.0f, 5850.0f},
        {"slab on supports", QB_MODEL_SLAB, ST_FREE, 150.0f, 5850.0f},
        // A free cantilever end: side cover 30 + 25 mm.
        {"free cantilever end", QB_MODEL_BEAM, ST_CANTILEVER_END, 55.0f, 5850.0f},
        // The statics alone keep the sections at the nodes.
        {"statics", QB_MODEL_STATICS, ST_FREE, 0.0f, 6000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model(c.modelKind);
        model.AddGeometry(c.modelKind == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
        model.AppendSpan(6000.0f);
        model.Node(0)->PutInt(c.firstSupport, KO_TYPE);
        if (CKGenArmQvRec* data = model.run->GetGeneralReinforcement())
            data->PutFloat(30.0f, GA_SIDE_COVER);
        model.GenerateSections(500.0f);
        const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(model.Span(0)->GetStations());
        ASSERT_GT(sections.size(), 2u);
        EXPECT_FLOAT_EQ(sections.front()->GetPosition(), c.first);
        EXPECT_FLOAT_EQ(sections.back()->GetPosition(), c.last);
        for (size_t i = 1; i < sections.size(); ++i)
            EXPECT_LT(sections[i - 1]->GetPosition(), sections[i]->GetPosition());
    }
}

TEST(ConcreteMember, TheShapeOfTheMomentLine)
{
    struct Case {
        const char* name;
        MomentLine line;
        int shape;
    };
    const Case cases[] = {
        {"both extremes inside", BothInside, CStatikkBetStavKB::BothInside},
        {"sagging inside", SaggingInside, CStatikkBetStavKB::SaggingInside},
        {"hogging inside", HoggingInside, CStatikkBetStavKB::HoggingInside},
        {"neither inside", NeitherInside, CStatikkBetStavKB::NoneInside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam beam({6000.0f});
        beam.SetMoments(0, c.line);
        EXPECT_EQ(beam.Member(0)->ClassifyMomentLine(nullptr, ST_ENVELOPE_ULS).shape, c.shape);
    }
}

TEST(ConcreteMember, DesignMomentsFollowTheShape)
{
    // Hogging inside: every sagging record takes the end's sagging moment
    // on its side of the extreme, every hogging record the largest moment.
    // Neither inside: the extremes of the span. Both inside: the own
    // moments. Sagging inside, with no hogging at either end face beyond
    // 2.85: the hogging records take the face's largest moment.
    struct Case {
        const char* name;
        MomentLine line;
        float x;
        float hogging, sagging; // design moments of the kind-0 and kind-1 records
    };
    const Case cases[] = {
        // MnL = Mn(150) = -2.85, MnR = Mn(5850) = -2.85.
        {"hogging inside, left", HoggingInside, 1000.0f, 10.0f, -2.85f},
        {"hogging inside, right", HoggingInside, 5000.0f, 10.0f, -2.85f},
        {"neither inside", NeitherInside, 3000.0f, 2.85f, -2.85f},
        {"both inside", BothInside, 1000.0f, 8.0f, -9.0f},
        {"sagging inside", SaggingInside, 1000.0f, 2.85f, -10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam beam({6000.0f});
        beam.SetMoments(0, c.line);
        ASSERT_EQ(beam.Member(0)->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
        CQvTverrElem* section = SectionAt(beam, 0, c.x);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(CapacityRecord(section, 0), nullptr);
        ASSERT_NE(CapacityRecord(section, 1), nullptr);
        EXPECT_NEAR(CapacityRecord(section, 0)->GetFloat(4), c.hogging, 1e-4);
        EXPECT_NEAR(CapacityRecord(section, 1)->GetFloat(4), c.sagging, 1e-4);
    }
}

TEST(ConcreteMember, DesignMomentsAndSupportReductionFromTheStatics)
{
    // Spans of 6 m under 10 kN/m on free supports 300 mm wide; the end
    // sections lie on the faces, 150 mm inside the nodes. Moments with
    // tension at the top positive, x in m from the span's left node.
    // Two spans: the support moment qL2/8 = 45, the end reaction 3qL/8 =
    // 22.5, M(x) = 5x2 - 22.5x. At the face 5.85: Mx = 39.4875; at the
    // left face 0.15 only sagging (Mx 0), so on both sides of the sagging
    // extreme the hogging records take MxR = 39.4875. The sagging extreme
    // among the sections: x = 2.14286, Mn = -25.2551. A reduction of 0.1
    // at the inner support: R = -3.94875, reducing the hogging records
    // from the extreme on to 35.53875; the end support reduces nothing.
    // Three spans: support moments qL2/10 = 36; the middle span M(x) = 36 -
    // 30x + 5x2: Mx = 31.6125 at both faces, Mn = -9 at mid-span; a
    // reduction of 0.1 gives 28.45125 on both sides, 0.005 gives 31.45444,
    // 0.004 nothing.
    struct Case {
        const char* name;
        std::vector<float> lengths;
        float reduction;
        int span;
        float x;
        float hogging, sagging;
    };
    const Case cases[] = {
        {"two spans, before the extreme", {6000.0f, 6000.0f}, 0.1f, 0, 1285.71f, 39.4875f, -25.2551f},
        {"two spans, after the extreme", {6000.0f, 6000.0f}, 0.1f, 0, 3857.14f, 35.53875f, -25.2551f},
        {"two spans, second span mirrored", {6000.0f, 6000.0f}, 0.1f, 1, 4714.29f, 39.4875f, -25.2551f},
        {"two spans, no reduction", {6000.0f, 6000.0f}, 0.0f, 0, 3857.14f, 39.4875f, -25.2551f},
        {"three spans, middle, left", {6000.0f, 6000.0f, 6000.0f}, 0.1f, 1, 1285.71f, 28.45125f, -9.0f},
        {"three spans, middle, right", {6000.0f, 6000.0f, 6000.0f}, 0.1f, 1, 4714.29f, 28.45125f, -9.0f},
        {"reduction 0.005", {6000.0f, 6000.0f, 6000.0f}, 0.005f, 1, 1285.71f, 31.454437f, -9.0f},
        {"reduction 0.004", {6000.0f, 6000.0f, 6000.0f}, 0.004f, 1, 1285.71f, 31.6125f, -9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam beam(c.lengths, c.reduction);
        beam.LoadAll(10.0f);
        ASSERT_EQ(beam.Member(c.span)->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
        CQvTverrElem* section = SectionAt(beam, c.span, c.x);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(CapacityRecord(section, 0), nullptr);
        ASSERT_NE(CapacityRecord(section, 1), nullptr);
        EXPECT_NEAR(CapacityRecord(section, 0)->GetFloat(4), c.hogging, 2e-3);
        EXPECT_NEAR(CapacityRecord(section, 1)->GetFloat(4), c.sagging, 2e-3);
    }
}

TEST(ConcreteMember, NoReductionAtTheSupportNextToACantileverEnd)
{
    // A cantilever of 2 m, then two spans of 6 m, all with reduction 0.1.
    // Span 2's left support follows the cantilever's free end: its own
    // reduction is 0; its right support is an ordinary inner one.
    Beam beam({2000.0f, 6000.0f, 6000.0f}, 0.1f);
    beam.Node(0)->PutInt(ST_CANTILEVER_END, KO_TYPE);
    beam.GenerateSections(500.0f);
    beam.LoadAll(10.0f);
    ASSERT_EQ(beam.Member(1)->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
    EXPECT_FLOAT_EQ(beam.Member(1)->SupportMomentReduction(0), 0.0f);
    const CQvRecord* right = CapacityRecord(beam.Sections(1).back(), 0);
    ASSERT_NE(right, nullptr);
    EXPECT_LT(beam.Member(1)->SupportMomentReduction(1), 0.0f);
    EXPECT_NEAR(beam.Member(1)->SupportMomentReduction(1), -0.1f * right->GetFloat(3), 1e-4);
    // The beam's end supports reduce nothing.
    EXPECT_FLOAT_EQ(beam.Member(2)->SupportMomentReduction(1), 0.0f);
}

TEST(ConcreteMember, ReducedShearBySideAndSupportType)
{
    struct Case {
        const char* name;
        bool left;
        int support;
        float v, cut;
        float reduced;
    };
    const Case cases[] = {
        {"positive, left, type 1", true, ST_FREE, 20.0f, -5.0f, 15.0f},
        {"positive, left, type 1, never below 0", true, ST_FREE, 20.0f, -30.0f, 0.0f},
        {"positive, left, type 4: not reduced", true, ST_COLUMN_ABOVE, 20.0f, -5.0f, 20.0f},
        {"positive, left, a cut of the wrong sign", true, ST_FREE, 20.0f, 5.0f, 20.0f},
        {"positive, right, type 4", false, ST_COLUMN_ABOVE, 20.0f, -5.0f, 15.0f},
        {"positive, right, type 1: not reduced", false, ST_FREE, 20.0f, -5.0f, 20.0f},
        {"negative, left, type 4", true, ST_COLUMN_ABOVE, -20.0f, 5.0f, -15.0f},
        {"negative, left, type 1: not reduced", true, ST_FREE, -20.0f, 5.0f, -20.0f},
        {"negative, right, type 1, never above 0", false, ST_FREE, -20.0f, 30.0f, 0.0f},
        {"zero takes the cut", true, ST_COLUMN_ABOVE, 0.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam beam({6000.0f});
        beam.Node(c.left ? 0 : 1)->PutInt(c.support, KO_TYPE);
        beam.SetMoments(0, [](float) { return std::pair(1.0f, -1.0f); });
        CQvTverrElem* section = c.left ? beam.Sections(0).front() : beam.Sections(0).back();
        CQvRecord* envelope = section->GetEnvelopes()->GetAt(0);
        const bool positive = c.v >= 0.0f;
        envelope->PutFloat(positive ? c.v : 0.0f, 7);
        envelope->PutFloat(positive ? c.cut : 0.0f, 9);
        envelope->PutFloat(positive ? 0.0f : c.v, 10);
        envelope->PutFloat(positive ? 0.0f : c.cut, 12);
        ASSERT_EQ(beam.Member(0)->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
        for (const int kind : {0, 1}) {
            const CQvRecord* record = CapacityRecord(section, kind);
            ASSERT_NE(record, nullptr);
            EXPECT_FLOAT_EQ(record->GetFloat(6), c.v);
            EXPECT_FLOAT_EQ(record->GetFloat(7), c.v);
            EXPECT_FLOAT_EQ(record->GetFloat(8), c.reduced);
        }
    }
}

TEST(ConcreteMember, ReducedShearNearTheSupportsFromTheStatics)
{
    // One span under 10 kN/m on free supports 300 mm wide, the section
    // 300 x 600 with no bottom bars yet: d = 0.9 h = 540, at most a quarter
    // of the span. The load within 2d of a support face (150 mm off the
    // node) counts with the weight 1 - s/2d: from a station m past the face
    // that is q (2d - m)^2 / 4d, q d at the face.
    // 6 m, stations 428.57 mm apart: V = 30 - 10 x (kN, x in m); at 150:
    // 28.5 - 10 x 0.54 = 23.1; at 428.57 (m 278.57): 25.7143 - 10 x
    // 0.80143^2 / 2.16 = 22.7407; at 857.14 (m 707.14): 21.4286 - 10 x
    // 0.37286^2 / 2.16 = 20.7849; at 1285.71, beyond the zone (1230),
    // 17.1429. The right face mirrors the left: -28.5 + 5.4.
    // 1.8 m: d = 1800 / 4 = 450; at 150: 7.5 - 10 x 0.45 = 3.0.
    struct Case {
        float length;
        float x;
        float shear, reduced;
    };
    const Case cases[] = {
        {6000.0f, 150.0f, 28.5f, 23.1f},          {6000.0f, 428.57f, 25.7143f, 22.7407f},
        {6000.0f, 857.14f, 21.4286f, 20.7849f},   {6000.0f, 1285.71f, 17.1429f, 17.1429f},
        {6000.0f, 5850.0f, -28.5f, -23.1f},       {1800.0f, 150.0f, 7.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " at " << c.x);
        Beam beam({c.length});
        beam.LoadAll(10.0f);
        ASSERT_EQ(beam.Member(0)->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
        CQvTverrElem* section = SectionAt(beam, 0, c.x);
        ASSERT_NE(section, nullptr);
        const std::vector<CQvRecord*> records = RecordsOf<CQvRecord>(section->GetList(ST_LIST_CAPACITY_SECTIONS));
        ASSERT_FALSE(records.empty());
        for (const CQvRecord* record : records) {
            EXPECT_NEAR(record->GetFloat(7), c.shear, 1e-3);
            EXPECT_NEAR(record->GetFloat(8), c.reduced, 1e-3);
        }
    }
}

TEST(ConcreteMember, RecordsOfTheCapacityCheckBySign)
{
    // A largest moment of exactly 0 still gets a hogging record; a section
    // with only positive moments gets no sagging record. A second run
    // replaces the records of the first.
    Beam beam({6000.0f});
    beam.SetMoments(0, [](float x) { return x < 3000.0f ? std::pair(0.0f, -5.0f) : std::pair(5.0f, 1.0f); });
    CStatikkBetStavKB* member = beam.Member(0);
    ASSERT_EQ(member->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
    ASSERT_EQ(member->BuildCapacitySectionForces(nullptr, 0, ST_ENVELOPE_ULS), 1);
    CQvTverrElem* zero = beam.Sections(0).front();
    CQvTverrElem* positive = beam.Sections(0).back();
    EXPECT_EQ(CountRecords(zero, ST_LIST_CAPACITY_SECTIONS), 2);
    EXPECT_NE(CapacityRecord(zero, 0), nullptr);
    EXPECT_EQ(CountRecords(positive, ST_LIST_CAPACITY_SECTIONS), 1);
    EXPECT_EQ(CapacityRecord(positive, 1), nullptr);
}

TEST(ConcreteMember, CrackSectionForcesOfTheServiceabilityCombinations)
{
    // Combinations of every kind with the same section forces: largest 30,
    // smallest -20, permanent 12, the long-term values 0.3/0.58 and
    // 0.2/0.52. Only kinds 1, 7 and 8 give crack records, two each; two
    // runs in a row leave the same records.
    Beam beam({6000.0f});
    const int kinds[] = {KB_KIND_ULS, KB_KIND_SLS, KB_KIND_SPANWISE, KB_KIND_CRACKS_ONLY, KB_KIND_DISPLACEMENTS_ONLY};
    for (const int kind : kinds)
        beam.AddCombination(kind);
    const std::pair<int, float> values[] = {{1, 30.0f}, {4, -20.0f}, {13, 12.0f}, {15, 0.3f},
                                            {16, 0.58f}, {17, 0.2f}, {18, 0.52f}};
    for (CQvTverrElem* section : beam.Sections(0)) {
        for (CQvRecord* record : RecordsOf<CQvRecord>(section->GetCombinationResults())) {
            for (const auto& [id, value] : values)
                record->PutFloat(value, id);
        }
    }
    CStatikkBetStavKB* member = beam.Member(0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(member->BuildServiceabilitySectionForces(nullptr, 1), 1);
        for (CQvTverrElem* section : beam.Sections(0)) {
            const std::vector<CQvRecord*> records = RecordsOf<CQvRecord>(section->GetList(ST_LIST_CRACK_SECTIONS));
            ASSERT_EQ(records.size(), 6u);
            for (size_t i = 0; i < records.size(); ++i) {
                const CQvRecord* r = records[i];
                const auto* combination = dynamic_cast<CKombQvRec*>(r->GetRecordPtr(0));
                ASSERT_NE(combination, nullptr);
                const int kind = combination->GetKind();
                EXPECT_TRUE(kind == 1 || kind == 7 || kind == 8) << kind;
                EXPECT_EQ(r->GetInt(1), static_cast<int>(i % 2));
                const bool hogging = r->GetInt(1) == 0;
                EXPECT_FLOAT_EQ(r->GetFloat(3), 12.0f);
                EXPECT_FLOAT_EQ(r->GetFloat(4), hogging ? 18.0f : -32.0f);
                EXPECT_FLOAT_EQ(r->GetFloat(5), hogging ? 0.3f : 0.2f);
                EXPECT_FLOAT_EQ(r->GetFloat(6), hogging ? 0.58f : 0.52f);
            }
        }
    }
    // One combination alone is appended.
    auto* serviceability = dynamic_cast<CKombQvRec*>(beam.run->GetCombinations()->GetAt(1));
    ASSERT_EQ(member->BuildServiceabilitySectionForces(serviceability, -1), 1);
    EXPECT_EQ(CountRecords(beam.Sections(0).front(), ST_LIST_CRACK_SECTIONS), 8);
}

namespace {

// A slab span of 6 m on supports without width (sections at 0, 1000 ...
// 6000) whose sections require the bottom (or top) reinforcement Ø10 c100
// (785 mm2/m) where the pattern says so, none elsewhere.
struct RequirementSpan : BeamModel {
    explicit RequirementSpan(const std::vector<bool>& required, int listType) : BeamModel(QB_MODEL_SLAB)
    {
        CBetTGQvRec* slab = AddGeometry(QB_KIND_SLAB);
        Type(slab, DT_THICKNESS, 200.0f);
        AppendSpan(6000.0f);
        for (int i = 0; i < 2; ++i)
            Node(i)->PutFloat(0.0f, KO_WIDTH);
        GenerateSections(1000.0f);
        const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(Span(0)->GetStations());
        EXPECT_EQ(sections.size(), required.size());
        for (size_t i = 0; i < sections.size() && i < required.size(); ++i) {
            CQvRecordList* list = sections[i]->GetList(listType);
            if (!required[i] || !list)
                continue;
            CQvRecord* group = list->GetRecordAt(list->AddTail(nullptr));
            group->PutFloat(10.0f, BA_DIAMETER);
            group->PutFloat(100.0f, BA_SPACING);
        }
    }
    CStatikkBetStavKB* Member() const { return dynamic_cast<CStatikkBetStavKB*>(Span(0)->GetStaticsBar()); }
};

} // namespace

TEST(ConcreteMember, TheZoneWhereTheBottomReinforcementIsRequired)
{
    struct Case {
        const char* name;
        std::vector<bool> required;
        int answer;
        float start, end;
    };
    const Case cases[] = {
        // A zone from the first section at 0 ends at the first section
        // below the threshold: 0 counts as a position found.
        {"from the first section", {true, true, false, false, false, false, false}, 1, 0.0f, 2000.0f},
        // Else it starts at the section before the first above.
        {"inside the span", {false, false, true, true, false, false, false}, 1, 1000.0f, 4000.0f},
        {"to the end", {false, false, false, false, true, true, true}, 1, 3000.0f, 6000.0f},
        {"two zones", {true, false, false, false, true, false, false}, 0, 0.0f, 1000.0f},
        {"none", {false, false, false, false, false, false, false}, 0, SB_POSITION_UNSET, SB_POSITION_UNSET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequirementSpan span(c.required, CM_LIST_REQUIRED_BOTTOM);
        float start = 0.0f, end = 0.0f;
        EXPECT_EQ(span.Member()->FindBottomRequirementZone(100.0f, start, end), c.answer);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_FLOAT_EQ(end, c.end);
        float min = 0.0f, max = 0.0f;
        CQvRecordList* maxList = nullptr;
        EXPECT_EQ(span.Member()->GetBottomRequirementRange(min, max, maxList), 1);
        EXPECT_FLOAT_EQ(min, 0.0f);
        EXPECT_EQ(maxList != nullptr, c.answer == 1 || c.required[0]);
    }
}

TEST(ConcreteMember, TheZoneWhereTheTopReinforcementIsLow)
{
    struct Case {
        const char* name;
        std::vector<bool> required;
        int answer;
        float start, end;
    };
    const Case cases[] = {
        // Over the supports required, low in the field.
        {"in the field", {true, true, false, false, false, true, true}, 1, 2000.0f, 4000.0f},
        {"from the first section", {false, false, true, true, true, true, true}, 1, 0.0f, 1000.0f},
        {"two low zones", {false, true, false, true, true, true, true}, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequirementSpan span(c.required, CM_LIST_REQUIRED_TOP);
        float start = 0.0f, end = 0.0f;
        EXPECT_EQ(span.Member()->FindTopLowZone(100.0f, start, end, false), c.answer);
        if (c.answer) {
            EXPECT_FLOAT_EQ(start, c.start);
            EXPECT_FLOAT_EQ(end, c.end);
        }
    }
    // The largest requirements left and right of the low zone.
    RequirementSpan span({true, true, false, false, false, true, true}, CM_LIST_REQUIRED_TOP);
    float min = 0.0f, left = 0.0f, right = 0.0f;
    CQvRecordList* leftList = nullptr;
    CQvRecordList* rightList = nullptr;
    EXPECT_EQ(span.Member()->FindTopRequirementZones(min, left, leftList, right, rightList, false), 1);
    EXPECT_FLOAT_EQ(min, 0.0f);
    EXPECT_NEAR(left, 785.4f, 0.1f);
    EXPECT_NEAR(right, 785.4f, 0.1f);
    EXPECT_NE(leftList, nullptr);
    EXPECT_NE(rightList, nullptr);
    // Flange reinforcement asked of a slab, whose sections have none.
    EXPECT_EQ(span.Member()->FindTopRequirementZones(min, left, leftList, right, rightList, true), 0);
    EXPECT_EQ(leftList, nullptr);
}

TEST(ConcreteMember, WhetherTheBarsRunOnOverASupport)
{
    // Two spans of rectangular beams on supports 300 mm wide: the same
    // section runs on; a deeper section beside a shallower one does not
    // when the sizes are compared; the first span has no neighbour to the
    // left.
    struct Case {
        const char* name;
        float secondHeight;
        int span;
        bool towardsLeft, compareSize;
        int answer, continuous;
        float halfWidth;
    };
    const Case cases[] = {
        {"the same section", 600.0f, 0, false, false, 0, 1, 0.0f},
        {"no neighbour", 600.0f, 0, true, false, 1, 0, 0.0f},
        {"deeper than the neighbour", 500.0f, 0, false, true, 1, 0, 150.0f},
        {"shallower than the neighbour", 500.0f, 1, true, true, 1, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model;
        CBetTGQvRec* first = model.AddGeometry(QB_KIND_RECTANGLE);
        BeamModel::Type(first, RT_WIDTH, 300.0f);
        BeamModel::Type(first, RT_HEIGHT, 600.0f);
        model.AppendSpan(6000.0f);
        model.AppendSpan(6000.0f);
        if (c.secondHeight != 600.0f) {
            CBetTGQvRec* second = model.AddGeometry(QB_KIND_RECTANGLE);
            BeamModel::Type(second, RT_WIDTH, 300.0f);
            BeamModel::Type(second, RT_HEIGHT, c.secondHeight);
            model.Span(1)->GetSegments()->GetAt(0)->PutRecordPtr(second, SP_GEOMETRY);
        }
        auto* member = dynamic_cast<CStatikkBetStavKB*>(model.Span(c.span)->GetStaticsBar());
        float halfWidth = -1.0f;
        int continuous = -1;
        EXPECT_EQ(member->CheckContinuityAtSupport(c.towardsLeft, c.compareSize, false, halfWidth, continuous),
                  c.answer);
        EXPECT_EQ(continuous, c.continuous);
        EXPECT_FLOAT_EQ(halfWidth, c.halfWidth);
    }
}

TEST(ConcreteMember, TheZoneOfTheSmallestStirrupRequirement)
{
    // Required stirrups Ø8 with two legs at c100 near the supports and c200
    // in the field: the low zone runs over the field sections, the
    // requirement before and after it is that of c100.
    BeamModel model;
    CBetTGQvRec* beam = model.AddGeometry(QB_KIND_RECTANGLE);
    BeamModel::Type(beam, RT_WIDTH, 300.0f);
    BeamModel::Type(beam, RT_HEIGHT, 600.0f);
    model.AppendSpan(6000.0f);
    for (int i = 0; i < 2; ++i)
        model.Node(i)->PutFloat(0.0f, KO_WIDTH);
    model.GenerateSections(1000.0f);
    const float spacings[] = {100.0f, 100.0f, 200.0f, 200.0f, 200.0f, 100.0f, 100.0f};
    const std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(model.Span(0)->GetStations());
    ASSERT_EQ(sections.size(), std::size(spacings));
    for (size_t i = 0; i < sections.size(); ++i) {
        CQvRecordList* list = sections[i]->GetList(CM_LIST_REQUIRED_STIRRUPS);
        ASSERT_NE(list, nullptr);
        // The section's first stirrup group.
        CQvRecord* stirrups = list->GetCount() > 0 ? list->GetAt(0) : list->GetRecordAt(list->AddTail(nullptr));
        stirrups->PutFloat(8.0f, BQ_DIAMETER);
        stirrups->PutInt(2, BQ_LEGS);
        stirrups->PutFloat(spacings[i], BQ_SPACING);
    }
    auto* member = dynamic_cast<CStatikkBetStavKB*>(model.Span(0)->GetStaticsBar());
    float min = 0.0f, start = 0.0f, end = 0.0f, before = 0.0f, after = 0.0f;
    CQvRecord* group = nullptr;
    ASSERT_EQ(member->FindStirrupZones(min, group, start, end, before, after), 1);
    const double bar = 3.14159265 * 16.0; // Ø8, mm2
    EXPECT_NEAR(min, 2.0 * bar / 200.0, 1e-4);
    EXPECT_FLOAT_EQ(start, 2000.0f);
    EXPECT_FLOAT_EQ(end, 4000.0f);
    EXPECT_NEAR(before, 2.0 * bar / 100.0, 1e-4);
    EXPECT_NEAR(after, 2.0 * bar / 100.0, 1e-4);
    EXPECT_EQ(group, sections[2]->GetList(CM_LIST_REQUIRED_STIRRUPS)->GetAt(0));
    // A section that requires no stirrups is the zone of the smallest
    // requirement, by itself.
    sections[3]->GetList(CM_LIST_REQUIRED_STIRRUPS)->RemoveAll();
    EXPECT_EQ(member->FindStirrupZones(min, group, start, end, before, after), 1);
    EXPECT_FLOAT_EQ(min, 0.0f);
    EXPECT_FLOAT_EQ(start, 3000.0f);
    EXPECT_FLOAT_EQ(end, 3000.0f);
}

TEST(ConcreteMember, TheSpanForcesAtAnInnerSupportAreThoseOfEachSupportFace)
{
    // Spans of 6 and 5 m under 46.5 kN/m: the moment over the inner node
    // M = q (L1^3 + L2^3) / 8 (L1 + L2) = 46.5 x 341 / 88 = 180.19; the
    // shear beside it q L / 2 + M / L: 169.53 on the left, 152.29 on the
    // right. Each span's end values are those of its own face 150 mm off the
    // node, M - V 0.15 + q 0.15^2 / 2 and V - q 0.15: the two spans' end
    // moments differ as their shears do.
    Beam beam({6000.0f, 5000.0f});
    beam.LoadAll(46.5f);
    const std::vector<CQvRecord*> left = RecordsOf<CQvRecord>(beam.Span(0)->GetSpanForces());
    const std::vector<CQvRecord*> right = RecordsOf<CQvRecord>(beam.Span(1)->GetSpanForces());
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    // The ultimate envelope: fields 5 and 6 the right end's moment and
    // shear, 3 and 4 the left end's (hogging positive, shown negated).
    EXPECT_NEAR(left.front()->GetFloat(5), 155.28f, 0.01f);
    EXPECT_NEAR(left.front()->GetFloat(6), -162.56f, 0.01f);
    EXPECT_NEAR(right.front()->GetFloat(3), 157.87f, 0.01f);
    EXPECT_NEAR(right.front()->GetFloat(4), 145.31f, 0.01f);
}
