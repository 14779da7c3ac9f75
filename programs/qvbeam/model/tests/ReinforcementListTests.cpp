// The bar groups and stirrups of the beam: the values of the generation,
// the edits that keep the range and the cover, the check that the stirrups
// cover the beam, and the distribution into the spans.
#include "BeamModel.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Compared word for word with the box shown. The first is a question that offers a correction, the
// second an error for a span that has no stirrups at all.
constexpr LPCTSTR kGaps =
    "Bøyler mangler eller er gitt inn dobbelt i deler av bjelken. Skal programmet rette dette opp?";
constexpr LPCTSTR kSpanWithout = "Det ikke gitt inn noen bøyler i enkelte felt";

// A beam of spans of 5000 mm on supports without offsets.
struct Beam : BeamModel {
    // The section comes before the spans, so that there is one for them to take. With two spans
    // the beam runs from 0 to 10000 mm.
    explicit Beam(int spans = 2, int modelKind = QB_MODEL_BEAM) : BeamModel(modelKind)
    {
        AddGeometry(modelKind == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
        for (int i = 0; i < spans; ++i)
            AppendSpan(5000.0f);
    }
};

// The span is its index from 0, and x1 and x2 are measured from the start of that span. Bar
// groups, in contrast, are placed along the whole beam.
struct Range {
    int span;
    float x1;
    float x2;
};

// The ranges come in the order of the list, so a comparison also tells whether the records were
// sorted.
std::vector<Range> StirrupRanges(const BeamModel& model)
{
    std::vector<Range> ranges;
    CQvRecordList* list = model.run->GetStirrups();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* record = static_cast<CKLArmBKBRec*>(list->GetAt(i));
        ranges.push_back({model.run->GetSpans()->IndexOf(record->GetSpan()), record->GetStart(), record->GetEnd()});
    }
    return ranges;
}

// The sizes must agree before the elements are compared, or expected could be read past its end.
// ASSERT_EQ returns from the function on failure, which is why this helper returns nothing.
void ExpectRanges(const std::vector<Range>& actual, const std::vector<Range>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].span, expected[i].span) << i;
        EXPECT_FLOAT_EQ(actual[i].x1, expected[i].x1) << i;
        EXPECT_FLOAT_EQ(actual[i].x2, expected[i].x2) << i;
    }
}

} // namespace

TEST(BeamBars, GeneratedValuesAreRoundedToWholeTenMillimetres)
{
    Beam model;
    struct Case {
        float x1, x2, cc;
        float storedX1, storedX2, storedCc;
    };
    // The cases lie close to the limits. A start of 1237 goes down to 1230 and 1238 goes up to
    // 1240, while an end of 4991 goes down to 4990 and 4992 already goes up to 5000. Start and end
    // are thus rounded differently, both leaning towards the longer bar. A spacing of 148 goes
    // down to 140 and 149.5 goes up to 150.
    for (const Case c : {Case{1239, 4995, 149.5f, 1240, 5000, 150}, Case{1237, 4991, 148, 1230, 4990, 140},
                         Case{1238, 4992, 150, 1240, 5000, 150}}) {
        SCOPED_TRACE(c.x1);
        CKLArmSKBRec* group = model.AddBars(model.run->GetBottomBars(), 0, 0);
        group->SetFromGenerator(16, 3, 560, c.cc, c.x1, c.x2, 0, 0.5f, 1.0f);
        EXPECT_EQ(group->GetFloat(LA_START), c.storedX1);
        EXPECT_EQ(group->GetFloat(LA_END), c.storedX2);
        // The length comes from the rounded ends: 5000 - 1240 = 3760, not the 3756 between the
        // given values.
        EXPECT_EQ(group->GetFloat(LA_LENGTH), c.storedX2 - c.storedX1);
        EXPECT_EQ(group->GetFloat(LA_SPACING), c.storedCc);
        CKLArmBKBRec* stirrups = model.AddStirrups(model.Span(0), 0, 0);
        // The spacing of stirrups follows the same rounding as that of the bars.
        stirrups->SetFromGenerator(model.Span(0), 10, 2, 25, c.cc, 0, 5000);
        EXPECT_EQ(stirrups->GetFloat(BO_SPACING), c.storedCc);
    }
}

