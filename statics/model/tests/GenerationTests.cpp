// The load combinations of NS 3490 generated from the load cases: the
// factors by category, dominant case and reliability class, the
// combinations each generator makes and replaces, and the questions when a
// load case or a span with loads is removed.
#include "BeamModel.h"

#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The category and the dominant mark must be set before a generator runs, as they decide which
// entries and combinations it makes. Keep the returned pointer where a test checks entries, since
// ExpectEntry compares the load case by identity and not by name.
CLastKBRec* AddCase(BeamModel& model, LPCTSTR name, int category, bool dominant = false)
{
    CLastKBRec* loadCase = model.AddLoadCase(name);
    loadCase->PutInt(category, LK_CATEGORY);
    loadCase->PutBool(dominant, LK_DOMINANT);
    return loadCase;
}

// The run must hold a CKombinasjonerKBList, the class with the generators: the cast gives null for
// any other list, and the callers use the result unchecked.
CKombinasjonerKBList* Combinations(const BeamModel& model)
{
    return dynamic_cast<CKombinasjonerKBList*>(model.run->GetCombinations());
}

// The texts are copied in list order, so one comparison checks both which combinations exist and
// where the generator put them.
std::vector<std::string> Names(const BeamModel& model)
{
    std::vector<std::string> names;
    for (CKombKBRec* c : RecordsOf<CKombKBRec>(model.run->GetCombinations()))
        names.emplace_back(LPCTSTR(c->GetString(KB_NAME)));
    return names;
}

struct Entry {
    CQvRecord* loadCase;
    float maxFactor, minFactor, psi;
    int criterion;
};

// Entries come out in list order, which for a generated combination is the order in which the load
// cases were added; the tests index the result by that.
std::vector<Entry> EntriesOf(CKombQvRec* combination)
{
    std::vector<Entry> entries;
    for (CEnkKombQvRec* e : RecordsOf<CEnkKombQvRec>(combination->GetEntries()))
        entries.push_back({e->GetRecordPtr(EK_LOAD_CASE), e->GetMaxFactor(), e->GetMinFactor(), e->GetPsi(),
                           e->GetCriterion()});
    return entries;
}

// EXPECT_FLOAT_EQ accepts a difference of up to four float steps, so 1.3499999f would pass for
// 1.35f here. Where that one step matters, the tests compare with EXPECT_EQ instead.
void ExpectEntry(const Entry& e, CQvRecord* loadCase, float maxFactor, float minFactor, float psi, int criterion)
{
    EXPECT_EQ(e.loadCase, loadCase);
    EXPECT_FLOAT_EQ(e.maxFactor, maxFactor);
    EXPECT_FLOAT_EQ(e.minFactor, minFactor);
    EXPECT_FLOAT_EQ(e.psi, psi);
    EXPECT_EQ(e.criterion, criterion);
}

// The index counts the user's own combinations as well as the generated ones and must lie below
// the count of the list.
CKombKBRec* Combination(const BeamModel& model, int index)
{
    return static_cast<CKombKBRec*>(model.run->GetCombinations()->GetAt(index));
}

} // namespace

TEST(Generation, PsiFactorsByCategory)
{
    struct Case {
        int category;
        float psi0, psi1, psi2;
    };
    // Categories -1, 0, 1 and 13 give 1.0 for all three factors, so these loads are not reduced.
    // Category 9 gives 0.0, which takes the load away wherever one of its factors is applied.
    const Case cases[] = {
        {0, 1.0f, 1.0f, 1.0f},  {1, 1.0f, 1.0f, 1.0f},  {2, 0.7f, 0.5f, 0.3f},  {3, 0.7f, 0.5f, 0.3f},
        {4, 0.7f, 0.7f, 0.6f},  {5, 0.7f, 0.7f, 0.6f},  {6, 1.0f, 0.9f, 0.8f},  {7, 0.7f, 0.7f, 0.6f},
        {8, 0.7f, 0.5f, 0.3f},  {9, 0.0f, 0.0f, 0.0f},  {10, 0.7f, 0.4f, 0.2f}, {11, 0.6f, 0.5f, 0.0f},
        {12, 0.6f, 0.5f, 0.0f}, {13, 1.0f, 1.0f, 1.0f}, {-1, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CLastKBRec::Psi0ByLoadKind(c.category), c.psi0) << c.category;
        EXPECT_EQ(CLastKBRec::Psi1ByLoadKind(c.category), c.psi1) << c.category;
        EXPECT_EQ(CLastKBRec::Psi2ByLoadKind(c.category), c.psi2) << c.category;
    }
}

