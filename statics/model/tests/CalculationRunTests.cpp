// The statics calculation run as the calculation command starts it: the
// steps chosen, the bits answered and the messages when one limit state has
// no combinations or the statics are out of date.
#include "BeamModel.h"

#include "statics/model/CLoadTypes.h"
#include "statics/model/CStaBjeBerRec.h"

#include <gtest/gtest.h>

namespace {

// These texts are compared whole, so spaces and line breaks count too, such as the space before
// the break in the last one.
constexpr LPCTSTR kNoUls =
    "Ingen bruddgrensekombinasjoner er definert. Statikkresultater bruker bruksgrensekombinasjoner.";
constexpr LPCTSTR kNoSls = "Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes.";
constexpr LPCTSTR kOutdated = "Inndata er endret. \nDa må du beregne statikken påny.";

// A span of 6 m under 10 kN/m with one combination of each kind given.
void BuildModel(BeamModel& model, std::initializer_list<int> kinds)
{
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    // Every combination gets the same entry, the load case at 1.5 or 0. An empty list of kinds
    // leaves the model without combinations, which the failed input check needs.
    for (int kind : kinds)
        model.AddEntry(model.AddCombination(kind), q, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
}

CStaBjeBerRec* Options(const BeamModel& model, bool statics, bool displacements)
{
    auto* options = dynamic_cast<CStaBjeBerRec*>(model.run->GetCalcOptionsList()->GetAt(0));
    // Both choices are written each time, so a test does not depend on what a new options record
    // starts with.
    options->PutBool(statics, BB_STATICS);
    options->PutBool(displacements, BB_DISPLACEMENTS);
    return options;
}

} // namespace

TEST(CalculationRun, BitsAndMessagesOfTheSteps)
{
    // In presentState and bits, 2 stands for valid statics and 4 for valid displacements, so 6 is
    // both. A row gives the state before the run, the steps chosen and the state answered.
    struct Case {
        LPCTSTR name;
        std::initializer_list<int> kinds;
        int presentState;
        bool statics, displacements;
        int bits;
        LPCTSTR message; // null: none
        UINT icon;
    };
    // With only ultimate combinations the statics succeed and the displacements cannot follow: the
    // answer is 2 with an error. Displacements alone build on the statics already there: from
    // state 2 they give 2 + 4 = 6, from state 0 they give 0 and the message about changed input.
    const Case cases[] = {
        {"both", {KB_KIND_ULS, KB_KIND_SLS}, 0, true, true, 6, nullptr, 0},
        {"serviceability only", {KB_KIND_SLS}, 0, true, true, 6, kNoUls, MB_ICONWARNING},
        {"ultimate only", {KB_KIND_ULS}, 0, true, true, 2, kNoSls, MB_ICONERROR},
        {"displacements alone after an input change", {KB_KIND_ULS, KB_KIND_SLS}, 0, false, true, 0, kOutdated,
         MB_ICONERROR},
        {"displacements alone on valid statics", {KB_KIND_ULS, KB_KIND_SLS}, 2, false, true, 6, nullptr, 0},
        {"statics alone keeps the displacements' bit", {KB_KIND_ULS, KB_KIND_DISPLACEMENTS_ONLY}, 4, true, false, 6,
         nullptr, 0},
        {"nothing chosen repeats the state", {KB_KIND_ULS}, 6, false, false, 6, nullptr, 0},
        {"nothing chosen, nothing valid", {KB_KIND_ULS}, 0, false, false, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of the previous row would otherwise be counted in this one.
        TestResponder().Reset();
        BeamModel model;
        BuildModel(model, c.kinds);
        // Statics that count as valid have been computed.
        if (c.presentState & 2) {
            // The row that starts at 4 skips this, as it lacks bit 2 and chooses the statics
            // itself.
            ASSERT_EQ(model.run->SolveStiffness(), 1);
        }
        // Set last, so the run starts from the row's state whatever building and solving did to
        // it.
        model.doc.SetCalcState(c.presentState);
        EXPECT_EQ(Options(model, c.statics, c.displacements)->Calculate(), c.bits);
        if (!c.message) {
            EXPECT_TRUE(TestResponder().Shown().empty());
            continue;
        }
        // Asserted rather than expected, because the next lines read the first element.
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_STREQ(TestResponder().Shown()[0].text, c.message);
        // The mask keeps the icon and drops the button bits: a warning with OK and Cancel is 0x31,
        // and 0x31 & 0xF0 is 0x30, MB_ICONWARNING.
        EXPECT_EQ(TestResponder().Shown()[0].type & 0xF0, c.icon);
    }
}

TEST(CalculationRun, FailedInputCheckAnswersZeroAndComputesNothing)
{
    BeamModel model;
    BuildModel(model, {});
    EXPECT_EQ(Options(model, true, true)->Calculate(), 0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_STREQ(TestResponder().Shown()[0].text, "Det er ikke gitt inn noen kombinasjoner.");
}

TEST(CalculationRun, TemporaryListsAreEmptyAfterARun)
{
    BeamModel model;
    BuildModel(model, {KB_KIND_ULS});
    // The same load case enters the combination a second time, now with the spanwise criterion, so
    // the run meets both variable criteria.
    model.AddEntry(static_cast<CKombKBRec*>(model.run->GetCombinations()->GetAt(0)),
                   static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(0)), EK_VARIABLE_SPANWISE, 1.5f, 0.0f);
    // Displacements are not chosen, so bit 4 stays out and no message about missing serviceability
    // combinations is due.
    EXPECT_EQ(Options(model, true, false)->Calculate(), 2);
    EXPECT_EQ(model.run->GetTemporaryLoadCases()->GetCount(), 0);
    EXPECT_EQ(model.run->GetGeneratedCombinations()->GetCount(), 0);
}

TEST(CalculationRun, ViewStatesOfTheCombinationListAndOfALoadCase)
{
    BeamModel model;
    BuildModel(model, {KB_KIND_ULS});
    auto* loadCase = static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(0));
    EXPECT_EQ(model.run->GetCombinations()->GetCalcStateVirtual(), 1);
    EXPECT_EQ(loadCase->GetCalcStateVirtual(), 1);
    // An entry without its load case; a load beyond its span.
    model.AddEntry(model.AddCombination(KB_KIND_SLS), nullptr, EK_PERMANENT, 1.0f, 1.0f);
    // The span is 6000 mm long, so a point load at 7000 mm lies 1000 mm past its end.
    model.AddLoad(loadCase, LT_POINT, 0, 7000.0f, 0.0f, 10.0f);
    EXPECT_EQ(model.run->GetCombinations()->GetCalcStateVirtual(), 0);
    EXPECT_EQ(loadCase->GetCalcStateVirtual(), 0);
    // Asking for a view state reports the bad input through its value alone; Calculate is the one
    // that shows a message.
    EXPECT_TRUE(TestResponder().Shown().empty());
}