TEST(BeamBars, TheRangeOfAGroupStaysInStep)
{
    Beam model;
    // Each step goes on from the one before, so their order matters: 1000 to 3000, then 4000 to
    // 4000, 4000 to 7000, 2000 to 2000 and at last 2000 to 4500.
    CKLArmSKBRec* group = model.AddBars(model.run->GetBottomBars(), 1000, 3000);
    // X1 above X2 drags X2 along; X3 = X2 - X1.
    ASSERT_TRUE(BeamModel::Type(group, LA_START, 4000));
    EXPECT_EQ(group->GetFloat(LA_END), 4000);
    EXPECT_EQ(group->GetFloat(LA_LENGTH), 0);
    ASSERT_TRUE(BeamModel::Type(group, LA_END, 7000));
    EXPECT_EQ(group->GetFloat(LA_LENGTH), 3000);
    // X2 below X1 takes X1 down with it.
    ASSERT_TRUE(BeamModel::Type(group, LA_END, 2000));
    EXPECT_EQ(group->GetFloat(LA_START), 2000);
    EXPECT_EQ(group->GetFloat(LA_LENGTH), 0);
    // X3 moves X2.
    ASSERT_TRUE(BeamModel::Type(group, LA_LENGTH, 2500));
    EXPECT_EQ(group->GetFloat(LA_END), 4500);
    // A group with a length takes the layer above those it overlaps.
    EXPECT_EQ(group->GetInt(LA_LAYER), 0);
    // Added without a length, and given one by the typed end. Its 0 to 3000 then overlaps the
    // first group, now at 2000 to 4500, and puts it in layer 1.
    CKLArmSKBRec* second = model.AddBars(model.run->GetBottomBars(), 0, 0);
    ASSERT_TRUE(BeamModel::Type(second, LA_END, 3000));
    EXPECT_EQ(second->GetInt(LA_LAYER), 1);
}

TEST(BeamBars, AGeneratedBarLongerThanTheUserLimitKeepsItsLengthInStep)
{
    // Four spans make 20000 mm, room enough for a bar of 18000.
    Beam model(4);
    CKLArmSKBRec* group = model.AddBars(model.run->GetBottomBars(), 0, 0);
    // The generator may set a length above the limit that holds for typed values.
    group->SetFromGenerator(16, 2, 560, 0, 0, 18000, 0, 0, 0);
    ASSERT_EQ(group->GetFloat(LA_LENGTH), 18000);
    // The user moves the start; the derived length of 17500 is a
    // calculated value, not refused by the user limit of 15000.
    ASSERT_TRUE(BeamModel::Type(group, LA_START, 500));
    EXPECT_EQ(group->GetFloat(LA_LENGTH), group->GetFloat(LA_END) - group->GetFloat(LA_START));
    EXPECT_EQ(group->GetFloat(LA_LENGTH), 17500);
    // A length the user types above 15000 is refused.
    EXPECT_FALSE(BeamModel::Type(group, LA_LENGTH, 17000));
}

TEST(BeamBars, ANewDiameterKeepsTheCover)
{
    Beam model;
    struct Case {
        CQvRecordList* list;
        // Change of depth when the diameter goes from 16 to 20. Depth is measured from the top to
        // the centre of the bars, and half of the 4 mm is 2. With the cover kept, bottom bars move
        // up, -2, and top and flange bars move down, +2.
        float shift;
    };
    for (const Case c : {Case{model.run->GetBottomBars(), -2.0f}, Case{model.run->GetTopBars(), 2.0f},
                         Case{model.run->GetFlangeBars(), 2.0f}}) {
        CKLArmSKBRec* group = model.AddBars(c.list, 0, 3000);
        ASSERT_TRUE(BeamModel::Type(group, LA_DIAMETER, 16));
        // Read after the first diameter has been typed, so the comparison does not hang on the
        // diameter a new group starts with.
        const float depth = group->GetFloat(LA_DEPTH);
        ASSERT_TRUE(BeamModel::Type(group, LA_DIAMETER, 20));
        EXPECT_FLOAT_EQ(group->GetFloat(LA_DEPTH), depth + c.shift);
        // Another field leaves the depth alone.
        ASSERT_TRUE(BeamModel::TypeInt(group, LA_BARS, 4));
        EXPECT_FLOAT_EQ(group->GetFloat(LA_DEPTH), depth + c.shift);
    }
}

