// The input checks of the run record before a calculation: each fault of
// the input and the message it gives, the groups each check code runs, and
// the error boxes of code 0.
#include "BeamModel.h"

#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

// A complete model: two spans on three supports, a load case with a load,
// a combination with an entry.
struct CheckedModel : BeamModel {
    // The order matters: the load needs span 0 to exist, and the entry needs the load case. The
    // spans put the supports at 6000 and 10000 mm from the first one, and the positions in the
    // tests are measured against that.
    CheckedModel()
    {
        AddGeometry();
        AppendSpan(6000.0f);
        AppendSpan(4000.0f);
        loadCase = AddLoadCase("G");
        AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        combination = AddCombination(KB_KIND_ULS);
        entry = AddEntry(combination, loadCase, EK_PERMANENT, 1.35f, 1.0f);
    }

    // Kept so that a fault can change the load case, its combination or the entry without
    // searching the lists of the run.
    CLastKBRec* loadCase;
    CKombKBRec* combination;
    CEnkKombQvRec* entry;
};

} // namespace

TEST(InputChecks, EachFaultGivesItsMessage)
{
    struct Case {
        const char* name;
        int code;
        std::function<void(CheckedModel&)> fault;
        // Compared as a whole vector, so the number and the order of the messages count as well as
        // their values.
        std::vector<UINT> messages;
        // All groups (code 2) when a fault shows in more than its own group.
        std::optional<std::vector<UINT>> everything = std::nullopt;
    };
    // Each row breaks one thing in a fresh model and names the code whose group should find it: 11
    // for materials, 14 for spans and supports, 29 for loads, 35 for combinations. A trapezoid may
    // run on into the next span, so only the end of the beam limits it: 5000 + 5001 = 10001 mm
    // ends 1 mm past 6000 + 4000.
    const Case cases[] = {
        {"complete", 0, [](CheckedModel&) {}, {}},
        // The spans lose their material with it, the entries their load case.
        {"no material", 11, [](CheckedModel& m) { m.run->GetMaterials()->RemoveAll(); }, {1800},
         std::vector<UINT>{1800, 1806}},
        {"no load case", 29, [](CheckedModel& m) { m.run->GetLoadCases()->RemoveAll(); }, {1803},
         std::vector<UINT>{1803, 1813}},
        {"no combination", 35, [](CheckedModel& m) { m.run->GetCombinations()->RemoveAll(); }, {1804}},
        {"a span without end node", 14, [](CheckedModel& m) { m.Span(1)->PutRecordPtr(nullptr, SB_END_NODE); },
         {1805}},
        {"a span without material", 14, [](CheckedModel& m) { m.Span(0)->PutRecordPtr(nullptr, SB_MATERIAL); },
         {1806}},
        {"a material without modulus", 14, [](CheckedModel& m) { m.run->GetFirstMaterial()->PutFloat(0.0f, GM_E); },
         {1806}},
        {"a span without section", 14, [](CheckedModel& m) { m.Span(1)->SetSingleSegment(nullptr, 1); }, {1807}},
        {"a section without second moment", 14,
         [](CheckedModel& m) { m.run->FindStandardSection()->PutFloat(0.0f, TG_INERTIA); }, {1807}},
        {"a span of length 0", 14,
         [](CheckedModel& m) {
             // PutFloat changes the length alone, so node 2 is moved onto node 1 at 6000 by hand.
             // Both widths go to 0 because supports with a width would overlap at distance 0 and
             // add 1815.
             m.Span(1)->PutFloat(0.0f, SB_LENGTH);
             m.Node(2)->PutFloat(6000.0f, KN_X);
             m.Node(1)->PutFloat(0.0f, KO_WIDTH);
             m.Node(2)->PutFloat(0.0f, KO_WIDTH);
         },
         {IDS_ST_ZERO_LENGTH}},
        // A node message ends the walk with that one message: the
        // restraints of the nodes after it were never counted, so the beam
        // is not called unstable.
        {"a node without its span", 14, [](CheckedModel& m) { m.Node(0)->PutRecordPtr(nullptr, KO_SPAN_RIGHT); },
         {1808}},
        {"a column support without column", 14, [](CheckedModel& m) { m.Node(1)->PutInt(ST_COLUMN_BELOW, KO_TYPE); },
         {1809}},
        {"a cantilever end inside the beam", 14,
         [](CheckedModel& m) { m.Node(1)->PutInt(ST_CANTILEVER_END, KO_TYPE); }, {5171}},
        {"overlapping supports where the first is free", 14,
         [](CheckedModel& m) {
             // With node 0 free, nodes 1 and 2 still carry the beam, so 1814 does not appear. The
             // overlap of those two is found although the walk starts at a node that is no
             // support.
             m.Node(0)->PutInt(ST_CANTILEVER_END, KO_TYPE);
             m.Span(1)->SetFloat(299.99f, kTyped, nullptr, SB_LENGTH);
         },
         {1815}},
        {"one support", 14,
         [](CheckedModel& m) {
             // Two free ends leave the middle support as the only one, which cannot hold the beam
             // by itself.
             m.Node(0)->PutInt(ST_CANTILEVER_END, KO_TYPE);
             m.Node(2)->PutInt(ST_CANTILEVER_END, KO_TYPE);
         },
         {1814}},
        {"a fixed support and a cantilever", 14,
         [](CheckedModel& m) {
             // One support is enough when it is fixed. Removing the second span makes node 1 the
             // end of the beam; a cantilever end with a span on both sides would give 5171.
             m.Node(0)->PutInt(ST_FIXED, KO_TYPE);
             m.Node(1)->PutInt(ST_CANTILEVER_END, KO_TYPE);
             m.run->GetSpans()->RemoveAtIndex(1);
         },
         {}},
        {"supports that touch", 14,
         [](CheckedModel& m) {
             // SetFloat moves the end node along with the length, so the supports stand exactly
             // 300 mm apart. That is the smallest distance without a message: touching is allowed.
             m.Span(1)->SetFloat(300.0f, kTyped, nullptr, SB_LENGTH);
         },
         {}},
        {"supports 0.01 mm closer", 14,
         [](CheckedModel& m) {
             m.Span(1)->SetFloat(299.99f, kTyped, nullptr, SB_LENGTH);
         },
         {1815}},
        {"a load on a removed span", 29, [](CheckedModel& m) {
             // The load stays in its list but points to no span. This has its own message, 1810,
             // apart from the 1811 for a position outside an existing span.
             m.loadCase->GetLoads()->GetAt(0)->PutRecordPtr(nullptr, EL_SPAN);
         }, {1810}},
        {"a load outside its span", 29,
         [](CheckedModel& m) { m.AddLoad(m.loadCase, LT_POINT, 1, 4100.0f, 0.0f, 10.0f); }, {1811}},
        {"a trapezoid beyond the beam", 29,
         [](CheckedModel& m) { m.AddLoad(m.loadCase, LT_TRAPEZOID, 0, 5000.0f, 5001.0f, 1.0f, 1.0f); }, {1812}},
        {"an entry without its load case", 35,
         [](CheckedModel& m) { m.entry->PutRecordPtr(nullptr, EK_LOAD_CASE); }, {1813}},
        {"contrary load factors", 35, [](CheckedModel& m) { m.entry->PutFloat(2.0f, EK_MIN_FACTOR); }, {1813}},
        {"a combination without entries", 35, [](CheckedModel& m) { m.combination->GetEntries()->RemoveAll(); },
         {1813}},
        // Outside a concrete model a long-term share above psi is no fault.
        {"a long-term share above psi", 35,
         [](CheckedModel& m) {
             // The entry must be variable with a share above psi, here 0.9 against 0.5, to reach
             // the case at all; the model is not a concrete one, so the list of messages stays
             // empty.
             m.entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
             m.entry->PutFloat(0.5f, EK_PSI);
             m.entry->PutFloat(0.9f, EK_LONG_TERM);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedModel model;
        // The model must give no messages before the fault is made, or the ones found afterwards
        // could not be put down to it.
        ASSERT_EQ(model.run->CollectStateMessages(0, 0), std::vector<UINT>{});
        TestResponder().Answer(IDYES); // a span removed with its loads
        c.fault(model);
        TestResponder().Reset();
        EXPECT_EQ(model.run->CollectStateMessages(c.code, 0), c.messages);
        // Code 2 runs all groups, so this also shows that the fault gives no message in another
        // group, except where the row lists one.
        EXPECT_EQ(model.run->CollectStateMessages(2, 0), c.everything.value_or(c.messages));
        // CheckState turns the messages into a yes or no: 1 when there are none, 0 otherwise. The
        // one row with code 0, which shows boxes, is the complete model, so no box needs an answer
        // here.
        EXPECT_EQ(model.run->CheckState(c.code, 0), c.messages.empty() ? 1 : 0);
    }
}

TEST(InputChecks, AModelWithoutSpansOrSupports)
{
    // A new model has its first node and nothing else.
    BeamModel model;
    // No 1800 appears in these lists: BeamModel already has a material. The absent spans are told
    // by code 17 as 1801, while code 14 reports 1802 and the unstable beam.
    EXPECT_EQ(model.run->CollectStateMessages(14, 0), (std::vector<UINT>{1802, 1814}));
    EXPECT_EQ(model.run->CollectStateMessages(17, 0), std::vector<UINT>{1801});
    // Code 0 runs the groups one after the other, so the messages for spans and supports come
    // before 1803 for the load cases and 1804 for the combinations.
    EXPECT_EQ(model.run->CollectStateMessages(0, 0), (std::vector<UINT>{1801, 1802, 1814, 1803, 1804}));
    // Without any node: "no supports or spans" once, and unstable.
    model.run->GetNodes()->RemoveAll();
    EXPECT_EQ(model.run->CollectStateMessages(14, 0), (std::vector<UINT>{1802, 1814}));
}

TEST(InputChecks, CodesRunTheirGroupsOnlyAndIndexesPickOneRecord)
{
    CheckedModel model;
    // Four faults in four groups, so that each code can be seen to report its own. Both spans lose
    // their material, yet code 14 gives 1806 once: a message is not repeated for each record.
    model.run->GetMaterials()->RemoveAll(); // the spans lose their material too
    CLastKBRec* faulty = model.AddLoadCase("Q");
    // 5000 mm lies outside span 1, which is 4000 mm long. The load case stands at index 1, after
    // the sound one of CheckedModel.
    model.AddLoad(faulty, LT_MOMENT, 1, 5000.0f, 0.0f, 10.0f);
    CKombKBRec* empty = model.AddCombination(KB_KIND_SLS);
    struct Case {
        int code, index;
        std::vector<UINT> messages;
    };
    // Codes 29 and 35 check the whole list and ignore which record is at fault; 32 and 38 check
    // the one record at the index, so index 0 gives nothing and index 1 gives the message. A code
    // without a group, such as 99, gives an empty list and no error.
    for (const Case& c : {Case{11, 0, {1800}}, Case{14, 0, {1806}}, Case{17, 0, {}}, Case{20, 0, {}},
                          Case{29, 0, {1811}}, Case{32, 0, {}}, Case{32, 1, {1811}}, Case{35, 0, {1813}},
                          Case{38, 0, {}}, Case{38, 1, {1813}}, Case{99, 0, {}},
                          Case{0, 0, {1800, 1806, 1811, 1813}}}) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.index);
        EXPECT_EQ(model.run->CollectStateMessages(c.code, c.index), c.messages);
    }
    (void)empty;
}