TEST(Generation, UltimateCombinationsWithAndWithoutADominantLoad)
{
    BeamModel model;
    CLastKBRec* g = AddCase(model, "G", 1);
    CLastKBRec* q = AddCase(model, "Q", 3, true);
    CLastKBRec* s = AddCase(model, "S", 10);
    CLastKBRec* off = AddCase(model, "X", 0);
    (void)off;
    // Added before the generation, so it holds index 0 and the generated ones follow at 1 and 2.
    // No name is set here: Names shows the text that a new combination starts with.
    CKombKBRec* own = model.AddCombination(KB_KIND_ULS); // made by the user: stays
    CCalcMessages messages;
    // One combination without a dominant load plus one for Q, the only case marked dominant, gives
    // 2. The return value leaves out the user's own combination, which makes 3 in the list.
    ASSERT_EQ(Combinations(model)->GenerateUlsCombinations(messages), 2);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"Navn på lastkombinasjon", "Ingen dominerende", "Q er dominerende"}));
    EXPECT_EQ(Combination(model, 0), own);

    CKombKBRec* common = Combination(model, 1);
    EXPECT_EQ(common->GetKind(), KB_KIND_ULS);
    EXPECT_TRUE(common->IsGenerated());
    std::vector<Entry> e = EntriesOf(common);
    ASSERT_EQ(e.size(), 3u); // category 0 is left out
    // With no dominant load both variable cases get their psi0, 0.7 for categories 3 and 10, so
    // each counts at most 1.5 x 0.7 = 1.05. The minimum factor 0.0 lets a variable load be absent,
    // while the permanent one keeps at least 1.0.
    ExpectEntry(e[0], g, 1.35f, 1.0f, 1.0f, EK_PERMANENT);
    ExpectEntry(e[1], q, 1.5f, 0.0f, 0.7f, EK_VARIABLE_TOTAL);
    ExpectEntry(e[2], s, 1.5f, 0.0f, 0.7f, EK_VARIABLE_TOTAL);

    e = EntriesOf(Combination(model, 2));
    ASSERT_EQ(e.size(), 3u);
    // Naming Q dominant changes two values against the common combination: the permanent maximum
    // falls from 1.35 to 1.188, and the psi of Q rises from 0.7 to 1.0. S stays at 1.5 x 0.7.
    ExpectEntry(e[0], g, 1.188f, 1.0f, 1.0f, EK_PERMANENT);
    ExpectEntry(e[1], q, 1.5f, 0.0f, 1.0f, EK_VARIABLE_TOTAL);
    ExpectEntry(e[2], s, 1.5f, 0.0f, 0.7f, EK_VARIABLE_TOTAL);

    // Reliability class 1: 1.35 for every variable case, the dominant one
    // too, one step below the permanent factor.
    model.run->PutInt(1, RB_RELIABILITY_CLASS);
    ASSERT_EQ(Combinations(model)->GenerateUlsCombinations(messages), 2);
    EXPECT_EQ(model.run->GetCombinations()->GetCount(), 3); // the first set is gone
    // Index 0 is the user's combination, so only 1 and 2 are read. The entries are fetched again
    // because the second run replaced the combinations they came from.
    for (int i : {1, 2}) {
        e = EntriesOf(Combination(model, i));
        EXPECT_EQ(e[1].maxFactor, 1.3499999f);
        EXPECT_EQ(e[2].maxFactor, 1.3499999f);
        EXPECT_LT(e[1].maxFactor, 1.35f);
    }
    EXPECT_EQ(EntriesOf(Combination(model, 1))[0].maxFactor, 1.35f);
}