TEST(BeamBars, NewGroupsTakeTheDiameterAndDepthOfTheirFace)
{
    Beam model;
    const CQvRecord* data = model.run->GetGeneralReinforcement();
    ASSERT_NE(data, nullptr);
    const CQvRecord* bottom = model.AddBars(model.run->GetBottomBars(), 0, 0);
    // Needed for the bottom face, whose cover is measured from the underside while the depth
    // counts from the top.
    const float height = static_cast<float>(model.Geometry(0)->GetHeight());
    const float d = data->GetFloat(GA_BOTTOM_DIAMETER);
    EXPECT_EQ(bottom->GetFloat(LA_DIAMETER), d);
    // Height less cover less half a diameter. A section of 600 with a cover of 35 and 16 mm bars
    // would give 600 - 35 - 8 = 557. For the top face the height drops out: cover plus half a
    // diameter.
    EXPECT_FLOAT_EQ(bottom->GetFloat(LA_DEPTH), height - data->GetFloat(GA_BOTTOM_COVER) - d / 2.0f);
    const CQvRecord* top = model.AddBars(model.run->GetTopBars(), 0, 0);
    EXPECT_FLOAT_EQ(top->GetFloat(LA_DEPTH),
                    data->GetFloat(GA_TOP_COVER) + data->GetFloat(GA_TOP_DIAMETER) / 2.0f);
    const CQvRecord* flange = model.AddBars(model.run->GetFlangeBars(), 0, 0);
    EXPECT_EQ(flange->GetFloat(LA_DIAMETER), data->GetFloat(GA_FLANGE_DIAMETER));
    // Stirrups take their diameter from the general data as well, and start with two legs.
    const CQvRecord* stirrups = model.AddStirrups(model.Span(0), 0, 0);
    EXPECT_EQ(stirrups->GetFloat(BO_DIAMETER), data->GetFloat(GA_STIRRUP_DIAMETER));
    EXPECT_EQ(stirrups->GetInt(BO_LEGS), 2);
}

TEST(BeamStirrups, ACheckOfRecordsOutOfOrderSortsThem)
{
    Beam model;
    // Added from the far end backwards. Together the three cover both spans without a gap, so only
    // their order is out.
    model.AddStirrups(model.Span(1), 0, 5000);
    model.AddStirrups(model.Span(0), 2500, 5000);
    model.AddStirrups(model.Span(0), 0, 2500);
    // The check changes the list: it sorts by span and then by start. Sorting alone raises no
    // question.
    EXPECT_TRUE(model.run->GetStirrups()->CheckCoverage());
    EXPECT_TRUE(TestResponder().Shown().empty());
    ExpectRanges(StirrupRanges(model), {{0, 0, 2500}, {0, 2500, 5000}, {1, 0, 5000}});
}