TEST(InputChecks, CodeZeroShowsEachMessageInAnErrorBox)
{
    CheckedModel model;
    model.run->GetLoadCases()->RemoveAll();
    model.run->GetCombinations()->RemoveAll();
    // Code 2 finds the same faults but shows no box, so a caller can ask for the state silently.
    EXPECT_EQ(model.run->CheckState(2, 0), 0);
    EXPECT_TRUE(TestResponder().Shown().empty());

    // Two boxes are expected, one for each message, and each needs its answer queued before the
    // check runs.
    TestResponder().Answer(IDOK);
    TestResponder().Answer(IDOK);
    EXPECT_EQ(model.run->CheckState(0, 0), 0);
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{"Det er ikke gitt inn noen lasttilfeller.",
                                                             "Det er ikke gitt inn noen kombinasjoner."}));
    // The type also holds the button flags; the mask leaves the icon bits alone for the
    // comparison.
    for (const auto& shown : TestResponder().Shown())
        EXPECT_EQ(shown.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

// Values that no field of the model allows, as a damaged file or a program
// may leave them: each is a fault of the input with its message, and the
// calculation stops before it computes anything.
TEST(InputChecks, ValuesOutsideTheirFieldsAreFaults)
{
    // NaN makes every ordered comparison false, so a check that only asks whether a value is too
    // small or too large would let it pass.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A span's length set as a program sets it: the nodes follow (to where
    // they overlap, or to no position at all).
    const auto length = [](float value) {
        // Without the validate flag the value is not refused, but the nodes still follow. At 1e20
        // the next 4000 mm are lost in float rounding, so nodes 1 and 2 fall on the same place and
        // 1815 joins 1807. At -100 node 1 lands left of node 0, with the same result. At 100001
        // the nodes stay apart, and only the length is at fault.
        return [value](CheckedModel& m) { m.Span(0)->SetFloat(value, kTyped & ~QV_CHANGE_VALIDATE, nullptr, SB_LENGTH); };
    };
    const auto geometry = [](int field, float value) {
        return [field, value](CheckedModel& m) { m.run->FindStandardSection()->PutFloat(value, field); };
    };
    const auto material = [](int field, float value) {
        return [field, value](CheckedModel& m) { m.run->GetFirstMaterial()->PutFloat(value, field); };
    };
    const auto load = [](int type, float x1, float length, float q1, float q2 = 0.0f) {
        // Captured by value, since the parameters are gone when the fault runs. The load goes on
        // span 0, 6000 mm long. A length of 3e38 is still finite in a float and gives 1812, past
        // the beam, while a negative length or NaN gives 1811.
        return [=](CheckedModel& m) { m.AddLoad(m.loadCase, type, 0, x1, length, q1, q2); };
    };
    const auto node = [](int field, float value) {
        return [field, value](CheckedModel& m) { m.Node(1)->PutFloat(value, field); };
    };
    const auto column = [](int field, float value) {
        return [field, value](CheckedModel& m) {
            // The node needs both the type and the pointer to the column: a column support without
            // a column would give 1809 before the value in the column is looked at.
            CQvRecordList* columns = m.run->GetColumns();
            CQvRecord* below = columns->GetRecordAt(columns->AddTail(nullptr));
            below->PutFloat(value, field);
            m.Node(1)->PutInt(ST_COLUMN_BELOW, KO_TYPE);
            m.Node(1)->PutRecordPtr(below, KO_COLUMN_BELOW);
        };
    };
    const auto entry = [](int field, float value) {
        return [field, value](CheckedModel& m) { m.entry->PutFloat(value, field); };
    };
    struct Case {
        const char* name;
        std::function<void(CheckedModel&)> fault;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"a span of 1e20 mm", length(1e20f), {1807, 1815}},
        {"a span without a length", length(nan), {1807, IDS_ST_SUPPORT_VALUES}},
        {"a span longer than its field allows", length(100001.0f), {1807}},
        {"a span of negative length", length(-100.0f), {1807, 1815}},
        {"I = 1e-30 mm4", geometry(TG_INERTIA, 1e-30f), {1807}},
        {"I infinite", geometry(TG_INERTIA, inf), {1807}},
        {"an area without a value", geometry(TG_AREA, nan), {1807}},
        {"E without a value", material(GM_E, nan), {1806}},
        {"E = 1e30", material(GM_E, 1e30f), {1806}},
        {"a negative specific weight", material(GM_WEIGHT, -5.0f), {1806}},
        {"a point load at -100 mm", load(LT_POINT, -100.0f, 0.0f, 10.0f), {1811}},
        {"a moment load at no position", load(LT_MOMENT, nan, 0.0f, 10.0f), {1811}},
        {"a trapezoid of negative length", load(LT_TRAPEZOID, 1000.0f, -500.0f, 1.0f, 1.0f), {1811}},
        {"a trapezoid of no length", load(LT_TRAPEZOID, 1000.0f, nan, 1.0f, 1.0f), {1811}},
        {"a trapezoid 3e38 mm long", load(LT_TRAPEZOID, 1000.0f, 3e38f, 1.0f, 1.0f), {1812}},
        {"a trapezoid of 3e38 kN/m", load(LT_TRAPEZOID, 1000.0f, 1000.0f, 3e38f, 3e38f), {1818}},
        {"a uniform load without a value", load(LT_UNIFORM, 0.0f, 0.0f, nan), {1818}},
        {"a point load of -10000 kN", load(LT_POINT, 1000.0f, 0.0f, -10000.0f), {1818}},
        {"a support type no support has", [](CheckedModel& m) { m.Node(1)->PutInt(16777215, KO_TYPE); },
         {IDS_ST_SUPPORT_VALUES}},
        {"an infinite spring", node(KO_SPRING, inf), {IDS_ST_SUPPORT_VALUES}},
        {"a negative spring", node(KO_SPRING, -1.0f), {IDS_ST_SUPPORT_VALUES}},
        {"a support without a width", node(KO_WIDTH, nan), {IDS_ST_SUPPORT_VALUES}},
        {"a support at no position", node(KN_X, nan), {IDS_ST_SUPPORT_VALUES}},
        {"a column of E 0", column(SO_E, 0.0f), {IDS_ST_SUPPORT_VALUES}},
        {"a column of infinite length", column(SO_LENGTH, inf), {IDS_ST_SUPPORT_VALUES}},
        {"a fixity factor of 4", column(SO_FIXITY, 4.0f), {IDS_ST_SUPPORT_VALUES}},
        {"a load factor without a value", entry(EK_MAX_FACTOR, nan), {1813}},
        {"a load factor of 1e9", entry(EK_MIN_FACTOR, -1e9f), {1813}},
        {"an infinite psi", entry(EK_PSI, inf), {1813}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedModel model;
        // A second combination of another kind, with a variable entry, stands beside the first. It
        // is sound, so it adds nothing to the expected messages.
        model.AddEntry(model.AddCombination(KB_KIND_SLS), model.loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        c.fault(model);
        EXPECT_EQ(model.run->CollectStateMessages(0, 0), c.messages);
        // Cleared here so that the count below holds only the boxes that Calculate shows.
        TestResponder().Reset();
        auto* options = dynamic_cast<CStaBjeBerRec*>(model.run->GetCalcOptionsList()->GetAt(0));
        // Calculate runs the input check first and returns 0 when it finds a fault, after one box
        // for each message.
        EXPECT_EQ(options->Calculate(), 0);
        EXPECT_EQ(TestResponder().Shown().size(), c.messages.size());
    }
}

// A position before the left end of its span lies outside the span, also
// where the user has widened the limits of the position below 0.
TEST(InputChecks, ALoadBeforeTheLeftEndOfItsSpanLiesOutsideIt)
{
    for (const int type : {LT_POINT, LT_MOMENT, LT_TRAPEZOID}) {
        SCOPED_TRACE(type);
        CheckedModel model;
        // Placed at a valid 1000 mm first; the position is moved below 0 once the wider limit is
        // in force.
        CEnkLastQvRec* load = model.AddLoad(model.loadCase, type, 0, 1000.0f, 500.0f, 10.0f, 10.0f);
        CQvColInfo* x1 = load->GetRecordInfo()->GetColInfo(EL_X1);
        // The limits belong to the column info and not to this record, so the flags and the old
        // limit are saved and put back at the end of the round.
        const WORD flags = x1->GetFlags();
        const float lowest = x1->GetFloatUserLowerLimit();
        x1->SetFlags(flags | QV_FIELD_HAS_USER_LOWER);
        x1->SetFloatUserLowerLimit(-1000.0f);
        load->PutFloat(-100.0f, EL_X1);
        // With the lower limit at -1000 the field itself accepts -100. The 1811 below can
        // therefore come only from comparing the position with the span, not from the limits of
        // the field.
        EXPECT_TRUE(HoldsValidNumber(*load, EL_X1));
        EXPECT_EQ(model.run->CollectStateMessages(0, 0), std::vector<UINT>{1811});
        // EXPECT does not leave the test on failure, so these lines still run; an ASSERT above
        // them could leave the widened limit behind.
        x1->SetFloatUserLowerLimit(lowest);
        x1->SetFlags(flags);
    }
}
