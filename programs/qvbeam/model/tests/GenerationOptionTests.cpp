// The options of the reinforcement proposal: the six records of new general
// reinforcement data, the span and support numbers their entries accept,
// and the check of the options against the beam.
#include "BeamModel.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "statics/model/CStatikkStavKB.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr LPCTSTR kNoSuchSpan = "Generelle armeringsdata: Så mange felt/opplegg finnes ikke";

// A rectangular beam of equal spans on free supports.
struct OptionBeam : BeamModel {
    // Sections are generated once, after the last span is in place. A beam of n spans has n + 1
    // supports, so the three spans used below give support numbers up to 4.
    explicit OptionBeam(int spans)
    {
        AddGeometry(QB_KIND_RECTANGLE);
        for (int i = 0; i < spans; ++i)
            AppendSpan(5000.0f);
        GenerateSections(1000.0f);
    }
    // The cast yields null if the beam's data is of another class; the tests using this helper
    // rely on the program's own class being there.
    CKGenArmKBRec* Data() const { return dynamic_cast<CKGenArmKBRec*>(run->GetGeneralReinforcement()); }
    // The option of the kind used, with entries (from, to) stored as given.
    void Use(int kind, const std::vector<std::pair<int, int>>& entries)
    {
        CKArmForsKBRec* option = Data()->GetOption(kind);
        // The Put methods take the value first and the field second. Both are integers, so
        // swapping them still compiles.
        option->PutBool(1, AO_ACTIVE);
        for (const auto& [from, to] : entries) {
            CQvRecord* entry = option->GetEntries()->GetRecordAt(option->GetEntries()->AddTail(nullptr));
            // Set directly and not as typed input, so numbers that an entry field would refuse,
            // such as span 4 of three, can still reach CheckOptions.
            entry->PutInt(from, AF_FROM);
            entry->PutInt(to, AF_TO);
        }
    }
};

} // namespace

TEST(GenerationOptions, NewGeneralDataHoldsSixUnusedOptions)
{
    for (const int model : {QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        BeamModel beam(model);
        auto* data = dynamic_cast<CKGenArmKBRec*>(beam.run->GetGeneralReinforcement());
        ASSERT_NE(data, nullptr);
        CQvRecordList* options = data->GetOptions();
        ASSERT_NE(options, nullptr);
        ASSERT_EQ(options->GetCount(), 6);
        // Options 1 and 5 take a range, from and to, and so have two columns; the others take a
        // single number.
        const int columns[] = {2, 1, 1, 1, 2, 1};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // Kinds count from 1 while list positions count from 0, so kind 1 lies at index 0.
            EXPECT_EQ(options->GetAt(i)->GetInt(AO_KIND), i + 1);
            EXPECT_EQ(options->GetAt(i)->GetInt(AO_COLUMNS), columns[i]);
            EXPECT_EQ(options->GetAt(i)->GetInt(AO_ACTIVE), 0);
            // GetOptionList answers null for an option not in use, whereas GetOption gives the
            // record whether used or not.
            EXPECT_EQ(data->GetOptionList(i + 1), nullptr);
        }
        EXPECT_EQ(data->GetInt(GA_PROPOSAL_MODE), GA_PROPOSE);
    }
}