TEST(BeamStirrups, GapsAndOverlapsAreCorrectedAfterOneQuestion)
{
    struct Case {
        const char* name;
        std::vector<Range> given;
        std::vector<Range> corrected;
    };
    // In an overlap the earlier record gives way: 2600 becomes 2400, where the next one starts. A
    // gap is closed by moving the earlier end forward, 2000 to 2500. The first start in a span
    // goes to 0 and the last end to the span's length, so the correction does not carry a record
    // across a support.
    const Case cases[] = {
        {"overlap of 200", {{0, 0, 2600}, {0, 2400, 5000}, {1, 0, 5000}}, {{0, 0, 2400}, {0, 2400, 5000}, {1, 0, 5000}}},
        {"two gaps", {{0, 100, 2000}, {0, 2500, 5000}, {1, 0, 4000}}, {{0, 0, 2500}, {0, 2500, 5000}, {1, 0, 5000}}},
        {"gap at a support", {{0, 0, 4000}, {1, 300, 5000}}, {{0, 0, 5000}, {1, 0, 5000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beam model;
        for (const Range& r : c.given)
            model.AddStirrups(model.Span(r.span), r.x1, r.x2);
        TestResponder().Reset();
        // Laid ready before the check, which puts up its question and waits for the answer inside
        // the call.
        TestResponder().Answer(IDOK);
        EXPECT_TRUE(model.run->GetStirrups()->CheckCoverage());
        // One question covers all the faults, also in the case with several gaps.
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, kGaps);
        ExpectRanges(StirrupRanges(model), c.corrected);
    }
}

TEST(BeamStirrups, AGapOfHalfAMillimetrePassesAndACancelChangesNothing)
{
    Beam model;
    model.AddStirrups(model.Span(0), 0, 2500);
    // The gap from 2500 to 2500.5 lies within the tolerance. It is not closed either: the last
    // comparison of this test still finds 2500.5.
    model.AddStirrups(model.Span(0), 2500.5f, 5000);
    model.AddStirrups(model.Span(1), 0, 5000);
    EXPECT_TRUE(model.run->GetStirrups()->CheckCoverage());
    EXPECT_TRUE(TestResponder().Shown().empty());

    // Lies wholly inside the 0 to 5000 already given for that span, so it counts as an overlap and
    // brings up the question.
    model.AddStirrups(model.Span(1), 3000, 4000);
    TestResponder().Answer(IDCANCEL);
    // Cancel makes the check fail, and the caller learns from the result that the stirrups still
    // do not fit.
    EXPECT_FALSE(model.run->GetStirrups()->CheckCoverage());
    ExpectRanges(StirrupRanges(model), {{0, 0, 2500}, {0, 2500.5f, 5000}, {1, 0, 5000}, {1, 3000, 4000}});
}

TEST(BeamStirrups, ASpanWithoutStirrupsFailsTheCheck)
{
    struct Case {
        const char* name;
        std::vector<int> spans;
    };
    // The empty span lies between two records, before the first or after the last; the check has
    // to find it in all three places.
    for (const Case& c : {Case{"the middle span", {0, 2}}, Case{"the first span", {1, 2}},
                          Case{"the last span", {0, 1}}}) {
        SCOPED_TRACE(c.name);
        Beam model(3);
        for (const int span : c.spans)
            model.AddStirrups(model.Span(span), 0, 5000);
        TestResponder().Reset();
        // No correction is offered here: the check fails with a single error box and no answer is
        // laid ready.
        EXPECT_FALSE(model.run->GetStirrups()->CheckCoverage());
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, kSpanWithout);
        // The mask keeps just the icon bits, so the buttons of the box are left open.
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, MB_ICONERROR);
    }
    // Stirrups without a span.
    Beam model;
    model.AddStirrups(nullptr, 0, 5000);
    TestResponder().Reset();
    // Records that belong to no span cannot cover one, so a list that is not empty still fails.
    EXPECT_FALSE(model.run->GetStirrups()->CheckCoverage());
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

TEST(BeamBars, TheGroupsGoIntoTheSpansTheyReach)
{
    Beam model;
    // Placed along the whole beam, across the support at 5000, so that both spans get a share of
    // the one group.
    CKLArmSKBRec* group = model.AddBars(model.run->GetBottomBars(), 1000, 8000);
    group->PutFloat(16, LA_DIAMETER);
    group->PutInt(3, LA_BARS);
    // Height less cover less half of the 16 mm diameter, 557, the centre of the bars. The
    // distribution has to turn it back into the cover of 35 checked below.
    group->PutFloat(600 - 35 - 8, LA_DEPTH);
    model.AddBars(model.run->GetTopBars(), 4000, 6000)->PutFloat(12, LA_DIAMETER);
    model.AddStirrups(model.Span(1), 0, 5000);
    // Done before DistributeReinforcement is called with 1 as its first argument. The test that
    // passes 0 there does without it.
    model.GenerateSections(0);
    EXPECT_EQ(model.run->DistributeReinforcement(1, 0), 1);

    CQvRecordList* first = model.Span(0)->GetList(CM_LIST_BOTTOM_BAR_DATA);
    CQvRecordList* second = model.Span(1)->GetList(CM_LIST_BOTTOM_BAR_DATA);
    ASSERT_EQ(first->GetCount(), 1);
    ASSERT_EQ(second->GetCount(), 1);
    EXPECT_EQ(first->GetAt(0)->GetFloat(LS_START), 1000);
    // Positions in a span count from its own start: 1000 - 5000 = -4000 and 8000 - 5000 = 3000.
    // The bar is not cut at the support, so a negative start means that it comes in from the span
    // before.
    EXPECT_EQ(second->GetAt(0)->GetFloat(LS_START), -4000);
    EXPECT_EQ(second->GetAt(0)->GetFloat(LS_END), 3000);
    // The clear cover to the bottom face: the depth is to the bars' centre.
    EXPECT_FLOAT_EQ(first->GetAt(0)->GetFloat(LS_COVER), 35);
    EXPECT_EQ(first->GetAt(0)->GetInt(LS_BARS), 3);
    EXPECT_EQ(model.Span(0)->GetList(CM_LIST_TOP_BAR_DATA)->GetCount(), 1);
    EXPECT_EQ(model.Span(1)->GetList(CM_LIST_TOP_BAR_DATA)->GetCount(), 1);
    // Stirrups belong to one span and are not shared out: the second span gets its record and the
    // first gets none.
    EXPECT_EQ(model.Span(0)->GetList(CM_LIST_STIRRUP_DATA)->GetCount(), 0);
    EXPECT_EQ(model.Span(1)->GetList(CM_LIST_STIRRUP_DATA)->GetCount(), 1);
    // A second distribution starts again.
    EXPECT_EQ(model.run->DistributeReinforcement(1, 0), 1);
    EXPECT_EQ(second->GetCount(), 1);
    // Stirrups without a span fail it.
    model.AddStirrups(nullptr, 0, 100);
    // 0 reports the failure, where a complete distribution gives 1.
    EXPECT_EQ(model.run->DistributeReinforcement(1, 0), 0);
}

TEST(BeamBars, AGroupReachesTheSpansItOverlaps)
{
    // Three spans of 5000: a group that ends where a span starts, or starts
    // where one ends, does not reach it.
    struct Case {
        float x1, x2;
        std::vector<int> counts; // groups of each span
    };
    // A group reaches a span when it starts before the span's end and ends after its start. 4999
    // to 5001 reaches two spans by a millimetre each, 1000 to 5000 just the first. Groups off the
    // beam reach none. A group without length counts if it lies inside: 7000 to 7000 is in the
    // second span.
    const Case cases[] = {
        {1000, 5000, {1, 0, 0}},  {5000, 8000, {0, 1, 0}},   {4999, 5001, {1, 1, 0}},
        {0, 15000, {1, 1, 1}},    {9000, 14000, {0, 1, 1}},  {15000, 16000, {0, 0, 0}},
        {-500, 0, {0, 0, 0}},     {7000, 7000, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2);
        Beam model(3);
        model.AddBars(model.run->GetBottomBars(), c.x1, c.x2)->PutFloat(16, LA_DIAMETER);
        // Success also when no span is reached, as for 15000 to 16000.
        EXPECT_EQ(model.run->DistributeReinforcement(0, 0), 1);
        std::vector<int> counts;
        for (int span = 0; span < 3; ++span)
            counts.push_back(model.Span(span)->GetList(CM_LIST_BOTTOM_BAR_DATA)->GetCount());
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(BeamBars, DistributingAgainLeavesWhatDistributingAfreshLeaves)
{
    // Three spans of 5000: the groups of both faces are replaced and
    // distributed again. Spans no group reaches any more, groups out of
    // order along the beam and two groups in one span keep nothing of the
    // first distribution and lose nothing of the second.
    using Ranges = std::vector<std::pair<float, float>>;
    struct Case {
        Ranges first, second;
        std::vector<int> counts; // groups of each span after the second
    };
    // The third case gives its groups from right to left, and both touch the middle span: 9000 to
    // 14000 and 1000 to 6000 lie partly in 5000 to 10000, hence 1, 2, 1. The second case ends with
    // no groups, so the spans must be emptied. The fourth starts from none.
    const Case cases[] = {
        {{{0, 15000}}, {{6000, 9000}}, {0, 1, 0}},
        {{{1000, 4000}}, {}, {0, 0, 0}},
        {{{6000, 9000}}, {{9000, 14000}, {1000, 6000}}, {1, 2, 1}},
        {{}, {{0, 15000}, {2000, 12000}}, {2, 2, 2}},
    };
    // One call is one whole round: both faces are emptied, given the same ranges and distributed.
    // An empty list of ranges still distributes, which is what has to clear the spans.
    const auto fill = [](Beam& model, const Ranges& ranges) {
        for (CQvRecordList* list : {model.run->GetBottomBars(), model.run->GetTopBars()}) {
            list->RemoveAll();
            for (const auto& [x1, x2] : ranges)
                model.AddBars(list, x1, x2)->PutFloat(16, LA_DIAMETER);
        }
        EXPECT_EQ(model.run->DistributeReinforcement(1, 0), 1);
    };
    // Each span's bars (start, end) and each station's groups (anchorage
    // length) of both faces, with counts between them.
    const auto contents = [](const Beam& model) {
        // The count goes in front of the values of its list. A group that ends up in another span
        // or at another station then changes the sequence, even where the values themselves are
        // the same.
        std::vector<float> values;
        for (int span = 0; span < model.SpanCount(); ++span) {
            for (const int list : {CM_LIST_BOTTOM_BAR_DATA, CM_LIST_TOP_BAR_DATA}) {
                CQvRecordList* bars = model.Span(span)->GetList(list);
                values.push_back(static_cast<float>(bars->GetCount()));
                for (int i = 0; i < bars->GetCount(); ++i) {
                    values.push_back(bars->GetAt(i)->GetFloat(LS_START));
                    values.push_back(bars->GetAt(i)->GetFloat(LS_END));
                }
            }
            // The stations are looked at too, since a group left over from the first round could
            // remain there while the lists of the span are right.
            for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(model.Span(span)->GetStations())) {
                for (const int list : {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP}) {
                    CQvRecordList* groups = station->GetList(list);
                    values.push_back(static_cast<float>(groups->GetCount()));
                    for (int i = 0; i < groups->GetCount(); ++i)
                        values.push_back(groups->GetAt(i)->GetFloat(BA_ANCHORAGE_LENGTH));
                }
            }
        }
        return values;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.size() << " then " << c.second.size() << " groups");
        // The two beams differ in one thing, the first round. The sections are generated once for
        // each and not again between the rounds, so nothing but the distribution itself can clear
        // the old groups.
        Beam again(3);
        again.GenerateSections(0);
        fill(again, c.first);
        fill(again, c.second);
        Beam afresh(3);
        afresh.GenerateSections(0);
        fill(afresh, c.second);
        const std::vector<float> expected = contents(afresh);
        EXPECT_EQ(contents(again), expected);
        // Checked against fixed numbers as well, because two beams that are wrong in the same way
        // would still agree with each other.
        std::vector<int> counts;
        for (int span = 0; span < 3; ++span)
            counts.push_back(again.Span(span)->GetList(CM_LIST_BOTTOM_BAR_DATA)->GetCount());
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(BeamBars, TheListsGoThroughTheClipboardAndADamagedPayloadChangesNothing)
{
    Beam from;
    CKLArmSKBRec* group = from.AddBars(from.run->GetBottomBars(), 0, 0);
    group->SetFromGenerator(20, 4, 550, 0, 500, 9000, 1, 0.5f, 1.0f);
    from.AddStirrups(from.Span(1), 0, 5000)->SetFromGenerator(from.Span(1), 12, 4, 30, 150, 0, 5000);
    ASSERT_TRUE(ToClipboard(from.run->GetBottomBars()->CopyToClipboard()));
    // The bytes are taken before the next copy, which replaces what the clipboard holds.
    const std::vector<BYTE> bars = ClipboardBytes(BeamClipboardFormat(BeamFormat::kBottomBeamBars));
    ASSERT_TRUE(ToClipboard(from.run->GetStirrups()->CopyToClipboard()));
    const std::vector<BYTE> stirrups = ClipboardBytes(BeamClipboardFormat(BeamFormat::kStirrups));

    Beam to;
    // A group already in the list. After the paste there is one group and not two, so pasting
    // replaces the list and does not add to it.
    to.AddBars(to.run->GetBottomBars(), 100, 200);
    PutBytes(BeamFormat::kBottomBeamBars, bars);
    COleDataObject data;
    data.AttachClipboard();
    EXPECT_EQ(to.run->GetBottomBars()->Paste(data), QvPasteResult::kPasted);
    ASSERT_EQ(to.run->GetBottomBars()->GetCount(), 1);
    const CQvRecord* pasted = to.run->GetBottomBars()->GetAt(0);
    // Compared exactly, without a tolerance: the values must come through the payload unchanged.
    for (const int fieldId : {LA_DIAMETER, LA_DEPTH, LA_START, LA_END, LA_LENGTH, LA_END_FACTOR})
        EXPECT_EQ(pasted->GetFloat(fieldId), group->GetFloat(fieldId)) << fieldId;
    EXPECT_EQ(pasted->GetInt(LA_BARS), 4);
    PutBytes(BeamFormat::kStirrups, stirrups);
    data.AttachClipboard();
    EXPECT_EQ(to.run->GetStirrups()->Paste(data), QvPasteResult::kPasted);
    // The span in the copied record belongs to the other model. In this one the stirrups must be
    // tied to its own second span, index 1.
    ExpectRanges(StirrupRanges(to), {{1, 0, 5000}});
    EXPECT_EQ(to.run->GetStirrups()->GetAt(0)->GetInt(BO_LEGS), 4);

    // Cut short, a payload leaves each list as it was.
    struct Damaged {
        BeamFormat format;
        std::vector<BYTE> bytes;
        CQvRecordList* list;
        int endField;
        std::function<QvPasteResult(const COleDataObject&)> paste;
    };
    const Damaged damaged[] = {
        {BeamFormat::kBottomBeamBars, {bars.begin(), bars.end() - 5}, to.run->GetBottomBars(), LA_END,
         [&](const COleDataObject& d) { return to.run->GetBottomBars()->Paste(d); }},
        {BeamFormat::kStirrups, {stirrups.begin(), stirrups.end() - 5}, to.run->GetStirrups(), BO_END,
         [&](const COleDataObject& d) { return to.run->GetStirrups()->Paste(d); }},
    };
    for (const Damaged& d : damaged) {
        TestResponder().Reset();
        PutBytes(d.format, d.bytes);
        data.AttachClipboard();
        // The value left by the good paste above; the damaged one must neither change it nor empty
        // the list.
        const float before = d.list->GetAt(0)->GetFloat(d.endField);
        to.BeginAction();
        EXPECT_EQ(d.paste(data), QvPasteResult::kFailed);
        to.EndAction();
        ASSERT_EQ(d.list->GetCount(), 1);
        EXPECT_EQ(d.list->GetAt(0)->GetFloat(d.endField), before);
        // A failed paste is reported once.
        EXPECT_EQ(TestResponder().Shown().size(), 1u);
    }
}