TEST(Generation, DominantMarkOnThePermanentCaseIsRefusedOnce)
{
    BeamModel model;
    // G is both permanent and dominant, so no combination is named after it, and the clash is
    // reported in one message although two combinations are made.
    AddCase(model, "G", 1, true);
    AddCase(model, "Q", 0, true); // category 0 dominant: named, without itself
    TestResponder().Reset();
    CCalcMessages messages;
    ASSERT_EQ(Combinations(model)->GenerateUlsCombinations(messages), 2);
    // The generation shows no box: its message is for the caller to show.
    EXPECT_TRUE(TestResponder().Shown().empty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_STREQ(messages.Messages()[0].text,
                 "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk NS3490 som kveldslektyre i kveld.");
    EXPECT_EQ(messages.Messages()[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Names(model), (std::vector<std::string>{"Ingen dominerende", "Q er dominerende"}));
    std::vector<Entry> e = EntriesOf(Combination(model, 1));
    // The combination named after Q holds G alone, as category 0 gets no entry. G still has the
    // 1.188 of a combination with a dominant load, so the reduction follows the mark and not the
    // entries.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FLOAT_EQ(e[0].maxFactor, 1.188f);
}

TEST(Generation, ServiceabilityCombinations)
{
    BeamModel model;
    CLastKBRec* g = AddCase(model, "G", 1);
    // Categories 4 and 11 have different factors, 0.7, 0.7, 0.6 against 0.6, 0.5, 0.0, so swapping
    // the two cases shows in the results. For Q psi0 equals psi1; only W can tell those two apart.
    CLastKBRec* q = AddCase(model, "Q", 4, true);
    CLastKBRec* w = AddCase(model, "W", 11, true);
    CCalcMessages messages;
    ASSERT_EQ(Combinations(model)->GenerateUlsCombinations(messages), 3);
    // 1 + 2m after the ultimate ones, which stay.
    ASSERT_EQ(Combinations(model)->GenerateSlsCombinations(messages), 5);
    // The serviceability set follows the ultimate one and starts at index 3. The texts must match
    // to the letter: the frequent names end in a full stop, the characteristic ones do not.
    EXPECT_EQ(Names(model), (std::vector<std::string>{
                                "Ingen dominerende", "Q er dominerende", "W er dominerende", "Tilnærmet permanent",
                                "Q er dominerende. Karakteristisk", "Q er dominerende. Ofte forekommende.",
                                "W er dominerende. Karakteristisk", "W er dominerende. Ofte forekommende."}));
    const int kinds[] = {0, 0, 0, 1, 1, 1, 1, 1}; // characteristic: "Bruks" in the statics
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Combination(model, i)->GetKind(), kinds[i]) << i;

    // Quasi-permanent: psi2; characteristic: 1.0 for the dominant, psi0 for
    // the others; frequent: psi1 for the dominant, psi2 for the others.
    struct Case {
        int combination;
        float psiQ, psiW;
    };
    // Combination 4 is Q characteristic: Q at 1.0, W at its psi0 0.6. Combination 5 is Q frequent:
    // Q at psi1 0.7, W at psi2 0.0. In 6 and 7 the roles are swapped, which gives Q 0.7 and W 1.0,
    // then Q 0.6 and W 0.5.
    for (const Case c : {Case{3, 0.6f, 0.0f}, Case{4, 1.0f, 0.6f}, Case{5, 0.7f, 0.0f}, Case{6, 0.7f, 1.0f},
                         Case{7, 0.6f, 0.5f}}) {
        SCOPED_TRACE(c.combination);
        const std::vector<Entry> e = EntriesOf(Combination(model, c.combination));
        // A psi of 0.0, as W has in combinations 3 and 5, does not remove the entry: it is still
        // one of the three.
        ASSERT_EQ(e.size(), 3u);
        ExpectEntry(e[0], g, 1.0f, 1.0f, 1.0f, EK_PERMANENT);
        ExpectEntry(e[1], q, 1.0f, 0.0f, c.psiQ, EK_VARIABLE_TOTAL);
        ExpectEntry(e[2], w, 1.0f, 0.0f, c.psiW, EK_VARIABLE_TOTAL);
    }
    // The long-term share is psi; the crack-load coefficient follows it.
    CEnkKombQvRec* frequentQ = RecordsOf<CEnkKombQvRec>(Combination(model, 5)->GetEntries())[1];
    // These must be read before CheckEntries runs: that call also writes to the entries, and the
    // generated 0.7 and 0.82 are gone afterwards.
    EXPECT_FLOAT_EQ(frequentQ->GetLongTermShare(), 0.7f);
    EXPECT_FLOAT_EQ(frequentQ->GetFloat(EK_CRACK_LOAD), 0.82f);
    // Outside a concrete model the check puts both back to their defaults.
    EXPECT_EQ(Combination(model, 5)->CheckEntries(), 0);
    EXPECT_FLOAT_EQ(frequentQ->GetLongTermShare(), 1.0f);
    EXPECT_FLOAT_EQ(frequentQ->GetFloat(EK_CRACK_LOAD), 1.0f);

    // Again: the same set; a generated combination the user changed to kind
    // 0 now belongs to the ultimate generator, kind -2 to none.
    Combination(model, 4)->SetInt(KB_KIND_NOT_CALCULATED, kTyped, nullptr, KB_KIND);
    // The next serviceability run finds three of its five left, removes them from the 8 and adds
    // 5, which gives 10. The ultimate run then removes its old 3 and the one moved to kind 0,
    // leaving 6, and adds 3, which gives 9.
    Combination(model, 3)->SetInt(KB_KIND_ULS, kTyped, nullptr, KB_KIND);
    ASSERT_EQ(Combinations(model)->GenerateSlsCombinations(messages), 5);
    EXPECT_EQ(model.run->GetCombinations()->GetCount(), 10);
    ASSERT_EQ(Combinations(model)->GenerateUlsCombinations(messages), 3);
    EXPECT_EQ(model.run->GetCombinations()->GetCount(), 9);
    // With the four combinations of kind 0 gone from the front of the list, the one set to kind -2
    // moves up to index 0.
    EXPECT_EQ(Combination(model, 0)->GetKind(), KB_KIND_NOT_CALCULATED);
}

TEST(Generation, ServiceabilityKindsInAConcreteModel)
{
    class CConcreteRun : public CStatBjelkQvRec {
    public:
        int IsConcreteModel() override { return 1; }
    };
    BeamModel model(new CConcreteRun);
    AddCase(model, "Q", 2, true);
    CCalcMessages messages;
    ASSERT_EQ(Combinations(model)->GenerateSlsCombinations(messages), 3);
    // One dominant case gives 1 + 2 = 3 combinations. In a concrete model the characteristic one
    // gets the kind for displacements only, while the quasi-permanent and the frequent one are
    // SLS.
    EXPECT_EQ(Combination(model, 0)->GetKind(), KB_KIND_SLS);
    EXPECT_EQ(Combination(model, 1)->GetKind(), KB_KIND_DISPLACEMENTS_ONLY);
    EXPECT_EQ(Combination(model, 2)->GetKind(), KB_KIND_SLS);
    EXPECT_STREQ(Combination(model, 0)->GetKindText(KB_KIND_SLS), "Bruks (riss+nedb.)");
}

TEST(Generation, KindTexts)
{
    struct Case {
        int kind;
        bool concrete;
        LPCTSTR text;
    };
    for (const Case c : {Case{-2, false, "Beregnes ikke"}, Case{0, false, "Brudd"}, Case{1, false, "Bruks"},
                         Case{1, true, "Bruks (riss+nedb.)"}, Case{7, true, "Kun riss"},
                         Case{8, true, "Kun nedbøyning"}})
        EXPECT_STREQ(CKombKBRec::GetKindText(c.kind, c.concrete), c.text) << c.kind;
}

TEST(Generation, RemovingALoadCaseAsksOnceForAllCombinations)
{
    struct Case {
        int answer;
        int result;
        int entriesLeft;
    };
    // Cancel refuses the removal. No allows it and keeps the entries. Yes allows it and takes the
    // entry of q out of each combination, so one of two is left.
    for (const Case c : {Case{IDCANCEL, 0, 2}, Case{IDNO, 1, 2}, Case{IDYES, 1, 1}}) {
        SCOPED_TRACE(c.answer);
        TestResponder().Reset();
        BeamModel model;
        CLastKBRec* g = AddCase(model, "G", 1);
        CLastKBRec* q = AddCase(model, "Q", 2);
        // Three combinations use q, so a question asked for each of them would show up as more
        // than one box.
        for (int i = 0; i < 3; ++i) {
            CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
            model.AddEntry(combination, g, EK_PERMANENT, 1.35f, 1.0f);
            model.AddEntry(combination, q, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
        }
        TestResponder().Answer(c.answer);
        // As the load-case list asks before the load case goes.
        EXPECT_EQ(model.run->GetLoadCases()->CanRemoveRecord(q), c.result == 1);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_STREQ(TestResponder().Shown()[0].text, "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?");
        for (int i = 0; i < 3; ++i) {
            // Cancel stops at the first combination; nothing is removed.
            EXPECT_EQ(Combination(model, i)->GetEntries()->GetCount(), c.entriesLeft) << i;
        }
    }
}

TEST(Generation, NamesAreUniqueInTheirList)
{
    BeamModel model;
    CLastKBRec* first = AddCase(model, "G", 1);
    CLastKBRec* second = AddCase(model, "Q", 2);
    EXPECT_FALSE(second->SetString("G", kTyped, nullptr, LCF_NAME));
    EXPECT_STREQ(second->GetString(LCF_NAME), "Q");
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_STREQ(TestResponder().Shown()[0].text, "Dette navnet er allerede i bruk");
    (void)first;

    CKombKBRec* a = model.AddCombination(KB_KIND_ULS);
    CKombKBRec* b = model.AddCombination(KB_KIND_ULS);
    a->PutString("K1", KB_NAME);
    EXPECT_FALSE(b->SetString("K1", kTyped, nullptr, KB_NAME));
    // Set after the change (as the serviceability generator sets it): told,
    // but kept.
    EXPECT_TRUE(b->SetString("K1", QV_CHANGE_POST_HOOK, nullptr, KB_NAME));
    EXPECT_STREQ(b->GetString(KB_NAME), "K1");
    // One box for the load case name, one for the refused K1 and one for the K1 that was kept;
    // PutString gave none. The last SetString returned true although it warned, so its result
    // tells that the name was stored, not that it is unique.
    EXPECT_EQ(TestResponder().Shown().size(), 3u);
}