// Options 4 and 5 are numbered by support and the others by span. That is why 4 is accepted only
// by those two on a beam of three spans, while 5 is refused throughout, as are 0 and -1.
TEST(GenerationOptions, EntriesAcceptOnlySpansOrSupportsOfTheBeam)
{
    struct Case {
        int value;
        bool accepted[6]; // options 1 to 6
    };
    // Three spans: spans 1 to 3, supports 1 to 4.
    const Case cases[] = {
        {4, {false, false, false, true, true, false}},
        {5, {false, false, false, false, false, false}},
        {3, {true, true, true, true, true, true}},
        {1, {true, true, true, true, true, true}},
        {0, {false, false, false, false, false, false}},
        {-1, {false, false, false, false, false, false}},
    };
    // One beam serves all 72 rounds: 6 values, 6 options and 2 fields. Each round adds its own
    // entry and removes it again.
    OptionBeam beam(3);
    for (const Case& c : cases) {
        for (int kind = 1; kind <= 6; ++kind) {
            for (const int field : {AF_FROM, AF_TO}) {
                SCOPED_TRACE(testing::Message() << "value " << c.value << " option " << kind << " field " << field);
                CQvRecordList* entries = beam.Data()->GetOption(kind)->GetEntries();
                CQvRecord* entry = entries->GetRecordAt(entries->AddTail(nullptr));
                // Cleared before typing, so that the count of messages below covers this one
                // input.
                TestResponder().Reset();
                const bool accepted = BeamModel::TypeInt(entry, field, c.value);
                EXPECT_EQ(accepted, c.accepted[kind - 1]);
                // A refused number leaves the field as it was, and a new entry starts at 1: typing
                // 5 for option 1 leaves 1.
                EXPECT_EQ(entry->GetInt(field), accepted ? c.value : 1);
                if (accepted) {
                    EXPECT_TRUE(TestResponder().Shown().empty());
                } else {
                    // Must stop the test when no message was shown, because the next lines read
                    // the first one.
                    ASSERT_EQ(TestResponder().Shown().size(), 1u);
                    EXPECT_EQ(TestResponder().Shown()[0].text, kNoSuchSpan);
                    EXPECT_NE(TestResponder().Shown()[0].type & MB_ICONERROR, 0u);
                }
                entries->RemoveAll();
            }
        }
    }
    TestResponder().Reset();
}

TEST(GenerationOptions, TheCheckOfTheOptionsAgainstTheBeam)
{
    using Entries = std::vector<std::pair<int, int>>;
    // Ranges include both ends, so 1-2 and 2-3 share span 2 and conflict, while 1-1 and 2-3 do
    // not. The highest number allowed is 3 for options by span and 4 for options by support: 2-4
    // passes for option 5 but fails for option 1.
    struct Case {
        const char* name;
        std::vector<std::pair<int, Entries>> options; // kind and its entries
        int answer;
    };
    // A beam of three equal spans.
    const Case cases[] = {
        {"nothing used", {}, 0},
        {"ranges that share a span", {{1, {{1, 2}, {2, 3}}}}, IDS_QB_OPTION_CONFLICT},
        {"ranges apart", {{1, {{1, 1}, {2, 3}}}}, 0},
        {"a range past the last span", {{1, {{2, 4}}}}, IDS_QB_NO_SUCH_SPAN},
        {"a range the wrong way round", {{1, {{3, 2}}}}, 0},
        {"staggered and curtailed alike", {{2, {{2, 2}}}, {3, {{2, 2}}}}, IDS_QB_OPTION_CONFLICT},
        {"staggered inside a range", {{1, {{1, 2}}}, {3, {{2, 2}}}}, IDS_QB_OPTION_CONFLICT},
        {"staggered and curtailed apart", {{2, {{1, 1}}}, {3, {{3, 3}}}}, 0},
        {"a staggered span past the last", {{3, {{4, 4}}}}, IDS_QB_NO_SUCH_SPAN},
        {"a curtailed span past the last, with staggering", {{2, {{4, 4}}}, {3, {{1, 1}}}}, IDS_QB_NO_SUCH_SPAN},
        {"a lap past the last span", {{6, {{4, 4}}}}, IDS_QB_NO_SUCH_SPAN},
        {"support ranges may end at the last support", {{5, {{2, 4}}}}, 0},
        {"a support range past the last support", {{5, {{2, 5}}}}, IDS_QB_NO_SUCH_SPAN},
        {"support ranges that touch", {{5, {{1, 2}, {2, 3}}}}, IDS_QB_OPTION_CONFLICT},
        {"an extra support inside a support range", {{4, {{3, 3}}}, {5, {{2, 3}}}}, IDS_QB_OPTION_CONFLICT},
        {"an extra support outside the range", {{4, {{4, 4}}}, {5, {{1, 2}}}}, 0},
        {"an extra support past the last, with a range", {{4, {{5, 5}}}, {5, {{1, 2}}}}, IDS_QB_NO_SUCH_SPAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new beam for each case, since Use only adds entries and those of earlier cases would
        // otherwise conflict with the present ones.
        OptionBeam beam(3);
        for (const auto& [kind, entries] : c.options)
            beam.Use(kind, entries);
        EXPECT_EQ(beam.Data()->CheckOptions(), c.answer);
        // Read after the check: the state is 1 when the options pass and 0 for any message.
        EXPECT_EQ(beam.Data()->GetCalcStateVirtual(), c.answer == 0 ? 1 : 0);
    }
}

TEST(GenerationOptions, AnOptionNotUsedKeepsItsEntriesButIsNotChecked)
{
    OptionBeam beam(3);
    beam.Use(1, {{1, 2}, {2, 3}});
    // Use switched the option on. Switching it off again hides the overlap at span 2, which is a
    // conflict for an option in use.
    beam.Data()->GetOption(1)->PutBool(0, AO_ACTIVE);
    EXPECT_EQ(beam.Data()->CheckOptions(), 0);
    EXPECT_EQ(beam.Data()->GetOption(1)->GetEntries()->GetCount(), 2);
}

// The entries overlap and would give IDS_QB_OPTION_CONFLICT by themselves. Getting the other
// message shows that the proposal mode is tested first.
TEST(GenerationOptions, NoProposalIsRefusedBeforeAnythingElse)
{
    OptionBeam beam(3);
    beam.Use(1, {{1, 2}, {2, 3}});
    beam.Data()->PutInt(GA_NO_PROPOSAL, GA_PROPOSAL_MODE);
    EXPECT_EQ(beam.Data()->CheckOptions(), IDS_QB_PROPOSAL_CONFLICT);
}

// Span(1) counts from 0 and is the middle span, which the entry 1-3, counted from 1, includes.
TEST(GenerationOptions, ContinuousBarsNeedEqualSpans)
{
    OptionBeam beam(3);
    // The middle span sits lower than its neighbours.
    beam.Span(1)->GetStaticsBar()->PutFloat(100.0f, SK_OFFSET);
    beam.Use(1, {{1, 3}});
    EXPECT_EQ(beam.Data()->CheckOptions(), IDS_QB_UNEQUAL_GEOMETRY);
    // The control: the same range on equal spans passes, also together with a support range from
    // the first support to the last.
    OptionBeam same(3);
    same.Use(1, {{1, 3}});
    same.Use(5, {{1, 4}});
    EXPECT_EQ(same.Data()->CheckOptions(), 0);
}

TEST(GenerationOptions, OptionsAndEntriesComeBackFromTheFile)
{
    OptionBeam beam(3);
    beam.Use(1, {{1, 2}});
    beam.Use(4, {{4, 4}});
    ReadBeamModel read(StoreModel(beam));
    auto* data = dynamic_cast<CKGenArmKBRec*>(read.run->GetGeneralReinforcement());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetOptions()->GetCount(), 6);
    // A list that is not null shows that the option came back as used, not merely that its entries
    // were stored.
    ASSERT_NE(data->GetOptionList(1), nullptr);
    ASSERT_EQ(data->GetOptionList(1)->GetCount(), 1);
    EXPECT_EQ(data->GetOptionList(1)->GetAt(0)->GetInt(AF_TO), 2);
    ASSERT_NE(data->GetOptionList(4), nullptr);
    EXPECT_EQ(data->GetOptionList(4)->GetAt(0)->GetInt(AF_FROM), 4);
    // An option never used must still be unused after reading.
    EXPECT_EQ(data->GetOptionList(2), nullptr);
}
